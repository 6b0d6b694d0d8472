#include "dproc/uni/presets/store/preset_store.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>
#include <vector>

#include "common/facts/printer_facts.h"
#include "common/facts/vendor_word.h"
#include "common/trace/trace.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/store/preset_chunks.h"
#include "dproc/uni/presets/store/preset_order.h"
#include "dproc/uni/presets/store/preset_store_lock.h"

namespace {

// A printer handle closed with its scope.
struct PrinterCloser {
  void operator()(HANDLE printer) const { ClosePrinter(printer); }
};
using PrinterPtr = std::unique_ptr<void, PrinterCloser>;

const WCHAR* CommonText(const char* key, const WCHAR* fallback) {
  for (const DISPSTRTBL& row : g_DispProperty0) {
    if (row.key[0] != '\0' && strncmp(row.key, key, sizeof row.key) == 0 && row.text[0] != L'\0') return row.text;
  }
  return fallback;
}

// The printer's name and driver name; false when either cannot be read.
bool PrinterNames(HANDLE printer, WCHAR (&printerName)[260], WCHAR (&driverName)[kDriverNameChars]) {
  return QueryPrinterName(printer, printerName, 260) && QueryDriverName(printer, driverName);
}

}  // namespace

const WCHAR* BuiltinPresetName() {
  static WCHAR name[32];
  wcsncpy(name, CommonText("EasySetDefaults", L"Default"), 31);
  return name;
}

const WCHAR* UntitledPresetName() {
  static WCHAR name[32];
  wcsncpy(name, CommonText("EasySetUntitled", L"Untitled"), 31);
  return name;
}

int LoadSharedEasySets(HANDLE printer, EasySetList* list) {
  PrinterDataValues values(printer);
  PresetChunkBytes stored;
  return ReadPresetChunks(values, &stored) ? AppendStoredPresets(stored, list, kPresetShared) : 0;
}

int LoadPersonalEasySets(const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName, EasySetList* list) {
  RegistryValues values = OpenPersonalPresetValues(vendor, printerName, driverName);
  PresetChunkBytes stored;
  if (!values.IsOpen() || !ReadPresetChunks(values, &stored)) return 0;
  return AppendStoredPresets(stored, list, kPresetPersonal);
}

BOOL SaveSharedEasySets(const EasySetList* list, HANDLE adminPrinter) {
  if (list == nullptr || adminPrinter == nullptr) return FALSE;
  PrinterDataValues values(adminPrinter);
  return WritePresetChunks(&values, JoinPresetRecords(list, kPresetShared));
}

BOOL SaveSharedEasySetsByName(const EasySetList* list, const WCHAR* printerName) {
  if (list == nullptr || printerName == nullptr) return FALSE;
  PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_ADMINISTER};
  HANDLE raw = nullptr;
  if (!OpenPrinterW(const_cast<WCHAR*>(printerName), &raw, &access)) return FALSE;
  PrinterPtr printer(raw);
  return SaveSharedEasySets(list, raw);
}

BOOL SavePersonalEasySets(const EasySetList* list, const WCHAR* vendor, const WCHAR* printerName,
                          const WCHAR* driverName) {
  if (list == nullptr) return FALSE;
  RegistryValues values = OpenPersonalPresetValues(vendor, printerName, driverName);
  return values.IsOpen() && WritePresetChunks(&values, JoinPresetRecords(list, kPresetPersonal));
}

std::vector<std::wstring> EasySetNamesOf(const EasySetList* list, uint32_t kind) {
  std::vector<std::wstring> names;
  for (const EasySetEntry* e = list != nullptr ? list->first : nullptr; e != nullptr; e = e->next) {
    if (e->isDefault == 0 && e->kind == kind) names.emplace_back(e->header.name, wcsnlen(e->header.name, 31));
  }
  return names;
}

BOOL MergeStoredEasySets(EasySetList* list, uint32_t kind, const std::vector<std::wstring>& known,
                         const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName) {
  if (list == nullptr || printerName == nullptr) return FALSE;
  EasySetList stored;
  if (kind == kPresetPersonal) {
    LoadPersonalEasySets(vendor, printerName, driverName, &stored);
  } else {
    HANDLE raw = nullptr;
    if (OpenPrinterW(const_cast<WCHAR*>(printerName), &raw, nullptr)) {
      PrinterPtr printer(raw);
      LoadSharedEasySets(raw, &stored);
    }
  }
  std::vector<EasySetEntry*> others;
  for (EasySetEntry* e = stored.first; e != nullptr; e = e->next) {
    const std::wstring name(e->header.name, wcsnlen(e->header.name, 31));
    if (std::find(known.begin(), known.end(), name) != known.end()) continue;
    if (FindEasySet(list, e->header.name, kind) != nullptr) {
      ClearEasySetList(&stored);
      SetLastError(ERROR_ALREADY_EXISTS);
      return FALSE;
    }
    others.push_back(e);
  }
  for (EasySetEntry* e : others) {
    UnlinkEasySet(&stored, e);
    if (!AppendEasySet(list, e, kind)) FreePresetEntry(e);
    else Trace(L"preset store: \"%ls\" stored by another process kept", e->header.name);
  }
  ClearEasySetList(&stored);
  return TRUE;
}

BOOL StoreEasySetsMerged(EasySetList* list, uint32_t kind, const std::vector<std::wstring>& known,
                         const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName) {
  PresetStoreLock lock(printerName);
  if (!lock.Held() || !MergeStoredEasySets(list, kind, known, vendor, printerName, driverName)) return FALSE;
  const BOOL stored = kind == kPresetPersonal ? SavePersonalEasySets(list, vendor, printerName, driverName)
                                              : SaveSharedEasySetsByName(list, printerName);
  return stored && SaveEasySetOrderOf(list, vendor, printerName, driverName);
}

BOOL SaveEasySetOrderOf(const EasySetList* list, const WCHAR* vendor, const WCHAR* printerName,
                        const WCHAR* driverName) {
  RegistryValues values = OpenPersonalPresetValues(vendor, printerName, driverName);
  return values.IsOpen() && SaveEasySetOrder(list, &values);
}

EasySetEntry* CreateDefaultEasySetFromPrinter(HANDLE printer) {
  PrinterDataValues values(printer);
  DWORD type = 0;
  DWORD size = 0;
  if (values.Read(kDefaultPresetTextValue, &type, nullptr, 0, &size) != ERROR_MORE_DATA || size == 0 ||
      size % sizeof(WCHAR) != 0)
    return nullptr;
  std::vector<WCHAR> text(size / sizeof(WCHAR));
  if (values.Read(kDefaultPresetTextValue, &type, reinterpret_cast<BYTE*>(text.data()), size, &size) !=
      ERROR_SUCCESS)
    return nullptr;
  IniDocPtr doc(IniParseText(text.data(), size / sizeof(WCHAR)));
  if (doc == nullptr) return nullptr;
  EASYSETHEADER header{};
  FillExportHeader(printer, &header);
  SetHeaderText(header.name, BuiltinPresetName());
  SetHeaderText(header.comment, L"");
  header.isProtected = 1;
  if (!CodecHeader(kCodecWrite, doc.get(), nullptr, &header, nullptr)) return nullptr;
  DWORD bytes = 0;
  IniTextPtr serialised(IniToText(doc.get(), &bytes));
  return serialised != nullptr ? MakePresetEntry(header, serialised.get(), bytes) : nullptr;
}

EasySetEntry* MakeDefaultEasySet(HANDLE printer, const OEMDEV& defaults) {
  EasySetEntry* entry = CreateDefaultEasySetFromPrinter(printer);
  if (entry == nullptr) {
    OEMDEV copy = defaults;
    const uint8_t flags[kRestoreFlagCount] = {};
    entry = BuildPresetEntry(BuiltinPresetName(), L"", flags, 1, 0, 0, printer, &copy);
  }
  if (entry != nullptr) entry->isDefault = 1;
  return entry;
}

EasySetList* LoadPrinterEasySets(HANDLE printer, const OEMDEV& defaults) {
  auto list = std::make_unique<EasySetList>();
  EasySetEntry* builtin = MakeDefaultEasySet(printer, defaults);
  if (builtin == nullptr) return nullptr;
  if (!AppendEasySet(list.get(), builtin, kPresetShared)) {
    FreePresetEntry(builtin);
    return nullptr;
  }
  WCHAR printerName[260] = {};
  WCHAR driverName[kDriverNameChars] = {};
  LoadSharedEasySets(printer, list.get());
  if (PrinterNames(printer, printerName, driverName)) {
    LoadPersonalEasySets(GetVendorWord(), printerName, driverName, list.get());
    RegistryValues values = OpenPersonalPresetValues(GetVendorWord(), printerName, driverName);
    auto order = std::make_unique<EasySetOrderTable>();
    if (values.IsOpen()) ReadEasySetOrder(values, order.get());
    ApplyEasySetOrder(*order, list.get());
  }
  return list.release();
}

BOOL ReadEasySetFileHeader(const WCHAR* path, EASYSETHEADER* header) {
  if (path == nullptr) return FALSE;
  IniDocPtr doc(ReadSettingsText(path));
  if (doc == nullptr) return FALSE;
  EASYSETHEADER decoded{};
  memcpy(decoded.magic, kPresetMagic, sizeof decoded.magic);
  if (!CodecHeader(kCodecRead, doc.get(), nullptr, &decoded, nullptr)) return FALSE;
  if (header != nullptr) *header = decoded;
  return TRUE;
}
