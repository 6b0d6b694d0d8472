// The procedure shared by the sub-dialogs of the document pages: the device
// library's hook, the combo tips (while a combo's list is dropped, a tip
// beside an unavailable item says why; Escape puts the selection back), the
// template id kept for the constraint rules, the common
// texts of the device data (OK, Cancel, Help, Restore Defaults), the
// snapshot of the current record when the dialog opens, OK through the
// dialog's own check and Cancel putting the record back byte for byte.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

struct SUBDIALOGSTEPS {
  void (*init)(PAGEENV& env);
  bool (*ok)(PAGEENV& env);  // false keeps the dialog open
  // The dialog's other commands; null when it has none.
  INT_PTR (*command)(PAGEENV& env, WORD code, WORD id) = nullptr;
  // Every other message (notifications, owner drawing, WM_DESTROY); null
  // when the dialog needs none.
  INT_PTR (*message)(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
  // Cancel, after the record is put back: what the dialog changed outside
  // the record goes back too. Null when the record is all it changes.
  void (*cancel)(PAGEENV& env) = nullptr;
  // The dialog keeps a copy of the record of its own for Cancel and leaves
  // the session's scratch copy to the dialog it was opened from.
  bool ownCopy = false;
};

// The topics of a sub-dialog's controls (pairs ended by 0, 0) and of its
// Help button.
struct SUBDIALOGHELP {
  const DWORD* helpIds;
  DWORD topic;
};

// With `help`, the Help button, F1 and the context menu answer with its
// topics (after the dialog's own messages, which may answer them first).
INT_PTR RunSubDialogProc(int templateId, const SUBDIALOGSTEPS& steps, HWND dialog, UINT message, WPARAM wParam,
                         LPARAM lParam, const SUBDIALOGHELP* help = nullptr);

// The help messages of a sub-dialog (Help button, F1, context menu) with
// its table of control topics and its Help topic, for its session's
// printer; true when `message` was one.
bool AnswerSubDialogHelp(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds, DWORD topic);
