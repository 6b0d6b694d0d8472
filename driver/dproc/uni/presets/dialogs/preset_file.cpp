/*
 * Judges whether a preset file may be imported, and turns presets into files and back. Both
 * CheckPresetFileImport overloads run the same checks and differ only in how they look up a taken
 * name. Nothing here shows a message: a verdict carries the row and its arguments, and the caller
 * asks or refuses. ImportPresetFromFile doesn't run those checks itself, so they belong before it.
 * The entry it returns passes to the caller, who must release it.
 */
#include "dproc/uni/presets/dialogs/preset_file.h"

#include <cwchar>
#include <functional>

#include "dproc/uni/presets/dialogs/preset_messages.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/entries/preset_entry.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"
#include "dproc/uni/presets/seeding/seed_presets.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/text/ini_doc.h"
#include "dproc/uni/presets/store/preset_model_fit.h"

namespace {

constexpr int kEmptyNameRow = 30, kPresetFileTakenNameRow = 31, kPresetFileBadNameRow = 164;
constexpr int kOtherModelRow = 256, kOtherSystemRow = 87, kOtherVersionRow = 88, kSharedNameRow = 167;

// The kind stays at its default, Refuse. Questions are built the same way and then change the
// kind.
PresetFileVerdict Refusal(int row, std::wstring a = {}, std::wstring b = {}) {
  PresetFileVerdict verdict;
  verdict.messageRow = row;
  verdict.arguments[0] = std::move(a);
  verdict.arguments[1] = std::move(b);
  return verdict;
}

// The first failed check decides the verdict. The header and the typed name are tested for null
// before anything reads them, and `taken` runs only with a name that is present and acceptable, so
// the callbacks need no null test.
PresetFileVerdict Check(const EASYSETHEADER* header, const WCHAR* typedName, const std::function<bool()>& taken,
                        const PresetFileDriver& driver) {
  if (header == nullptr) return Refusal(kPresetFileUnreadableRow);
  if (typedName == nullptr || typedName[0] == L'\0') return Refusal(kEmptyNameRow);
  if (!IsAcceptablePresetName(typedName)) return Refusal(kPresetFileBadNameRow);
  if (taken()) return Refusal(kPresetFileTakenNameRow, typedName);
  // A file in the form of the shipped ones names no language: it fits any.
  if (header->versionnum != kSettingsVersionNum ||
      (!IsShippedPresetForm(*header) && _wcsicmp(header->language, driver.language) != 0))
    return Refusal(kPresetFileUnreadableRow);
  // The message gets the file's model first and the driver's second; the system and version rows
  // keep the same order.
  if (!PresetModelFits(header->model, driver.driverName, driver.monoDriver))
    return Refusal(kOtherModelRow, header->model, driver.driverName);
  if (wcscmp(header->system, kSettingsSystem) != 0) return Refusal(kOtherSystemRow, header->system, kSettingsSystem);
  // Stays last, so AskVersion means every other check has passed. A file with version "1.2" under
  // a driver with "1.3" gives row 88 with those two texts as a question, not a refusal.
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
  // Only personal presets are searched; a shared preset of the same name is left to
  // SharedNameQuestion.
  return Check(header, typedName, [&] { return FindEasySet(list, typedName, kPresetPersonal) != nullptr; }, driver);
}

PresetFileVerdict CheckPresetFileImport(const EASYSETHEADER* header, const WCHAR* typedName,
                                        const std::vector<std::wstring>& personalNames, const PresetFileDriver& driver) {
  return Check(header, typedName, [&] {
    for (const std::wstring& n : personalNames) {
      // An exact comparison: "Draft" and "draft" are two different names here.
      if (n == typedName) return true;
    }
    return false;
  }, driver);
}

PresetFileVerdict SharedNameQuestion(const WCHAR* typedName, const std::vector<std::wstring>& sharedNames) {
  for (const std::wstring& n : sharedNames) {
    // A null name matches nothing and ends in Accept. "Photo" among the shared names gives row 167
    // with "Photo" as its argument.
    if (typedName == nullptr || n != typedName) continue;
    PresetFileVerdict ask = Refusal(kSharedNameRow, typedName);
    ask.kind = PresetFileVerdict::AskSharedName;
    return ask;
  }
  PresetFileVerdict accept;
  accept.kind = PresetFileVerdict::Accept;
  return accept;
}

BOOL ExportPresetToFile(const EasySetEntry& entry, const WCHAR* path) {
  if (path == nullptr || entry.text == nullptr) return FALSE;
  BeginRefusalNote(path);
  // textBytes counts bytes while the parser takes characters: 200 bytes are 100 WCHARs.
  IniDocPtr doc(IniParseText(entry.text, entry.header.textBytes / sizeof(WCHAR)));
  if (doc == nullptr) return FALSE;
  // The icon goes into the parsed copy; the stored text of the entry stays as it is.
  WriteFileIcon(doc.get(), entry.header);
  if (IniWriteFile(doc.get(), path)) return TRUE;
  // GetLastError has to be read directly after the failed write, before another call can replace
  // the code.
  NoteFileError(GetLastError(), path);
  return FALSE;
}

EasySetEntry* ImportPresetFromFile(const WCHAR* path, const WCHAR* name, const WCHAR* comment) {
  if (path == nullptr) return nullptr;
  EASYSETHEADER header{};
  if (!ReadEasySetFileHeader(path, &header)) return nullptr;
  EasySetEntry* entry = nullptr;
  if (IsShippedPresetForm(header)) {
    // Only what differs from the factory settings: taken over them, as the
    // model's own presets are when a printer is set up.
    entry = BuildShippedFormPreset(path);
    if (entry == nullptr) {
      NoteRefusal(L"OEMDEV", nullptr, 0, L"a value is not valid");
      return nullptr;
    }
    // A null name keeps the one from the file, and so does a null or empty comment. The header now
    // differs from the stored text, which is why the entry is rewritten next.
    if (name != nullptr) SetHeaderText(entry->header.name, name);
    if (comment != nullptr && comment[0] != L'\0') SetHeaderText(entry->header.comment, comment);
    // The rewrite frees the entry only when it gives the new one.
    EasySetEntry* rewritten = RewritePresetHeader(entry);
    if (rewritten == nullptr) {
      FreePresetEntry(entry);
      return nullptr;
    }
    entry = rewritten;
    // The full text it became passes the checks of any other file.
    IniDocPtr text(IniParseText(entry->text, entry->header.textBytes / sizeof(WCHAR)));
    // From here on `entry` is the rewritten one, so that is what has to be freed on failure.
    if (text == nullptr || !IsWholePresetText(text.get(), entry->header)) {
      FreePresetEntry(entry);
      return nullptr;
    }
  } else {
    entry = ImportPresetFile(path, name, comment, true);
  }
  if (entry == nullptr) return nullptr;
  // Checked for both forms of file, because with a null `name` the name comes from the file
  // itself.
  if (!IsAcceptablePresetName(entry->header.name)) {
    NoteRefusal(L"EasySetName", L"name", 0, L"the name is blanks only or holds a line break or a control character");
    FreePresetEntry(entry);
    return nullptr;
  }
  // Set last, so the result is personal and unprotected whatever either branch left in these
  // fields.
  entry->kind = kPresetPersonal;
  entry->header.isProtected = 0;
  return entry;
}
