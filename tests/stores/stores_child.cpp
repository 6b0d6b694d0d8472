// The child process of the store tests: does one store operation of the
// driver, as a sheet or the rendering plug-in does it, and ends. The test
// runs it as its debugger and kills it at a trace line, or runs several at
// once.
//
//   stores_child save <printer> <0 shared|1 personal> <name> <chars> [<gate event>]
//       the stored list read, a preset of that name and text size added and
//       stored as the save of a new preset does (waiting first for the gate
//       event, when one is named, so that several children save at once)
//   stores_child import <printer> <settings file>
//       SPRINST_SettingImport of ZEPLOR_U.DLL
//   stores_child watermarks <printer> <title prefix> <count>
//       the shared and the personal watermark list replaced by <count>
//       watermarks titled "<prefix> 1" ..., then their display order
//   stores_child profiles <printer> <name prefix> <count>
//       the user's three colour profile lists replaced by <count> profiles
//       whose file names are "<prefix> 1" ...
//   stores_child forms <printer> <path to remove> <path to add>
//       the user's overlay-form list read, one form removed and one
//       appended, and the list saved, as the Overlay Information dialog does
// The exit code is 0 on success.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "common/contracts/dproc_funcs.h"
#include "common/facts/vendor_word.h"
#include "common/handles/handles.h"
#include "common/loader/bind_export.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/quality/profiles/profile_lists.h"
#include "presets/preset_fixtures.h"
#include "support/ansi_text.h"

namespace {

int Save(const std::wstring& printerName, uint32_t kind, const std::wstring& name, size_t chars, const WCHAR* gate) {
  if (gate != nullptr) {
    KernelHandle event(OpenEventW(SYNCHRONIZE, FALSE, gate));
    if (!event || WaitForSingleObject(event.get(), 60000) != WAIT_OBJECT_0) return 3;
  }
  HANDLE raw = nullptr;
  if (!OpenPrinterW(const_cast<WCHAR*>(printerName.c_str()), &raw, nullptr)) return 4;
  PrinterHandle printer(raw);
  OEMDEV defaults{};
  InitBuiltinOEMDev(&defaults);
  ListPtr list(LoadPrinterEasySets(printer.get(), defaults));
  if (list == nullptr) return 5;
  const std::vector<std::wstring> known = EasySetNamesOf(list.get(), kind);
  EasySetEntry* entry = SmallPreset(name, chars);
  if (entry == nullptr || !AppendEasySet(list.get(), entry, kind)) return 6;
  return StoreEasySetsMerged(list.get(), kind, known, GetVendorWord(), printerName.c_str(), kModelDriver) ? 0 : 1;
}

int Import(const std::wstring& printerName, const std::wstring& file) {
  ModuleHandle library(LoadLibraryW(L"ZEPLOR_U.DLL"));
  if (!library) return 20;
  auto import = ZEPLOR_BIND_DPROC(library.get(), SPRINST_SettingImport);
  if (import == nullptr) return 21;
  return static_cast<int>(import(AnsiText(printerName).c_str(), AnsiText(file).c_str()));
}

int Watermarks(const std::wstring& printerName, const std::wstring& prefix, int count) {
  std::vector<WMKINFO> list(static_cast<size_t>(count));
  std::vector<WMORDER> order(static_cast<size_t>(count) * 2);
  for (int i = 0; i < count; ++i) {
    WMKINFO& w = list[static_cast<size_t>(i)];
    w = WMKINFO{};
    swprintf(w.szWmkTitle, 32, L"%ls %d", prefix.c_str(), i + 1);
    CopyWatermarkName(&order[static_cast<size_t>(i)], w, 1);
    CopyWatermarkName(&order[static_cast<size_t>(count + i)], w, 0);
  }
  if (!SetPrinterWatermarks(printerName.c_str(), list.data(), list.size())) return 30;
  if (!SetUserWatermarks(printerName.c_str(), kModelDriver, list.data(), list.size())) return 31;
  return SetUserWatermarkOrder(printerName.c_str(), kModelDriver, order.data(), order.size()) ? 0 : 32;
}

int Profiles(const std::wstring& printerName, const std::wstring& prefix, int count) {
  std::vector<PROFILEENTRY> list(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) swprintf(list[static_cast<size_t>(i)].szDownloadName, 41, L"%ls %d", prefix.c_str(), i + 1);
  for (ProfileList kind : {ProfileList::RgbSource, ProfileList::Simulation, ProfileList::Destination}) {
    if (!SaveUserProfileList(printerName.c_str(), kModelDriver, kind, list.data(), list.size())) return 50;
  }
  return 0;
}

int Forms(const std::wstring& printerName, const std::wstring& remove, const std::wstring& add) {
  auto list = OpenFormList(printerName.c_str(), kModelDriver);
  if (list == nullptr) return 40;
  for (const FormPathEntry& entry : list->entries) {
    if (entry.path == remove) {
      RemoveFormListEntry(*list, &entry);
      break;
    }
  }
  if (AddFormListEntry(add.c_str(), *list) == nullptr) return 41;
  return SaveFormList(*list) ? 0 : 42;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring mode = argc > 1 ? argv[1] : L"";
  if (mode == L"save" && argc >= 6)
    return Save(argv[2], static_cast<uint32_t>(_wtoi(argv[3])), argv[4], static_cast<size_t>(_wtoi(argv[5])),
                argc > 6 ? argv[6] : nullptr);
  if (mode == L"import" && argc >= 4) return Import(argv[2], argv[3]);
  if (mode == L"watermarks" && argc >= 5) return Watermarks(argv[2], argv[3], _wtoi(argv[4]));
  if (mode == L"profiles" && argc >= 5) return Profiles(argv[2], argv[3], _wtoi(argv[4]));
  if (mode == L"forms" && argc >= 5) return Forms(argv[2], argv[3], argv[4]);
  return 2;
}
