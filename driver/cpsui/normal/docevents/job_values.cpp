/*
 * Stores a job's option list and authentication entries under the user's key for the printer, and
 * cancels a spooler job. The functions share nothing but the printer handle and that key, and a
 * key that cannot be opened ends a store with nothing written.
 */
#include "cpsui/normal/docevents/job_values.h"

#include <winspool.h>

#include "common/handles/handles.h"
#include "cpsui/normal/events/user_printer_key.h"
#include "common/facts/printer_facts.h"
#include "common/jobrecords/user_auth.h"
#include "common/jobvalues/option_id_list.h"

namespace {

bool SetBinary(HKEY key, const WCHAR* name, const void* data, DWORD size) {
  return RegSetValueExW(key, name, 0, REG_BINARY, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

}  // namespace

BOOL CUI_SaveOptionIdList(HANDLE printer, const DEVOPTION& opt) {
  RegKey key(OpenPrinterUserKey(printer, true));
  if (!key) return FALSE;
  return StoreOptionIdList(key.get(), opt);
}

void StoreAuthOutcome(HANDLE printer, const OEMDEV* oem, bool confirmed) {
  RegKey owned(OpenPrinterUserKey(printer, true));
  if (!owned) return;
  HKEY key = owned.get();
  DWORD stored = 0;
  if (confirmed && oem != nullptr) {
    USERAUTHENTRIES record;
    BuildUserAuth(*oem, &record);
    bool user = SetBinary(key, kUserAuthValue, &record, sizeof record);
    bool fields = SetBinary(key, kUserAuthMiddleServerValue, &oem->CustomFields, sizeof oem->CustomFields);
    // The record is a stack copy of the user's entries, so it is wiped; a plain memset here could
    // be optimized away.
    SecureZeroMemory(&record, sizeof record);
    stored = user || fields ? 1 : 0;
  }
  // Written last and on either outcome, so an unconfirmed job replaces the 1 an earlier job left
  // with 0.
  RegSetValueExW(key, kUserAuthSetValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&stored), sizeof stored);
}

BOOL CancelSpoolerJob(HANDLE printer, DWORD jobId) {
  WCHAR name[256];
  if (!QueryPrinterName(printer, name, 256)) return FALSE;
  // A job's owner may cancel it with the rights every user has on the queue.
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
  PrinterHandle queue;
  // The full name: a connection's queue is found only with its server part.
  if (!OpenPrinterW(name, queue.out(), &defaults)) return FALSE;
  // Level 0 with no record changes no job setting and only sends the command.
  return SetJobW(queue.get(), jobId, 0, nullptr, JOB_CONTROL_CANCEL);
}
