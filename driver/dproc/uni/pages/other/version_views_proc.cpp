// The Version page's exported procedure and the Version information dialog
// that the Other page opens: both show the versions and change nothing.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "common/contracts/dproc_funcs.h"
#include "common/resid/control_ids.h"
#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/other/version_texts_view.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "common/cliptest/clip_test_dialog.h"
#include "common/help/dialog_help.h"
#include "common/help/driver_help.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/sheet/prologue/page_ids.h"
#include "dproc/uni/sheet/prologue/page_prologue.h"

namespace {

// No control of either view has a topic of its own.
// The topic of the Other page's Version button, which opens the dialog.
constexpr DWORD kVersionInfoHelpTopic = 9230;

// Pairs of control id and topic, closed by 0, 0. The page and the dialog share them because both
// use the same control ids.
const DWORD kVersionHelpIds[] = {IDC_VERSION_LOGO,  kNoHelpTopic, IDC_VERSION_DRIVER_NAME, kNoHelpTopic,
                                 IDC_VERSION_BLANK, kNoHelpTopic, IDC_VERSION_LINE,        kNoHelpTopic,
                                 IDC_VERSION_TEXT1, kNoHelpTopic, IDC_VERSION_TEXT2,       kNoHelpTopic,
                                 IDC_VERSION_TEXT3, kNoHelpTopic, IDC_VERSION_COMPONENTS,  kNoHelpTopic,
                                 IDC_VERSION_CLOSE, kNoHelpTopic, 0,                       0};

// `lParam` is used as the PAGECONTEXT pointer: it is kept in DWLP_USER and leads to the printer
// whose driver name is shown.
void InitView(HWND view, LPARAM lParam, const DISPSTRTBL* table) {
  SetWindowLongPtrW(view, DWLP_USER, lParam);
  ReplaceDlgDispString(view, table);
  ShowVersionTexts(view, table, GetCurPrinter(reinterpret_cast<PAGECONTEXT*>(lParam)));
}

}  // namespace

namespace {

INT_PTR Prc_DocVersionProcWork(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  const PAGEIDROW* row = FindPageRow(kVersionPageId);
  // The row supplies the procedure name and the prologue shape, so without it no message can be
  // handled.
  if (row == nullptr) return 0;
  return Barrier(row->procedure, INT_PTR{0}, [&]() -> INT_PTR {
    INT_PTR result = 0;
    // The prologue sees every message first and may finish it, in which case its result is
    // returned and nothing below runs.
    if (RunPagePrologue(LibraryPrologueSteps(), row->shape, kVersionPageId, page, message, wParam, lParam, &result)) {
      return result;
    }
    if (message == WM_PAINT) {
      PaintVersionView(page);
      // PaintVersionView has validated the window itself, so 1 reports the message as handled.
      return 1;
    }
    if (HandleCommonPageMessage(*row, kVersionHelpIds, page, message, wParam, lParam, &result)) return result;
    if (message == WM_NOTIFY && lParam != 0 &&
        reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE)) {
      HWND sheet = GetParent(page);
      auto tab = sheet != nullptr ? reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0)) : nullptr;
      // Moves the focus to the sheet's tab control. The nonzero last argument makes WM_NEXTDLGCTL
      // read the first as a window handle, and posting rather than sending lets the sheet finish
      // activating the page first.
      if (tab != nullptr) PostMessageW(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(tab), 1);
      return 0;
    }
    if (message == WM_INITDIALOG) InitView(page, lParam, g_DispPropVersion);
    return 0;
  });
}

}  // namespace

extern "C" INT_PTR CALLBACK Prc_DocVersionProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  // This outer Barrier also covers the row lookup, which runs before the inner one is entered.
  return Barrier("Prc_DocVersionProc", 0, [&] { return Prc_DocVersionProcWork(page, message, wParam, lParam); });
}

// Shows the same view as the page but from the dialog's own table and with the SubDialog prologue;
// as a modal dialog it must also close itself through EndDialog.
INT_PTR CALLBACK VersionInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("VersionInfoDlgProc", INT_PTR{0}, [&]() -> INT_PTR {
    INT_PTR result = 0;
    if (RunPagePrologue(LibraryPrologueSteps(), PrologueShape::SubDialog, 186, dialog, message, wParam, lParam,
                        &result)) {
      return result;
    }
    switch (message) {
      case WM_PAINT:
        PaintVersionView(dialog);
        return 1;
      case WM_HELP:
        // With the clip test asked for, the dialog measures its texts.
        if (RunClipTestIfAsked(dialog, GetCurPrinter(GetDlgContext(dialog)))) return 1;
        // No control has a topic of its own and the dialog has no Help
        // button: F1 opens the dialog's topic.
        ShowDriverHelp(dialog, HELP_CONTEXT, kVersionInfoHelpTopic);
        return 1;
      case WM_CONTEXTMENU:
        // The object returned by HelpPrinter lives until this whole expression ends, so the
        // pointer taken from it is valid for this call alone.
        return AnswerDialogHelp(dialog, HelpPrinter(GetDlgContext(dialog)).get(), message, wParam, lParam,
                                kVersionHelpIds, kNoHelpTopic)
                   ? 1
                   : 0;
      case WM_INITDIALOG:
        InitView(dialog, lParam, g_DispVersionInfo);
        return 0;
      case WM_COMMAND:
        // The Close button counts as OK. Nothing is edited here, so OK and Cancel differ only in
        // the value the opener receives.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDC_VERSION_CLOSE) {
          EndDialog(dialog, IDOK);
          return 1;
        }
        if (LOWORD(wParam) == IDCANCEL) {
          EndDialog(dialog, IDCANCEL);
          return 1;
        }
        return 0;
      default:
        return 0;
    }
  });
}
