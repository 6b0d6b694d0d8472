#include "dproc/uni/presets/dialogs/preset_file.h"

#include <cwchar>
#include <functional>

#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/entries/preset_entry.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/text/ini_doc.h"
#include "dproc/uni/presets/store/preset_model_fit.h"

namespace {

constexpr int kUnreadableRow = 89, kEmptyNameRow = 30, kTakenNameRow = 31;
constexpr int kOtherModelRow = 256, kOtherSystemRow = 87, kOtherVersionRow = 88;

PresetFileVerdict Refusal(int row, std::wstring a = {}, std::wstring b = {}) {
  PresetFileVerdict verdict;
  verdict.messageRow = row;
  verdict.arguments[0] = std::move(a);
  verdict.arguments[1] = std::move(b);
  return verdict;
}

PresetFileVerdict Check(const EASYSETHEADER* header, const WCHAR* typedName, const std::function<bool()>& taken,
                        const PresetFileDriver& driver) {
  if (header == nullptr) return Refusal(kUnreadableRow);
  if (typedName == nullptr || typedName[0] == L'\0') return Refusal(kEmptyNameRow);
  if (taken()) return Refusal(kTakenNameRow, typedName);
  if (header->versionnum != kSettingsVersionNum || _wcsicmp(header->language, driver.language) != 0)
    return Refusal(kUnreadableRow);
  if (!PresetModelFits(header->model, driver.driverName, driver.monoDriver))
    return Refusal(kOtherModelRow, header->model, driver.driverName);
  if (wcscmp(header->system, kSettingsSystem) != 0) return Refusal(kOtherSystemRow, header->system, kSettingsSystem);
  if (wcscmp(header->version, driver.version) != 0) {
    PresetFileVerdict ask = Refusal(kOtherVersionRow, header->version, driver.version);
    ask.kind = PresetFileVerdict::AskVersion;
    return ask;
  }
  PresetFileVerdict accept;
  accept.kind = PresetFileVerdict::Accept;
  return accept;
}

}  // namespace

PresetFileVerdict CheckPresetFileImport(const EASYSETHEADER* header, const WCHAR* typedName, const EasySetList* list,
                                        const PresetFileDriver& driver) {
  return Check(header, typedName, [&] { return FindEasySet(list, typedName, kPresetPersonal) != nullptr; }, driver);
}

PresetFileVerdict CheckPresetFileImport(const EASYSETHEADER* header, const WCHAR* typedName,
                                        const std::vector<std::wstring>& personalNames, const PresetFileDriver& driver) {
  return Check(header, typedName, [&] {
    for (const std::wstring& n : personalNames) {
      if (n == typedName) return true;
    }
    return false;
  }, driver);
}

BOOL ExportPresetToFile(const EasySetEntry& entry, const WCHAR* path) {
  if (path == nullptr || entry.text == nullptr) return FALSE;
  IniDocPtr doc(IniParseText(entry.text, entry.header.textBytes / sizeof(WCHAR)));
  return doc != nullptr && IniWriteFile(doc.get(), path);
}

EasySetEntry* ImportPresetFromFile(const WCHAR* path, const WCHAR* name, const WCHAR* comment) {
  // A file cut inside its last line still parses; a whole one ends with its
  // line end.
  if (path == nullptr || !EndsWithLineFeed(path)) return nullptr;
  EasySetEntry* entry = ImportPresetFile(path, name, comment);
  if (entry == nullptr) return nullptr;
  if (!IsWholePresetEntry(*entry)) {
    FreePresetEntry(entry);
    return nullptr;
  }
  entry->kind = kPresetPersonal;
  entry->header.isProtected = 0;
  entry->header.iconShown = 0;
  entry->header.iconIndex = 0;
  return entry;
}
