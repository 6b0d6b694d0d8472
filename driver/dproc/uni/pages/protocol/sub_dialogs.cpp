#include "dproc/uni/pages/protocol/sub_dialogs.h"

INT_PTR CALLBACK PaperSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PaperSettingAutoTrayDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK StyleSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK UserPaperDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BindingMarginDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ImageShiftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BookletSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PrintPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

struct SUBDIALOGROW {
  int templateId;
  DLGPROC procedure;
};

// The sub-dialogs of the document pages that the library has.
const SUBDIALOGROW kSubDialogs[] = {
    {116, &StyleSettingDlgProc},
    {117, &BindingMarginDlgProc},
    {134, &BookletSettingDlgProc},
    {135, &ImageShiftDlgProc},
    {163, &PrintPositionDlgProc},
    {130, &PaperSettingDlgProc},
    {151, &UserPaperDlgProc},
    {164, &PaperSettingAutoTrayDlgProc},
};

}  // namespace

DLGPROC SubDialogProcedure(int templateId) {
  for (const SUBDIALOGROW& row : kSubDialogs) {
    if (row.templateId == templateId && templateId != 0) return row.procedure;
  }
  return nullptr;
}
