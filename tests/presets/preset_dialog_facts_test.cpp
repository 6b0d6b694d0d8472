// What the stop icons and the hint area of the preset dialogs read: the
// rows of the open Edit Easy Set (their kinds and the current row), and
// nothing for a window that is no preset dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <tuple>

#include "common/session/session_accessors.h"
#include "dproc/uni/presets/dialogs/edit_dialog.h"
#include "dproc/uni/presets/dialogs/preset_dialog_facts.h"
#include "presets/preset_fixtures.h"

namespace {

// A window holding a list with the Edit Easy Set list's id.
struct ListWindow {
  HWND frame = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  HWND list = CreateWindowW(L"LISTBOX", L"", WS_CHILD, 0, 0, 90, 90, frame, reinterpret_cast<HMENU>(kEditList), nullptr,
                            nullptr);
  ~ListWindow() { DestroyWindow(frame); }
};

TEST(PresetDialogFacts, TheOpenEditRowsAreCountedAndTheCurrentOneRead) {
  ListWindow window;
  ASSERT_NE(window.list, nullptr);
  EditEasySetRows rows;
  // Default, a shared preset the printer came with, a personal one.
  for (auto [name, kind, isDefault] : {std::tuple{L"Default", kPresetShared, 1}, std::tuple{L"Team", kPresetShared, 0},
                                       std::tuple{L"Mine", kPresetPersonal, 0}}) {
    EasySetEntry* e = SmallPreset(name);
    e->kind = kind;
    e->isDefault = static_cast<uint32_t>(isDefault);
    e->header.isProtected = kind == kPresetShared ? 1 : 0;
    rows.rows.push_back({e, false, nullptr, nullptr});
  }
  PAGECONTEXT* none = GetEmptyPageContext();
  // No Edit Easy Set open: the list alone makes no preset dialog.
  EXPECT_FALSE(CollectPresetDialogFacts(window.frame, none).presetDialog);

  SetOpenEditEasySetRows(&rows);
  struct Case {
    int current;
    bool selected, personal, shared, isDefault, isProtected;
  };
  for (const Case& c : {Case{-1, false, false, false, false, false}, Case{0, true, false, true, true, true},
                        Case{1, true, false, true, false, true}, Case{2, true, true, false, false, false}}) {
    SCOPED_TRACE(c.current);
    rows.current = c.current;
    const PRESETDIALOGFACTS f = CollectPresetDialogFacts(window.frame, none);
    EXPECT_TRUE(f.presetDialog);
    EXPECT_EQ(f.shared, 2);  // "Default" counts as shared
    EXPECT_EQ(f.personal, 1);
    EXPECT_TRUE(f.listHasEntries);
    EXPECT_EQ(f.presetSelected, c.selected);
    EXPECT_EQ(f.selectedPersonal, c.personal);
    EXPECT_EQ(f.selectedShared, c.shared);
    EXPECT_EQ(f.selectedDefault, c.isDefault);
    EXPECT_EQ(f.selectedProtected, c.isProtected);
  }
  // Another window while the dialog is open is still no preset dialog.
  HWND other = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(CollectPresetDialogFacts(other, none).presetDialog);
  DestroyWindow(other);
  SetOpenEditEasySetRows(nullptr);
}

}  // namespace
