// The Color Adjustment dialog (template 197): the monochrome brightness and,
// outside a document sheet, contrast, each with a slider, an edit field with
// spin buttons and its range; the values move in steps of five. The density
// group of the template is never shown. Written against PAGEENV.
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/pages/protocol/page_services.h"

// A range of the model rounded toward zero to multiples of five.
struct ADJUSTRANGE {
  int min;
  int max;
};
ADJUSTRANGE RoundedRange(int min, int max);

// The number an edit's text starts with: the text is cut at its first
// character that is neither a digit nor a minus sign; false when what is
// left is no number ("-", "").
bool ReadAdjustText(const std::wstring& text, int* value);

// The controls of one group, in the order the layout moves them: label,
// slider, min label, max label, "0" label, edit, spin, unit label.
struct ADJUSTGROUP {
  int ids[8];
  int8_t OEMDEV::*field;
  int messageRow;  // the range text of the OK check
  const wchar_t* messageFallback;
};
extern const ADJUSTGROUP kDensityGroup;
extern const ADJUSTGROUP kBrightnessGroup;
extern const ADJUSTGROUP kContrastGroup;

// Puts the settings the dialog adjusts (density, brightness, contrast) back
// to `defaults`, as the dialog's Default and the Quality page's Default do;
// true when one of them changed.
bool TakeDefaultColorAdjustment(OEMDEV& oem, const OEMDEV& defaults);

class ColorAdjustDialog {
 public:
  explicit ColorAdjustDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  // A slider moved: its edit takes the slider's value.
  void OnSlider(HWND slider);
  bool Ok();

 private:
  bool InSession() const;
  ADJUSTRANGE RangeOf(const ADJUSTGROUP& g) const;
  void SetUp(const ADJUSTGROUP& g);
  void ShowValues();
  void OnEdit(const ADJUSTGROUP& g);
  void OnDefault();
  void Withhold();
  void Layout();

  PAGEENV& env_;
};

const DWORD* ColorAdjustHelpIds();
