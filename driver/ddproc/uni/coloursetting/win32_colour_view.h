// The ColourView of a real Colour Setting dialog: its combos, check boxes
// and radios through their window messages.
#pragma once

#include "ddproc/uni/coloursetting/colour_view.h"

class Win32ColourView : public ColourView {
 public:
  explicit Win32ColourView(HWND dialog) : dialog_(dialog) {}
  bool Has(int id) const override;
  void Reset(int id) override;
  void Append(int id, const std::wstring& text, LPARAM data) override;
  int Count(int id) const override;
  LPARAM Data(int id, int index) const override;
  int Selected(int id) const override;
  void Select(int id, int index) override;
  bool Checked(int id) const override;
  void Check(int id, bool on) override;
  void Enable(int id, bool on) override;
  void Show(int id, bool on) override;

 private:
  LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  HWND dialog_;
};
