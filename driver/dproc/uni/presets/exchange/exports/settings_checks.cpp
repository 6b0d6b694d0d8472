#include "dproc/uni/presets/exchange/exports/settings_checks.h"

#include <cstring>
#include <cwchar>

#include "dproc/uni/model/attach/version_texts.h"
#include "common/devoption/devoption_list.h"
#include "common/settings/paper_geometry.h"
#include "dproc/uni/model/settings/devoption_validate.h"
#include "common/devoption/library_defaults.h"
#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/sheet/controls/value_text.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"

void FillExportHeader(HANDLE printer, EASYSETHEADER* header) {
  memcpy(header->magic, kPresetMagic, sizeof header->magic);
  header->versionnum = kSettingsVersionNum;
  SetHeaderText(header->model, GetPrinterDriverName(printer));
  SetHeaderText(header->version, GetVersionText(VersionText::Driver));
  SetHeaderText(header->system, kSettingsSystem);
  SetHeaderText(header->language, GetLanguageTag());
  SetHeaderText(header->name, kExportPresetName);
  SetHeaderText(header->comment, L"");
}

uint32_t CheckSettingsHeader(HANDLE printer, const EASYSETHEADER* header) {
  if (header->versionnum != kSettingsVersionNum) return kSprinstOtherVersion;
  if (wcscmp(header->model, GetPrinterDriverName(printer)) != 0) return kSprinstOtherModel;
  WCHAR language[8];
  SetHeaderText(language, GetLanguageTag());
  if (_wcsicmp(header->language, language) != 0) return kSprinstOtherLanguage;
  return kSprinstDone;
}

uint32_t ReadPrinterDevOption(HANDLE printer, DEVOPTION* opt) {
  if (ReadPrinterBytes(printer, L"DevOption", opt, sizeof *opt)) {
    SanitizeDevOption(opt, GetLibraryDevOptionList(), LibraryDefaults().devOption);
    return kSprinstDone;
  }
  if (GetLastError() != ERROR_FILE_NOT_FOUND) return kSprinstDevOptionRead;
  *opt = LibraryDefaults().devOption;
  return kSprinstDone;
}

IniDoc* ReadSettingsText(const std::wstring& path) {
  BeginRefusalNote(path.c_str());
  IniDocPtr doc(IniReadFile(path.c_str()));
  if (doc == nullptr) {
    NoteFileError(GetLastError());
    return nullptr;
  }
  IniRepeat repeat;
  if (IniFindRepeat(doc.get(), &repeat)) {
    const std::wstring what = (repeat.key.empty() ? L"the section is given a second time (first on line "
                                                  : L"the key is given a second time (first on line ") +
                              std::to_wstring(repeat.firstLine) + L")";
    NoteRefusal(repeat.section.c_str(), repeat.key.c_str(), repeat.line, what.c_str());
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return doc.release();
}

void NoteFileError(DWORD error) {
  switch (error) {
    case ERROR_INVALID_NAME: return NoteRefusal(nullptr, nullptr, 0, L"the name is a device's, not a file's");
    case ERROR_DIRECTORY: return NoteRefusal(nullptr, nullptr, 0, L"the name is a folder's");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return NoteRefusal(nullptr, nullptr, 0, L"the disk is full");
    case ERROR_FILE_TOO_LARGE: return NoteRefusal(nullptr, nullptr, 0, L"the file is too large for a settings file");
    case ERROR_NO_UNICODE_TRANSLATION: return NoteRefusal(nullptr, nullptr, 0, L"the file is not UTF-8 text");
    case ERROR_INVALID_DATA: return NoteRefusal(nullptr, nullptr, 0, L"the file holds no settings");
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return NoteRefusal(nullptr, nullptr, 0, L"the file does not exist");
    case ERROR_ACCESS_DENIED: return NoteRefusal(nullptr, nullptr, 0, L"access to the file is denied");
    default: {
      const std::wstring what = L"the file cannot be read or written (error " + std::to_wstring(error) + L")";
      return NoteRefusal(nullptr, nullptr, 0, what.c_str());
    }
  }
}

uint32_t DecodeSettingsFile(const std::wstring& path, HANDLE printer, SettingsWorkRecord* work, IniDocPtr* keep) {
  IniDocPtr doc(ReadSettingsText(path));
  if (doc == nullptr) return GetLastError() == ERROR_NOT_ENOUGH_MEMORY ? kSprinstMemory : kSprinstFileRead;
  EASYSETHEADER header{};
  CodecHeader(kCodecRead, doc.get(), nullptr, &header, nullptr);
  if (uint32_t code = CheckSettingsHeader(printer, &header)) {
    NoteRefusal(L"DriverInfo", nullptr, IniKeyLine(doc.get(), L"DriverInfo", L"model"),
                code == kSprinstOtherModel      ? L"written for another driver"
                : code == kSprinstOtherLanguage ? L"written for another language"
                                                : L"versionnum is not 1");
    return code;
  }
  if (!SettingsCodecPass(kCodecRead, doc.get(), work, true)) return kSprinstFileRead;
  if (keep != nullptr) *keep = std::move(doc);
  return kSprinstDone;
}

bool ImportedDevOptionFits(const DEVOPTITEM* list, const DEVOPTION& opt) {
  if (opt.OptionCount < 0 || opt.OptionCount > kMaxDevOptions) return false;
  if (list != nullptr && opt.OptionCount > CountDevOptionRows(list)) return false;
  for (int i = 0; list != nullptr && i < opt.OptionCount; ++i) {
    if (opt.Option[i] < 0 || opt.Option[i] >= CountDevOptChoices(list[i].pChoices)) return false;
  }
  return opt.CustomAcquisition == kHostFromPort || opt.CustomAcquisition == kHostStored;
}

bool ImportedCustomPapersFit(const CUSTOMPAPERDATA& papers) {
  if (papers.nCount < 0 || papers.nCount > kCustomPaperEntries) return false;
  for (int i = 0; i < papers.nCount; ++i) {
    const CUSTOMPAPERENTRY& e = papers.Entry[i];
    if (!IsCustomPaperEntryId(e.nPaperId) || e.nWidth <= 0 || e.nLength <= 0)
      return false;
  }
  return true;
}
