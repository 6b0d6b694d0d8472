/*
 * Stands between the text of a settings file and any use of its values, and supplies the header
 * and device options that an export writes. For an import, DecodeSettingsFile reads the text,
 * compares the header and only then fills the work record; ImportedValuesFit afterwards judges
 * that same record against the model. The parsed document has to outlive the decoding, because the
 * value checks look up line numbers in it. Callers get a result code or false, while the cause
 * goes into the refusal note that ReadSettingsText starts, so reading comes before any check that
 * adds to the note.
 */
#include "dproc/uni/presets/exchange/exports/settings_checks.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <vector>

#include "dproc/uni/marks/watermark/watermark_record.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "common/devoption/devoption_list.h"
#include "common/files/file_name_check.h"
#include "common/plugin_devmode/job_settings_check.h"
#include "common/settings/paper_geometry.h"
#include "dproc/uni/model/settings/devoption_validate.h"
#include "common/devoption/library_defaults.h"
#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/sheet/controls/value_text.h"
#include "dproc/uni/printer/custompaper/custom_paper_range.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/codec/settings_lists.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"

void FillExportHeader(HANDLE printer, EASYSETHEADER* header) {
  // Copies as many bytes as the field holds, so kPresetMagic must be at least that long.
  memcpy(header->magic, kPresetMagic, sizeof header->magic);
  header->versionnum = kSettingsVersionNum;
  SetHeaderText(header->model, GetPrinterDriverName(printer));
  // CheckSettingsHeader compares neither this text nor the system below, so a file with another
  // version text is still taken as long as versionnum, model and language agree.
  SetHeaderText(header->version, GetVersionText(VersionText::Driver));
  SetHeaderText(header->system, kSettingsSystem);
  SetHeaderText(header->language, GetLanguageTag());
  SetHeaderText(header->name, kExportPresetName);
  SetHeaderText(header->comment, L"");
}

uint32_t CheckSettingsHeader(HANDLE printer, const EASYSETHEADER* header) {
  // The first mismatch decides the code: a file with versionnum 2 that also names another model
  // gives kSprinstOtherVersion, not kSprinstOtherModel.
  if (header->versionnum != kSettingsVersionNum) return kSprinstOtherVersion;
  if (wcscmp(header->model, GetPrinterDriverName(printer)) != 0) return kSprinstOtherModel;
  WCHAR language[8];
  // The tag goes through SetHeaderText as it does in FillExportHeader, so the comparison uses the
  // header form of the tag rather than the raw one.
  SetHeaderText(language, GetLanguageTag());
  if (_wcsicmp(header->language, language) != 0) return kSprinstOtherLanguage;
  return kSprinstDone;
}

uint32_t ReadPrinterDevOption(HANDLE printer, DEVOPTION* opt) {
  if (ReadPrinterBytes(printer, L"DevOption", opt, sizeof *opt)) {
    SanitizeDevOption(opt, GetLibraryDevOptionList(), LibraryDefaults().devOption);
    return kSprinstDone;
  }
  // Only a missing value counts as "no options set". Any other read error is returned, since an
  // export would otherwise write the defaults out as though they were the printer's. The test
  // relies on the last error ReadPrinterBytes left, so no other call may come between them.
  if (GetLastError() != ERROR_FILE_NOT_FOUND) return kSprinstDevOptionRead;
  *opt = LibraryDefaults().devOption;
  return kSprinstDone;
}

// The caller owns the returned document. On null it tells lack of memory from a bad file by the
// last error.
IniDoc* ReadSettingsText(const std::wstring& path) {
  BeginRefusalNote(path.c_str());
  IniDocPtr doc(IniReadFile(path.c_str()));
  if (doc == nullptr) {
    NoteFileError(GetLastError(), path.c_str());
    return nullptr;
  }
  IniRepeat repeat;
  if (IniFindRepeat(doc.get(), &repeat)) {
    const std::wstring what = (repeat.key.empty() ? L"the section is given a second time (first on line "
                                                  : L"the key is given a second time (first on line ") +
                              std::to_wstring(repeat.firstLine) + L")";
    NoteRefusal(repeat.section.c_str(), repeat.key.c_str(), repeat.line, what.c_str());
    // Set after the note, so that nothing done while noting replaces it; DecodeSettingsFile turns
    // it into kSprinstFileRead.
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  return doc.release();
}

void NoteFileError(DWORD error, const WCHAR* path) {
  if (const wchar_t* cause = FileNameFaultText(CheckFileName(path))) return NoteRefusal(nullptr, nullptr, 0, cause);
  switch (error) {
    case ERROR_INVALID_NAME: return NoteRefusal(nullptr, nullptr, 0, L"the name is not a valid file name");
    case ERROR_FILENAME_EXCED_RANGE:
      return NoteRefusal(nullptr, nullptr, 0, FileNameFaultText(FileNameFault::TooLong));
    case ERROR_DIRECTORY: return NoteRefusal(nullptr, nullptr, 0, L"the name is a folder's");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return NoteRefusal(nullptr, nullptr, 0, L"the disk is full");
    case ERROR_FILE_TOO_LARGE: return NoteRefusal(nullptr, nullptr, 0, L"the file is too large for a settings file");
    case ERROR_NO_UNICODE_TRANSLATION: return NoteRefusal(nullptr, nullptr, 0, L"the file is not UTF-8 text");
    case ERROR_INVALID_DATA: return NoteRefusal(nullptr, nullptr, 0, L"the file holds no settings");
    case ERROR_FILE_NOT_FOUND:
      return NoteRefusal(nullptr, nullptr, 0, L"the file does not exist");
    case ERROR_PATH_NOT_FOUND:
      return NoteRefusal(nullptr, nullptr, 0, L"the folder does not exist");
    case ERROR_ACCESS_DENIED: return NoteRefusal(nullptr, nullptr, 0, L"access to the file is denied");
    default: {
      // Errors without wording of their own keep their number, so a sharing violation ends in
      // "(error 32)".
      const std::wstring what = L"the file cannot be read or written (error " + std::to_wstring(error) + L")";
      return NoteRefusal(nullptr, nullptr, 0, what.c_str());
    }
  }
}

// `work` stays untouched until the header has passed, and `keep` is assigned only on success, so
// after a refusal the caller's document pointer is as it was.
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
  // Handing the document over moves ownership; ImportSettings passes it on to ImportedValuesFit
  // for the line numbers.
  if (keep != nullptr) *keep = std::move(doc);
  return kSprinstDone;
}

namespace {

void NoteAt(const IniDoc* doc, const WCHAR* section, const std::wstring& key, const std::wstring& what) {
  // The same key text goes into the note and into the line lookup, so it must be spelled as the
  // settings file spells it, row number included.
  NoteRefusal(section, key.c_str(), IniKeyLine(doc, section, key.c_str()), what.c_str());
}

bool OEMDevFits(const IniDoc* doc, HANDLE printer, const SETTINGSMODEL& model, const OEMDEV& oem) {
  const OEMDEV* defaults = model.builtinDefault;
  // Without a built-in default this pass is skipped and ImportedOEMDevMisfit alone judges the
  // settings.
  if (defaults != nullptr) {
    // The ranges, lists and options the job keeps every field to (those of
    // the pages' own limits aside).
    const JOBLIMITS limits{model.desc, printer, nullptr, defaults};
    if (const WCHAR* key = FindFieldOutOfRange(oem, limits)) {
      NoteAt(doc, L"OEMDEV", key, L"the value is none the model takes for this setting");
      return false;
    }
  }
  // Three outcomes: null means everything fits, an empty string a misfit with no key to name, and
  // other text the key at fault. The null test must come first because the next one reads the
  // first character.
  const WCHAR* key = ImportedOEMDevMisfit(model, oem);
  if (key == nullptr) return true;
  if (key[0] == L'\0') {
    NoteRefusal(L"OEMDEV", nullptr, 0, L"a setting lies outside what the model takes");
  } else {
    NoteAt(doc, L"OEMDEV", key, L"the value lies outside the values the setting takes");
  }
  return false;
}

bool DevOptionFits(const IniDoc* doc, const DEVOPTITEM* list, const DEVOPTION& opt) {
  // The count is bounded before the loop uses it to index both arrays. With no list, only the
  // count is checked and the option values pass unexamined. A count below the number of rows is
  // accepted.
  if (opt.OptionCount < 0 || opt.OptionCount > kMaxDevOptions ||
      (list != nullptr && opt.OptionCount > CountDevOptionRows(list))) {
    NoteAt(doc, L"DeviceOption", L"OptionCount", L"the printer has not this many options");
    return false;
  }
  for (int i = 0; list != nullptr && i < opt.OptionCount; ++i) {
    // Choices are numbered from 0 but keys from 1: with four choices for i = 2, a value of 4 is
    // refused at "Option3" with "choices 0 to 3".
    if (opt.Option[i] < 0 || opt.Option[i] >= CountDevOptChoices(list[i].pChoices)) {
      const std::wstring what =
          L"the option has choices 0 to " + std::to_wstring(CountDevOptChoices(list[i].pChoices) - 1);
      NoteAt(doc, L"DeviceOption", L"Option" + std::to_wstring(i + 1), what);
      return false;
    }
  }
  return true;
}

// A width or length in micrometres within the sizes the Custom Paper Setting
// dialog takes on OK (no upper end where the model gives none).
bool SizeFits(const DEVDESC& desc, bool width, int32_t microns) {
  constexpr int64_t kMicronsPerTenth = 100;
  const CustomPaperRange range = CustomPaperSizeRange(desc, width, true);
  // The lower end is at least 1, so a size of zero or less fails even when the model's minimum is
  // 0. The 64-bit product matters because 21,474,837 tenths would already overflow 32 bits once
  // multiplied by 100.
  const int64_t low = std::max<int64_t>(int64_t{range.minTenths} * kMicronsPerTenth, 1);
  const int64_t high = range.maxTenths > 0 ? int64_t{range.maxTenths} * kMicronsPerTenth : INT32_MAX;
  return microns >= low && microns <= high;
}

// A paper as the Custom Paper Setting dialog makes it: an id of the list's
// own that no other paper has, a size within the model's user paper sizes,
// its printable area inside it (or none given), a unit of the dialog's two.
bool CustomPapersFit(const IniDoc* doc, const DEVDESC& desc, const CUSTOMPAPERDATA& papers) {
  // Bounds the count before it serves as an index limit for Entry.
  if (papers.nCount < 0 || papers.nCount > kCustomPaperEntries) {
    NoteAt(doc, L"CustomPaper", L"PaperCount", L"a list holds at most 10 papers");
    return false;
  }
  // Returns false itself, so that a check can note and refuse in one statement; i counts from 0,
  // the file's keys from 1.
  const auto fault = [&](int i, const WCHAR* key, const WCHAR* what) {
    NoteAt(doc, L"CustomPaper", key + std::to_wstring(i + 1), what);
    return false;
  };
  for (int i = 0; i < papers.nCount; ++i) {
    const CUSTOMPAPERENTRY& e = papers.Entry[i];
    if (!IsCustomPaperEntryId(e.nPaperId)) return fault(i, L"paper", L"a custom paper's number is from 512 to 522");
    // Looking only at earlier papers tests each pair once and puts the note on the later one: if
    // papers 1 and 3 are both 515, "paper3" is named.
    for (int k = 0; k < i; ++k) {
      if (papers.Entry[k].nPaperId == e.nPaperId) return fault(i, L"paper", L"an earlier paper has this number");
    }
    if (!SizeFits(desc, true, e.nWidth)) return fault(i, L"width", L"the width lies outside the model's paper sizes");
    if (!SizeFits(desc, false, e.nLength))
      return fault(i, L"length", L"the length lies outside the model's paper sizes");
    const int32_t* r = e.rcImage;
    const bool none = r[0] == 0 && r[1] == 0 && r[2] == 0 && r[3] == 0;
    // The order is left, top, right, bottom, and the edges may touch the paper's. On a 100000 by
    // 150000 paper, {0, 0, 100000, 150000} fits, while a right edge of 100001 does not; {0, 0, 0,
    // 150000} is not "none" and fails for having no width.
    if (!none && !(r[0] >= 0 && r[0] < r[2] && r[2] <= e.nWidth && r[1] >= 0 && r[1] < r[3] && r[3] <= e.nLength)) {
      NoteAt(doc, L"CustomPaper", L"image" + std::to_wstring(i + 1) + L".left",
             L"the printable area does not lie inside the paper");
      return false;
    }
    if (e.nUnit != 0 && e.nUnit != 1) return fault(i, L"unit", L"the unit must be 0 (mm) or 1 (inch)");
  }
  return true;
}

// Every watermark the file names, in its lists and in the settings, in a
// face the Edit Watermark dialog offers on this computer: a face it lacks
// is refused as the dialog's other lists' values are, not printed in
// another face without a word.
bool WatermarkFacesFit(const IniDoc* doc, const SettingsWorkRecord& work) {
  const auto fits = [&](const WMKINFO& w, const WCHAR* section, const std::wstring& key) {
    if (IsTakenWatermarkFace(w.szFontName, w.nStyle)) return true;
    // The length is capped at the array's size, so a name that fills it without a terminator is
    // not read past its end.
    const std::wstring face(w.szFontName, wcsnlen(w.szFontName, std::size(w.szFontName)));
    NoteAt(doc, section, key, L"the font \"" + face + L"\" is not installed on this computer");
    return false;
  };
  const auto listFits = [&](const std::vector<WMKINFO>& rows, const WCHAR* section) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (!fits(rows[i], section, RowKey(L"WMInfo", static_cast<uint32_t>(i + 1), L"szFontName"))) return false;
    }
    return true;
  };
  return listFits(work.personalWatermarks, L"Watermark_Private") &&
         listFits(work.sharedWatermarks, L"Watermark_Public") &&
         (work.oem == nullptr || fits(work.oem->WmkInfo, L"OEMDEV", L"WmkInfo.szFontName"));
}

}  // namespace

bool ImportedValuesFit(const IniDoc* doc, HANDLE printer, const SETTINGSMODEL& model, const SettingsWorkRecord& work,
                       const CUSTOMPAPERDATA* papers) {
  // Evaluation stops at the first group that fails, so one cause is noted per import. A record
  // without private settings is refused here without a note, which also keeps the dereference
  // after it valid.
  return work.oem != nullptr && OEMDevFits(doc, printer, model, *work.oem) &&
         DevOptionFits(doc, model.options, work.devOption) &&
         (papers == nullptr || CustomPapersFit(doc, model.Desc(), *papers)) && WatermarkFacesFit(doc, work);
}
