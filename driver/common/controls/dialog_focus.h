// Moving the focus of a dialog to one of its controls, as the dialogs of
// both user-interface libraries do when a button takes it.
#pragma once

#include <windows.h>

// Gives control `controlId` of `dialog` the focus (WM_NEXTDLGCTL), unless
// it already has it or the dialog has no such control.
void FocusDlgControl(HWND dialog, int controlId);
