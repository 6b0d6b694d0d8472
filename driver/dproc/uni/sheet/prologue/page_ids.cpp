#include "dproc/uni/sheet/prologue/page_ids.h"

namespace {

using P = PreviewKind;
using S = PrologueShape;

constexpr PAGEIDROW kPages[kPageIdRows] = {
    {100, 100, "Prc_DocPaper1Proc", 1, 1000, P::Paper, S::DocViewFirst},
    {101, 101, "Prc_DocPaper2Proc", 2, 2000, P::Paper, S::DocPaperListFirst},
    {110, 110, "Prc_DocFinishingProc_T2", 2, 12001, P::Paper, S::DocPaperListFirst},
    {112, 112, "Prc_DocCoverPageProc", 3, 3000, P::Paper, S::DocViewFirst},
    {104, 190, "Prc_DocWOProc", 4, 4000, P::Paper, S::DocPaperListFirst},
    {2531, 2531, "Prc_DocQualityPrnMonoProc", 6, 6000, P::Quality, S::DocPaperListFirst},
    {105, 105, "Prc_DocQualityProc", 6, 6000, P::Quality, S::DocPaperListFirst},
    {187, 187, "Prc_DocOtherProc", 1, 9200, P::Paper, S::DocViewFirst},
    {161, 161, "Prc_DocInitializeProc", 6, 13000, P::Paper, S::DocInitialize},
    {106, 106, "Prc_DocVersionProc", 0, 9000, P::None, S::Version},
    {102, 102, "Prc_PrnDeviceOptionProc", 0, 7000, P::Printer, S::PrinterConfigure},
    {107, 107, "Prc_PrnSettingsProc", 0, 8000, P::Printer, S::PrinterSettings},
};

}  // namespace

const PAGEIDROW (&PageIdTable())[kPageIdRows] { return kPages; }

const PAGEIDROW* FindPageRow(int pageId) {
  for (const PAGEIDROW& row : kPages) {
    if (row.pageId == pageId) return &row;
  }
  return nullptr;
}

int OverlayInfoDialogId(bool overlayDlgTypeOn) { return overlayDlgTypeOn ? 119 : 195; }

int DateTimePageDialogId(int dateTimePageDlgType) { return dateTimePageDlgType == 2 ? 191 : 2055; }
