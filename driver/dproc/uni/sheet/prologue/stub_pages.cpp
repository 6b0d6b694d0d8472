// Pages and dialogs the model does not have: the page procedures answer 0
// to every message and the fax destination dialog is cancelled at once.
#include <windows.h>

#include "common/contracts/dproc_funcs.h"

extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc_T2(HWND, UINT, WPARAM, LPARAM) { return 0; }
extern "C" INT_PTR CALLBACK Prc_DocCoverPageProc_T3(HWND, UINT, WPARAM, LPARAM) { return 0; }
extern "C" INT_PTR CALLBACK Prc_DocFaxProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
extern "C" INT_PTR CALLBACK Prc_DocFinishingProc_T1(HWND, UINT, WPARAM, LPARAM) { return 0; }
extern "C" INT_PTR CALLBACK Prc_DocQualityMonoProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

extern "C" INT_PTR WINAPI Popup_FaxSendToDlg(HWND, LPARAM) { return IDCANCEL; }
