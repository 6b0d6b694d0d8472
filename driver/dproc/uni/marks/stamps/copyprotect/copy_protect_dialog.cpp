/*
 * Answers IDCANCEL for any owner and context, without showing a window.
 */
#include "dproc/uni/marks/stamps/copyprotect/copy_protect_dialog.h"

INT_PTR PopupCopyProtectDlg(HWND, PAGECONTEXT*) { return IDCANCEL; }
