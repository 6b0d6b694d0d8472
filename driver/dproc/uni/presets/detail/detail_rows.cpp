/*
 * Turns the settings a preset stores into the rows of a detail view, one tab for each call.
 * BuildDetailRows makes a Rows collector and hands it to the builder of the requested tab, which
 * appends rows in the order they are to appear; Finish then fills the separators and gives the
 * rows away. The values come from the settings record, while captions, option texts and the tests
 * for what the printer offers come from the DetailSource. Most rows carry a caption key that
 * DetailCaption turns into words later; list items and separators carry their caption ready made.
 */
#include "dproc/uni/presets/detail/detail_rows.h"

#include "common/profiles/profile_display_name.h"

#include <cwchar>
#include <iterator>

#include "common/oemdev/record_facts.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/sheet/controls/value_text.h"
#include "dproc/uni/sheet/views/caption_text.h"

namespace {

constexpr int kSeparatorDashes = 60;
// These ids get a path of their own: 256 shows a size beside its name and has its own inch
// figures, 356 and 357 can fall back to the input paper's text, and 358 is shown by its name
// alone.
constexpr int kUserPaper = 256, kOutSameAsPaper = 356, kOutSameAsPaper2 = 357, kOutTwiceLength = 358;

std::wstring Number(int64_t v) { return std::to_wstring(v); }

// The field may fill all its bytes without a terminator, so strnlen bounds the read and the length
// goes to MultiByteToWideChar explicitly. An empty field or a failed conversion gives an empty
// string.
std::wstring FromAnsi(const char* text, size_t bytes) {
  const int n = static_cast<int>(strnlen(text, bytes));
  if (n == 0) return {};
  // One wide character per byte is room enough, as a multibyte character never yields more UTF-16
  // units than it has bytes; the resize below then drops the surplus.
  std::wstring out(static_cast<size_t>(n), L'\0');
  const int got = MultiByteToWideChar(CP_ACP, 0, text, n, out.data(), n);
  out.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return out;
}

// Formats an integer that carries one or two implied decimals. The returned string is built before
// the local buffer goes out of scope.
std::wstring Fixed(int32_t value, bool twoDecimals) {
  WCHAR text[32] = {};
  return twoDecimals ? FormatFixed2(value, text, 32) : FormatFixed1(value, text, 32);
}

// The array size is deduced from the argument, so a field that is full and has no terminator is
// still read only up to its own end. A plain pointer does not match this template.
template <size_t N>
std::wstring Wide(const WCHAR (&text)[N]) {
  return std::wstring(text, wcsnlen(text, N));
}

// The rows of one tab as they are added.
class Rows {
 public:
  // Keeps a reference and a pointer, not copies, so the source and the flags must outlive this
  // object. The flags may be null, and Kept then writes no notes.
  Rows(const DetailSource& source, const uint8_t* restoreFlags) : source_(source), flags_(restoreFlags) {}
  // The reference returned points into the vector: use it at once, because adding another row may
  // move the storage.
  DetailRow& Add(const char* key, int level, std::wstring v1 = {}, std::wstring v2 = {}) {
    DetailRow row;
    row.key = key;
    row.level = level;
    row.value[0] = std::move(v1);
    row.value[1] = std::move(v2);
    rows_.push_back(std::move(row));
    return rows_.back();
  }
  // Adds an ordinary row and then sets its on or off image. A row made by Add alone keeps the
  // default image, so a setting that is no switch should go through Add.
  DetailRow& Switch(const char* key, int level, bool on, std::wstring v1 = {}) {
    DetailRow& row = Add(key, level, std::move(v1));
    row.image = on ? kDetailOn : kDetailOff;
    return row;
  }
  // The row gets no text here, since which columns need dashes is known only when the tab is
  // complete; Finish fills them in.
  void Separator() {
    DetailRow row;
    row.separator = true;
    rows_.push_back(std::move(row));
  }
  // For items whose caption is data, such as a watermark's name, and not a key to look up. The
  // level starts at 1; a caller that nests deeper changes it through the returned reference.
  DetailRow& Listed(std::wstring caption, std::wstring v1, std::wstring v2 = {}) {
    DetailRow row;
    row.caption = std::move(caption);
    row.level = 1;
    row.value[0] = std::move(v1);
    row.value[1] = std::move(v2);
    rows_.push_back(std::move(row));
    return rows_.back();
  }
  const DetailSource& Source() const { return source_; }
  std::wstring Word(const char* key) const { return source_.Caption(key); }
  std::wstring Option(const char* list, int32_t value) const { return source_.OptionText(list, value); }
  bool Has(DevSwitch f) const { return source_.Feature(f); }
  // The note of a row whose part a pick of the preset leaves as the
  // settings are: the preset's own options say it does not bring it back.
  std::wstring Kept(int flag) const {
    // Only a flag of exactly 0 gives the note; any other value, or having no flags at all, leaves
    // the column empty.
    return flags_ != nullptr && flags_[flag] == 0 ? source_.Caption("ES_NotRestored") : std::wstring();
  }

  // Each column that holds a text somewhere gets dashes in every separator.
  std::vector<DetailRow> Finish() {
    // The first pass finds the columns in use, the second writes the dashes. Separators are still
    // blank in the first pass, so they cannot make a column count as filled. If no row of a tab
    // has a second value, its separators get dashes in the caption and first value only.
    bool filled[3] = {};
    for (const DetailRow& r : rows_) {
      filled[0] = filled[0] || !r.key.empty() || !r.caption.empty();
      filled[1] = filled[1] || !r.value[0].empty();
      filled[2] = filled[2] || !r.value[1].empty();
    }
    const std::wstring dashes(kSeparatorDashes, L'-');
    for (DetailRow& r : rows_) {
      if (!r.separator) continue;
      if (filled[0]) r.caption = dashes;
      if (filled[1]) r.value[0] = dashes;
      if (filled[2]) r.value[1] = dashes;
    }
    // A member is not moved implicitly on return, hence the explicit move. It leaves the collector
    // without its rows, so this must be the last call on it.
    return std::move(rows_);
  }

 private:
  const DetailSource& source_;
  const uint8_t* flags_;
  std::vector<DetailRow> rows_;
};

// A paper's name, with its size for a user size, a server form or a custom
// paper: in millimetres, or in inches when the setting's unit is inches
// (the user size's own inch figures, else the 0.1-mm size converted).
std::wstring PaperText(const DetailSource& source, int32_t id, OEMSIZE16 size, bool inch, OEMSIZE32 userInch) {
  std::wstring name = source.PaperName(id);
  // Other papers are shown by name alone; only these ids have a size that the name may not tell.
  if (id == kUserPaper || IsCustomPaperId(id)) {
    if (inch) {
      // The number of units to the inch, either hundredths or thousandths. It serves both as the
      // factor of the conversion and as the divisor of the text, so the two must stay the same.
      const int k = source.InchThousandths() ? 1000 : 100;
      // 254 tenths of a millimetre make an inch, and adding 127 rounds to the nearest unit. For
      // 2100 (210.0 mm) and k = 100 this is 210127 / 254 = 827, or 8.27 inches; with k = 1000 it
      // is 8268. The 64-bit product keeps a large size from overflowing.
      auto toInch = [k](int32_t tenthsMm) { return static_cast<int>((int64_t{tenthsMm} * k + 127) / 254); };
      // The user size's inch figures go out unconverted, so what was entered in inches does not
      // pick up a rounding difference from a trip through millimetres. They are read in the same
      // 1/k inch units as the converted ones.
      const int w = id == kUserPaper ? userInch.cx : toInch(size.cx);
      const int l = id == kUserPaper ? userInch.cy : toInch(size.cy);
      name += L" (" + FormatDecimalText(w, k) + L"x" + FormatDecimalText(l, k) + L"\")";
    } else {
      // The stored size is in tenths of a millimetre, hence the divisor of 10: 2100 stands for
      // 210.0 mm.
      name += L" (" + FormatDecimalText(size.cx, 10) + L"x" + FormatDecimalText(size.cy, 10) + L"mm)";
    }
  }
  // The cut comes after the size is appended, so a very long name loses the size first.
  return name.substr(0, 259);
}

// Gives the text of the paper size row, and also that of the output size when it follows the input
// paper and the option list has no wording for it.
std::wstring InPaperText(const DetailSource& source, const OEMDEV& oem) {
  return PaperText(source, oem.nPaperSize, oem.sizPaper, oem.byUnitInUserDefPaper != 0, oem.sizInUserDefPaperIN);
}

// The tray record whose media settings the preset holds: the automatic
// one while the tray is chosen automatically, else the chosen tray's.
const PTINFO* TrayRecord(const OEMDEV& oem, const DetailSource& source) {
  // The order matters: the automatic record is tried first, and only with the MediaTypeDetail
  // feature. Without that feature an automatic choice goes on to the search below, like a named
  // tray.
  if (oem.nDefaultSource == kTrayAuto && source.Feature(DevSwitch::MediaTypeDetail)) return &oem.PTInfoAuto;
  if (source.Feature(DevSwitch::PaperSourceTraySetting)) {
    for (const PTINFO& tray : oem.PTInfoEach) {
      // A record with an empty key is passed over, so a value left in it cannot be taken for the
      // chosen tray.
      if (tray.szKey[0] != '\0' && tray.nValue == oem.nDefaultSource) return &tray;
    }
  }
  // Null tells BasicRows to leave out the weight, colour and punch rows altogether.
  return nullptr;
}

// Every tab lists what the preset's text holds, whichever parts its restore
// flags let a pick apply: the flags are the preset's options, not its
// settings, and the view shows the settings. A part the flags leave out
// says so in its Detail column, as a pick keeps the sheet's own there.
void BasicRows(Rows& r, const OEMDEV& oem, const DetailSource& source) {
  // Only 1 counts as portrait; any other stored value reads as landscape. LayoutRows tests the
  // booklet binding in the same way, so the two tabs agree.
  r.Add("ES_Orientation", 0, r.Word(oem.nOrientation == 1 ? "ES_Portrait" : "ES_Landscape"), r.Kept(kRestorePaper));
  r.Add("ES_PaperSize", 0, InPaperText(source, oem), r.Kept(kRestorePaper));
  std::wstring out;
  // For an output the same as the input, the option list's own wording is preferred; when it has
  // none, the input paper's text is used so that the row is not blank.
  if (oem.nOutPaperSize == kOutSameAsPaper || oem.nOutPaperSize == kOutSameAsPaper2) {
    out = r.Option("OutPaperSize", oem.nOutPaperSize);
    if (out.empty()) out = InPaperText(source, oem);
  } else if (oem.nOutPaperSize == kOutTwiceLength) {
    out = source.PaperName(kOutTwiceLength);
  } else {
    out = PaperText(source, oem.nOutPaperSize, oem.sizOutPaper, oem.byUnitOutUserDefPaper != 0,
                    oem.sizOutUserDefPaperIN);
  }
  r.Add("ES_OutPaperSize", 0, out);
  // An automatic zoom is worked out from the two sizes at print time: the
  // stored percentage is not what the job gets, so it is shown for a manual
  // zoom only.
  r.Add("ES_Zoom", 0, r.Word(oem.bScaleAuto != 0 ? "ES_ZoomAuto" : "ES_ZoomManual"),
        oem.bScaleAuto != 0 ? std::wstring() : Number(oem.nScale) + L"%");
  r.Add("ES_InTray", 0, r.Option("InTray", oem.nDefaultSource));
  r.Add("ES_MediaType", 0, r.Option("MediaType", oem.nMediaType));
  if (const PTINFO* tray = TrayRecord(oem, source)) {
    // The three media rows come from one tray record and depend on one restore flag, so they share
    // the note.
    const std::wstring kept = r.Kept(kRestorePaperType);
    if (r.Has(DevSwitch::MediaWeight)) r.Add("ES_MediaWeight", 0, r.Option("MediaWeight", tray->nPaperWeight), kept);
    if (r.Has(DevSwitch::MediaColor)) r.Add("ES_MediaColor", 0, r.Option("MediaColor", tray->nPaperColor), kept);
    if (r.Has(DevSwitch::MediaPrePunched))
      r.Add("ES_MediaPrePunched", 0, r.Option("MediaPrePunched", tray->nPaperPrePunched), kept);
  }
  r.Add("ES_Copies", 0, Number(oem.nCopies), r.Kept(kRestoreCopies));
  r.Switch("ES_Collate", 0, oem.bCollate != 0);
  if (r.Has(DevSwitch::JobOffset)) r.Switch("ES_JobOffset", 0, oem.bJobOffset != 0);
  if (r.Has(DevSwitch::PaperOption1)) r.Switch("ES_PaperOption1", 0, oem.bPaperOption1 != 0);
  if (r.Has(DevSwitch::PaperOption2)) r.Switch("ES_PaperOption2", 0, oem.bPaperOption2 != 0);
}

void LayoutRows(Rows& r, const OEMDEV& oem) {
  // A poster is stored as a value of nNup, and this test decides which dependent rows follow: page
  // order and border for ordinary N-up, the margin line for a poster.
  const bool poster = IsPosterNupValue(oem.nNup);
  // A poster value on a printer without the Poster feature shows no option text, though the switch
  // still shows the stored bNup.
  r.Switch("ES_Nup", 0, oem.bNup != 0, poster && !r.Has(DevSwitch::Poster) ? L"" : r.Option("Nup", oem.nNup));
  if (!poster) {
    r.Add("ES_NupStyle", 1, r.Option("NupStyle", oem.nPageLayout));
    // The kind of line is printed only while the border is on.
    r.Switch("ES_BorderLine", 1, oem.bNupBorder_ui != 0,
             oem.bNupBorder_ui != 0 ? r.Option("BorderLine", oem.bPageBorder) : std::wstring());
  }
  if (r.Has(DevSwitch::AdhesiveBind)) r.Switch("ES_AdhesiveBind", 0, oem.bMusenToji != 0);
  if (poster) r.Switch("ES_PosterMarginLine", 1, oem.nPosterMarginLine != 0);
  if (r.Has(DevSwitch::Engine2in1)) r.Switch("ES_Combination", 0, oem.bLayout != 0, r.Option("Combination", oem.nLayoutMode));
  r.Switch("ES_Rotate180", 0, oem.bRotate180 != 0);
  if (r.Has(DevSwitch::Chapter)) {
    r.Switch("ES_Chapter", 0, oem.bChapterMode != 0);
    r.Add("ES_ChapterText", 1, FromAnsi(oem.szChapterPage, sizeof oem.szChapterPage).substr(0, 260));
  }
  r.Add("ES_DoubleSides", 0, r.Option("DoubleSides", oem.nDuplex));
  // The feature alone is not enough: the two booklet rows appear only while the settings really
  // describe a booklet.
  if (r.Has(DevSwitch::BookletPrint) && IsBooklet(oem)) {
    r.Add("ES_BookletBinding", 1,
          r.Option(oem.nOrientation == 1 ? "BookletBinding_Port" : "BookletBinding_Land", oem.nBookletOrder));
    r.Switch("ES_BookletBorder", 1, oem.bBookletBorder != 0);
  }
  // A printer that binds on any of the four edges names the edge by the
  // sheet's orientation; a sheet of no known orientation shows no edge.
  if (!r.Has(DevSwitch::BindingEdge)) {
    // Without the BindingEdge feature a single option list serves, and the sheet's orientation is
    // not consulted.
    r.Add("ES_BindingEdge", 0, r.Option("BindingEdge_MFP", oem.nBinding));
  } else if (const int sheet = GetNupSheetOrientation(oem); sheet >= 0) {
    // Orientation 0 takes the portrait list and any other non-negative value the landscape one,
    // because the same nBinding value is worded by a different list for each.
    r.Add("ES_BindingEdge", 0,
          r.Option(sheet == 0 ? "BindingEdge_PRN_Portrait" : "BindingEdge_PRN_Landscape", oem.nBinding));
  }
  if (r.Has(DevSwitch::BindingShift)) {
    // The record holds millimetre and inch figures side by side, and the unit picks which of them
    // is shown. Nothing is converted here.
    const bool inch = oem.byBindingUnit != 0;
    r.Switch("ES_BindingShift", 0, oem.bBinding != 0);
    r.Add("ES_BindShift_Mode", 1, r.Word(oem.nBindingMode != 0 ? "ES_BindShift_Auto" : "ES_BindShift_Parallel"));
    r.Add("ES_BindShift_Unit", 1, r.Word(inch ? "ES_BindShift_Inch" : "ES_BindShift_MM"));
    // Inch figures carry two implied decimals, while the millimetre figures of the binding shift
    // are whole numbers and are printed as they are.
    r.Add("ES_BindShift_Front", 1, inch ? Fixed(oem.nBindingUp_Inch, true) : Number(oem.nBindingUp));
    r.Add("ES_BindShift_Back", 1, inch ? Fixed(oem.nBindingDown_Inch, true) : Number(oem.nBindingDown));
    r.Switch("ES_BindShift_Same", 1, oem.bBindingSame != 0);
  }
  if (r.Has(DevSwitch::ImageShift)) {
    const bool inch = oem.byImageShiftUnit != 0;
    // Unlike the binding shift, the millimetre figures here carry one implied decimal, so Number
    // would show them ten times too large.
    auto shift = [inch](int16_t mm, int16_t in) { return inch ? Fixed(in, true) : Fixed(mm, false); };
    r.Switch("ES_ImageShift", 0, oem.bImgShift != 0);
    r.Add("ES_ImgShiftPrn_Unit", 1, r.Word(inch ? "ES_ImgShiftPrn_Inch" : "ES_ImgShiftPrn_MM"));
    // A header without a value; the horizontal and vertical shifts follow it one level deeper.
    r.Add("ES_ImgShiftPrn_Front", 1);
    r.Add("ES_ImgShiftPrn_FrontH", 2, shift(oem.nFrontImgShiftX, oem.nFrontImgShiftX_Inch));
    r.Add("ES_ImgShiftPrn_FrontV", 2, shift(oem.nFrontImgShiftY, oem.nFrontImgShiftY_Inch));
    r.Add("ES_ImgShiftPrn_Back", 1);
    r.Add("ES_ImgShiftPrn_BackH", 2, shift(oem.nBackImgShiftX, oem.nBackImgShiftX_Inch));
    r.Add("ES_ImgShiftPrn_BackV", 2, shift(oem.nBackImgShiftY, oem.nBackImgShiftY_Inch));
  }
  if (r.Has(DevSwitch::PrintPosition)) {
    static const char* const kPositions[] = {"ES_PrnPos_TopEdge", "ES_PrnPos_Center", "ES_PrnPos_BackEdge"};
    // The position is an index into the table, so a value of 3 or more must give an empty text and
    // not read past its end.
    r.Add("ES_PrintPositionSetting", 0, oem.nPrintPosition < 3 ? r.Word(kPositions[oem.nPrintPosition]) : L"");
  }
}

// A finisher row: shown with its feature, a switch of the settings and an
// option of the feature's list.
struct FinisherRow {
  const char* key;
  DevSwitch feature;
  int level;
  // FinisherRows tests this pointer for null: a null adds the row with no on or off image, while a
  // function's result of 0 means off and anything else on.
  int (*mark)(const OEMDEV&);  // -1: no switch
  const char* list;            // null: no option text
  // Null leaves the value column empty. When it is set and number is false, list must be set too,
  // as the result is looked up there.
  int32_t (*value)(const OEMDEV&);
  // When true, the result is printed in digits and list is not used.
  bool number;  // the value as a number
};

// The table's order is the order on the tab. The lambdas capture nothing, which is what lets them
// convert to plain function pointers. ES_DivideFinish is tied to the same feature as
// ES_DivideOutput, so the indented count never appears without its parent.
const FinisherRow kFinisherRows[] = {
    {"ES_Staple", DevSwitch::Staple, 0, [](const OEMDEV& o) { return int{o.bStaple}; }, "Staple",
     [](const OEMDEV& o) { return int32_t{o.nStapleMode}; }, false},
    {"ES_HolePunch", DevSwitch::HolePunch, 0, [](const OEMDEV& o) { return int{o.bPunch}; }, "HolePunch",
     [](const OEMDEV& o) { return int32_t{o.nPunchNum}; }, false},
    {"ES_Folding", DevSwitch::Folding, 0, [](const OEMDEV& o) { return int{o.bFolding}; }, "Folding",
     [](const OEMDEV& o) { return int32_t{o.nFoldingMode}; }, false},
    {"ES_CenterStaple", DevSwitch::CenterStaple, 0, [](const OEMDEV& o) { return int{o.bCenterStapleFold}; }, nullptr,
     nullptr, false},
    {"ES_CenterErase", DevSwitch::CenterErase, 0, [](const OEMDEV& o) { return int{o.bCenterErase}; }, nullptr,
     nullptr, false},
    {"ES_Trim", DevSwitch::Trim, 0, [](const OEMDEV& o) { return int{o.bTrim}; }, nullptr, nullptr, false},
    {"ES_DivideOutput", DevSwitch::DivideOutput, 0, [](const OEMDEV& o) { return int{o.bPageLoop}; }, nullptr,
     nullptr, false},
    {"ES_DivideFinish", DevSwitch::DivideOutput, 1, nullptr, nullptr,
     [](const OEMDEV& o) { return int32_t{o.nPageLoopNum}; }, true},
    {"ES_OutputTray", DevSwitch::OutputTray, 0, nullptr, "OutputTray", [](const OEMDEV& o) { return int32_t{o.nOutBin}; },
     false},
    {"ES_OutputOrder", DevSwitch::OutputOrder, 0, nullptr, "OutputOrder",
     [](const OEMDEV& o) { return int32_t{o.nOutputMode}; }, false},
    {"ES_PaperArrangement", DevSwitch::PaperArrangement, 0, nullptr, "PaperArrangement",
     [](const OEMDEV& o) { return int32_t{o.bPaperArrangement}; }, false},
    {"ES_PileMode", DevSwitch::PileMode, 0, [](const OEMDEV& o) { return int{o.bPileMode}; }, nullptr, nullptr, false},
    {"ES_Tandem", DevSwitch::Tandem, 0, [](const OEMDEV& o) { return int{o.bTandem}; }, nullptr, nullptr, false},
};

void FinisherRows(Rows& r, const OEMDEV& oem) {
  for (const FinisherRow& row : kFinisherRows) {
    if (!r.Has(row.feature)) continue;
    std::wstring value;
    // For the staple row with nStapleMode 2 this looks up value 2 in the "Staple" list; for
    // ES_DivideFinish with nPageLoopNum 5 it gives the text 5.
    if (row.value != nullptr) value = row.number ? Number(row.value(oem)) : r.Option(row.list, row.value(oem));
    if (row.mark != nullptr) {
      r.Switch(row.key, row.level, row.mark(oem) != 0, value);
    } else {
      r.Add(row.key, row.level, value);
    }
  }
}

// A cover mode's text; `never` is a value whose option row never matches.
std::wstring CoverText(const Rows& r, const char* list, int32_t mode, int32_t neverFrom, int32_t neverTo) {
  // Both bounds belong to the range. With 2 and 3, mode 1 is looked up while modes 2 and 3 give an
  // empty text; with 1 and 1 a single mode is left blank. The row's switch is not affected.
  return mode >= neverFrom && mode <= neverTo ? L"" : r.Option(list, mode);
}

void CoverRows(Rows& r, const OEMDEV& oem) {
  r.Switch("ES_FrontCover", 0, oem.bFrontCover != 0, CoverText(r, "FrontCover", oem.nFrontCoverMode, 2, 3));
  // The tray is listed whether or not the cover is on; the switch of the row above tells if it is
  // in use. The back cover, separator and interleave trays work alike.
  r.Add("ES_FCoverTray", 1, r.Option("FCoverTray", oem.nFrontCoverTray));
  r.Switch("ES_BackCover", 0, oem.bBackCover != 0, CoverText(r, "BackCover", oem.nBackCoverMode, 2, 3));
  r.Add("ES_BCoverTray", 1, r.Option("BCoverTray", oem.nBackCoverTray));
  r.Switch("ES_SeparatePage", 0, oem.CoverPrinter.bSeparator != 0,
           CoverText(r, "SeparatePage", oem.CoverPrinter.nSeparatorMode, 1, 1));
  r.Add("ES_SeparatePageTray", 1, r.Option("SeparatePageTray", oem.CoverPrinter.nSeparatorTray));
  if (r.Has(DevSwitch::OHP_Interleave)) {
    r.Switch("ES_OHP_Interleave", 0, oem.bOHP != 0, r.Option("OHP_Interleave", oem.nOHPMode));
    r.Add("ES_OHPIntTray", 1, r.Option("OHPIntTray", oem.nOHPTray));
  }
}

// Returns what follows the last backslash, slash or colon, so both C:\forms\a.ovl and C:a.ovl give
// a.ovl. A path that ends in a separator gives an empty name. The path must be terminated.
std::wstring FileNameOf(const WCHAR* path) {
  const WCHAR* name = path;
  for (const WCHAR* c = path; *c != L'\0'; ++c) {
    if (*c == L'\\' || *c == L'/' || *c == L':') name = c + 1;
  }
  return std::wstring(name).substr(0, 259);
}

// Column texts of one overlay form of the list.
void OverlayTexts(const OVERLAYROW& row, bool softOverlays, const Rows& r, const DetailSource& source, std::wstring* file,
                  std::wstring* form, std::wstring* location) {
  // Soft overlays are files known by their path; the others are described by the printer's record.
  // Only the latter sets the location, so callers must pass in an empty string for it.
  if (softOverlays) {
    // The buffer is one character longer than the most that is copied and starts zeroed, because
    // wcsncpy adds no terminator when the source fills the count.
    WCHAR path[521] = {};
    wcsncpy(path, row.szPath, 520);
    *file = FileNameOf(path);
    *form = source.FormName(path);
  } else {
    *file = FromAnsi(row.printer.szFname, sizeof row.printer.szFname);
    *form = FromAnsi(row.printer.szFormName, sizeof row.printer.szFormName);
    *location = r.Option("OvlForm_Location", row.printer.nLocation);
  }
}

std::wstring OverlayText(const SettingsWorkRecord& work, const Rows& r, const DetailSource& source) {
  const OEMDEV& oem = *work.oem;
  // The position is tested for a negative value before the cast, which would otherwise turn it
  // into a huge index. An overlay that is off, or a position outside the list, gives an empty
  // text.
  if (oem.bOverlay == 0 || oem.nFormListPos < 0 || static_cast<size_t>(oem.nFormListPos) >= work.overlays.size()) return {};
  std::wstring file, form, location;
  OverlayTexts(work.overlays[oem.nFormListPos], work.softOverlays, r, source, &file, &form, &location);
  // A soft form reads as file (form), or as the file alone when the form has no name; a printer
  // form has its location added behind.
  if (work.softOverlays) return form.empty() ? file : file + L" (" + form + L")";
  return form.empty() ? file + L" " + location : file + L" (" + form + L") " + location;
}

void WatermarkRows(Rows& r, const SettingsWorkRecord& work, const DetailSource& source) {
  const OEMDEV& oem = *work.oem;
  const WMKINFO& w = oem.WmkInfo;
  const bool on = oem.bWmk != 0;
  std::wstring title;
  // While the watermark is on, its title comes from the record within the settings. While it is
  // off, the name at the stored list position is shown instead, and a position past the end of the
  // list gives none.
  if (on) {
    title = Wide(w.szWmkTitle);
  } else if (oem.wWmkListPos < work.watermarkOrder.size()) {
    title = Wide(work.watermarkOrder[oem.wWmkListPos].szName);
  }
  r.Switch("ES_Watermark", 0, on, title);
  // The details describe the record within the settings, so they are left out when the watermark
  // is off and only the list position was used.
  if (on) {
    r.Add("ES_WM_String", 1, Wide(w.szWmkStr));
    r.Add("ES_WM_Font", 1, Wide(w.szFontName));
    r.Add("ES_WM_Style", 1, r.Option("WM_Style", w.nStyle));
    r.Add("ES_WM_Color", 1, r.Option("WM_Color", w.crColor));
    r.Add("ES_WM_Size", 1, Number(w.wSize));
    r.Add("ES_WM_Box", 1, r.Option("WM_Box", w.wFrame));
    r.Add("ES_WM_Position", 1);
    r.Add("ES_WM_Pos_X", 2, Number(w.ptWmkPos.x));
    r.Add("ES_WM_Pos_Y", 2, Number(w.ptWmkPos.y));
    r.Add("ES_WM_Angle", 1, Number(w.nAngle));
    r.Switch("ES_WM_Transparent", 1, w.bBkGrnd != 0);
    r.Switch("ES_WM_FirstPage", 1, w.bFstPg != 0);
    r.Switch("ES_WM_Repeat", 1, w.bMultiStamp != 0);
  }
  // The row that creates a form and those for pages and placement need both features; the overlay
  // switch itself needs only the first.
  const bool overlay = r.Has(DevSwitch::Overlay);
  const bool soft = r.Has(DevSwitch::Overlay_DlgType);
  if (overlay && soft) r.Switch("ES_Ovl_Create", 0, oem.bCreateForm != 0);
  if (overlay) r.Switch("ES_Overlay", 0, oem.bOverlay != 0, OverlayText(work, r, source));
  if (overlay && soft) {
    r.Add("ES_Ovl_Pages", 1, r.Option("Ovl_Pages", oem.nOverlay));
    r.Add("ES_Ovl_Placement", 1, r.Option("Ovl_Placement", oem.nFormLaying));
  }
  r.Separator();
  // Heads the list and carries the restore note for the whole of it. The personal and shared
  // watermarks below are not affected by whether a watermark is on.
  r.Add("ES_WMList", 0, {}, r.Kept(kRestoreWatermarks));
  for (const WMORDER& order : work.watermarkOrder) {
    // The order list mixes personal and shared entries and holds names only, so each entry is
    // matched against the list its bPublic points to in order to find its text.
    const std::vector<WMKINFO>& list = order.bPublic != 0 ? work.sharedWatermarks : work.personalWatermarks;
    // Stays empty when no record matches; the entry is then still listed under its name. The first
    // match wins.
    std::wstring text;
    for (const WMKINFO& record : list) {
      if (IsSameWatermark(order, record)) {
        text = Wide(record.szWmkStr);
        break;
      }
    }
    r.Listed(Wide(order.szName), text, order.bPublic != 0 ? r.Word("ES_WM_Sharing") : L"");
  }
  r.Separator();
  r.Add("ES_OvlList", 0, {}, r.Kept(kRestoreOverlays));
  for (const OVERLAYROW& row : work.overlays) {
    // Declared inside the loop so that each form starts with empty texts, as OverlayTexts does not
    // write the location of a soft form.
    std::wstring file, form, location;
    OverlayTexts(row, work.softOverlays, r, source, &file, &form, &location);
    r.Listed(file, form, location);
  }
}

// A row of the custom colour block: its caption key, level, switch and
// value. Headers (level 1) have neither.
struct ColourRow {
  const char* key;
  int level;
  int (*mark)(const OEMDEV&);  // null: no switch
  // Null gives an empty value column. The Rows argument is there for the option texts and for the
  // source that names profiles.
  std::wstring (*value)(const Rows&, const OEMDEV&);
};

// An RGB source: a printer profile above 255, else an option of the list.
std::wstring RgbSource(const Rows& r, const char* list, int16_t value, const PROFILEENTRY& profile) {
  // The limit is exclusive: 255 is still looked up in the list, and 256 shows the profile's name.
  return value > 255 ? ES_FormatProfileName(profile, r.Source()) : r.Option(list, value);
}
// A destination: a profile from 128 on, else an option of the list.
std::wstring Destination(const Rows& r, const char* list, int16_t value, const PROFILEENTRY& profile) {
  // The limit is lower than for an RGB source: 127 is an option and 128 already a profile.
  return value >= 128 ? ES_FormatProfileName(profile, r.Source()) : r.Option(list, value);
}
// Simulation and job destination: a profile above 127.
std::wstring JobProfile(const Rows& r, const char* list, int16_t mode, const PROFILEENTRY& profile) {
  return mode > 127 ? ES_FormatProfileName(profile, r.Source()) : r.Option(list, mode);
}
// Used where graphics have no rows of their own: the header itself says whether they follow the
// text (0) or the images (1). Other values show nothing.
std::wstring GraphicsFollow(const Rows& r, const OEMDEV& o) {
  return o.nColorGraphics == 0 ? r.Word("ES_Graph_MatchText") : o.nColorGraphics == 1 ? r.Word("ES_Graph_MatchImage") : L"";
}

// Rows are picked by position through kColourBlocks, not shown in table order, so this order must
// match the enum below. ES_Graphics stands here twice: as a bare header for blocks that list
// graphics settings, and with GraphicsFollow as its value for those that do not.
const ColourRow kColourRows[] = {
    {"ES_Image", 1, nullptr, nullptr},
    {"ES_Img_RGBProf", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return RgbSource(r, "Img_RGBProf", o.nImageRGBColor, o.ImageRGBSc); }},
    {"ES_Img_RGBColorMatch", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return r.Option("Img_RGBColorMatch", o.ColorImage.nColorChg); }},
    {"ES_Img_RGBGray", 2, nullptr, [](const Rows& r, const OEMDEV& o) { return r.Option("Img_RGBGray", o.ColorImage.nMkBlack); }},
    {"ES_Img_Destination", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return Destination(r, "Img_Destination", o.nImageDestColor, o.ImageDestSc); }},
    {"ES_Img_Halftone", 2, nullptr, [](const Rows& r, const OEMDEV& o) { return r.Option("Img_Halftone", o.ColorImage.nScreen); }},
    {"ES_Img_Edge", 2, [](const OEMDEV& o) { return int{o.nImgEdge}; }, nullptr},
    {"ES_Text", 1, nullptr, nullptr},
    {"ES_Text_RGBProf", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return RgbSource(r, "Text_RGBProf", o.nCharRGBColor, o.CharRGBSc); }},
    {"ES_Text_RGBColorMatch", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return r.Option("Text_RGBColorMatch", o.ColorChar.nColorChg); }},
    {"ES_Text_RGBGray", 2, nullptr, [](const Rows& r, const OEMDEV& o) { return r.Option("Text_RGBGray", o.ColorChar.nMkBlack); }},
    {"ES_Text_Destination", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return Destination(r, "Text_Destination", o.nCharDestColor, o.CharDestSc); }},
    {"ES_Text_Halftone", 2, nullptr, [](const Rows& r, const OEMDEV& o) { return r.Option("Text_Halftone", o.ColorChar.nScreen); }},
    {"ES_Text_Edge", 2, [](const OEMDEV& o) { return int{o.nTextEdge}; }, nullptr},
    {"ES_Graphics", 1, nullptr, nullptr},
    {"ES_Graphics", 1, nullptr, &GraphicsFollow},
    {"ES_Graph_RGBProf", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return RgbSource(r, "Graph_RGBProf", o.nGraphicsRGBColor, o.GraphRGBSc); }},
    {"ES_Graph_RGBColorMatch", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return r.Option("Graph_RGBColorMatch", o.ColorGraphics.nColorChg); }},
    {"ES_Graph_RGBGray", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return r.Option("Graph_RGBGray", o.ColorGraphics.nMkBlack); }},
    {"ES_Graph_Destination", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return Destination(r, "Graph_Destination", o.nGraphDestColor, o.GraphDestSc); }},
    {"ES_Graph_Halftone", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return r.Option("Graph_Halftone", o.ColorGraphics.nScreen); }},
    {"ES_Graph_Edge", 2, [](const OEMDEV& o) { return int{o.nGraphEdge}; }, nullptr},
    {"ES_PSProfile", 1, nullptr, nullptr},
    {"ES_SimulationProf", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return JobProfile(r, "SimulationProf", o.nSimProfileMode, o.SimProfile); }},
    {"ES_MatchPaperColor", 2, [](const OEMDEV& o) { return int{o.bMatchPaperColor}; }, nullptr},
    {"ES_Simu_CMYKGray", 2, nullptr, [](const Rows& r, const OEMDEV& o) { return r.Option("Simu_CMYKGray", o.nSimCMYKGray); }},
    {"ES_PSProfile2", 1, nullptr, nullptr},
    {"ES_DestinationProf", 2, nullptr,
     [](const Rows& r, const OEMDEV& o) { return JobProfile(r, "DestinationProf", o.nDestProfileMode, o.DestProfile); }},
};

// Positions in kColourRows.
enum : uint8_t {
  // A new row needs its name at the same place here as in the table. kColourRowsEnd is no row; it
  // ends each block.
  kImage, kImgProf, kImgMatch, kImgGray, kImgDest, kImgHalftone, kImgEdge,
  kText, kTextProf, kTextMatch, kTextGray, kTextDest, kTextHalftone, kTextEdge,
  kGraphics, kGraphicsFollow, kGraphProf, kGraphMatch, kGraphGray, kGraphDest, kGraphHalftone, kGraphEdge,
  kPSProfile, kSimulation, kMatchPaper, kSimuGray, kPSProfile2, kDestination, kColourRowsEnd = 0xFF
};
// Checks only that the counts agree. Two rows swapped in one place and not in the other would
// still compile and show the wrong settings.
static_assert(kDestination + 1 == std::size(kColourRows));

// These groups shorten the blocks below. The image and text groups include the destination row, so
// blocks without one spell their rows out.
#define IMAGE_GROUP kImage, kImgProf, kImgMatch, kImgGray, kImgDest, kImgHalftone
#define TEXT_GROUP kText, kTextProf, kTextMatch, kTextGray, kTextDest, kTextHalftone
#define GRAPHICS_ROWS kGraphProf, kGraphMatch, kGraphGray, kGraphDest, kGraphHalftone
#define SIMULATION_GROUP kPSProfile, kSimulation, kMatchPaper, kSimuGray
// The rows of a custom colour setting by the kind of the colour dialog.
const uint8_t kColourBlocks[6][32] = {
    {kImage, kImgProf, kImgMatch, kImgGray, kImgHalftone, kText, kTextProf, kTextMatch, kTextGray, kTextHalftone,
     kGraphicsFollow, SIMULATION_GROUP, kPSProfile2, kDestination, kColourRowsEnd},
    {kImage, kImgProf, kImgMatch, kImgHalftone, kText, kTextProf, kTextMatch, kTextGray, kTextHalftone, kGraphicsFollow,
     SIMULATION_GROUP, kColourRowsEnd},
    {IMAGE_GROUP, TEXT_GROUP, kGraphics, GRAPHICS_ROWS, SIMULATION_GROUP, kColourRowsEnd},
    {IMAGE_GROUP, kImgEdge, TEXT_GROUP, kTextEdge, kGraphics, GRAPHICS_ROWS, kGraphEdge, SIMULATION_GROUP, kColourRowsEnd},
    {kImage, kImgProf, kImgMatch, kImgGray, kImgHalftone, kText, kTextProf, kTextMatch, kTextGray, kTextHalftone,
     kGraphicsFollow, SIMULATION_GROUP, kColourRowsEnd},
    {kImage, kImgHalftone, kText, kTextHalftone, kGraphics, kGraphHalftone, kColourRowsEnd},
};
#undef IMAGE_GROUP
#undef TEXT_GROUP
#undef GRAPHICS_ROWS
#undef SIMULATION_GROUP

void ColourBlock(Rows& r, const OEMDEV& oem) {
  // Colour match 7 has just a method and an intent, and 8 is the custom setting whose rows depend
  // on the dialog's kind. Other values add nothing below the colour setting row.
  if (oem.nColorMatch == 7) {
    // Values start at 1, so entry 0 only fills the place, and the range test below keeps it from
    // being used. Methods 1 and 2 share one wording.
    static const char* const kMethods[] = {"", "ES_ICM_Host", "ES_ICM_Host", "ES_ICM_Printer", "ES_ICM_PrinterCalib"};
    static const char* const kIntents[] = {"", "ES_ICM_Graphics", "ES_ICM_Pictures", "ES_ICM_Proof", "ES_ICM_Match"};
    const uint8_t method = oem.ColorICM.nMethod, intent = oem.ColorICM.nIntent;
    r.Add("ES_ICM_Method", 1, method >= 1 && method <= 4 ? r.Word(kMethods[method]) : L"");
    r.Add("ES_ICM_Intent", 1, intent >= 1 && intent <= 4 ? r.Word(kIntents[intent]) : L"");
    return;
  }
  const int type = r.Source().ColorSettingType();
  // The kind is used less one as an index into the six blocks, so a value outside 1 to 6 must stop
  // here.
  if (oem.nColorMatch != 8 || type < 1 || type > 6) return;
  // The loop relies on the end mark. Unfilled places of a block are zero, which is kImage, so a
  // block without the mark would go on with repeated image headers.
  for (const uint8_t* at = kColourBlocks[type - 1]; *at != kColourRowsEnd; ++at) {
    const ColourRow& row = kColourRows[*at];
    std::wstring value = row.value != nullptr ? row.value(r, oem) : L"";
    if (row.mark != nullptr) {
      r.Switch(row.key, row.level, row.mark(oem) != 0, std::move(value));
    } else {
      r.Add(row.key, row.level, std::move(value));
    }
  }
}

// The user's colour profiles, when the model manages profiles for its
// custom colour setting.
void ProfileSection(Rows& r, const SettingsWorkRecord& work) {
  // 8 is the custom colour setting that ColourBlock tests for; here the model must offer it, but
  // the preset need not have it chosen.
  if (!r.Source().HasOption("ColorSetting", 8) || !r.Has(DevSwitch::ColorSetting_MngProf)) return;
  static const char* const kHeaders[] = {"ES_Prof_RGBColor", "ES_Prof_Simulation", "ES_Prof_Destination"};
  r.Separator();
  r.Add("ES_ProfList", 0);
  for (size_t list = 0; list < work.profiles.size(); ++list) {
    // Lists and headers are paired by position, so work.profiles must keep the order RGB,
    // simulation, destination and hold no more lists than there are headers.
    r.Add(kHeaders[list], 1);
    for (const PROFILEENTRY& p : work.profiles[list]) {
      // Listed gives level 1, the level of the header above, so the row is moved one deeper. The
      // reference is used before another row is added.
      r.Listed(Wide(p.szDownloadName), Wide(p.szProfileName), r.Option("Prof_Location", p.dwSrcType)).level = 2;
    }
  }
}

void QualityRows(Rows& r, const SettingsWorkRecord& work) {
  const OEMDEV& oem = *work.oem;
  // Smoothing, its level and draft print are set on no page of this driver,
  // but a preset's text may carry them and the job header prints them: the
  // view shows what the pick would print.
  if (r.Has(DevSwitch::Smoothing)) {
    r.Switch("ES_Smoothing", 0, oem.bSmoothing != 0);
    if (r.Has(DevSwitch::Smoothing_op)) r.Add("ES_Smoothing_op", 0, r.Option("Smoothing_op", oem.nSmoothing));
  }
  if (r.Has(DevSwitch::Dnst_TonerSave)) r.Switch("ES_Dnst_TonerSave", 0, oem.bTonerSave != 0);
  if (r.Has(DevSwitch::Dnst_DraftPrint)) r.Switch("ES_Dnst_DraftPrint", 0, oem.bDraftPrint != 0);
  if (r.Has(DevSwitch::Dlg_ColorAdjust)) {
    r.Add("ES_ColorAdjustment", 0);
    r.Add("ES_ColAdj_Brightness", 1, Number(oem.nMonoBrightness));
    // The contrast row is shown for a sheet without a printer session only.
    if (r.Source().EmptySession()) r.Add("ES_ColAdj_Contrast", 1, Number(oem.nMonoContrast));
  }
  r.Add("ES_ColorSetting", 0, r.Option("ColorSetting", oem.nColorMatch));
  // Must directly follow the colour setting row, because the rows it adds start at level 1 and
  // read as belonging to the row before them.
  ColourBlock(r, oem);
  r.Add("ES_Resolution", 0, r.Option("Resolution", oem.byResolution));
  r.Add("ES_FontSetting", 0);
  r.Add("ES_FontDownload", 1, r.Option("FontDownload", oem.nFontDownLoad));
  // The sense is reversed: a stored 0 shows the switch as on.
  r.Switch("ES_FontSubstitute", 1, oem.nTTFont == 0);
  ProfileSection(r, work);
}

}  // namespace

// A record without settings gives no rows. The flags may be null and only add notes; they never
// leave a row out. The source and the flags are used during this call only.
std::vector<DetailRow> BuildDetailRows(DetailTab tab, const SettingsWorkRecord& work, const DetailSource& source,
                                       const uint8_t* restoreFlags) {
  Rows rows(source, restoreFlags);
  if (work.oem == nullptr) return {};
  const OEMDEV& oem = *work.oem;
  switch (tab) {
    case DetailTab::Basic:
      BasicRows(rows, oem, source);
      break;
    case DetailTab::Layout:
      LayoutRows(rows, oem);
      break;
    case DetailTab::Finisher:
      FinisherRows(rows, oem);
      break;
    case DetailTab::CoverPage:
      CoverRows(rows, oem);
      break;
    case DetailTab::WatermarksForms:
      WatermarkRows(rows, work, source);
      break;
    case DetailTab::Quality:
      QualityRows(rows, work);
      break;
  }
  return rows.Finish();
}

// The location's text is cut to 259 characters before it goes into the name, and the finished name
// is cut again, since the two together may be longer.
std::wstring ES_FormatProfileName(const PROFILEENTRY& profile, const DetailSource& source) {
  const std::wstring location = source.OptionText("Prof_Location", profile.dwSrcType).substr(0, 259);
  return FormatProfileDisplayName(profile, location).substr(0, 259);
}

// A key takes precedence over a caption. Listed rows and separators have no key, so their own text
// is returned as it stands.
std::wstring DetailCaption(const DetailRow& row, const DetailSource& source) {
  return row.key.empty() ? row.caption : source.Caption(row.key);
}
