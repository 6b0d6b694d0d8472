/*
 * Writes the PostScript that places several pages on one sheet, passing each piece to the spool as
 * text. The procedure set goes out first and defines the dictionary that the later lines look up
 * through definenup. Sheet starts then enter the dictionaries and leave the start cell, border,
 * shifts and scales on the operand stack, while sheet ends print the sheet and leave the
 * dictionaries again. The bNupProcedures flag in the PDEV decides whether page texts go out whole
 * or as a call by name, so it must be set only after the definitions are in the same stream.
 */
#include "cps/umode/nup/nup_writers.h"

#include "cps/umode/data/render_device.h"
#include "cps/umode/spool/spool_text.h"
#include "cps/umode/queries/nup_kind.h"
#include "cps/umode/placement/decimal_text.h"
#include "cps/umode/placement/page_placement.h"
#include "cps/umode/queries/paper_row.h"

namespace {

constexpr char kLeaveDicts[] = "/definenup where {pop end end} if\n";
// Pushes the dictionary that holds definenup and then the former current one on top of it, so new
// definitions still land where they did before. That makes two entries, which the two "end" of
// kLeaveDicts take off.
constexpr char kEnterDicts[] = "/definenup where {currentdict exch begin begin} if\n";
constexpr char kImageShift[] = "/definenup where {begin nupimageshift end} if\n";
constexpr char kSheetEnd[] =
    "/finalpage where {pop finalpage} if\n/definenup where {pop end end} if\n"
    "/tabproc where {pop tabproc /tabproc {} store} if\n";

// What every page writes, defined once per document in userdict (on the
// dictionary stack whatever the page's dictionaries) and called by name: the
// same code runs, and a page carries a word instead of the code.
constexpr char kProcedures[] =
    "userdict begin\n"
    "/ZNupLeave {/definenup where {pop end end} if} bind def\n"
    "/ZNupEnter {/definenup where {currentdict exch begin begin} if} bind def\n"
    "/ZNupShift {/definenup where {begin nupimageshift end} if} bind def\n"
    "/ZNupSheetEnd {/finalpage where {pop finalpage} if ZNupLeave\n"
    " /tabproc where {pop tabproc /tabproc {} store} if} bind def\n"
    "end\n";

// One of the page texts: its procedure's name when the document defined
// them, else the text itself.
void WritePageText(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* text, const char* call) {
  const RENDER_PDEV* pdev = job.pdev;
  const OEMDEV* oem = job.oem;
  // A form is recorded to be printed inside other jobs, which define none.
  const bool defined = pdev != nullptr && pdev->bNupProcedures != 0 && oem != nullptr && oem->bCreateForm == 0;
  SpoolText(job, driver, defined ? call : text);
}

}  // namespace

// Must agree with NupStartCell: a set that counts columns down needs a start in the last column,
// and the upward set one in the last row. A layout handled in one function has to be handled in
// the other.
NupProcSet ChooseNupProcSet(int page_layout, int orientation) {
  switch (page_layout) {
    case 1:
    case 6:
      return NupProcSet::kLeftwardRows;
    case 3:
      return orientation == 1 ? NupProcSet::kLeftwardRows : NupProcSet::kUpwardColumns;
    case 5:
      return NupProcSet::kColumns;
    case 7:
      return NupProcSet::kLeftwardColumns;
    default:
      return NupProcSet::kRows;
  }
}

// Both outputs are written in every case; cell 0, 0 stands for orders from the left and for kinds
// the switch does not know. Layout 1 with kind 5 starts at column 3, so the leftward set passes
// columns 3, 2, 1 and 0 before it changes rows.
void NupStartCell(int page_layout, int nup_kind, int orientation, int* column, int* row) {
  const bool portrait = orientation == 1;
  const bool from_right = page_layout == 1 || page_layout == 6 || page_layout == 7;
  *column = 0;
  *row = 0;
  if (page_layout == 3 || (from_right && nup_kind == 1)) {
    *column = portrait ? 1 : 0;
    *row = portrait ? 0 : 1;
    return;
  }
  if (!from_right) return;
  // Orders from the right start in the last column of the first row.
  switch (nup_kind) {
    case 2:
      *column = 1;
      break;
    case 3:
      *column = portrait ? 2 : 1;
      break;
    case 4:
      *column = 2;
      break;
    case 5:
      *column = 3;
      break;
    default:
      break;
  }
}

void WriteNupProcSet(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const RENDER_PDEV* pdev = job.pdev;
  if (pdev == nullptr) return;
  const char* const* lines = NupProcSetLines(ChooseNupProcSet(pdev->nPageLayout, pdev->nOrientation));
  for (size_t i = 0; i < kNupProcSetSlots && lines[i] != nullptr; ++i) SpoolText(job, driver, lines[i]);
}

void WriteNupProcedures(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  RENDER_PDEV* pdev = job.pdev;
  const OEMDEV* oem = job.oem;
  if (pdev == nullptr || oem == nullptr || oem->bCreateForm != 0) return;
  SpoolText(job, driver, kProcedures);
  // Set after the definitions are written, since from here on WritePageText sends names that would
  // be undefined without them.
  pdev->bNupProcedures = 1;
}

void ForgetNupProcedures(RENDER_PDEV* pdev) {
  if (pdev != nullptr) pdev->bNupProcedures = 0;
}

void WriteNupLeaveDicts(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  WritePageText(job, driver, kLeaveDicts, "ZNupLeave\n");
}

void WriteNupEnterDicts(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  WritePageText(job, driver, kEnterDicts, "ZNupEnter\n");
}

void WriteNupSheetEnd(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  WritePageText(job, driver, kSheetEnd, "ZNupSheetEnd\n");
}

void WriteNupSheetStart(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  const RENDER_PDEV* pdev = job.pdev;
  if (oem == nullptr || pdev == nullptr) return;
  WriteNupEnterDicts(job, driver);
  int column = 0;
  int row = 0;
  NupStartCell(pdev->nPageLayout, pdev->nNupKind, pdev->nOrientation, &column, &row);
  const int border = oem->bNupBorder_ui != 0 ? pdev->bPageBorder : 0;
  int shift_x = 0;
  int shift_y = 0;
  int binding_x = 0;
  int binding_y = 0;
  if (oem->bImgShift != 0) GetImageShiftOffset(&shift_x, &shift_y, *oem, *pdev);
  if (oem->bBinding != 0) GetBindingShift(job, &binding_x, &binding_y, *oem, *pdev);
  char ratio[32];
  // Unless nBindingMode is 1 the ratio stays at one, even when a binding shift is written.
  FormatMillionths(oem->nBindingMode == 1 ? GetBindingReductionRatio(job) : kRatioOne, "00", ratio);
  // The divisor is the fit-to-paper rate whenever the page is fitted.
  const char* divisor = IsRateDefined(job) ? "rate" : "1.0";
  // The order is fixed by startnup, which stores from the last value back: ratio to bsarate,
  // divisor to divrate, then bsy, bsx, isy, isx, borderlinetype, pgy_nup and pgx_nup. The leading
  // pop drops the dictionary that "where" leaves, which would otherwise lie beneath the nine
  // values.
  SpoolFormat(job, driver, "/definenup where {pop %d %d %d %d %d %d %d %s %s} if\n", column, row, border, shift_x,
              shift_y, binding_x, binding_y, divisor, ratio);
}

void WriteNupEndPageSetup(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const RENDER_PDEV* pdev = job.pdev;
  if (pdev == nullptr) return;
  WritePageText(job, driver, kImageShift, "ZNupShift\n");
  // Takes off the two dictionaries that the sheet start put on, so it is tied to the first page.
  if (IsFirstPageOfSheet(*pdev)) WriteNupLeaveDicts(job, driver);
}
