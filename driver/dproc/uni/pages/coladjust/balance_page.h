// Page 148 of the colour-adjust view: the cyan, magenta, yellow and black
// balance of the active setting group (-9..+9), each a slider, an edit with
// spin buttons and a colour swatch. It is a tab only outside the document
// sheets, and shown as the current tab its rows are disabled with the stop
// icon beside them: it presents the balance without letting it change there.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/pages/coladjust/adjust_sliders.h"

struct BALANCEROW {
  int label, slider, minLabel, maxLabel, edit, spin, swatch, swatchBitmap;
  int8_t COLORBALANCE::*field;
  int messageRow;
  const wchar_t* messageFallback;
  SLIDERROW Slider() const { return {slider, minLabel, maxLabel, edit, spin}; }
};
// Yellow, magenta, cyan and black, as the page shows them.
extern const BALANCEROW kBalanceRows[4];

class BalancePage {
 public:
  explicit BalancePage(PAGEENV& env) : env_(env) {}
  void Refresh();
  // Cyan, magenta, yellow, black in this order, whatever their place.
  bool Validate();
  INT_PTR Command(WORD code, WORD id);
  void OnSlider(HWND slider);
  bool Draw(const DRAWITEMSTRUCT& item);
  static void Enable(DlgView& view, PAGECONTEXT* context, int show);

 private:
  COLORBALANCE* Active() const;
  void ShowValues();
  void OnEdit(const BALANCEROW& row);
  void OnDefault();

  PAGEENV& env_;
};

INT_PTR CALLBACK ColAdjBalancePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
void BalancePageEnable(HWND page, int show);
