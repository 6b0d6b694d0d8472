/*
 * Finds the user's registry key from the driver and printer names behind a handle; a failed step
 * gives null, otherwise the caller must close the key.
 */
#include "cpsui/normal/events/user_printer_key.h"

#include "common/facts/printer_facts.h"
#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"

HKEY OpenPrinterUserKey(HANDLE printer, bool create) {
  WCHAR driver[kDriverNameChars];
  WCHAR name[256];
  if (!QueryDriverName(printer, driver) || !QueryPrinterName(printer, name, 256)) return nullptr;
  HKEY key = nullptr;
  if (OpenUserPrinterKey(GetVendorWord(), driver, name, nullptr, create, &key) != ERROR_SUCCESS) return nullptr;
  return key;
}
