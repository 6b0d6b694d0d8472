// The Custom Paper Setting dialog's procedure: the sub-dialog frame around
// CustomPaperDialog with the spooler's data and forms of the session's
// printer, the dialog's texts, the spins' arrows, its icons and help.
#include <windows.h>
#include <commctrl.h>

#include <functional>

#include "common/session/session_accessors.h"
#include "common/controls/window_state.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/printer/custompaper/custom_paper_dialog.h"
#include "dproc/uni/printer/custompaper/custom_paper_texts.h"
#include "dproc/uni/sheet/controls/list_selections.h"
#include "dproc/uni/sheet/hints/hint_area.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

constexpr int kCustomPaperTemplate = 115;
// Dialog units from the list's left edge to its size column.
constexpr int kCustomPaperListTabStop = 80;

bool Help(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerSubDialogHelp(env, message, wParam, lParam, CustomPaperHelpIds(), kCustomPaperHelpTopic);
}

// What each open dialog keeps between its messages.
constexpr WindowState<CUSTOMPAPERSTATE> kState(L"ZeplorCustomPaperState");

INT_PTR Run(PAGEENV& env, const std::function<INT_PTR(CustomPaperDialog&)>& step) {
  SpoolerCustomPaperPort port(GetCurPrinter(env.context));
  CustomPaperDialog dialog(env, port, *kState.Of(env.view.Window()));
  return step(dialog);
}

INT_PTR CustomPaperMessage(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    SetSelPerPageItem(env.view.Window(), nullptr);
    kState.Drop(env.view.Window());
  }
  if (message == WM_NOTIFY && lParam != 0) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code != static_cast<UINT>(UDN_DELTAPOS)) return 0;
    const int delta = -reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
    Run(env, [&](CustomPaperDialog& d) -> INT_PTR {
      d.Spin(static_cast<int>(header->idFrom), delta);
      return 0;
    });
    // The spin moves nothing itself: the edit shows the value in its kind.
    SetWindowLongPtrW(env.view.Window(), DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  if (message == WM_DRAWITEM && lParam != 0) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item->CtlID == 1015) DrawHintIcon(item);
    if (item->CtlID == kCustomPaperFullIcon) ReqDrawStopInfoIcon(env.view.Window(), kCustomPaperFullIcon, item);
    return TRUE;
  }
  return Help(env, message, wParam, lParam) ? 1 : 0;
}

}  // namespace

namespace {

INT_PTR CustomPaperDlgProcWork(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const SUBDIALOGSTEPS steps = {
      [](PAGEENV& env) {
        if (HWND window = env.view.Window()) {
          ReplaceDlgDispStringCmnItem(window, g_DispProperty0);
          ReplaceDlgDispString(window, g_DispCustomPaper);
          CreateStopIconToolWnds(window);
          StoreStopIconRect(window);
          // The sizes stand in a column of their own behind the names.
          int stop = kCustomPaperListTabStop;
          SendDlgItemMessageW(window, kCustomPaperList, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
        }
        Run(env, [](CustomPaperDialog& d) -> INT_PTR {
          d.Init();
          return 0;
        });
      },
      [](PAGEENV& env) { return Run(env, [](CustomPaperDialog& d) -> INT_PTR { return d.Ok() ? 1 : 0; }) != 0; },
      [](PAGEENV& env, WORD code, WORD id) -> INT_PTR {
        if (id == IDHELP) return Help(env, WM_COMMAND, MAKEWPARAM(id, code), 0) ? 1 : 0;
        return Run(env, [&](CustomPaperDialog& d) { return d.Command(code, id); });
      },
      &CustomPaperMessage};
  return RunSubDialogProc(kCustomPaperTemplate, steps, dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK CustomPaperDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("CustomPaperDlgProc", 0, [&] { return CustomPaperDlgProcWork(dialog, message, wParam, lParam); });
}
