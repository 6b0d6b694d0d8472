// A number field as it is typed: what cannot be part of the number goes at
// once, so the field never shows a letter the value will not take.
#pragma once

#include <string>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

// Cuts the field's text at its first character that is neither a digit nor,
// where `minus` allows one, a minus sign, puts the cut text back with the
// caret at the cut, and answers the text kept (the whole text when nothing
// was cut).
std::wstring CutTypedNumber(DlgView& view, int id, bool minus);
