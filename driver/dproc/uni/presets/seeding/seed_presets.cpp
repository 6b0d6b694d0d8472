/*
 * Fills a printer's shared preset list once from the shipped preset files. SeedPrinterPresets
 * walks the items of the device data, keeps the files SeedFileFits accepts, and has
 * BuildSeedPreset decode each over the built-in OEMDEV and encode it again as a new preset text.
 * The preset listed first is also stored on its own as a binary OEMDEV. BuildShippedFormPreset and
 * ReadPresetFileHeaderNamed serve single files and take missing names from the same device data.
 */
#include "dproc/uni/presets/seeding/seed_presets.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>

#include "common/auth/auth_record.h"
#include "common/devoption/library_defaults.h"
#include "common/facts/printer_facts.h"
#include "common/oemdev/oemdev_records.h"
#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/presets/exchange/codec/oemdev_codec.h"
#include "dproc/uni/presets/seeding/seed_names.h"
#include "dproc/uni/presets/store/preset_list.h"
#include "dproc/uni/presets/store/preset_model_fit.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "common/stores/named_values.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/settings/life_cycle.h"

namespace {

constexpr uint8_t kAllFlags[kRestoreFlagCount] = {1, 1, 1, 1, 1, 1, 1, 1};

struct XqfCloser {
  void operator()(XQFHANDLE* file) const { XqfClose(file); }
};

// The [OEMDEV] section of `from` laid over a full text of `base`: keys the
// file leaves out keep the base's value instead of reading as 0.
bool DecodeOverBase(const IniDoc* from, OEMDEV* oem) {
  // The base is written out as text first, the file's key lines then replace or extend it, and the
  // merged text is read back, so a key absent from the file is still found with the base's value.
  IniDocPtr merged(IniCreate());
  if (merged == nullptr || !CodecOEMDev(kCodecWrite, merged.get(), FALSE, oem, kAllFlags)) return false;
  for (size_t s = 0; s < IniSectionCount(from); ++s) {
    // Only the first such section counts, as with the Ini getters. A file without one is no
    // failure: the base then comes back unchanged by the file.
    if (_wcsicmp(IniSectionName(from, s), L"OEMDEV") != 0) continue;
    for (size_t l = 0; l < IniLineCount(from, s); ++l) {
      const IniLineView line = IniLineAt(from, s, l);
      if (line.kind == 1 && !IniSetValue(merged.get(), L"OEMDEV", line.key, line.value)) return false;
    }
    break;
  }
  // Reading into a copy keeps *oem as it was when the decode fails halfway.
  auto scratch = std::make_unique<OEMDEV>(*oem);
  if (!CodecOEMDev(kCodecRead, merged.get(), FALSE, scratch.get(), kAllFlags)) return false;
  *oem = *scratch;
  return true;
}

bool ReadUInt(HANDLE printer, const WCHAR* name, DWORD* value) {
  PrinterDataValues values(printer);
  return ReadPresetCount(values, name, value);
}

}  // namespace

// A file without a language fits every language. One that names a language must match it, case
// ignored, so a null `language` lets only the files without one through.
bool SeedFileFits(const EASYSETHEADER& header, const WCHAR* driverName, bool monoDriver, const WCHAR* language) {
  if (header.versionnum != kSettingsVersionNum) return false;
  if (header.language[0] != L'\0' && _wcsicmp(header.language, language != nullptr ? language : L"") != 0)
    return false;
  return PresetModelFits(header.model, driverName, monoDriver);
}

// Finds the built-in row by the mark's key and replaces just the title, text and font name; the
// mark's other fields stay as decoded. A key that is not in the table leaves the whole mark alone.
void LocalizeDefaultWatermark(OEMDEV* oem) {
  WMKINFO& mark = oem->WmkInfo;
  const WMKINFO* row = FindDefaultWatermark(mark.szKey);
  if (row == nullptr) return;
  SetHeaderText(mark.szWmkTitle, row->szWmkTitle);
  SetHeaderText(mark.szWmkStr, row->szWmkStr);
  SetHeaderText(mark.szFontName, row->szFontName);
}

// Keeps the file's choice and order of fonts but takes each row's contents from the built-in
// table; fonts unknown there are dropped and the rows close up. With file rows A, X, B and
// built-in rows B, A, `kept` becomes 1, 0 and the entry count 2.
void RemapSubstituteFonts(OEMDEV* oem, const OEMDEV& builtin) {
  constexpr int kRows = 27;
  int kept[kRows];
  int count = 0;
  const int rows = std::min<int>(oem->SubFontEntryNum, kRows);
  const int known = std::min<int>(builtin.SubFontEntryNum, kRows);
  for (int r = 0; r < rows; ++r) {
    for (int b = 0; b < known; ++b) {
      if (_strnicmp(oem->SubTTFontName[r], builtin.SubTTFontName[b], sizeof oem->SubTTFontName[r] - 1) == 0) {
        kept[count++] = b;
        break;
      }
    }
  }
  // From here on `kept` alone remembers the file's rows. `builtin` must be a different object from
  // *oem, or its tables would be cleared before they are copied.
  memset(oem->SubTTFontName, 0, sizeof oem->SubTTFontName);
  memset(oem->bySubPrnFontIndex, 0, sizeof oem->bySubPrnFontIndex);
  memset(oem->SubPrnFontName, 0, sizeof oem->SubPrnFontName);
  memset(oem->SubTTFontNameNumber, 0, sizeof oem->SubTTFontNameNumber);
  for (int i = 0; i < count; ++i) {
    memcpy(oem->SubTTFontName[i], builtin.SubTTFontName[kept[i]], sizeof oem->SubTTFontName[i]);
    oem->bySubPrnFontIndex[i] = builtin.bySubPrnFontIndex[kept[i]];
    memcpy(oem->SubPrnFontName[i], builtin.SubPrnFontName[kept[i]], sizeof oem->SubPrnFontName[i]);
    oem->SubTTFontNameNumber[i] = builtin.SubTTFontNameNumber[kept[i]];
  }
  oem->SubFontEntryNum = static_cast<uint16_t>(count);
}

// Returns a new entry that the caller owns, or null when the file cannot be read, decoded or
// encoded again. The name record is looked up by id, case ignored; finding none is not a failure
// in itself.
EasySetEntry* BuildSeedPreset(const WCHAR* path, const std::vector<EasySetNameRecord>& names, const char* id,
                              const OEMDEV& builtin, const WCHAR* language) {
  IniDocPtr doc(IniReadFile(path));
  if (doc == nullptr) return nullptr;
  const EasySetNameRecord* record = nullptr;
  for (const EasySetNameRecord& r : names) {
    if (_stricmp(r.id, id) == 0) {
      record = &r;
      break;
    }
  }
  EASYSETHEADER header{};
  memcpy(header.magic, kPresetMagic, sizeof header.magic);
  BOOL named = FALSE;
  if (!CodecHeader(kCodecRead, doc.get(), record, &header, &named)) return nullptr;
  // Protection, icon and restore flags of the file are not taken over; a caller that wants a
  // protected preset sets that on the entry, as SeedPrinterPresets does.
  header.isProtected = 0;
  header.iconShown = 0;
  header.iconIndex = 0;
  memset(header.restoreFlags, 0, sizeof header.restoreFlags);
  auto oem = std::make_unique<OEMDEV>(builtin);
  if (!DecodeOverBase(doc.get(), oem.get())) return nullptr;
  // Has to follow the decode, which replaces all of *oem. Once a language is filled in,
  // IsShippedPresetForm no longer holds for the result.
  if (named) {
    SetHeaderText(header.language, language);
    LocalizeDefaultWatermark(oem.get());
    RemapSubstituteFonts(oem.get(), builtin);
  }
  IniDocPtr out(IniCreate());
  if (out == nullptr || !CodecHeader(kCodecWrite, out.get(), nullptr, &header, nullptr) ||
      !CodecOEMDev(kCodecWrite, out.get(), FALSE, oem.get(), header.restoreFlags))
    return nullptr;
  return PresetEntryFromDoc(out.get());
}

bool IsShippedPresetForm(const EASYSETHEADER& header) { return header.language[0] == L'\0'; }

namespace {

// The device data's record of a shipped file of that name (empty when the
// model ships none).
EasySetNameRecord ShippedRecord(const WCHAR* path) {
  EasySetNameRecord record{};
  std::unique_ptr<XQFHANDLE, XqfCloser> file(OpenDeviceDataFile(UiLibrary().self));
  if (file != nullptr) FindShippedPresetName(file.get(), path, &record);
  return record;
}

}  // namespace

EasySetEntry* BuildShippedFormPreset(const WCHAR* path) {
  // For a file the model does not ship the record stays zeroed. Its empty id still matches itself
  // in BuildSeedPreset, so the codec receives an empty record and not null.
  const EasySetNameRecord record = ShippedRecord(path);
  return BuildSeedPreset(path, {record}, record.id, LibraryDefaults().oemDev, GetLanguageTag());
}

// The file's own name and comment win, and the device data is opened only when one of them is
// empty. A lookup that finds nothing leaves the field empty and still answers TRUE.
BOOL ReadPresetFileHeaderNamed(const WCHAR* path, EASYSETHEADER* header) {
  if (!ReadEasySetFileHeader(path, header)) return FALSE;
  if (IsShippedPresetForm(*header) && (header->name[0] == L'\0' || header->comment[0] == L'\0')) {
    const EasySetNameRecord record = ShippedRecord(path);
    if (header->name[0] == L'\0') SetHeaderText(header->name, record.name);
    if (header->comment[0] == L'\0') SetHeaderText(header->comment, record.comment);
  }
  return TRUE;
}

BOOL WriteFirstPresetOEMDev(HANDLE printer, const EasySetEntry& entry, const OEMDEV& builtin) {
  IniDocPtr doc(IniParseText(entry.text, entry.header.textBytes / sizeof(WCHAR)));
  if (doc == nullptr) return FALSE;
  auto oem = std::make_unique<OEMDEV>(builtin);
  if (!CodecOEMDev(kCodecRead, doc.get(), FALSE, oem.get(), entry.header.restoreFlags)) return FALSE;
  // Set after the decode so that nothing read from the text can replace them.
  oem->nPresetKind = 1;
  SetHeaderText(oem->szPresetName, entry.header.name);
  // Shared by every user of the printer.
  ClearStoredCredentials(oem.get());
  PrinterDataValues values(printer);
  // The structure is stored as raw bytes, so whoever reads this value depends on the same OEMDEV
  // layout and size.
  return values.Write(kEasySetFirstValue, REG_BINARY, reinterpret_cast<const BYTE*>(oem.get()), sizeof(OEMDEV)) ==
         ERROR_SUCCESS;
}

BOOL SeedPrinterPresets(HANDLE printer, const WCHAR* dataFile, const std::wstring& folder) {
  DWORD done = 0;
  // A printer already marked is left alone and counts as success, so repeated calls neither add
  // presets nor overwrite the stored list.
  if (ReadUInt(printer, kSeededValue, &done) && done != 0) return TRUE;
  WCHAR driverName[260] = {};
  WCHAR printerName[260] = {};
  if (!QueryDriverName(printer, driverName) || !QueryPrinterName(printer, printerName, 260)) return FALSE;
  std::unique_ptr<XQFHANDLE, XqfCloser> file(XqfOpen(dataFile));
  if (file == nullptr) return FALSE;
  const std::vector<SeedItem> items = LoadSeedItems(file.get());
  const std::vector<EasySetNameRecord> names = LoadEasySetNames(file.get(), items);
  const OEMDEV& builtin = LibraryDefaults().oemDev;
  const WCHAR* language = GetLanguageTag();
  const bool mono = IsMonoDriverPrinter(printer, printerName) != FALSE;
  std::unique_ptr<EasySetList, EasySetListFree> list(new EasySetList);
  for (const SeedItem& item : items) {
    // The order rows hold 50 presets; the dialogs keep 30 shared ones.
    if (CountEasySets(list.get(), kPresetShared) >= kMaxSharedPresets) break;
    const std::wstring path = folder + item.fileName;
    EASYSETHEADER header{};
    // The header alone decides whether a file fits, before the full decode. A missing or
    // unsuitable file is passed over and the rest are still seeded.
    if (!ReadEasySetFileHeader(path.c_str(), &header) || !SeedFileFits(header, driverName, mono, language)) continue;
    EasySetEntry* entry = BuildSeedPreset(path.c_str(), names, item.id.c_str(), builtin, language);
    if (entry == nullptr) continue;
    entry->isDefault = 0;
    memset(entry->header.restoreFlags, 0, sizeof entry->header.restoreFlags);
    entry->header.isProtected = 1;
    // The list owns the entry only once the append succeeds, so a refused one is freed here. When
    // two files carry the same name, the one listed earlier stays.
    if (FindEasySet(list.get(), entry->header.name, kPresetShared) != nullptr ||
        !AppendEasySet(list.get(), entry, kPresetShared)) {
      FreePresetEntry(entry);
      continue;
    }
    if (item.first) WriteFirstPresetOEMDev(printer, *entry, builtin);
  }
  // Saved before the mark is written: the other way round, a failed save would leave a printer
  // marked as seeded but without its presets, and later calls would return early. A list that
  // stayed empty is saved and marked too.
  if (!SaveSharedEasySets(list.get(), printer)) return FALSE;
  PrinterDataValues values(printer);
  const DWORD one = 1;
  return values.Write(kSeededValue, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one) == ERROR_SUCCESS;
}
