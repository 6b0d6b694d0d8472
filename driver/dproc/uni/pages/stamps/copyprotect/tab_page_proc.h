// The protocol between the Copy Protect tab host and its pages: each page
// is a modeless child dialog that stores its controls when it is left (and
// may refuse to be left) and sets them all again when it is entered.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"

inline constexpr UINT kTabPageLeave = WM_APP + 1000;
inline constexpr UINT kTabPageEnter = WM_APP + 1001;

struct TABPAGESTEPS {
  void (*init)(PAGEENV& env);
  void (*enter)(PAGEENV& env);
  bool (*leave)(PAGEENV& env);  // true refuses the leave
  INT_PTR (*command)(PAGEENV& env, WORD code, WORD id);
  // Every other message (owner drawing); null when the page needs none.
  INT_PTR (*message)(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
};

// The procedure of a tab page with the hook id `pageId`: the device
// library's hook and the combo tips first, then the page's steps; the leave
// message answers through the dialog's message result.
INT_PTR RunTabPageProc(int pageId, const TABPAGESTEPS& steps, HWND page, UINT message, WPARAM wParam, LPARAM lParam,
                       const SUBDIALOGHELP* help);
