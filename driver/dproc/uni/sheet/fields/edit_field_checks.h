// What the pages do with an edit field's definition: limit its text, show
// its range beside it, filter what is typed and check the value when the
// page is left or applied, with the definition's warnings. Every validator
// answers 0 after showing a warning and 1 otherwise.
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/sheet/dlgview/dlg_view.h"
#include "dproc/uni/sheet/fields/edit_field_defs.h"

// The range beside a field: unit text, minimum (rounded up) and maximum
// (rounded down) in the display unit, and "%s[%s...%s]" of the three.
struct RANGETEXTS {
  std::wstring unit;
  std::wstring minimum;
  std::wstring maximum;
  int32_t minValue;
  int32_t maxValue;
  std::wstring Shown() const { return unit + L"[" + minimum + L"..." + maximum + L"]"; }
};
RANGETEXTS MakeRangeTexts(const EDITFIELDDEF& def, int storageUnit, int displayUnit);
// A bound of the range warning: "%d", or "%d(%d.%d)" with the exact tenths
// when whole millimetres are shown; a blank when the bound is none.
std::wstring RangeWarningBound(int32_t value, bool isMinimum, int storageUnit, int displayUnit);
// The range warning's text (text row and the filled format row) and caption.
void RangeWarningTexts(const EDITFIELDDEF& def, int storageUnit, int displayUnit, std::wstring* caption,
                       std::wstring* text);

// The text limit of a field: its definition's maximum length, `defaultLength`
// without a definition, 0 (none) for a definition without lengths.
int EditFieldLimit(int controlId, int defaultLength);
void LimitEditFieldText(DlgView& view, int controlId, int defaultLength);
// Limits the edit, sets the spin control's range (`spinId`, 0 for none) and
// shows the range in `rangeId`.
void SetRangeText(DlgView& view, int editId, int spinId, int rangeId, int storageUnit, int displayUnit);

int ShowFieldRangeError(DlgView& view, int controlId, const EDITFIELDDEF& def, int storageUnit, int displayUnit);
int ShowFieldLengthError(DlgView& view, int controlId, const EDITFIELDDEF& def, int minLength, int maxLength);
int ValidateEditText(DlgView& view, const EDITFIELDDEF* def, int controlId, bool rangeFlag, int storageUnit,
                     int displayUnit, int maxLength);
int ValidateTextField(DlgView& view, const EDITFIELDDEF* def, int controlId, bool rangeFlag, int storageUnit,
                      int displayUnit);
int CheckFieldLength(DlgView& view, const EDITFIELDDEF* def, int controlId, bool rangeFlag, int maxLength);

int ValidateIntEditField(DlgView& view, int controlId, int maxLength);
int ValidateIntEditFieldRange(DlgView& view, int controlId, bool rangeFlag, int storageUnit, int displayUnit);
int ValidateEditField(DlgView& view, int controlId, bool rangeFlag, int storageUnit, int displayUnit, int maxLength);

// For the settings import: 1 when `value` is acceptable for the field named
// `name` (the whole name, any case), else 0. A caller's maximum of 0 or
// less leaves the definition's.
int ValidateFieldValueByName(const char* name, const WCHAR* value, int maxLength);
