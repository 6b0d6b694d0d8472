/*
 * Trims an edit field to the characters a whole number may hold, writing to the control only when
 * something goes.
 */
#include "dproc/uni/sheet/fields/typed_number.h"

std::wstring CutTypedNumber(DlgView& view, int id, bool minus) {
  std::wstring text = view.GetText(id);
  const size_t cut = text.find_first_not_of(minus ? L"-0123456789" : L"0123456789");
  if (cut == std::wstring::npos) return text;
  text.resize(cut);
  view.SetText(id, text);
  view.SetEditSel(id, static_cast<int>(cut), static_cast<int>(cut));
  return text;
}
