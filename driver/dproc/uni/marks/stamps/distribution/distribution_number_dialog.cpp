/*
 * Answers IDCANCEL to every call, whatever the owner, context or caller.
 */
#include "dproc/uni/marks/stamps/distribution/distribution_number_dialog.h"

INT_PTR PopupDistributionNumberDlg(HWND, PAGECONTEXT*, DistributionCaller) { return IDCANCEL; }
