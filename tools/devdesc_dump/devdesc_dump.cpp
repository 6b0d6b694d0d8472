// devdesc_dump [FILE]: the model's description from FILE (default
// ZEPLOR_D.XQF): limits, feature switches, the description's lists and the
// features' option tables, with their display texts.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/devdesc/devdesc.h"
#include "common/features/feature_table.h"
#include "dproc/uni/model/features/section_readers.h"
#include "dproc/uni/model/features/staple_punch_positions.h"

namespace {

// Converts up to the first zero or maxChars units, whichever comes first, so a fixed-width field
// filled to its end needs no terminator.
std::string Utf8(const WCHAR* w, size_t maxChars) {
  size_t n = 0;
  while (n < maxChars && w[n] != 0) ++n;
  // WideCharToMultiByte reports an input length of 0 as an error, so empty text is answered here.
  if (n == 0) return {};
  // The first call only measures, the second fills. Because the length is given explicitly, no
  // terminator is counted or written.
  std::string out(
      static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(n), nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(n), out.data(), static_cast<int>(out.size()), nullptr, nullptr);
  return out;
}

// Prints a list whose end is marked by a row with an empty keyword. A null pointer means the model
// has no such list. Otherwise the first row must exist, even if it is the end row, because the row
// size is taken from it. extra adds the columns that are particular to one row type.
template <typename Row>
void PrintList(const char* title, const Row* rows, void (*extra)(const Row&) = nullptr) {
  if (rows == nullptr) {
    std::printf("  %s: none\n", title);
    return;
  }
  std::printf("  %s (%d-byte rows)\n", title, rows[0].head.rowSize);
  for (const Row* r = rows; r->head.keyword[0] != '\0'; ++r) {
    std::printf("    %-22s %6d", r->head.keyword, r->head.value);
    // The name is looked up through the head, with the row size telling where it lies. The cast is
    // needed because OptionRowName takes a non-const pointer; the row is only read here.
    const WCHAR* name = OptionRowName(const_cast<OPTIONITEM*>(&r->head), static_cast<size_t>(r->head.rowSize));
    if (name != nullptr) std::printf("  \"%s\"", Utf8(name, OptionNameCapacity(r->head.rowSize)).c_str());
    if (extra != nullptr) extra(*r);
    std::printf("\n");
  }
}

// Works for row types whose command is a char array: sizeof gives the width of the array and
// limits the output, so a command that fills it needs no terminator.
template <typename Row>
void PrintCommand(const Row& r) {
  if (r.command[0] != '\0') std::printf("  %.*s", static_cast<int>(sizeof r.command), r.command);
}

void PrintPaper(const PAPERROW& r) {
  std::printf("  %d x %d", r.width, r.length);
  if (r.altDefined) std::printf("  half: %.31s", r.altKeyword);
  // The command goes on a line of its own. %31s with an empty string writes 31 blanks as the
  // indent.
  std::printf("\n%31s%.*s", "", static_cast<int>(sizeof r.command), r.command);
}

// Prints every element of the fixed array, including those that hold 0.
void PrintPositions(const POSITIONROW& r) {
  PrintCommand(r);
  std::printf("\n%31spositions", "");
  for (int v : r.positions) std::printf(" %d", v);
}

void PrintResolution(const RESOLUTIONROW& r) {
  std::printf("  %d x %d dpi (%d, %d)", r.xDpi, r.yDpi, r.third, r.keyNumber);
}

void PrintTabPaper(const TABPAPERROW& r) { std::printf("  %d x %d, tab %d", r.width, r.length, r.third); }

void PrintCollate(const COLLATEROW& r) { std::printf("  need %d  %.63s", r.need, r.text1); }

// The two numbers are printed only if the first is not zero.
void PrintOutPaper(const OUTPAPERROW& r) {
  if (r.extra[0] != 0) std::printf("  %d x %d", r.extra[0], r.extra[1]);
}

// Prints the scalar fields first, then the machines, the switches by index and the lists. It only
// reads the description, so whatever reorders the rows must run before it.
void PrintDescription(const DEVDESC& d) {
  std::printf("Limits\n");
  std::printf("  copies                 %d..%d\n", d.CopiesMin, d.CopiesMax);
  std::printf("  user size width        %d..%d (0.1 mm; paper item %d..%d)\n", d.UserPaperWidthMin, d.UserPaperWidthMax,
              d.UserPaperMinWidth, d.UserPaperMaxWidth);
  std::printf("  user size length       %d..%d (0.1 mm; paper item %d..%d)\n", d.UserPaperLengthMin,
              d.UserPaperLengthMax, d.UserPaperMinLength, d.UserPaperMaxLength);
  std::printf("  numbering start        %d..%d\n", d.StartNumberMin, d.StartNumberMax);
  std::printf("  density                %d..%d\n", d.DensityMin, d.DensityMax);
  std::printf("  brightness, contrast   %d..%d, %d..%d\n", d.BrightnessMin, d.BrightnessMax, d.ContrastMin,
              d.ContrastMax);
  std::printf("Device\n");
  std::printf("  colour device %d, colour class %d, print rate %d (%d ppm, unit %d), printable width %d\n",
              d.ColorDevice, d.ColorClass, d.PrintRate, d.PrintRatePPM, d.PrintRateUnit, d.PrintableWidth);
  std::printf("  staple %d, PDL %d/%d, encryption %d, MFP paper figures %d, country %d\n", d.DevStaple, d.PdlNumber1,
              d.PdlNumber2, d.MachineEncryption, d.PaperFigureMFP, d.Country);
  // The last counted row is left out: a count of 4 prints rows 0 to 2, and counts of 0 and 1 print
  // nothing. The null test comes first because the rows may be absent.
  for (int32_t i = 0; d.MachineInfoRows != nullptr && i + 1 < d.MachineInfoCount; ++i) {
    const MACHINEINFOROW& m = d.MachineInfoRows[i];
    std::printf("  machine %-14s", m.name);
    // The entries of a machine follow the same rule, and the last counted one is not printed.
    for (int32_t e = 0; e + 1 < m.entryCount; ++e) std::printf(" %s=%s", m.entries[e].key, m.entries[e].value);
    std::printf("\n");
  }
  std::printf("Switches\n");
  for (size_t i = 0; i < kDevSwitchCount; ++i) {
    // The index is also the DevSwitch value. Switches without a keyword still get a line, marked
    // "-", so the numbering has no gaps.
    const char* kw = DevSwitchKeyword(static_cast<DevSwitch>(i));
    std::printf("  %3zu %-28s %d\n", i, kw != nullptr ? kw : "-", d.Switch[i]);
  }
  std::printf("Lists\n");
  // The row type follows from the pointer passed, and the printer must be for the same type. A
  // list without a printer shows keyword, value and display name only.
  PrintList("PaperSize", d.PaperSizeRows, PrintPaper);
  PrintList("OutPaperSize", d.OutPaperSizeRows, PrintOutPaper);
  PrintList("MediaType", d.MediaTypeRows, PrintCommand<CMDROW>);
  PrintList("InTray", d.InTrayRows, PrintCommand<INTRAYROW>);
  PrintList("MediaTypeList_Tray", d.MediaTypeTrayRows);
  PrintList("OutputTray", d.OutputTrayRows, PrintCommand<WIDECMDROW>);
  PrintList("MediaWeight", d.MediaWeightRows, PrintCommand<CMDROW>);
  PrintList("MediaColor", d.MediaColorRows, PrintCommand<CMDROW>);
  PrintList("MediaPrePunched", d.MediaPrePunchedRows, PrintCommand<CMDROW>);
  PrintList("Resolution", d.ResolutionRows, PrintResolution);
  PrintList("Combination", d.CombinationRows, PrintCommand<CMDROW>);
  PrintList("Folding", d.FoldingRows, PrintCommand<CMDROW>);
  PrintList("Staple", d.StapleRows, PrintPositions);
  PrintList("HolePunch", d.HolePunchRows, PrintPositions);
  PrintList("OutputOrder", d.OutputOrderRows, PrintCommand<CMDROW>);
  PrintList("OutputMethod", d.OutputMethodRows, PrintCommand<WIDECMDROW>);
  PrintList("PerPageListPrintType", d.PerPageListPrintTypeRows, PrintCommand<CMDROW>);
  PrintList("PerPageListStaple", d.PerPageListStapleRows, PrintCommand<CMDROW>);
  PrintList("OvlForm_Location", d.OvlFormLocationRows, PrintCommand<WIDECMDROW>);
  PrintList("Prof_Location", d.ProfLocationRows, PrintCommand<WIDECMDROW>);
  PrintList("FCoverTray", d.FCoverTrayRows);
  PrintList("BCoverTray", d.BCoverTrayRows);
  PrintList("SeparatePageTray", d.SeparatePageTrayRows);
  PrintList("OHPIntTray", d.OHPIntTrayRows);
  PrintList("PIFrontCover", d.PIFrontCoverRows);
  PrintList("PIBackCover", d.PIBackCoverRows);
  PrintList("PerPageListPaperSrc", d.PerPageListPaperSrcRows);
  PrintList("TabPaperPaperSize", d.TabPaperSizeRows, PrintTabPaper);
  PrintList("Collate", d.CollateRows, PrintCollate);
  PrintList("OHP_Interleave", d.OHPInterleaveRows, PrintCommand<WIDECMDROW>);
  PrintList("PaperArrangement", d.PaperArrangementRows, PrintCommand<WIDECMDROW>);
  PrintList("NME_Density", d.DensityRows);
  PrintList("Smoothing_op", d.SmoothingRows);
  PrintList("Thinning_op", d.ThinningRows);
  PrintList("BindingEdge_MFP", d.BindingEdgeMFPRows);
}

// The features' own option tables, named from the section of the feature's
// name (for an "_op" feature, of the name without it).
void PrintFeatureTables(XQFHANDLE* h) {
  // Fills the shared option tables with display names from the open file and prints them, so the
  // file must still be open here. The tables belong to the program and not to the description, so
  // the names stay in them after the call.
  std::printf("Feature options\n");
  for (const FEATURETABLE* f = g_FeatureTable; f->keyword[0] != '\0'; ++f) {
    // These features take their options from a list of the description, which PrintDescription has
    // already shown.
    if (f->options == nullptr) {
      std::printf("  %s: the description's list\n", f->keyword);
      continue;
    }
    // Tables differ in row size, so rows are reached by a byte stride taken from the first row and
    // not by indexing OPTIONITEM.
    const size_t stride = static_cast<size_t>(f->options->rowSize);
    // The second lookup runs only if the first reports failure: "Thinning_op" is tried as such,
    // then as "Thinning". The length test keeps a keyword that is just "_op" from becoming an
    // empty name.
    if (!ReadOptionDispStrings(h, f->keyword, f->options, stride)) {
      std::string base = f->keyword;
      if (base.size() > 3 && base.compare(base.size() - 3, 3, "_op") == 0) {
        base.resize(base.size() - 3);
        ReadOptionDispStrings(h, base.c_str(), f->options, stride);
      }
    }
    std::printf("  %s (%zu):", f->keyword, stride);
    for (size_t i = 0; OptionRowAt(f->options, stride, i)->keyword[0] != '\0'; ++i) {
      OPTIONITEM* row = OptionRowAt(f->options, stride, i);
      std::printf(" %s=%d", row->keyword, row->value);
      const WCHAR* name = OptionRowName(row, stride);
      // A row may have no place for a name (null) or an empty one. Either way only keyword and
      // value are shown.
      if (name != nullptr && name[0] != 0) std::printf(" \"%s\"", Utf8(name, OptionNameCapacity(stride)).c_str());
      std::printf(i + 1 < CountOptionRows(f->options, stride) ? "," : "");
    }
    std::printf("\n");
  }
}

}  // namespace

// Errors go to stderr with exit code 1, so stdout holds nothing but the dump. The file stays open
// after the description is built because the feature tables are named from it later.
int wmain(int argc, wchar_t** argv) {
  const wchar_t* path = argc > 1 ? argv[1] : L"ZEPLOR_D.XQF";
  XQFHANDLE* h = XqfOpen(path);
  if (h == nullptr) {
    std::fprintf(stderr, "devdesc_dump: cannot open %s\n", Utf8(path, MAX_PATH).c_str());
    return 1;
  }
  DEVDESC* d = BuildDevDesc(h, DevDescLibrary::UserInterface);
  if (d == nullptr) {
    // No description exists on this path, so the file is all there is to release.
    XqfClose(h);
    std::fprintf(stderr, "devdesc_dump: no memory for the description\n");
    return 1;
  }
  // Runs before the printing, so the lists appear in the order it leaves behind.
  SortFinishOptionRows(*d);
  std::printf("Device description of %s\n", Utf8(path, MAX_PATH).c_str());
  PrintDescription(*d);
  PrintFeatureTables(h);
  FreeDevDesc(d);
  XqfClose(h);
  return 0;
}
