/*
 * Shows the colour setting dialog and shares its messages with the device library.
 * PopupColorSettingDlg turns the model's type and the session into a template and a procedure
 * generated for just that template. The procedure hands each message to Handle with the template's
 * id; the combo tips see it first, then the hook, and only what the hook does not mark as handled
 * reaches the fallback code for help, buttons, closing and combo heights. The page context travels
 * as the dialog parameter and is kept in the dialog's user data.
 */
#include "dproc/uni/quality/colour_setting/colour_setting_dialog.h"

#include <array>
#include <utility>

#include "common/ownerdraw/owner_draw.h"
#include "common/contracts/dproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/quality/colour_setting/profile_management.h"
#include "dproc/uni/sheet/combotips/combo_tips.h"
#include "dproc/uni/sheet/downloadtool/download_tool.h"
#include "common/help/dialog_help.h"

namespace {

constexpr DWORD kInSessionHelpTopic = 6633;
constexpr DWORD kWithoutSessionHelpTopic = 6632;

// The templates by the model's "Dlg_ColorSetting" type: with a session and
// for the empty session. The last row serves every type not listed.
struct COLOURTEMPLATES {
  int type;
  WORD withSession;
  WORD emptySession;
};
// The row order matters: kProcedures is indexed by the same row numbers, and the last row must
// stay the fallback.
constexpr COLOURTEMPLATES kTemplates[] = {
    {1, 122, 123}, {3, 128, 123}, {4, 2505, 2506}, {5, 2507, 2508}, {6, 2529, 2530}, {0, 124, 125},
};
constexpr size_t kTemplateRows = sizeof kTemplates / sizeof kTemplates[0];

constexpr size_t TemplateRow(int type) {
  // The loop stops before the last row, so that row's type of 0 is never compared. Type 4 finds
  // row 2, while type 2 matches nothing and gets the last row, templates 124 and 125.
  for (size_t row = 0; row + 1 < kTemplateRows; ++row) {
    if (kTemplates[row].type == type) return row;
  }
  return kTemplateRows - 1;
}

constexpr WORD TemplateOf(size_t row, bool emptySession) {
  return emptySession ? kTemplates[row].emptySession : kTemplates[row].withSession;
}

int DialogColourType() {
  const DEVDESC& desc = UiDevDesc();
  return desc.sw(DevSwitch::Dlg_ColorSetting);
}

// Null until WM_INITDIALOG has stored the parameter, and afterwards too if the dialog was opened
// with a null context.
PAGECONTEXT* DialogContext(HWND dialog) {
  return reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

INT_PTR Command(HWND dialog, WPARAM wParam, PAGECONTEXT* context) {
  switch (LOWORD(wParam)) {
    case kManageProfilesButton:
      if (OpenProfileManagement(dialog, context) == IDOK) {
        // Sent to this same dialog, so it passes through Handle and reaches the hook before
        // Command returns. Any other end code leaves the profile choices as they are.
        SendMessageW(dialog, kRefillProfilesMessage, 0, 0);
      }
      return 1;
    case kDownloadManagerButton:
      RunDLManagerOrWarn(dialog);
      return 1;
    case IDOK:
    case IDCANCEL:
      // Without the device library's hook the dialog has no colour logic;
      // it still closes.
      EndDialog(dialog, LOWORD(wParam));
      return 1;
    default:
      return 0;
  }
}

INT_PTR Handle(WORD shown, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Stored before the tips and the hook run, so the context is already in the user data when they
  // see WM_INITDIALOG.
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
  CmnDlgComboTipProc(dialog, message, wParam, lParam);
  if (PFN_DDProc_DlgProc hook = DDProc().DDProc_DlgProc) {
    // The hook reports through this flag whether it took the message. Its result counts only then,
    // so a result of 0 with the flag set still ends the handling here.
    int32_t handled = 0;
    const INT_PTR result = hook(shown, dialog, message, wParam, lParam, &handled);
    if (handled != 0) return result;
  }
  PAGECONTEXT* context = DialogContext(dialog);
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_MEASUREITEM:
      // Without the device library's hook the owner-drawn combos still get
      // their item height (asked before WM_INITDIALOG too).
      if (auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam); item != nullptr && item->CtlType == ODT_COMBOBOX) {
        item->itemHeight = kOptionComboItemHeight;
        // A dialog procedure's return value only says that the message was handled; the message's
        // own result goes through DWLP_MSGRESULT.
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      return 0;
    case WM_HELP:
    case WM_CONTEXTMENU:
      // The printer object is a temporary that lasts until the call ends. Topic 0 is passed here,
      // while the Help button below names a topic for the whole dialog.
      AnswerDialogHelp(dialog, HelpPrinter(context).get(), message, wParam, lParam, kColorSettingHelpIds, 0);
      return 0;
    case WM_COMMAND:
      if (context == nullptr) return 0;
      if (LOWORD(wParam) == IDHELP) {
        // The topic follows the session: 6632 for the empty one, 6633 otherwise.
        const DWORD topic = IsEmptySession(context) ? kWithoutSessionHelpTopic : kInSessionHelpTopic;
        AnswerDialogHelp(dialog, HelpPrinter(context).get(), message, wParam, lParam, kColorSettingHelpIds, topic);
        return 0;
      }
      return Command(dialog, wParam, context);
    default:
      return 0;
  }
}

// One procedure for each template, so that a dialog offers the device
// library's hook the id of the template it shows from its very first
// message on (some come before WM_INITDIALOG), whatever other Color Setting
// dialog is open at the same time.
template <size_t Row, bool EmptySession>
INT_PTR CALLBACK ColorSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ColorSettingDlgProc", 0,
                 [&] { return Handle(TemplateOf(Row, EmptySession), dialog, message, wParam, lParam); });
}

struct COLOURPROCEDURES {
  DLGPROC withSession;
  DLGPROC emptySession;
};

template <size_t... Rows>
constexpr std::array<COLOURPROCEDURES, kTemplateRows> MakeProcedures(std::index_sequence<Rows...>) {
  // Expands to one pair per row number, in order, so entry 2 holds the procedures for templates
  // 2505 and 2506. The row count comes from kTemplates, so a new row there gets its procedures
  // without a change here.
  return {{{&ColorSettingDlgProc<Rows, false>, &ColorSettingDlgProc<Rows, true>}...}};
}
constexpr std::array<COLOURPROCEDURES, kTemplateRows> kProcedures =
    MakeProcedures(std::make_index_sequence<kTemplateRows>());

}  // namespace

// Grouped by topic; a topic of -1 means no help for that control.
const DWORD kColorSettingHelpIds[] = {
    1501, 6640, 1502, 6650, 1503, 6650, 1504, 6650, 1468, 6660, 1402, 6660, 1354, 6660, 1469, 6670, 1403, 6670,
    1335, 6670, 1471, 6675, 1505, 6675, 1332, 6675, 1506, 6680, 1507, 6690, 1508, 6690, 1509, 6690, 1465, 6700,
    1400, 6700, 1353, 6700, 1466, 6710, 1401, 6710, 1334, 6710, 1467, 6720, 1510, 6720, 1330, 6720, 1473, 6730,
    1477, 6780, 1475, 6790, 1632, 6634, 1636, 6634, 1634, 6634, 1597, 6860, 1601, 6860, 1599, 6860, 1589, 6865,
    1594, 6865, 1592, 6865, 1511, 6740, 1512, 6740, 1513, 6740, 1514, 6750, 1515, 6750, 1516, 6750, 1517, 6760,
    1518, 6760, 1519, 6760, 1582, 6870, 1587, 6870, 1584, 6870, 1520, 6770, 1521, 6770, 1522, 6770, 1398, 6810,
    1482, 6810, 1524, 6810, 1526, 6830, 1527, 6830, 1625, 6855, 1629, 6855, 1627, 6855, 1408, 6820, 1486, 6820,
    1525, 6820, 1529, 6850, 1528, 6850, 1393, 6840, 1530, 6840, 2509, 6677, 2513, 6677, 2510, 6721,
    2514, 6721, 2511, 6771, 2515, 6771, 1032, 9510, 1069, kNoHelp, 1523, kNoHelp, 1630, kNoHelp, 0, 0};

WORD ColorSettingTemplateId(int dlgColorSetting, bool emptySession) {
  return TemplateOf(TemplateRow(dlgColorSetting), emptySession);
}

INT_PTR PopupColorSettingDlg(HWND owner, PAGECONTEXT* context) {
  // A null context counts as a session that is not empty.
  const bool empty = context != nullptr && IsEmptySession(context) != FALSE;
  const size_t row = TemplateRow(DialogColourType());
  // Template and procedure must come from the same row and the same session choice; otherwise the
  // hook would be told the id of a template that is not on screen.
  const COLOURPROCEDURES& procedures = kProcedures[row];
  return MyDialogBox(DialogModule(), owner, TemplateOf(row, empty),
                     empty ? procedures.emptySession : procedures.withSession, reinterpret_cast<LPARAM>(context));
}
