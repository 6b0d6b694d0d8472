// Presets and printers the preset tests share.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "common/oemdev/oemdev_builtin.h"
#include "dproc/uni/presets/store/preset_list.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "support/test_printers.h"

struct EntryFree {
  void operator()(EasySetEntry* entry) const { FreePresetEntry(entry); }
};
using Entry = std::unique_ptr<EasySetEntry, EntryFree>;
using ListPtr = std::unique_ptr<EasySetList, EasySetListFree>;

// A preset of that name whose text is `textChars` characters (a settings
// text the store carries without reading it).
inline EasySetEntry* SmallPreset(const std::wstring& name, size_t textChars = 64) {
  EASYSETHEADER header{};
  memcpy(header.magic, kPresetMagic, 4);
  header.versionnum = 1;
  SetHeaderText(header.name, name.c_str());
  SetHeaderText(header.comment, (L"About " + name).c_str());
  std::wstring text = L"[EasySetName]\r\nname=\"" + name + L"\"\r\n";
  while (text.size() < textChars) text += static_cast<WCHAR>(L'a' + text.size() % 26);
  text.resize(textChars);
  return MakePresetEntry(header, text.c_str(), static_cast<DWORD>(text.size() * sizeof(WCHAR)));
}

// A list of "Default", `shared` more shared presets ("Shared 1"...) and
// `personal` personal ones ("Mine 1"...).
inline ListPtr ListWithDefault(int shared, int personal) {
  ListPtr list(new EasySetList);
  EasySetEntry* builtin = SmallPreset(L"Default");
  builtin->isDefault = 1;
  AppendEasySet(list.get(), builtin, kPresetShared);
  for (int i = 1; i <= shared; ++i) AppendEasySet(list.get(), SmallPreset(L"Shared " + std::to_wstring(i)), 0);
  for (int i = 1; i <= personal; ++i) AppendEasySet(list.get(), SmallPreset(L"Mine " + std::to_wstring(i)), 1);
  return list;
}

inline std::wstring TextOf(const EasySetEntry& entry) {
  return std::wstring(entry.text, entry.header.textBytes / sizeof(WCHAR));
}

// The presets stored for the test printer, over the built-in defaults.
inline ListPtr StoredEasySets(const WCHAR* printerName) {
  HANDLE printer = OpenTestPrinter(printerName);
  OEMDEV defaults{};
  InitBuiltinOEMDev(&defaults);
  ListPtr stored(LoadPrinterEasySets(printer, defaults));
  ClosePrinter(printer);
  return stored;
}
