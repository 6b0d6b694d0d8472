/*
 * Translates the settings record into the icons and tooltip codes of the summary grid, without
 * drawing anything. PlanSummaryCells calls one builder per cell, most of them only when the model
 * has the matching switch, and collects the results from the top row down. Each builder fixes its
 * own grid place and picks image pairs and text codes that must describe the same state. The user
 * authentication and account track cells read the device options instead of the settings record.
 */
#include "dproc/uni/sheet/views/summary_cells.h"

#include "common/devoption/devoption_list.h"
#include "dproc/uni/sheet/views/paper_view_plan.h"

namespace {

// For pictures whose mask directly follows the image in the id order; the transparency and
// watermark cells share one mask and spell out their ids.
ICONLAYER Pair(int image) { return ICONLAYER{image, image + 1}; }

// Row 1, column 1: where the job goes.
SUMMARYCELL OutputCell(const VIEWFACTS& facts, const OEMDEV& oem) {
  SUMMARYCELL cell{0, 0, {}, {}};
  // Creating a form replaces the whole cell, so neither tandem nor the output method shows.
  if (oem.bCreateForm) {
    cell.layers = {Pair(801)};
    cell.codes = {8};
    return cell;
  }
  bool tandem = ViewSwitch(facts, DevSwitch::Tandem) && oem.bTandem;
  // The tandem picture goes in first, beneath the method's, while its code is added last because
  // the cases assign codes afresh. Method 3 with tandem gives images 813, 803, 811 and codes 4, 7.
  if (tandem) cell.layers.push_back(Pair(813));
  switch (oem.nOutputMethod) {
    case 1: case 7: cell.layers.push_back(Pair(807)), cell.codes = {2}; break;
    case 2: case 8: cell.layers.push_back(Pair(809)), cell.codes = {3}; break;
    case 3: cell.layers.push_back(Pair(803)), cell.layers.push_back(Pair(811)), cell.codes = {4}; break;
    case 4: case 10: cell.layers.push_back(Pair(805)), cell.codes = {5}; break;
    case 9: cell.layers.push_back(Pair(803)), cell.layers.push_back(Pair(815)), cell.codes = {6}; break;
    case 11: cell.layers.push_back(Pair(1086)), cell.codes = {9}; break;
    default: cell.layers.push_back(Pair(803)), cell.codes = {1}; break;
  }
  if (tandem) cell.codes.push_back(7);
  return cell;
}

SUMMARYCELL OnOffCell(int row, int column, bool on, int offImage, int offCode) {
  // The "on" picture is the next pair and the "on" text the next code: chapter mode, with base 821
  // and 30, gives image 823 and code 31.
  return SUMMARYCELL{row, column, {Pair(on ? offImage + 2 : offImage)}, {on ? offCode + 1 : offCode}};
}

// Fold, centre staple and trim share this cell. The image shows one state, folding before centre
// stapling, while the codes list a line for each feature the model has.
SUMMARYCELL FinishingCell(const VIEWFACTS& facts, const OEMDEV& oem) {
  SUMMARYCELL cell{0, 4, {}, {}};
  bool foldSwitch = ViewSwitch(facts, DevSwitch::Folding);
  bool trimOn = ViewSwitch(facts, DevSwitch::Trim) && oem.bTrim;
  if (foldSwitch && oem.bFolding) {
    struct FOLD {
      int mode, image, code;
    };
    static constexpr FOLD kFolds[] = {{1, 861, 53},  {2, 861, 54},  {4, 847, 52},  {5, 849, 55},
                                      {6, 851, 56},  {7, 863, 57},  {8, 865, 58},  {9, 829, 59},
                                      {10, 831, 60}, {11, 841, 61}, {12, 843, 62}, {13, 857, 63},
                                      {14, 859, 64}, {15, 853, 65}};
    // Stands for fold modes that the table doesn't list.
    int image = 845, code = 51;
    for (const FOLD& f : kFolds)
      if (f.mode == oem.nFoldingMode) image = f.image, code = f.code;
    // Trim changes only the picture of mode 15; its code stays 65 and the trim line is added
    // below.
    if (oem.nFoldingMode == 15 && trimOn) image = 855;
    cell.layers = {Pair(image)};
    cell.codes = {code};
  } else {
    int image = 833;
    if (ViewSwitch(facts, DevSwitch::CenterStaple) && oem.bCenterStapleFold) image = trimOn ? 839 : 837;
    cell.layers = {Pair(image)};
    // A model without the fold switch gets no "no folding" line, though the cell still shows its
    // picture.
    if (foldSwitch) cell.codes = {50};
  }
  if (ViewSwitch(facts, DevSwitch::CenterStaple)) cell.codes.push_back(oem.bCenterStapleFold ? 81 : 80);
  if (ViewSwitch(facts, DevSwitch::Trim)) cell.codes.push_back(oem.bTrim ? 91 : 90);
  return cell;
}

// The layers go back cover, body, front cover, so that the front is drawn last. A cover that is on
// with an unlisted mode changes the body picture but adds no cover layer.
SUMMARYCELL CoversCell(const OEMDEV& oem) {
  SUMMARYCELL cell{1, 0, {}, {}};
  int back = oem.nBackCoverMode, front = oem.nFrontCoverMode;
  if (oem.bBackCover) {
    if (back == 1 || back == 4) cell.layers.push_back(Pair(867));
    else if (back == 2 || back == 3 || back == 5) cell.layers.push_back(Pair(869));
  }
  cell.layers.push_back(Pair(oem.bBackCover || oem.bFrontCover ? 873 : 871));
  if (oem.bFrontCover) {
    if (front == 1 || front == 4) cell.layers.push_back(Pair(877));
    else if (front == 2 || front == 3 || front == 5) cell.layers.push_back(Pair(879));
  }
  // Codes of a cover by its mode: 1 or 4, 2, 3, 5 after the "off" code.
  auto coverCode = [](bool on, int mode, int off) {
    if (!on) return off;
    switch (mode) {
      case 1: case 4: return off + 1;
      case 2: return off + 3;
      case 3: return off + 4;
      case 5: return off + 2;
      default: return 0;
    }
  };
  // A code of 0 means an unlisted mode and adds no line. Front codes run from 103 to 107 and back
  // codes from 108 to 112: mode 3 gives 107 in front and 112 at the back.
  if (int c = coverCode(oem.bFrontCover, front, 103)) cell.codes.push_back(c);
  if (int c = coverCode(oem.bBackCover, back, 108)) cell.codes.push_back(c);
  return cell;
}

SUMMARYCELL SeparatorCell(const OEMDEV& oem) {
  if (!oem.CoverPrinter.bSeparator) return SUMMARYCELL{1, 1, {Pair(885)}, {120}};
  switch (oem.CoverPrinter.nSeparatorMode) {
    case 1: return SUMMARYCELL{1, 1, {Pair(891)}, {121}};
    case 2: return SUMMARYCELL{1, 1, {Pair(893)}, {122}};
    case 3: return SUMMARYCELL{1, 1, {Pair(889)}, {124}};
    // Also takes modes outside 1 to 3.
    default: return SUMMARYCELL{1, 1, {Pair(887)}, {123}};
  }
}

SUMMARYCELL TransparencyCell(const OEMDEV& oem) {
  if (!oem.bOHP) return SUMMARYCELL{1, 2, {ICONLAYER{899, 898}}, {130}};
  if (oem.nOHPMode == 2) return SUMMARYCELL{1, 2, {ICONLAYER{900, 898}}, {132}};
  return SUMMARYCELL{1, 2, {ICONLAYER{897, 898}}, {131}};
}

// Keeps to the condition PlanPaperView uses for the watermark text, so that both views agree.
bool WatermarkShown(const VIEWFACTS& facts, const OEMDEV& oem) {
  return oem.bWmk && !(facts.realSession && IsViewDriverBooklet(facts, oem));
}

SUMMARYCELL OverlayCell(const VIEWFACTS& facts, const OEMDEV& oem) {
  int image = 11112, code = 220;
  if (WatermarkShown(facts, oem)) image = 11118, code = 223;
  // Each watermark state has three pairs and three codes, but in different orders: watermark with
  // form gives 11122 and 224, watermark with overlay 11120 and 225. The form wins when both are
  // set.
  if (oem.bCreateForm) image += 4, code += 1;
  else if (oem.bOverlay) image += 2, code += 2;
  return SUMMARYCELL{1, 3, {Pair(image)}, {code}};
}

SUMMARYCELL WatermarkCell(const VIEWFACTS& facts, const OEMDEV& oem) {
  if (!WatermarkShown(facts, oem)) return SUMMARYCELL{1, 3, {ICONLAYER{907, 906}}, {150}};
  if (oem.WmkInfo.bBkGrnd) return SUMMARYCELL{1, 3, {ICONLAYER{909, 906}}, {151}};
  return SUMMARYCELL{1, 3, {ICONLAYER{908, 906}}, {152}};
}

SUMMARYCELL ColourCell(const OEMDEV& oem) {
  struct MATCH {
    int image, code;
  };
  static constexpr MATCH kColour[10] = {{910, 160}, {910, 161}, {922, 162}, {924, 163}, {918, 164},
                                        {928, 165}, {912, 166}, {920, 167}, {914, 168}, {916, 169}};
  static constexpr MATCH kMono[10] = {{930, 180}, {930, 181}, {940, 182}, {942, 183}, {938, 184},
                                      {946, 185}, {932, 186}, {930, 187}, {934, 188}, {936, 189}};
  // Values above 9 fall back to row 0, since both tables have ten rows.
  int m = oem.nColorMatch <= 9 ? oem.nColorMatch : 0;
  const MATCH& row = IsColourPicture(oem) ? kColour[m] : kMono[m];
  return SUMMARYCELL{2, 0, {Pair(row.image)}, {row.code}};
}

}  // namespace

std::vector<SUMMARYCELL> PlanSummaryCells(const VIEWFACTS& facts, const OEMDEV& oem, const DEVOPTION* devOption,
                                          const DEVOPTITEM* devOptionList) {
  std::vector<SUMMARYCELL> cells;
  cells.push_back(OutputCell(facts, oem));
  if (ViewSwitch(facts, DevSwitch::ImageShift)) cells.push_back(OnOffCell(0, 1, oem.bImgShift, 817, 20));
  if (ViewSwitch(facts, DevSwitch::Chapter)) cells.push_back(OnOffCell(0, 2, oem.bChapterMode, 821, 30));
  if (ViewSwitch(facts, DevSwitch::DivideOutput)) cells.push_back(OnOffCell(0, 3, oem.bPageLoop, 825, 40));
  if (ViewSwitch(facts, DevSwitch::Folding) || ViewSwitch(facts, DevSwitch::CenterStaple))
    cells.push_back(FinishingCell(facts, oem));
  cells.push_back(CoversCell(oem));
  if (ViewSwitch(facts, DevSwitch::SeparatePagePrint)) cells.push_back(SeparatorCell(oem));
  if (ViewSwitch(facts, DevSwitch::OHP_Interleave)) cells.push_back(TransparencyCell(oem));
  // Both builders use row 1, column 3, so exactly one of them may run. The overlay cell takes in
  // the watermark state as well.
  if (ViewSwitch(facts, DevSwitch::Overlay)) cells.push_back(OverlayCell(facts, oem));
  else cells.push_back(WatermarkCell(facts, oem));
  cells.push_back(ColourCell(oem));
  if (ViewSwitch(facts, DevSwitch::UserAuthentication)) {
    // The two device options lean different ways: authentication counts as on unless the option
    // says disabled, account track as off unless it says enabled.
    bool off = IsDevOptionValue(devOption, devOptionList, "DevUserAuthentication", "DevUserAuthentic_Dis") != 0;
    cells.push_back(SUMMARYCELL{2, 1, {Pair(off ? 948 : 950)}, {off ? 200 : 201}});
  }
  if (ViewSwitch(facts, DevSwitch::AccountTrackSetting)) {
    bool on = IsDevOptionValue(devOption, devOptionList, "DevAccountTrack", "DevAccountTrack_Ena") != 0;
    cells.push_back(SUMMARYCELL{2, 2, {Pair(on ? 954 : 952)}, {on ? 211 : 210}});
  }
  return cells;
}
