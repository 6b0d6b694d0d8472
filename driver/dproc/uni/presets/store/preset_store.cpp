/*
 * Loads, merges and saves a printer's stored presets and makes the built-in "Default" that heads
 * its list. Shared presets go through the printer data and personal ones through the per-user key,
 * both with the same chunk reader and writer. A full load puts "Default" first, then shared, then
 * personal presets, and applies the user's order last. A merged save takes the lock, reads the
 * store again, adds what other processes stored, and only then writes presets and order. "Default"
 * is rebuilt only when the bytes it is made from differ from those of the kept copy.
 */
#include "dproc/uni/presets/store/preset_store.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "common/facts/printer_facts.h"
#include "common/devdesc/devdesc.h"
#include "common/facts/vendor_word.h"
#include "common/handles/handles.h"
#include "common/trace/trace.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/pages/perpage/per_page_list_names.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/store/preset_chunks.h"
#include "dproc/uni/presets/store/preset_order.h"
#include "dproc/uni/presets/store/preset_store_lock.h"
#include "dproc/uni/presets/store/kept_builtin_preset.h"

namespace {

// A row with an empty text does not end the search, so an untranslated key ends in the fallback.
// The comparison is bounded by the key field's size, as a key may fill it without a terminator.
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

// The printer's "DefaultEasySet" text; false when it is missing or is no
// text of whole characters.
bool ReadDefaultPresetText(HANDLE printer, std::vector<WCHAR>* text) {
  PrinterDataValues values(printer);
  DWORD type = 0;
  DWORD size = 0;
  // A read without a buffer is expected to fail with ERROR_MORE_DATA and give the size in bytes: 8
  // makes 4 characters, while 0 or 7 is refused.
  if (values.Read(kDefaultPresetTextValue, &type, nullptr, 0, &size) != ERROR_MORE_DATA || size == 0 ||
      size % sizeof(WCHAR) != 0)
    return false;
  text->resize(size / sizeof(WCHAR));
  if (values.Read(kDefaultPresetTextValue, &type, reinterpret_cast<BYTE*>(text->data()), size, &size) !=
      ERROR_SUCCESS)
    return false;
  // The second read may return fewer bytes than the first announced, so the text is cut to what
  // really came.
  text->resize(size / sizeof(WCHAR));
  return true;
}

// Puts the byte size before the bytes, so that the parts cannot run into each other: "ab" then "c"
// gives other bytes than "a" then "bc". T must be plain data, because its memory is copied as it
// stands.
template <typename T>
void AppendBytes(std::vector<BYTE>* out, const T* data, size_t count) {
  const auto* bytes = reinterpret_cast<const BYTE*>(data);
  const size_t size = count * sizeof(T);
  out->insert(out->end(), reinterpret_cast<const BYTE*>(&size), reinterpret_cast<const BYTE*>(&size + 1));
  out->insert(out->end(), bytes, bytes + size);
}

// Everything "Default" is made from, as bytes: the printer's default-settings
// text (when it has one), the header of this driver, the default settings,
// the built-in name and the model's tables a made text carries (its
// watermarks, per-page lists and kind of overlays). Empty when memory runs
// out: nothing is then kept.
std::vector<BYTE> BuiltinPresetSource(HANDLE printer, const OEMDEV& defaults, const std::vector<WCHAR>* text) {
  try {
    std::vector<BYTE> source;
    // Marks whether a text part follows, so that a source with a text and one without differ from
    // the first part on.
    const BYTE fromText = text != nullptr ? 1 : 0;
    AppendBytes(&source, &fromText, 1);
    if (text != nullptr) AppendBytes(&source, text->data(), text->size());
    EASYSETHEADER header{};
    FillExportHeader(printer, &header);
    AppendBytes(&source, &header, 1);
    AppendBytes(&source, &defaults, 1);
    // The name belongs to the source because it is written into the preset; a changed display text
    // therefore leads to a new "Default".
    AppendBytes(&source, BuiltinPresetName(), wcslen(BuiltinPresetName()));
    AppendBytes(&source, g_DefaultWatermarks, kDefaultWatermarkRows);
    AppendBytes(&source, g_opt_PerPageListNames, std::size(g_opt_PerPageListNames));
    AppendBytes(&source, &UiLibrary().tabPaper, 1);
    const DEVDESC& desc = UiDevDesc();
    const BYTE softOverlays = HasSoftOverlays(desc) ? 1 : 0;
    // Which description the tables came from (none when the data is missing).
    const DEVDESC* const from = IsEmptyDevDesc(desc) ? nullptr : &desc;
    // Appends the pointer's value, not the description it points to.
    AppendBytes(&source, &from, 1);
    AppendBytes(&source, &softOverlays, 1);
    return source;
  } catch (const std::bad_alloc&) {
    // An empty result is the caller's sign to neither look for a kept copy nor keep one.
    return {};
  }
}

// "Default" from a "DefaultEasySet" text (see CreateDefaultEasySetFromPrinter).
EasySetEntry* DefaultEasySetFromText(HANDLE printer, const std::vector<WCHAR>& text) {
  IniDocPtr doc(IniParseText(text.data(), text.size()));
  if (doc == nullptr) return nullptr;
  EASYSETHEADER header{};
  FillExportHeader(printer, &header);
  // Whatever name and comment the text carries, the entry gets the built-in name and an empty
  // comment.
  SetHeaderText(header.name, BuiltinPresetName());
  SetHeaderText(header.comment, L"");
  header.isProtected = 1;
  // The header is written into the document before it is turned back into text, so the entry's
  // text and its header agree.
  if (!CodecHeader(kCodecWrite, doc.get(), nullptr, &header, nullptr)) return nullptr;
  DWORD bytes = 0;
  IniTextPtr serialised(IniToText(doc.get(), &bytes));
  return serialised != nullptr ? MakePresetEntry(header, serialised.get(), bytes) : nullptr;
}

}  // namespace

const WCHAR* BuiltinPresetName() {
  static WCHAR name[32];
  // Copies at most 31 characters; the last element of the static buffer stays zero and ends the
  // name. The buffer is filled again on each call, so callers must not free or change it.
  wcsncpy(name, CommonText("EasySetDefaults", L"Default"), 31);
  return name;
}

const WCHAR* UntitledPresetName() {
  // Has a buffer of its own, so this name and the built-in one can be used side by side.
  static WCHAR name[32];
  wcsncpy(name, CommonText("EasySetUntitled", L"Untitled"), 31);
  return name;
}

int LoadSharedEasySets(HANDLE printer, EasySetList* list) {
  PrinterDataValues values(printer);
  PresetChunkBytes stored;
  // 0 means either nothing stored or nothing readable; entries already in the list stay.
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
  // Only the shared entries are joined, so a list that also holds personal presets can be passed
  // whole.
  return WritePresetChunks(&values, JoinPresetRecords(list, kPresetShared));
}

BOOL SaveSharedEasySetsByName(const EasySetList* list, const WCHAR* printerName) {
  if (list == nullptr || printerName == nullptr) return FALSE;
  // The right has to be asked for when the printer is opened; a handle opened with default access
  // cannot write printer data.
  PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_ADMINISTER};
  PrinterHandle printer;
  if (!OpenPrinterW(const_cast<WCHAR*>(printerName), printer.out(), &access)) return FALSE;
  return SaveSharedEasySets(list, printer.get());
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
    // "Default" is left out because it is made anew at each load. The length is bounded at 31
    // characters, so a name filling its field is still read within it.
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
    PrinterHandle printer;
    if (OpenPrinterW(const_cast<WCHAR*>(printerName), printer.out(), nullptr))
      LoadSharedEasySets(printer.get(), &stored);
  }
  // Entries are only collected here and moved after the loop. Unlinking during the walk would
  // disturb `next`, and a name clash found late would leave `list` half merged.
  std::vector<EasySetEntry*> others;
  for (EasySetEntry* e = stored.first; e != nullptr; e = e->next) {
    const std::wstring name(e->header.name, wcsnlen(e->header.name, 31));
    // With `known` A, stored A and B, and a list of A and the new C, only B is taken over. A known
    // preset that the list no longer has is skipped too, so a deleted one does not come back.
    if (std::find(known.begin(), known.end(), name) != known.end()) continue;
    if (FindEasySet(list, e->header.name, kind) != nullptr) {
      ClearEasySetList(&stored);
      // Set after the clearing, so that freeing the entries cannot overwrite the error code.
      SetLastError(ERROR_ALREADY_EXISTS);
      return FALSE;
    }
    others.push_back(e);
  }
  for (EasySetEntry* e : others) {
    // The entry leaves `stored` before it joins `list`, so one list owns it at a time; if the
    // append fails, neither does, and it is freed here.
    UnlinkEasySet(&stored, e);
    if (!AppendEasySet(list, e, kind)) FreePresetEntry(e);
    else Trace(L"preset store: \"%ls\" stored by another process kept", e->header.name);
  }
  ClearEasySetList(&stored);
  return TRUE;
}

BOOL StoreEasySetsMerged(EasySetList* list, uint32_t kind, const std::vector<std::wstring>& known,
                         const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName) {
  // Held until the function returns, so the reading, the merging and both writes form one step for
  // other processes that take the same lock.
  PresetStoreLock lock(printerName);
  if (!lock.Held() || !MergeStoredEasySets(list, kind, known, vendor, printerName, driverName)) return FALSE;
  const BOOL stored = kind == kPresetPersonal ? SavePersonalEasySets(list, vendor, printerName, driverName)
                                              : SaveSharedEasySetsByName(list, printerName);
  if (!stored) return FALSE;
  // The order lives in the per-user key for shared presets as well. If this last step fails the
  // result is FALSE, although the presets themselves are already stored.
  RegistryValues values = OpenPersonalPresetValues(vendor, printerName, driverName);
  return values.IsOpen() && SaveEasySetOrderOfKind(list, kind, &values);
}

BOOL SaveEasySetOrderOf(const EasySetList* list, const WCHAR* vendor, const WCHAR* printerName,
                        const WCHAR* driverName) {
  RegistryValues values = OpenPersonalPresetValues(vendor, printerName, driverName);
  return values.IsOpen() && SaveEasySetOrder(list, &values);
}

EasySetEntry* CreateDefaultEasySetFromPrinter(HANDLE printer) {
  std::vector<WCHAR> text;
  return ReadDefaultPresetText(printer, &text) ? DefaultEasySetFromText(printer, text) : nullptr;
}

EasySetEntry* MakeDefaultEasySet(HANDLE printer, const OEMDEV& defaults) {
  std::vector<WCHAR> text;
  // Read on every call, even if a kept copy is then used, because the text is part of what the
  // copy is compared by.
  const bool hasText = ReadDefaultPresetText(printer, &text);
  const std::vector<BYTE> source = BuiltinPresetSource(printer, defaults, hasText ? &text : nullptr);
  if (EasySetEntry* kept = source.empty() ? nullptr : CopyKeptBuiltinPreset(source)) return kept;
  EasySetEntry* entry = hasText ? DefaultEasySetFromText(printer, text) : nullptr;
  // Reached without a text, and also when the text does not parse or its header cannot be written.
  if (entry == nullptr) {
    // `defaults` is const and BuildPresetEntry takes a pointer it may write through, so it gets a
    // copy.
    OEMDEV copy = defaults;
    const uint8_t flags[kRestoreFlagCount] = {};
    entry = BuildPresetEntry(BuiltinPresetName(), L"", flags, 1, 0, 0, printer, &copy);
  }
  if (entry != nullptr) {
    // Set before the entry is kept: the early return above hands out a kept copy without setting
    // the flag itself.
    entry->isDefault = 1;
    if (!source.empty()) KeepBuiltinPreset(source, *entry);
  }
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
  // Needs only the handle, so shared presets are loaded even when the printer's names cannot be
  // read; personal presets and the order are then left out.
  LoadSharedEasySets(printer, list.get());
  if (PrinterNames(printer, printerName, driverName)) {
    LoadPersonalEasySets(GetVendorWord(), printerName, driverName, list.get());
    RegistryValues values = OpenPersonalPresetValues(GetVendorWord(), printerName, driverName);
    auto order = std::make_unique<EasySetOrderTable>();
    if (values.IsOpen()) ReadEasySetOrder(values, order.get());
    // Comes after both loads, so that the order can place shared and personal entries alike.
    ApplyEasySetOrder(*order, list.get());
  }
  // Ownership of the list and its entries passes to the caller.
  return list.release();
}

BOOL ReadEasySetFileHeader(const WCHAR* path, EASYSETHEADER* header) {
  if (path == nullptr) return FALSE;
  IniDocPtr doc(ReadSettingsText(path));
  if (doc == nullptr) return FALSE;
  // Decoding goes into a local header, so the caller's stays unchanged on failure. A null `header`
  // is allowed and makes the call a plain test of the file.
  EASYSETHEADER decoded{};
  memcpy(decoded.magic, kPresetMagic, sizeof decoded.magic);
  if (!CodecHeader(kCodecRead, doc.get(), nullptr, &decoded, nullptr)) return FALSE;
  if (header != nullptr) *header = decoded;
  return TRUE;
}
