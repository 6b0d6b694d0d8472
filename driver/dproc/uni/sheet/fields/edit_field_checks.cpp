#include "dproc/uni/sheet/fields/edit_field_checks.h"

#include <commctrl.h>

#include <algorithm>

#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/sheet/fields/edit_text_filter.h"
#include "dproc/uni/sheet/fields/unit_values.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

bool HasLengths(const EDITFIELDDEF& def) { return def.textKind == kTextWide || def.textKind == kTextAnsi; }

bool DigitsOnly(const std::wstring& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](WCHAR c) { return c >= L'0' && c <= L'9'; });
}

int EffectiveMax(const EDITFIELDDEF& def, int given) {
  return given > 0 ? std::min(given, def.maxLength) : def.maxLength;
}

std::wstring Row(int row) { return MessageRow(MsgBlock::Message, row); }

// Puts a changed text back and keeps the caret where it was, moved left by `removed`.
void PutBack(DlgView& view, int controlId, const std::wstring& text, int removed) {
  int start = 0;
  int end = 0;
  view.GetEditSel(controlId, &start, &end);
  view.SetText(controlId, text);
  const int caret = std::max(0, std::min(start - removed, static_cast<int>(text.size())));
  view.SetEditSel(controlId, caret, caret);
}

bool InRange(const EDITFIELDDEF& def, int32_t value, int storageUnit, int displayUnit) {
  if (def.minValue != kNoValue && value < ConvertUnitValue(storageUnit, displayUnit, kRoundUp, def.minValue)) {
    return false;
  }
  if (def.maxValue != kNoValue && value > ConvertUnitValue(storageUnit, displayUnit, kRoundDown, def.maxValue)) {
    return false;
  }
  return true;
}

}  // namespace

RANGETEXTS MakeRangeTexts(const EDITFIELDDEF& def, int storageUnit, int displayUnit) {
  RANGETEXTS r;
  r.minValue = ConvertUnitValue(storageUnit, displayUnit, kRoundUp, def.minValue);
  r.maxValue = ConvertUnitValue(storageUnit, displayUnit, kRoundDown, def.maxValue);
  r.unit = UnitText(displayUnit);
  r.minimum = FormatDisplayNumber(r.minValue, displayUnit);
  r.maximum = FormatDisplayNumber(r.maxValue, displayUnit);
  return r;
}

std::wstring RangeWarningBound(int32_t value, bool isMinimum, int storageUnit, int displayUnit) {
  if (value == kNoValue) return L" ";
  const int mode = isMinimum ? kRoundUp : kRoundDown;
  if (displayUnit == kUnitMm) {
    const int32_t whole = ConvertUnitValue(storageUnit, kUnitMm, mode, value);
    const int32_t tenths = ConvertUnitValue(storageUnit, kUnitTenthMm, kRoundNearest, value);
    std::wstring text = std::to_wstring(whole);
    if (int64_t{whole} * 10 != tenths) {
      text += L"(" + FormatDisplayNumber(tenths, kUnitTenthMm) + L")";
    }
    return text;
  }
  if (displayUnit >= kUnitTenthMm && displayUnit <= kUnitThousandthIn) {
    return FormatDisplayNumber(ConvertUnitValue(storageUnit, displayUnit, mode, value), displayUnit);
  }
  return std::to_wstring(value);
}

void RangeWarningTexts(const EDITFIELDDEF& def, int storageUnit, int displayUnit, std::wstring* caption,
                       std::wstring* text) {
  *caption = Row(def.rangeCaption);
  const std::wstring low = RangeWarningBound(def.minValue, true, storageUnit, displayUnit);
  const std::wstring high = RangeWarningBound(def.maxValue, false, storageUnit, displayUnit);
  const bool inches = displayUnit == kUnitHundredthIn || displayUnit == kUnitThousandthIn;
  const std::wstring format = Row(inches ? def.rangeFormatInch : def.rangeFormatMm);
  const MESSAGEARG args[2] = {{true, 0, low.c_str()}, {true, 0, high.c_str()}};
  *text = TooltipText((Row(def.rangeText) + FormatMessageArgs(format.c_str(), args)).c_str());
}

int EditFieldLimit(int controlId, int defaultLength) {
  const EDITFIELDDEF* def = FindEditFieldDef(controlId);
  if (def == nullptr) return defaultLength;
  return HasLengths(*def) ? def->maxLength : 0;
}

void LimitEditFieldText(DlgView& view, int controlId, int defaultLength) {
  const EDITFIELDDEF* def = FindEditFieldDef(controlId);
  if (def == nullptr || HasLengths(*def)) view.LimitText(controlId, EditFieldLimit(controlId, defaultLength));
}

void SetRangeText(DlgView& view, int editId, int spinId, int rangeId, int storageUnit, int displayUnit) {
  const EDITFIELDDEF* def = FindEditFieldDef(editId);
  if (def == nullptr) return;
  const RANGETEXTS r = MakeRangeTexts(*def, storageUnit, displayUnit);
  view.LimitText(editId, static_cast<int>(std::max(r.minimum.size(), r.maximum.size())));
  if (spinId != 0 && view.Window() != nullptr) {
    SendDlgItemMessageW(view.Window(), spinId, UDM_SETRANGE32, static_cast<WPARAM>(r.minValue),
                        static_cast<LPARAM>(r.maxValue));
  }
  view.SetText(rangeId, r.Shown());
}

int ShowFieldRangeError(DlgView& view, int controlId, const EDITFIELDDEF& def, int storageUnit, int displayUnit) {
  std::wstring caption;
  std::wstring text;
  RangeWarningTexts(def, storageUnit, displayUnit, &caption, &text);
  view.ShowMessage(text, caption, MB_OK | MB_ICONWARNING);
  view.Focus(controlId);
  return 0;
}

int ShowFieldLengthError(DlgView& view, int controlId, const EDITFIELDDEF& def, int minLength, int maxLength) {
  std::wstring text = Row(def.lengthText);
  if (def.lengthCaption != 0) {
    const std::wstring format = Row(def.lengthFormat);
    const MESSAGEARG args[2] = {{false, minLength, nullptr}, {false, maxLength, nullptr}};
    text += FormatMessageArgs(format.c_str(), args);
  }
  view.ShowMessage(TooltipText(text.c_str()), Row(def.lengthCaption), MB_OK | MB_ICONWARNING);
  view.Focus(controlId);
  return 0;
}

int ValidateEditText(DlgView& view, const EDITFIELDDEF* def, int controlId, bool rangeFlag, int storageUnit,
                     int displayUnit, int maxLength) {
  if (def == nullptr || def->checkKind == kCheckNone) return 1;
  const bool lengths = HasLengths(*def);
  const int maxLen = lengths ? EffectiveMax(*def, maxLength) : 0;
  const int minLen = lengths ? def->minLength : 0;
  std::wstring text = view.GetText(controlId);
  bool rangeWarning = false;
  if (!text.empty()) {
    std::wstring filtered = text;
    const int removed = FilterEditText(*def, &filtered);
    if (removed > 0) {
      if (def->checkKind == kCheckFilter) {
        PutBack(view, controlId, filtered, removed);
        text = filtered;
      } else if (def->checkKind == kCheckRange) {
        rangeWarning = true;
      }
    } else if (def->checkKind == kCheckRange && (rangeFlag || DigitsOnly(text))) {
      rangeWarning = !InRange(*def, ParseUnitText(text.c_str(), displayUnit), storageUnit, displayUnit);
    }
  } else if (def->checkKind == kCheckRange && minLen > 0) {
    rangeWarning = true;
  }
  if (rangeWarning) {
    return ShowFieldRangeError(view, controlId, *def, storageUnit, displayUnit);
  }
  if (def->textKind == kTextWide && maxLen >= 0 && text.size() > static_cast<size_t>(maxLen)) {
    PutBack(view, controlId, text.substr(0, static_cast<size_t>(maxLen)), 0);
  } else if (def->textKind == kTextAnsi && maxLen >= 0) {
    const std::string ansi = ToAnsi(text);
    if (ansi.size() > static_cast<size_t>(maxLen)) {
      PutBack(view, controlId, FromAnsi(CutAnsiText(ansi, static_cast<size_t>(maxLen))), 0);
    }
  }
  return 1;
}

int ValidateTextField(DlgView& view, const EDITFIELDDEF* def, int controlId, bool rangeFlag, int storageUnit,
                      int displayUnit) {
  if (def == nullptr || def->checkKind == kCheckNone) return 1;
  const std::wstring text = view.GetText(controlId);
  if (text.empty() || WouldFilterRemove(*def, text)) return 1;
  if (!rangeFlag && !DigitsOnly(text)) return 1;
  const int32_t value = ParseUnitText(text.c_str(), displayUnit);
  const int32_t low = ConvertUnitValue(storageUnit, displayUnit, kRoundUp, def->minValue);
  const int32_t high = ConvertUnitValue(storageUnit, displayUnit, kRoundDown, def->maxValue);
  if (def->minValue != kNoValue && value < low) {
    PutBack(view, controlId, FormatUnitValue(def->minValue, storageUnit, displayUnit), 0);
  } else if (def->maxValue != kNoValue && value > high) {
    PutBack(view, controlId, FormatUnitValue(def->maxValue, storageUnit, displayUnit), 0);
  }
  return 1;
}

int CheckFieldLength(DlgView& view, const EDITFIELDDEF* def, int controlId, bool rangeFlag, int maxLength) {
  if (def == nullptr || def->checkKind == kCheckNone) return 1;
  if (rangeFlag || (def->minValue != kNoValue && def->maxValue != kNoValue)) return 1;
  if (!HasLengths(*def)) return 1;
  const std::wstring text = view.GetText(controlId);
  const size_t length = def->textKind == kTextAnsi ? ToAnsi(text).size() : text.size();
  const int minLen = def->maxLength == 0 ? 0 : def->minLength;
  const int maxLen = EffectiveMax(*def, maxLength);
  if (length < static_cast<size_t>(std::max(minLen, 0)) || length > static_cast<size_t>(std::max(maxLen, 0))) {
    return ShowFieldLengthError(view, controlId, *def, minLen, maxLen);
  }
  return 1;
}

int ValidateIntEditField(DlgView& view, int controlId, int maxLength) {
  const EDITFIELDDEF* def = FindEditFieldDef(controlId);
  if (def == nullptr || def->checkKind != kCheckFilter) return 1;
  return ValidateEditText(view, def, controlId, false, 0, 0, maxLength);
}

int ValidateIntEditFieldRange(DlgView& view, int controlId, bool rangeFlag, int storageUnit, int displayUnit) {
  const EDITFIELDDEF* def = FindEditFieldDef(controlId);
  if (def == nullptr || def->checkKind != kCheckFilter) return 1;
  return ValidateEditText(view, def, controlId, rangeFlag, storageUnit, displayUnit, 16);
}

int ValidateEditField(DlgView& view, int controlId, bool rangeFlag, int storageUnit, int displayUnit, int maxLength) {
  const EDITFIELDDEF* def = FindEditFieldDef(controlId);
  if (def == nullptr) return 1;
  if (def->lengthCheck == kCheckLength && CheckFieldLength(view, def, controlId, rangeFlag, maxLength) == 0) {
    return 0;
  }
  if (def->checkKind == kCheckRange) {
    return ValidateEditText(view, def, controlId, rangeFlag, storageUnit, displayUnit, maxLength);
  }
  return ValidateTextField(view, def, controlId, rangeFlag, storageUnit, displayUnit);
}

int ValidateFieldValueByName(const char* name, const WCHAR* value, int maxLength) {
  const EDITFIELDDEF* def = FindEditFieldDefByName(name);
  if (def == nullptr || def->checkKind == kCheckNone || !HasLengths(*def)) return 1;
  const std::wstring text = value != nullptr ? value : L"";
  if (WouldFilterRemove(*def, text)) return 0;
  const size_t length = def->textKind == kTextAnsi ? ToAnsi(text).size() : text.size();
  const int maxLen = EffectiveMax(*def, maxLength);
  if (length > static_cast<size_t>(std::max(maxLen, 0))) return 0;
  if (def->minLength > 0 && length < static_cast<size_t>(def->minLength)) return 0;
  return 1;
}
