// The question both overlay form dialogs ask before a form leaves a list:
// "MessageStr" row 6 with the form line of row 310 (file and form name),
// under the caption of row 5.
#pragma once

#include <string>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

// True when the user answers Yes.
bool AskFormRemoval(DlgView& view, const std::wstring& file, const std::wstring& form);
