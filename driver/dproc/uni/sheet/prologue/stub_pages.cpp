// Pages and dialogs the model does not have: the page procedures answer 0
// to every message and the fax destination dialog is cancelled at once.
#include <windows.h>

#include "common/contracts/dproc_funcs.h"

namespace {

INT_PTR StubPage(HWND, UINT, WPARAM, LPARAM) { return 0; }

}  // namespace

extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc_T2(HWND w, UINT m, WPARAM wp, LPARAM lp) { return StubPage(w, m, wp, lp); }
extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc_T3(HWND w, UINT m, WPARAM wp, LPARAM lp) { return StubPage(w, m, wp, lp); }
extern "C" INT_PTR CALLBACK Prc_DocFaxProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return StubPage(w, m, wp, lp); }
extern "C" INT_PTR CALLBACK Prc_DocFinishingProc_T1(HWND w, UINT m, WPARAM wp, LPARAM lp) { return StubPage(w, m, wp, lp); }
extern "C" INT_PTR CALLBACK Prc_DocQualityMonoProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return StubPage(w, m, wp, lp); }

extern "C" INT_PTR WINAPI Popup_FaxSendToDlg(HWND, LPARAM) { return IDCANCEL; }
