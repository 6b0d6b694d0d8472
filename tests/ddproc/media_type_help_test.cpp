// The Media Type Setting dialogs' help: each of the three templates of
// ZEPLOR_S has, for F1 and the context menu, a topic for every control it
// holds (OK and Cancel aside, Help has the dialog's own topic) and names no
// control it lacks; a setting's label and its combo box share a topic. The
// model's media dialog kind picks the template.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <set>

#include "common/help/dialog_help.h"
#include "ddproc/uni/mediatype/media_type_dialog.h"

namespace {

INT_PTR CALLBACK Quiet(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

std::set<int> TemplateControls(HMODULE dialogs, int templateId) {
  std::set<int> ids;
  HWND dialog = CreateDialogParamW(dialogs, MAKEINTRESOURCEW(templateId), nullptr, &Quiet, 0);
  if (dialog == nullptr) return ids;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    ids.insert(GetDlgCtrlID(child));
  }
  DestroyWindow(dialog);
  return ids;
}

TEST(MediaTypeDialogs, TheKindPicksTheTemplate) {
  const int cases[][2] = {{1, 155}, {2, 165}, {3, 166}, {0, 0}, {4, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(MediaTypeTemplate(c[0]), c[1]) << "kind " << c[0];
}

TEST(MediaTypeDialogs, EveryControlOfEachTemplateHasItsHelpTopic) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  HMODULE dialogs = LoadLibraryExW(L"ZEPLOR_S.DLL", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(dialogs, nullptr);
  // Each template, the settings it holds beside size, direction and type.
  const struct {
    int templateId;
    size_t controls;
  } templates[] = {{155, 17}, {165, 15}, {166, 11}};
  for (const auto& t : templates) {
    const DWORD* table = MediaTypeHelpIds(t.templateId);
    ASSERT_NE(table, nullptr) << t.templateId;
    const std::set<int> present = TemplateControls(dialogs, t.templateId);
    EXPECT_EQ(present.size(), t.controls) << "template " << t.templateId << " is not the one the table is for";
    for (int id : present) {
      if (id == IDOK || id == IDCANCEL || id == IDHELP) continue;
      EXPECT_NE(HelpTopicOf(table, id), 0u) << "template " << t.templateId << ", control " << id;
    }
    for (const DWORD* pair = table; pair[0] != 0; pair += 2) {
      EXPECT_EQ(present.count(static_cast<int>(pair[0])), 1u)
          << "template " << t.templateId << " has no control " << pair[0];
    }
    // Label and combo box of one setting: one topic.
    for (const auto& p : {std::pair{1859, 1860}, {1861, 1862}, {1005, 1003}, {1084, 1086}, {1089, 1091}, {1097, 1094}}) {
      EXPECT_EQ(HelpTopicOf(table, p.first), HelpTopicOf(table, p.second)) << t.templateId << " " << p.first;
    }
  }
  EXPECT_EQ(MediaTypeHelpIds(102), nullptr);
  FreeLibrary(dialogs);
}

}  // namespace
