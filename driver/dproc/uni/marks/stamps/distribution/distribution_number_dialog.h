// The distribution number dialog: the first number a job prints and whether
// it is printed with eight digits or with the digits it needs. Two dialogs
// open it, each for its own pair of fields of the settings record.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

enum class DistributionCaller {
  CopyProtect,   // dwStartNumber / bDigit
  HeaderFooter,  // dwHFE_StartNumber / bHFE_Digit
};

// Runs the dialog modally over `owner` for the pair of `caller`; answers
// IDOK, IDCANCEL, or -1 when it could not be shown. On IDOK the opener shows
// the number again (DistributionNumberText).
INT_PTR PopupDistributionNumberDlg(HWND owner, PAGECONTEXT* context, DistributionCaller caller);
