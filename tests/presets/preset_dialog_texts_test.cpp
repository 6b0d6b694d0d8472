// The texts the preset dialogs open with, on their real templates: the
// pages' common table names OK, Cancel, Default and Help, and the dialog's
// own table (its caption and its controls) is put over it.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "common/resid/dialog_ids.h"
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "support/dialog_text.h"

namespace {

INT_PTR CALLBACK QuietProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

void SetRowText(DISPSTRTBL* table, const char* key, const WCHAR* text) {
  for (DISPSTRTBL* row = table; row->ids[0] != 0; ++row) {
    if (strcmp(row->key, key) == 0) wcsncpy(row->text, text, kDispTextChars - 1);
  }
}

// Puts a table's texts back as they were when the test ends.
class KeptTable {
 public:
  explicit KeptTable(DISPSTRTBL* table) : table_(table) {
    for (const DISPSTRTBL* row = table; row->ids[0] != 0; ++row) rows_.push_back(*row);
  }
  ~KeptTable() {
    for (size_t i = 0; i < rows_.size(); ++i) table_[i] = rows_[i];
  }
  KeptTable(const KeptTable&) = delete;
  KeptTable& operator=(const KeptTable&) = delete;

 private:
  DISPSTRTBL* table_;
  std::vector<DISPSTRTBL> rows_;
};

TEST(PresetDialogTexts, TheCommonTableComesFirstAndTheDialogsOwnOverIt) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  HMODULE dialogs = LoadLibraryW(L"ZEPLOR_S.DLL");
  ASSERT_NE(dialogs, nullptr);
  const KeptTable keep[] = {KeptTable(g_DispProperty0), KeptTable(g_DispSaveEasySet), KeptTable(g_DispEditEasySet),
                           KeptTable(g_DispEasySetOpt)};
  SetRowText(g_DispProperty0, "OK", L"Common OK");
  SetRowText(g_DispProperty0, "Cancel", L"Common Cancel");
  SetRowText(g_DispProperty0, "Default", L"Common Default");
  SetRowText(g_DispProperty0, "Help", L"Common Help");
  SetRowText(g_DispProperty0, "ViewPrinter", L"Common view");
  SetRowText(g_DispSaveEasySet, "Dlg_SaveEasySet", L"Own save caption");
  SetRowText(g_DispSaveEasySet, "SaveEasy_Name", L"Own name");
  SetRowText(g_DispEditEasySet, "Dlg_EditEasySet", L"Own edit caption");
  SetRowText(g_DispEasySetOpt, "Dlg_EasySetOpt", L"Own option caption");
  SetRowText(g_DispEasySetOpt, "EasyOpt_SelectAll", L"Own select all");
  // A table of the test that names OK as well: the dialog's own text wins.
  DISPSTRTBL ownOk[] = {{{IDD_EASY_SET_OPTION}, L"", "Caption"}, {{IDOK}, L"Own OK", "OK"}, {{0}, L"", ""}};

  struct Case {
    int templateId;
    const DISPSTRTBL* table;
    std::vector<std::pair<int, std::wstring>> texts;  // control 0: the caption
  };
  const Case cases[] = {
      {IDD_SAVE_EASY_SET,
       g_DispSaveEasySet,
       {{0, L"Own save caption"}, {1900, L"Own name"}, {IDOK, L"Common OK"}, {IDCANCEL, L"Common Cancel"},
        {9, L"Common Help"}}},
      {IDD_EDIT_EASY_SET,
       g_DispEditEasySet,
       {{0, L"Own edit caption"}, {IDOK, L"Common OK"}, {IDCANCEL, L"Common Cancel"}, {9, L"Common Help"}}},
      {IDD_EASY_SET_OPTION,
       g_DispEasySetOpt,
       {{0, L"Own option caption"}, {1034, L"Own select all"}, {1032, L"Common Default"}, {IDOK, L"Common OK"},
        {9, L"Common Help"}}},
      {IDD_EASY_SET_OPTION, ownOk, {{IDOK, L"Own OK"}, {IDCANCEL, L"Common Cancel"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateId);
    HWND dialog = CreateDialogParamW(dialogs, MAKEINTRESOURCEW(c.templateId), nullptr, &QuietProc, 0);
    ASSERT_NE(dialog, nullptr);
    ApplyPresetDialogTexts(dialog, c.table);
    for (const auto& [id, text] : c.texts) EXPECT_EQ(DialogText(dialog, id), text) << id;
    EXPECT_NE(DialogText(dialog, 0), L"Common view");  // the common table's first row is no caption
    DestroyWindow(dialog);
  }
}

}  // namespace
