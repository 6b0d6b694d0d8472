// What the Colour Setting logic needs of the dialog's controls, so that the
// same logic runs on the real dialog and on a recording stand-in. A control
// the template lacks answers Has() false; the logic then leaves it and its
// setting alone.
#pragma once

#include <windows.h>

#include <string>

class ColourView {
 public:
  virtual ~ColourView() = default;
  virtual bool Has(int id) const = 0;
  // Combos: emptied, entries appended with their item data, the selection
  // (-1 when none).
  virtual void Reset(int id) = 0;
  virtual void Append(int id, const std::wstring& text, LPARAM data) = 0;
  virtual int Count(int id) const = 0;
  virtual LPARAM Data(int id, int index) const = 0;
  virtual int Selected(int id) const = 0;
  virtual void Select(int id, int index) = 0;
  // Check boxes and radios.
  virtual bool Checked(int id) const = 0;
  virtual void Check(int id, bool on) = 0;
  virtual void Enable(int id, bool on) = 0;
  virtual void Show(int id, bool on) = 0;
};
