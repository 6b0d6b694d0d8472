// The model's own dialog hook (ZEPLOR_D's DDProc_DlgProc), which every
// sub-dialog offers its messages to before it handles them itself.
#pragma once

#include <windows.h>

// Offers the message to the hook under the dialog's template id; true (with
// its answer) when the hook took it. False without the hook.
bool OfferToModelHook(int templateId, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* answer);
