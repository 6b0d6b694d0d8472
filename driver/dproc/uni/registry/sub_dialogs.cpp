/*
 * Maps dialog template ids to the procedures that run them and publishes the mapping as one row of
 * two lookup functions. Procedure finds the dialog procedure for an id; Choice finds a function,
 * for the few ids that have one, that decides what is opened instead of taking the template as
 * given. Both scan constant tables from the top, keep no state and answer null for an id they do
 * not list. The tables stay private to the file, so the row is the only way to reach them.
 */
#include "dproc/uni/registry/sub_dialogs.h"

#include "dproc/uni/pages/protocol/sub_dialogs.h"

#include "dproc/uni/pages/stamps/copyprotect/colour_dialogs.h"
#include "dproc/uni/pages/stamps/copyprotect/copy_protect_dialog.h"
#include "dproc/uni/pages/stamps/distribution/distribution_number_dialog.h"
#include "dproc/uni/pages/stamps/copyprotect/string_dialog.h"
#include "dproc/uni/pages/stamps/numbering/numbering_dialog.h"
#include "dproc/uni/printer/middleserver/middle_server_opening.h"

// These procedures are declared by hand; the other ones the table names come from the included
// headers. Parameter types are part of a C++ function's linked name, so a declaration that drifts
// from its definition names another function and fails only at link time.
INT_PTR CALLBACK PaperSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PaperSettingAutoTrayDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK StyleSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK UserPaperDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BindingMarginDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ImageShiftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BookletSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PrintPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PerfectBindingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TabImageShiftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK UserSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK WatermarkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK UserAuthenticPageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK VersionInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AcquisitionSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ConsumablesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CustomPaperDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AttestationSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK EmailSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DepartmentSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK IcmSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FontSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColorAdjustDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK HeaderFooterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DateTimePageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DateTimePageShortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DateTimeFormatDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK OverlayInfoSoftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK OverlayInfoDeviceDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FormManageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FormManageDriverDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

struct SUBDIALOGROW {
  int templateId;
  // Has the same type as the procedures declared above, so the compiler checks the signature of
  // each table entry and no cast is needed.
  DLGPROC procedure;
};

// The sub-dialogs of the document pages that the library has.
const SUBDIALOGROW kSubDialogs[] = {
    {116, &StyleSettingDlgProc},
    {117, &BindingMarginDlgProc},
    {134, &BookletSettingDlgProc},
    {135, &ImageShiftDlgProc},
    {163, &PrintPositionDlgProc},
    {2308, &PerfectBindingDlgProc},
    {2322, &TabImageShiftDlgProc},
    {130, &PaperSettingDlgProc},
    {131, &UserSettingDlgProc},
    {151, &UserPaperDlgProc},
    {164, &PaperSettingAutoTrayDlgProc},
    {2171, &UserAuthenticPageDlgProc},
    {186, &VersionInfoDlgProc},
    {111, &WatermarkDlgProc},
    {154, &AcquisitionSettingDlgProc},
    {152, &ConsumablesDlgProc},
    {115, &CustomPaperDlgProc},
    {158, &AttestationSettingDlgProc},
    {159, &EmailSettingDlgProc},
    {160, &DepartmentSettingDlgProc},
    {129, &IcmSettingDlgProc},
    {121, &FontSettingDlgProc},
    {197, &ColorAdjustDlgProc},
    {193, &NumberingDlgProc},
    {198, &CopyProtectStringDlgProc},
    {2090, &PatternColourDlgProc},
    {2103, &StampColourDlgProc},
    {2124, &CopyProtectDlgProc},
    {183, &DistributionNumberDlgProc},
    {185, &HeaderFooterDlgProc},
    {2055, &DateTimePageDlgProc},
    {191, &DateTimePageShortDlgProc},
    {2083, &DateTimeFormatDlgProc},
    {119, &OverlayInfoSoftDlgProc},
    {195, &OverlayInfoDeviceDlgProc},
    {127, &FormManageDlgProc},
    {194, &FormManageDriverDlgProc},
};

struct SUBDIALOGCHOICEROW {
  int templateId;
  SUBDIALOGCHOICE choose;
};

// The Authentication button opens the middle-server dialog instead of the
// user authentication dialog when the device signs its users in that way.
static_assert(kRunUserAuthentication == kRunTemplate);
// Id 2171 stands in kSubDialogs too, so both lookups answer for it: Procedure gives
// UserAuthenticPageDlgProc and Choice gives RunAuthenticationChoice. Removing it from either table
// changes only that one answer.
const SUBDIALOGCHOICEROW kSubDialogChoices[] = {
    {2171, &RunAuthenticationChoice},
};

// The first row with the id wins, so an id entered twice would leave its second row unreachable.
DLGPROC Procedure(int templateId) {
  for (const SUBDIALOGROW& row : kSubDialogs) {
    // Id 0 is refused even if a row were to carry it, so a caller with no template gets null.
    if (row.templateId == templateId && templateId != 0) return row.procedure;
  }
  return nullptr;
}

// Null here means only that the id has no choice function, not that the id is unknown: 116 gives
// null from Choice but StyleSettingDlgProc from Procedure.
SUBDIALOGCHOICE Choice(int templateId) {
  for (const SUBDIALOGCHOICEROW& row : kSubDialogChoices) {
    if (row.templateId == templateId) return row.choose;
  }
  return nullptr;
}

}  // namespace

// The extern declaration in the header gives this const external linkage; without it a const at
// namespace scope would be private to this file and the table of page rows could not link to it.
// Fields not named here keep their defaults, and those named must follow the order in which
// PAGEROW declares them.
const PAGEROW kSubDialogRow = {
    .area = "registry: sub-dialogs",
    .subDialogProcedure = &Procedure,
    .subDialogChoice = &Choice,
};
