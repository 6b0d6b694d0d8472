// Page 147 of the colour-adjust view: the colour matching type, and the
// brightness, contrast and chroma of the active setting group (-9..+9), each
// with a slider, an edit with spin buttons and a preview of the picture with
// that adjustment. Inside the document sheets only the type is offered.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/pages/coladjust/adjust_sliders.h"
#include "dproc/uni/pages/protocol/page_services.h"
#include "dproc/uni/quality/coladjust/preview/colour_adjust_preview.h"

// One adjustment's controls, its field of the group and its range message.
struct ADJUSTROW {
  int label, slider, minLabel, maxLabel, edit, spin, unit, stop, preview;
  SLIDERROW Slider() const { return {slider, minLabel, maxLabel, edit, spin}; }
  int8_t COLORMATCH::*field;
  int messageRow;
  const wchar_t* messageFallback;
  PREVIEWPICTURE picture;
};
// Brightness, contrast and chroma, in the order they are checked.
extern const ADJUSTROW kAdjustRows[3];

class BrightnessPage {
 public:
  explicit BrightnessPage(PAGEENV& env) : env_(env) {}
  void Init();
  void Refresh();
  // Checks the three edits in order and stores them and the type; false
  // after the range message, with the focus on the first wrong edit.
  bool Validate();
  INT_PTR Command(WORD code, WORD id);
  void OnSlider(HWND slider);
  // Draws a preview button or the type list's item; false for another control.
  bool Draw(const DRAWITEMSTRUCT& item);
  // The view shows (SW_SHOW) or hides (SW_HIDE) the page.
  static void Enable(DlgView& view, PAGECONTEXT* context, int show);

 private:
  COLORMATCH* Active() const;
  void ShowValues();
  void OnEdit(const ADJUSTROW& row);
  bool OnType();
  void OnDefault();

  PAGEENV& env_;
};

INT_PTR CALLBACK ColAdjBrightnessPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
void BrightnessPageEnable(HWND page, int show);
