#include "dproc/uni/presets/exchange/exports/settings_checks.h"

#include <cstring>
#include <cwchar>

#include "dproc/uni/model/attach/version_texts.h"
#include "common/devoption/devoption_list.h"
#include "dproc/uni/model/settings/devoption_validate.h"
#include "common/devoption/library_defaults.h"
#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/sheet/controls/value_text.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"

namespace {

constexpr int16_t kFirstCustomPaperId = 512;
constexpr int16_t kLastCustomPaperId = 522;

}  // namespace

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

uint32_t DecodeSettingsFile(const std::wstring& path, HANDLE printer, SettingsWorkRecord* work, IniDocPtr* keep) {
  IniDocPtr doc(IniReadFile(path.c_str()));
  if (doc == nullptr) return GetLastError() == ERROR_NOT_ENOUGH_MEMORY ? kSprinstMemory : kSprinstFileRead;
  if (!EndsWithLineFeed(path.c_str())) return kSprinstFileRead;
  EASYSETHEADER header{};
  CodecHeader(kCodecRead, doc.get(), nullptr, &header, nullptr);
  if (uint32_t code = CheckSettingsHeader(printer, &header)) return code;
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
    if (e.nPaperId < kFirstCustomPaperId || e.nPaperId > kLastCustomPaperId || e.nWidth <= 0 || e.nLength <= 0)
      return false;
  }
  return true;
}
