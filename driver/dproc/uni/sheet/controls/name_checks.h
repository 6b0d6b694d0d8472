// Whether the name typed into a management dialog may be used: no other
// entry of the dialog's lists has the same name in the same location.
#pragma once

#include <windows.h>

// "Overlay Form file Management": form list, name field, other location's
// list. 1 when the name may be used (also with no form selected), 0 when
// another form has the typed name and the selected form's location.
BOOL IsNewOverlayFormName(HWND dialog);
// "Color Profile Management": the same test on the profile lists; names of
// the same list are equal only at equal length, ignoring the case of A-Z.
BOOL IsNewProfileName(HWND dialog);
