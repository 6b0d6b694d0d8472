// What the two authentication dialogs keep while they are open: the
// caller's record of three pointers, the printer and the copy of OEMDEV
// that Cancel puts back. It lives in the dialog's window data from
// WM_INITDIALOG to WM_DESTROY.
//
// The dialogs open in popup mode (before a job, from the record the
// user-interface plug-in hands over, no sheet behind them) or in page mode
// (from the Basic page, with the page's context: the session's OEMDEV,
// DEVOPTION and printer, its rules, hints and permissions).
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "common/devaccess/dxlk_exports.h"
#include "common/handles/handles.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/sheet/fields/field_limit_notice.h"

// Page mode: the record of three pointers made from the page's session.
struct PAGEAUTHARGS {
  explicit PAGEAUTHARGS(PAGECONTEXT* pageContext);
  PAGECONTEXT* context;
  HANDLE printer;
  AUTHPROMPTARGS args;
};

struct AUTHDIALOGRECORD {
  explicit AUTHDIALOGRECORD(AUTHPROMPTARGS* a)
      : args(a), printer(a->printer != nullptr ? *a->printer : nullptr), backup(std::make_unique<OEMDEV>(*a->oem)) {}
  explicit AUTHDIALOGRECORD(std::unique_ptr<PAGEAUTHARGS> page)
      : AUTHDIALOGRECORD(&page->args) {
    context = page->context;
    pageArgs = std::move(page);
  }
  virtual ~AUTHDIALOGRECORD() = default;
  bool PageMode() const { return context != nullptr; }
  // Page mode without the right to change the document settings.
  bool Locked() const;
  AUTHPROMPTARGS* args;
  HANDLE printer;
  std::unique_ptr<OEMDEV> backup;
  PAGECONTEXT* context = nullptr;  // page mode only
  WindowHandle tooltip;            // the dialog's tooltip window (page mode)
  std::vector<int> ruleWatched;    // the controls the rules may grey
  std::vector<int> ruleGreyed;     // those the last pass greyed
  // The password edits whose text limit a paste or a key may reach: each
  // tells the person once that it kept only what fits.
  std::vector<WATCHEDFIELD> limits;
  std::unique_ptr<PAGEAUTHARGS> pageArgs;
};

// The dialog's record (null before WM_INITDIALOG and after WM_DESTROY).
template <typename Record>
Record* DialogRecord(HWND dialog) {
  return static_cast<Record*>(reinterpret_cast<AUTHDIALOGRECORD*>(GetWindowLongPtrW(dialog, DWLP_USER)));
}
void KeepDialogRecord(HWND dialog, AUTHDIALOGRECORD* record);

// The stop-icon tool windows, the dialog's tooltip and the stop-icon places
// (in both modes), then, in page mode, the rules over the whole dialog.
// Each pass keeps which of the watched controls it greyed.
void StartDialogMarks(HWND dialog, AUTHDIALOGRECORD& record);

// The dialog procedure's order: the dialog's own set-up on WM_INITDIALOG
// (its record must stand before anything else runs), then every message is
// offered to the model's dialog hook under `templateId`. True, with the
// answer, when the message was the set-up or the hook took it; otherwise the
// dialog handles it itself.
bool AnswerAuthDialogFirst(int templateId, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                           INT_PTR (*init)(HWND, LPARAM), INT_PTR* answer);
// The rules after a change of `control`: the pass's answer (100 or 101 when
// the change is refused); 0 in popup mode, where no rules run.
int RunPageModeRules(HWND dialog, AUTHDIALOGRECORD& record, int control);

// Cancel: the record goes back as it was when the dialog opened; ends with 2.
void CancelAuthDialog(HWND dialog, AUTHDIALOGRECORD& record);
// WM_DESTROY: the record is freed and the window data cleared.
void DropDialogRecord(HWND dialog);

// EN_MAXTEXT and EN_CHANGE of one of the record's watched password edits.
void WatchAuthFieldLimits(HWND dialog, AUTHDIALOGRECORD& record, WORD code, int control);
