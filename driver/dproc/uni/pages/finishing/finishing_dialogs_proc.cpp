// The dialog procedures of the Finish page's Perfect Binding Setting and TAB
// image shift dialogs, with their help and the owner-drawn cover lists and
// stop icon of Perfect Binding.
#include "common/resid/control_ids.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/finishing/finish_page.h"
#include "dproc/uni/pages/finishing/finishing_dialogs.h"
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

// Control ids and help topics alternate, with the 0, 0 pair closing the table, so the pair of a
// new control goes before it. Controls of one setting share a topic: the spine label, edit, spin
// and range all lead to 22360.
const DWORD kPerfectBindingHelpIds[] = {
    IDC_PB_MODE_GROUP, 22310, IDC_PB_COVER_MODE_LABEL, 22320, IDC_PB_COVER_MODE, 22320,
    IDC_PB_COVER_TRAY_LABEL, 22330, IDC_PB_COVER_TRAY, 22330, IDC_PB_COVER_DUPLEX, 22340,
    IDC_PB_COVER_TRIMMING, 22350, IDC_PB_STOP, 22360, IDC_PB_BACK_GROUP, 22360, IDC_PB_SPINE_LABEL, 22360,
    IDC_PB_SPINE_WIDTH, 22360, IDC_PB_SPINE_SPIN, 22360, IDC_PB_SPINE_RANGE, 22360, IDC_WIDTH_UNIT_GROUP, 22370,
    IDC_WIDTH_MM, 22370, IDC_WIDTH_INCH, 22370, 1032, 9510, 1069, kNoHelpTopic, 0, 0};
constexpr DWORD kPerfectBindingHelpTopic = 22300;
const DWORD kTabImageShiftHelpIds[] = {IDC_TABSHIFT_GROUP, 22410, IDC_TABSHIFT_LABEL, 22410, IDC_TABSHIFT_WIDTH, 22410,
                                       IDC_TABSHIFT_SPIN, 22410, IDC_TABSHIFT_RANGE, 22410, IDC_WIDTH_UNIT_GROUP, 22420,
                                       IDC_WIDTH_MM, 22420, IDC_WIDTH_INCH, 22420, 1032, 9510, 1069, kNoHelpTopic,
                                       0, 0};
constexpr DWORD kTabImageShiftHelpTopic = 22400;
constexpr SUBDIALOGHELP kPerfectBindingHelp = {kPerfectBindingHelpIds, kPerfectBindingHelpTopic};
constexpr SUBDIALOGHELP kTabImageShiftHelp = {kTabImageShiftHelpIds, kTabImageShiftHelpTopic};

// One test for measuring and drawing, so both agree on which controls are the lists.
bool IsCoverList(UINT id) { return id == IDC_PB_COVER_MODE || id == IDC_PB_COVER_TRAY; }

// The cover lists with the warning icon of a refused row, and the stop icon.
bool AnswerPerfectBindingDrawing(HWND dialog, UINT message, LPARAM lParam) {
  // The first callback answers measuring, the second drawing. Each returns false for a control
  // that is not its own, which leaves the message to the shared dialog procedure.
  return AnswerOwnerItems(
      dialog, message, lParam,
      [](HWND window, MEASUREITEMSTRUCT* item) {
        // The stop icon is declined here; it has a part in the drawing callback only.
        if (!IsCoverList(item->CtlID)) return false;
        MeasureOptionComboItem(window, item);
        return true;
      },
      [](HWND window, const DRAWITEMSTRUCT* item) {
        // For a list the result of the drawing decides whether the message counts as answered; for
        // the stop icon it counts as answered in any case.
        if (IsCoverList(item->CtlID)) return DrawOptionComboItem(item) != FALSE;
        if (item->CtlID != IDC_PB_STOP) return false;
        ReqDrawStopInfoIcon(window, IDC_PB_STOP, item);
        return true;
      });
}

// The dialogs' own tooltip window and the stop icons' places, then the
// dialog's initialisation.
template <typename Dialog, int kTemplate>
void InitWithTooltip(PAGEENV& env) {
  // Without a window the tooltips are skipped, but the initialisation still runs.
  if (HWND window = env.view.Window()) CreatePageTooltips(kTemplate, window);
  // The dialog object is a temporary that holds just the PAGEENV reference. Nothing kept in a
  // member would outlive this call, so lasting state belongs in the settings record or the
  // controls.
  Dialog(env).Init();
}

// The steps are plain function pointers and cannot capture anything, so the template number that
// the tooltips need is passed as a template argument and each dialog gets a table of its own.
template <typename Dialog, int kTemplate>
constexpr SUBDIALOGSTEPS kWidthDialogSteps = {&InitWithTooltip<Dialog, kTemplate>, &dialog_steps::Ok<Dialog>,
                                              &dialog_steps::Command<Dialog>, &dialog_steps::Spin<Dialog>};

}  // namespace

INT_PTR CALLBACK PerfectBindingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("PerfectBindingDlgProc", 0, [&]() -> INT_PTR {
    // Drawing is tried first, and an answered message ends here with TRUE. The rest, including
    // drawing messages for other controls, goes on to the shared procedure.
    if (AnswerPerfectBindingDrawing(dialog, message, lParam)) return TRUE;
    return RunSubDialogProc(kPerfectBindingDialog, kWidthDialogSteps<PerfectBindingDialog, kPerfectBindingDialog>,
                            dialog, message, wParam, lParam, &kPerfectBindingHelp);
  });
}

// There is no owner drawing in this dialog, so messages go straight to the shared procedure.
INT_PTR CALLBACK TabImageShiftDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("TabImageShiftDlgProc", 0, [&]() -> INT_PTR {
    return RunSubDialogProc(kTabImageShiftDialog, kWidthDialogSteps<TabImageShiftDialog, kTabImageShiftDialog>, dialog,
                            message, wParam, lParam, &kTabImageShiftHelp);
  });
}
