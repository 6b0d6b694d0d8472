// The prologue every page and dialog procedure runs before its own
// handling, in its fixed order, with each step a named entry so a test can
// put recorders in their place.
#pragma once

#include <windows.h>

#include "common/contracts/ddproc_funcs.h"
#include "common/session/ui_session.h"
#include "dproc/uni/sheet/prologue/page_ids.h"

struct PROLOGUESTEPS {
  void (*commitImported)(HWND page, WPARAM wParam, PAGECONTEXT* context);
  void (*createTabTips)(HWND page);
  void (*easySetBar)(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
  void (*viewProc)(int pageId, HWND page, UINT message, WPARAM wParam, LPARAM lParam);
  void (*initPaperList)(PAGECONTEXT* context);
  void (*freePaperList)(HWND page);
  PFN_DDProc_DlgProc hook;  // the device library's; null when it is not bound
  void (*comboTips)(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
  void (*checkAuthentication)(HWND page, WPARAM wParam, LPARAM lParam);
};

// The library's own steps, the hook as the device library bound it.
PROLOGUESTEPS LibraryPrologueSteps();

// Runs the steps `shape` calls for. True when the device library's hook took
// the message: the page then returns *result and does nothing else.
bool RunPagePrologue(const PROLOGUESTEPS& steps, PrologueShape shape, int pageId, HWND page, UINT message,
                     WPARAM wParam, LPARAM lParam, INT_PTR* result);

// The common part of a page's own handling: the logo on WM_PAINT, the
// control help of the page's help-id table (pairs of control and help id,
// ended by 0, 0) on WM_HELP and WM_CONTEXTMENU, the page's topic on PSN_HELP
// unless the clip test runs instead. True when the message was answered
// (*result holds the answer).
bool HandleCommonPageMessage(const PAGEIDROW& row, const DWORD* helpIds, HWND page, UINT message, WPARAM wParam,
                             LPARAM lParam, INT_PTR* result);
