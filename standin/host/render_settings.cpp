/*
 * Turns "name=value" texts into changes of a job's DEVMODE and private record. One table drives
 * both uses: ApplyPrintSetting looks a name up, checks the number against the row's range and
 * extra test, and lets the row write its fields, while PrintSettingsHelp prints the same rows as
 * help. Settings act one at a time on the same two records, so a later one can overwrite fields of
 * an earlier one. The remaining functions check a list for repeated names, give the dialog actions
 * for the DRAFT watermark and read the pages per sheet back from the record.
 */
#include "render_settings.h"

#include <cstring>
#include <cwchar>

#include "common/oemdev/kept_ranges.h"
#include "common/resid/control_ids.h"
#include "common/oemdev/record_facts.h"

namespace {

// One row of the table. Both ends of the range are allowed values, and apply runs only after the
// range and the valid test have passed, so it can narrow the number to its field's type without
// checking again.
struct Setting {
  const wchar_t* name;
  const wchar_t* help;
  int low, high;
  bool (*valid)(int value);  // null: every value in the range
  void (*apply)(int value, DEVMODEW* dm, OEMDEV* oem);
};

// Gives the record's code for an N-up count, for example 9 pages give 4. The 0 for other counts
// serves twice: it is the code stored without N-up, and it tells the nup row's test that a count
// such as 8 is not offered. That test therefore has to accept 1 separately.
int NupKindOfPages(int pages) {
  switch (pages) {
    case 2:
      return 1;
    case 4:
      return 2;
    case 6:
      return 3;
    case 9:
      return 4;
    case 16:
      return 5;
    default:
      return 0;
  }
}

// Writes the same shift to the front and the back. The shiftx and shifty rows each pass the
// front's current value for the other axis, so the two add up in either order: shiftx=20, then
// shifty=-15, leaves both sides at 20 and -15. A back shift that differed from the front is
// overwritten.
void SetShift(int x, int y, OEMDEV* oem) {
  oem->bImgShift = 1;
  oem->nFrontImgShiftX = oem->nBackImgShiftX = static_cast<int16_t>(x);
  oem->nFrontImgShiftY = oem->nBackImgShiftY = static_cast<int16_t>(y);
}

// A blank cover the driver adds itself (mode 1), not one the device feeds.
void SetCover(int on, uint8_t* enabled, uint8_t* mode) {
  *enabled = static_cast<uint8_t>(on);
  // Switching the cover off leaves the mode as it was; only the enabled flag changes.
  if (on != 0) *mode = 1;
}

// The model's tray ids: automatic, trays 1 to 4, the document's own.
bool IsTrayId(int v) { return v == 7 || (v >= 257 && v <= 260) || v == 0x7fff; }

// A known watermark the other watermark settings then change.
void SetWatermark(int on, OEMDEV* oem) {
  // Only this flag depends on the argument. The text and the looks below are reset for 0 as well,
  // so a wmangle=45 applied before wmdraft is lost again, while one applied after it stays.
  oem->bWmk = static_cast<uint8_t>(on);
  WMKINFO& w = oem->WmkInfo;
  // Both buffers are cleared over their whole size first, so that no characters of a longer
  // earlier name remain behind the new terminator.
  std::memset(w.szWmkStr, 0, sizeof w.szWmkStr);
  std::memset(w.szFontName, 0, sizeof w.szFontName);
  std::wcscpy(w.szWmkStr, L"DRAFT");
  std::wcscpy(w.szFontName, L"DejaVu Sans");
  w.nStyle = 1;
  w.wSize = 96;
  w.crColor = 0;
  w.nAngle = 0;
  w.ptWmkPos = {0, 0};
  w.wFrame = 0;
  w.bBkGrnd = 0;
  w.bFstPg = 0;
  w.bMultiStamp = 0;
}

// The rows are searched from the top by exact name and printed in this order by the help. A new
// setting needs only a row here. The lambdas capture nothing, which is what lets them be stored as
// plain function pointers.
const Setting kSettings[] = {
    {L"nup", L"pages on one sheet: 1, 2, 4, 6, 9 or 16", 1, 16, [](int v) { return v == 1 || NupKindOfPages(v) != 0; },
     [](int v, DEVMODEW*, OEMDEV* oem) {
       // The flag and the code change together: nup=6 stores 1 and 3, nup=1 stores 0 and 0.
       oem->bNup = v > 1 ? 1 : 0;
       oem->nNup = static_cast<uint8_t>(NupKindOfPages(v));
     }},
    {L"order",
     L"N-up page order 0-7: left to right, right to left, top to bottom, bottom to top, "
     L"upper left by rows, by columns, upper right by rows, by columns",
     0, 7, nullptr, [](int v, DEVMODEW*, OEMDEV* oem) { oem->nPageLayout = static_cast<uint8_t>(v); }},
    {L"border", L"N-up page border 0 none, 1 frame, 2 dividing lines", 0, 2, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) {
       // The flag says whether there is a border and the second field which one, so border=2
       // stores 1 and 2, and border=0 clears both.
       oem->bNupBorder_ui = v != 0 ? 1 : 0;
       oem->bPageBorder = static_cast<uint8_t>(v);
     }},
    {L"duplex",
     L"1 one-sided, 2 two-sided, 3 booklet (the printer's print processor imposes the booklet; this host's "
     L"passes the pages through: one page a side, in page order)",
     1, 3, nullptr,
     [](int v, DEVMODEW* dm, OEMDEV* oem) {
       // The private record keeps all three choices apart, but the public DEVMODE does not: 2 and
       // 3 both become DMDUP_VERTICAL there, so a booklet can be told from plain two-sided
       // printing only by nDuplex.
       oem->nDuplex = static_cast<uint8_t>(v);
       dm->dmFields |= DM_DUPLEX;
       dm->dmDuplex = v == 1 ? DMDUP_SIMPLEX : DMDUP_VERTICAL;
     }},
    {L"copies", L"number of copies", 1, 9999, nullptr,
     [](int v, DEVMODEW* dm, OEMDEV* oem) {
       // A DEVMODE member counts only when its bit in dmFields is set, so the bit goes with the
       // value. The private record has its own copy of the number, and the two must agree.
       dm->dmFields |= DM_COPIES;
       dm->dmCopies = static_cast<short>(v);
       oem->nCopies = static_cast<uint16_t>(v);
     }},
    {L"output",
     L"output method, a value of the model's OutputMethod list: 0 normal, 3 secure print (give password=), "
     L"7 save in user box, 9 hold print",
     0, 9, [](int v) { return v == 0 || v == 3 || v == 7 || v == 9; },
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->nOutputMethod = static_cast<uint8_t>(v); }},
    {L"rotate180", L"1 turns every page by 180 degrees", 0, 1, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->bRotate180 = static_cast<uint8_t>(v); }},
    {L"zoom", L"manual zoom in percent (25-400); leaves automatic scaling", kZoomRange.low, kZoomRange.high, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) {
       // Automatic scaling has to be switched off along with storing the percentage. Even zoom=100
       // therefore changes the record, from automatic to a manual 100 percent.
       oem->bScaleAuto = 0;
       oem->nScale = static_cast<int16_t>(v);
     }},
    {L"orient", L"page orientation: 1 portrait, 2 landscape", 1, 2, nullptr,
     [](int v, DEVMODEW* dm, OEMDEV* oem) {
       // The values 1 and 2 are those of DMORIENT_PORTRAIT and DMORIENT_LANDSCAPE, so the number
       // goes into both records unchanged.
       dm->dmFields |= DM_ORIENTATION;
       dm->dmOrientation = static_cast<short>(v);
       oem->nOrientation = static_cast<int16_t>(v);
     }},
    {L"paper", L"the document's paper: a Windows paper id (9 A4, 1 Letter, 11 A5)", 1, 0x7fff, nullptr,
     [](int v, DEVMODEW* dm, OEMDEV* oem) {
       dm->dmFields |= DM_PAPERSIZE;
       dm->dmPaperSize = static_cast<short>(v);
       oem->nPaperSize = static_cast<int16_t>(v);
     }},
    {L"outpaper", L"output paper id (a Windows paper id; the document's paper is 356)", 1, 0x7fff, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->nOutPaperSize = static_cast<int16_t>(v); }},
    {L"watermark", L"1 turns the watermark of the settings on (the model's default has no text; see wmdraft)", 0, 1,
     nullptr, [](int v, DEVMODEW*, OEMDEV* oem) { oem->bWmk = static_cast<uint8_t>(v); }},
    {L"separator", L"separator page 0 none, 2 before the job, 3 after the job", 0, 3, [](int v) { return v != 1; },
     [](int v, DEVMODEW*, OEMDEV* oem) {
       // With 0 only the flag is cleared and the earlier mode stays in the record. The row's test
       // keeps out 1, which lies inside the range but is not offered.
       oem->CoverPrinter.bSeparator = v != 0 ? 1 : 0;
       if (v != 0) oem->CoverPrinter.nSeparatorMode = static_cast<uint8_t>(v);
     }},
    {L"septray", L"separator page tray: a tray id (7 automatic, 257-260 trays 1-4, 32767 the document's)", 1, 0x7fff,
     IsTrayId, [](int v, DEVMODEW*, OEMDEV* oem) { oem->CoverPrinter.nSeparatorTray = static_cast<int16_t>(v); }},
    {L"frontcover", L"1 adds a blank front cover sheet", 0, 1, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { SetCover(v, &oem->bFrontCover, &oem->nFrontCoverMode); }},
    {L"fronttray", L"front cover tray: a tray id (7 automatic, 257-260 trays 1-4, 32767 the document's)", 1, 0x7fff,
     IsTrayId, [](int v, DEVMODEW*, OEMDEV* oem) { oem->nFrontCoverTray = static_cast<int16_t>(v); }},
    {L"backcover", L"1 adds a blank back cover sheet", 0, 1, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { SetCover(v, &oem->bBackCover, &oem->nBackCoverMode); }},
    {L"backtray", L"back cover tray: a tray id (7 automatic, 257-260 trays 1-4, 32767 the document's)", 1, 0x7fff,
     IsTrayId, [](int v, DEVMODEW*, OEMDEV* oem) { oem->nBackCoverTray = static_cast<int16_t>(v); }},
    {L"shiftx", L"image shift across, 0.1 mm (both sides)", -500, 500, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { SetShift(v, oem->nFrontImgShiftY, oem); }},
    {L"shifty", L"image shift upwards, 0.1 mm (both sides)", -500, 500, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { SetShift(oem->nFrontImgShiftX, v, oem); }},
    {L"wmdraft",
     L"1 prints the watermark DRAFT on every page: on an installed printer the DRAFT of its watermark list, "
     L"chosen on the Watermarks page; else black, 96 points, DejaVu Sans; set before wm*",
     0, 1,
     nullptr, [](int v, DEVMODEW*, OEMDEV* oem) { SetWatermark(v, oem); }},
    {L"wmangle", L"watermark angle, degrees counter-clockwise", -360, 360, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->WmkInfo.nAngle = static_cast<int16_t>(v); }},
    {L"wmfirst", L"1 prints the watermark on the first page only", 0, 1, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->WmkInfo.bFstPg = static_cast<uint8_t>(v); }},
    {L"wmsize", L"watermark size in points", 8, 300, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->WmkInfo.wSize = static_cast<uint16_t>(v); }},
    {L"wmstyle", L"watermark style 1 regular, 2 italic, 3 bold, 4 bold italic", 1, 4, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->WmkInfo.nStyle = static_cast<int16_t>(v); }},
    {L"wmframe", L"watermark frame 0 none, 2 ellipse, 3 rectangle", 0, 3, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->WmkInfo.wFrame = static_cast<uint16_t>(v); }},
    {L"wmtile", L"1 tiles the watermark over the page", 0, 1, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->WmkInfo.bMultiStamp = static_cast<uint8_t>(v); }},
    {L"wmx", L"watermark centre across, percent of half the page from its centre", -100, 100, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->WmkInfo.ptWmkPos.x = v; }},
    {L"wmy", L"watermark centre upwards, percent of half the page from its centre", -100, 100, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) { oem->WmkInfo.ptWmkPos.y = v; }},
    {L"staple",
     L"staple position, a value of the model's Staple list: 3 one upper left, 4 one upper right, 5 two left, "
     L"6 two right, 7 two top, 8 saddle stitch; 0 none",
     0, 8, [](int v) { return v == 0 || v >= 3; },
     [](int v, DEVMODEW*, OEMDEV* oem) {
       // The position is written only when stapling is on, because 0 is this setting's word for
       // none and not a position of the list.
       oem->bStaple = v != 0 ? 1 : 0;
       if (v != 0) oem->nStapleMode = static_cast<uint8_t>(v);
     }},
    {L"punch", L"hole punch, a value of the model's HolePunch list (4-12: 2, 3 or 4 holes, left, right, top); 0 none",
     0, 12, [](int v) { return v == 0 || v >= 4; },
     [](int v, DEVMODEW*, OEMDEV* oem) {
       oem->bPunch = v != 0 ? 1 : 0;
       if (v != 0) oem->nPunchNum = static_cast<uint8_t>(v);
     }},
    {L"fold", L"fold, a value of the model's Folding list: 0 half fold, 2 Z-fold, 5 and 6 tri-fold in, out; -1 none",
     -1, 6, [](int v) { return v == -1 || v == 0 || v == 2 || v == 5 || v == 6; },
     [](int v, DEVMODEW*, OEMDEV* oem) {
       // Here 0 is a real choice, the half fold, so none is -1 and the test is for zero or more.
       // fold=0 stores the flag 1 and the mode 0; fold=-1 clears the flag and keeps the mode.
       oem->bFolding = v >= 0 ? 1 : 0;
       if (v >= 0) oem->nFoldingMode = static_cast<uint8_t>(v);
     }},
    {L"createform", L"1 records the job as a new overlay form, its file and name asked in the form file dialog", 0, 1,
     nullptr, [](int v, DEVMODEW*, OEMDEV* oem) { oem->bCreateForm = static_cast<uint8_t>(v); }},
    {L"datestamp", L"1 stamps the date and time (at the bottom right) on every page", 0, 1, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) {
       // The position and the time format are written for 0 too; only the flag follows the value.
       oem->DateTimePageNo.bDateTime = static_cast<uint8_t>(v);
       oem->DateTimePageNo.nDT_Position = 9;
       oem->DPE_DateTime.bTimeFormat = 1;
       oem->DPE_DateTime.wTimeFormat = 2;
     }},
    {L"pagenumber", L"1 stamps page numbers (at the bottom centre) on every page", 0, 1, nullptr,
     [](int v, DEVMODEW*, OEMDEV* oem) {
       oem->DateTimePageNo.bPageNo = static_cast<uint8_t>(v);
       oem->DateTimePageNo.nPN_PrintNumPos = 8;
     }},
};

}  // namespace

// The name is everything before the first equals sign and is compared with case. On false, neither
// record has been touched and *error is set; on true, *error is left as it was.
bool ApplyPrintSetting(const std::wstring& setting, DEVMODEW* dm, OEMDEV* oem, std::wstring* error) {
  const size_t equals = setting.find(L'=');
  const std::wstring name = setting.substr(0, equals);
  for (const Setting& s : kSettings) {
    if (name != s.name) continue;
    wchar_t* end = nullptr;
    // Without an equals sign the whole text was taken as the name, so the value is empty here and
    // a known name such as "nup" alone is refused as a bad value.
    const std::wstring text = equals == std::wstring::npos ? L"" : setting.substr(equals + 1);
    const long value = wcstol(text.c_str(), &end, 10);
    // The number must use up the whole text, so "4x" is refused. wcstol limits a number too large
    // for a long to the largest long, and the range is checked on the long before the casts to
    // int, so a huge value cannot wrap into the range. For nup=5 the range passes and the row's
    // test refuses.
    if (text.empty() || *end != L'\0' || value < s.low || value > s.high ||
        (s.valid != nullptr && !s.valid(static_cast<int>(value)))) {
      *error = L"bad value in " + setting;
      return false;
    }
    s.apply(static_cast<int>(value), dm, oem);
    return true;
  }
  *error = L"unknown setting " + setting;
  return false;
}

// Compares the whole text, so wmdraft=0 gives no actions.
std::vector<std::wstring> SheetChoicesOf(const std::wstring& setting) {
  if (setting != L"wmdraft=1") return {};
  // The Watermarks/Forms page is the fifth of the document sheet.
  constexpr int kWatermarksPage = 4;
  // The order matters: the page is opened first, then the box is ticked, then the list entry is
  // chosen. The page number counts from 0, so the fifth page is 4.
  return {L"page=" + std::to_wstring(kWatermarksPage), std::to_wstring(IDC_WO_WATERMARK) + L":check=1",
          std::to_wstring(IDC_WO_WATERMARK_LIST) + L":text=DRAFT"};
}

// Only names are compared, so nup=2 and nup=2 are refused just like nup=2 and nup=4. Neither the
// names nor the values are checked against the table here.
bool RefuseRepeatedSettings(const std::vector<std::wstring>& settings, std::wstring* error) {
  for (size_t i = 0; i < settings.size(); ++i) {
    const std::wstring name = settings[i].substr(0, settings[i].find(L'='));
    for (size_t j = 0; j < i; ++j) {
      // The inner loop runs from the start of the list, so the entry reported as first is the
      // earliest one with that name.
      if (settings[j].substr(0, settings[j].find(L'=')) != name) continue;
      *error = settings[i] + L": the setting " + name + L" is given a second time (first as " + settings[j] +
               L"); give each setting once";
      return false;
    }
  }
  return true;
}

int SettingsPagesPerSheet(const OEMDEV& oem) { return PagesPerSheet(NupValue(oem)); }

std::wstring PrintSettingsHelp() {
  std::wstring text;
  // The password line is added by hand after the loop because it has no row: ApplyPrintSetting
  // answers password= as an unknown setting.
  for (const Setting& s : kSettings) text += L"    " + std::wstring(s.name) + L"=N  " + s.help + L"\n";
  return text +
         L"    password=NNNN  the four-digit job password of secure print (output=3), typed in the User Setting\n"
         L"                   dialog of the printing preferences, which keep it for the user's jobs\n";
}
