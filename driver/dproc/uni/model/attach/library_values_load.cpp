/*
 * Copies settings from the device data file into the library-wide state and sets the vendor word.
 * Each lookup stands alone, so a missing section does not stop the others. The file is borrowed
 * from the caller and stays open.
 */
#include "dproc/uni/model/attach/library_values_load.h"

#include <cstdint>

#include "common/facts/vendor_word.h"
#include "common/xqf/xqf_walk.h"
#include "dproc/uni/model/attach/ui_library.h"

namespace {

// The byte at offset 16 of the first "RMart" record switches the web shop.
void ReadWebShopSwitch(XQFHANDLE* file, CONSUMABLESSETTINGS* consumables) {
  XqfItems items;
  uint8_t record[20];
  // The byte is taken only after all 20 bytes were read; otherwise webShop keeps its value.
  if (XqfOpenItems(file, "RMart", &items) && XqfReadWhole(file, XqfItemAt(file, items, 0), sizeof record, record)) {
    consumables->webShop = record[16];
  }
}

// The three value sections: consumables address, download manager, vendor word.
void ReadValueSections(XQFHANDLE* file, CONSUMABLESSETTINGS* consumables) {
  XqfFindValueRowValue(file, "ConsumSetting", "URL", consumables->url, sizeof consumables->url);
  XqfFindValueRowValue(file, "DLManagerSetting", "DLFileName", consumables->dlFileName, sizeof consumables->dlFileName);
  char vendor[kSettingTextChars];
  WCHAR wide[kSettingTextChars];
  // Length -1 converts the terminator too, so wide is a complete string when the result is above
  // 0.
  if (XqfFindValueRowValue(file, "RegistryKeySetting", "VendorName", vendor, sizeof vendor) &&
      MultiByteToWideChar(CP_ACP, 0, vendor, -1, wide, ARRAYSIZE(wide)) > 0) {
    SetVendorWord(wide);
  }
}

}  // namespace

void LoadLibraryValues(const DEVICEDATAREAD& data) {
  UILIBRARY& ui = UiLibrary();
  ReadWebShopSwitch(data.file, &ui.consumables);
  ReadValueSections(data.file, &ui.consumables);
}
