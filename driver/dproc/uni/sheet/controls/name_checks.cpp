// Name checks of the management dialogs.
#include "dproc/uni/sheet/controls/name_checks.h"

#include <commctrl.h>

#include <cwchar>

#include "common/resid/control_ids.h"

namespace {

constexpr int kNameChecksTextChars = 260;  // texts read from the lists and the field: at most 259 characters
constexpr int kLocationColumn = 2;

struct ListIds {
  int list;
  int name;
  int otherList;
  bool asciiCaseInSameList;  // the same list compares A-Z without case, else the locale's way
};

struct ItemText {
  WCHAR text[kNameChecksTextChars];
};

ItemText ItemColumn(HWND list, int item, int column) {
  ItemText t{};
  LVITEMW lv{};
  lv.iSubItem = column;
  lv.pszText = t.text;
  lv.cchTextMax = kNameChecksTextChars;
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lv));
  t.text[kNameChecksTextChars - 1] = L'\0';
  return t;
}

bool LocaleEqual(const WCHAR* a, const WCHAR* b) {
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a, -1, b, -1) == CSTR_EQUAL;
}

WCHAR AsciiLower(WCHAR c) { return c >= L'A' && c <= L'Z' ? static_cast<WCHAR>(c + (L'a' - L'A')) : c; }

// Over the longer length: texts of different lengths never match.
bool AsciiEqual(const WCHAR* a, const WCHAR* b) {
  for (;; ++a, ++b) {
    if (AsciiLower(*a) != AsciiLower(*b)) return false;
    if (*a == L'\0') return true;
  }
}

// Some item of `list` other than `skip` has `name` in its first column and
// `location` in its third.
bool ListHasName(HWND list, int skip, const WCHAR* name, const WCHAR* location, bool ascii) {
  if (list == nullptr) return false;
  int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    if (i == skip) continue;
    ItemText first = ItemColumn(list, i, 0);
    ItemText third = ItemColumn(list, i, kLocationColumn);
    bool same = ascii ? AsciiEqual(first.text, name) && AsciiEqual(third.text, location)
                      : LocaleEqual(first.text, name) && LocaleEqual(third.text, location);
    if (same) return true;
  }
  return false;
}

BOOL IsNewName(HWND dialog, const ListIds& ids) {
  HWND list = GetDlgItem(dialog, ids.list);
  if (list == nullptr) return TRUE;
  int selected = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (selected < 0) return TRUE;
  WCHAR name[kNameChecksTextChars] = {};
  GetDlgItemTextW(dialog, ids.name, name, kNameChecksTextChars);
  ItemText location = ItemColumn(list, selected, kLocationColumn);
  if (ListHasName(list, selected, name, location.text, ids.asciiCaseInSameList)) return FALSE;
  if (ListHasName(GetDlgItem(dialog, ids.otherList), -1, name, location.text, false)) return FALSE;
  return TRUE;
}

}  // namespace

BOOL IsNewOverlayFormName(HWND dialog) {
  return IsNewName(dialog, {IDC_OVERLAY_FORM_LIST, IDC_OVERLAY_FORM_NAME, IDC_OVERLAY_FORM_OTHER_LIST, false});
}

BOOL IsNewProfileName(HWND dialog) {
  return IsNewName(dialog, {IDC_PROFILE_LIST, IDC_PROFILE_NAME, IDC_PROFILE_OTHER_LIST, true});
}
