/*
 * Answers IDCANCEL to every call, whatever the owner or context.
 */
#include "dproc/uni/marks/stamps/numbering/numbering_dialog.h"

INT_PTR PopupNumberingDlg(HWND, PAGECONTEXT*) { return IDCANCEL; }
