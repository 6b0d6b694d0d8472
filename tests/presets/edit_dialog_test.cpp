// Edit Easy Set through the dialog-view layer: what a row lets the user
// change, renaming against the names of its kind, moving and deleting rows,
// and OK storing the edited list (and nothing without a list).
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "common/facts/vendor_word.h"
#include "common/oemdev/oemdev_builtin.h"
#include "dproc/uni/presets/dialogs/edit_dialog.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "presets/preset_fixtures.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kEditDialogPrinter[] = L"Preset Edit";
// The bool exists so that its initializer runs during static initialization, which puts the
// printer in place before the tests ask for its stored presets.
const bool kEditDialogPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kEditDialogPrinter, 0}});

// Adds just the controls that most of these tests touch. A test that needs the OK, import, export
// or icon controls adds them to its view before InitEditEasySet. The window stays null unless a
// test has to read the message result of a real dialog.
RecordingDlgView EditView(HWND window = nullptr) {
  RecordingDlgView view(window);
  for (int id : {kEditList, kEditUp, kEditDown, kEditDelete, kEditRemaining, kSaveName, kSaveSharing, kSaveComment})
    view.Add(id);
  return view;
}

// "Default", a protected shipped preset, a shared and two personal presets.
ListPtr SampleList() {
  // The order of the appends is the row order that later expectations count on: "Mine" starts at
  // index 3 of 0 to 4, with two protected rows first.
  ListPtr list(new EasySetList);
  EasySetEntry* builtin = SmallPreset(L"Default");
  builtin->isDefault = 1;
  builtin->header.isProtected = 1;
  AppendEasySet(list.get(), builtin, kPresetShared);
  EasySetEntry* shipped = SmallPreset(L"Booklet");
  shipped->header.isProtected = 1;
  AppendEasySet(list.get(), shipped, kPresetShared);
  AppendEasySet(list.get(), SmallPreset(L"Team"), kPresetShared);
  AppendEasySet(list.get(), SmallPreset(L"Mine"), kPresetPersonal);
  AppendEasySet(list.get(), SmallPreset(L"Draft copy"), kPresetPersonal);
  // The lookup goes by name and kind, so it has to follow the append of "Mine". The current preset
  // decides which row is selected when the dialog opens.
  list->current = FindEasySet(list.get(), L"Mine", kPresetPersonal);
  return list;
}

// Writes each row as kind and name, such as "0:Team" for a shared and "1:Mine" for a personal
// preset, so one comparison checks order, kind and name together.
std::vector<std::wstring> Rows(const EditEasySetRows& state) {
  std::vector<std::wstring> names;
  for (const EditRow& r : state.rows) names.push_back(std::to_wstring(r.entry->kind) + L":" + r.entry->header.name);
  return names;
}

TEST(EditEasySet, WhatARowLetsTheUserChange) {
  ListPtr list = SampleList();
  struct Case {
    const WCHAR* row;
    bool admin;
    bool editable, sharing, delete_;
    const WCHAR* remaining;
  };
  // The remaining count follows the admin flag and not the row: 18 for a user, 45 for an admin.
  // Protected rows stay locked even for an admin, and a user may rename or delete a personal row
  // but not share it.
  const Case cases[] = {
      {L"Mine", false, true, false, true, L"18"},       {L"Mine", true, true, true, true, L"45"},
      {L"Team", false, false, false, false, L"18"},     {L"Team", true, true, true, true, L"45"},
      {L"Booklet", true, false, false, false, L"45"},   {L"Default", true, false, false, false, L"45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.row) + (c.admin ? L" admin" : L" user"));
    RecordingDlgView view = EditView();
    EditEasySetRows state;
    ASSERT_TRUE(InitEditEasySet(view, state, list.get(), c.admin));
    EXPECT_EQ(view.ItemText(kEditList, view.GetSel(kEditList)), L"Mine");  // the session's current preset
    // Moves the selection off "Mine" first. If the loop below found no matching row, "Draft copy"
    // would stay selected and the name check would fail, instead of passing by luck on the initial
    // row.
    view.SetSel(kEditList, view.ItemCount(kEditList) - 1);
    for (int i = 0; i < view.ItemCount(kEditList); ++i) {
      if (view.ItemText(kEditList, i) == c.row) view.SetSel(kEditList, i);
    }
    // Stands in for the list's selection notification: the handler is called by hand after SetSel
    // to bring the other controls in line with the new row.
    OnEditRowSelected(view, state);
    EXPECT_EQ(view.GetText(kSaveName), c.row);
    EXPECT_EQ(view.IsEnabled(kSaveName), c.editable);
    EXPECT_EQ(view.IsEnabled(kSaveSharing), c.sharing);
    EXPECT_EQ(view.IsEnabled(kEditDelete), c.delete_);
    EXPECT_EQ(view.GetText(kEditRemaining), c.remaining);
  }
}

TEST(EditEasySet, ANameIsRefusedOnlyWhenItsKindHasItAlready) {
  ListPtr list = SampleList();
  struct Case {
    const WCHAR* name;
    bool shared;
    bool accepted;
    size_t boxes;
  };
  // Each case renames the personal row "Mine", as an admin so that the sharing box may be changed
  // too.
  const Case cases[] = {
      {L"Draft copy", false, false, 1},  // another personal preset's name
      {L"draft copy", false, true, 0},   // names are compared with case
      {L"Team", false, true, 0},         // a shared preset's name
      {L"Team", true, false, 1},         // ... refused once the row is shared too
      {L"", false, false, 0},            // empty: refused without a message
  };
  // A dialog window: a refused commit answers the message that asked for it with 1.
  HWND dialog = CreateWindowW(WC_DIALOG, L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDlgView view = EditView(dialog);
    EditEasySetRows state;
    // Every case can start from the same list, because an accepted rename stays in the rows of its
    // own state and reaches the list only through OK.
    ASSERT_TRUE(InitEditEasySet(view, state, list.get(), true));
    view.SetText(kSaveName, c.name);
    view.SetCheck(kSaveSharing, c.shared ? BST_CHECKED : BST_UNCHECKED);
    // The window keeps this value between cases. Without the reset, the 1 left by the refused
    // "Draft copy" would fail the accepted "draft copy" that follows.
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
    EXPECT_EQ(CommitEditRow(view, state), c.accepted);
    EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_MSGRESULT), c.accepted ? 0 : 1);
    EXPECT_EQ(view.Boxes().size(), c.boxes);
    // A refused name leaves the entry as it was, while the rejected text is still in the edit
    // control.
    EXPECT_STREQ(state.rows[state.current].entry->header.name, c.accepted ? c.name : L"Mine");
    if (c.accepted) {
      EXPECT_NE(TextOf(*state.rows[state.current].entry).find(std::wstring(L"name=\"") + c.name + L"\""),
                std::wstring::npos);  // the text carries the new name
    } else {
      EXPECT_EQ(view.FocusedControl(), kSaveName);
    }
  }
  DestroyWindow(dialog);
}

TEST(EditEasySet, ErasingTheNameHoldsTheRowUntilANameIsTyped) {
  ListPtr list = SampleList();
  RecordingDlgView view = EditView();
  for (int id : {kEditImport, kEditExport, static_cast<int>(IDOK)}) view.Add(id);
  EditEasySetRows state;
  ASSERT_TRUE(InitEditEasySet(view, state, list.get(), false));
  // "Mine" goes from index 3 to 2. With neighbours on both sides, the position gives no reason to
  // disable Up or Down, so the checks below depend on the name alone.
  MoveEditRow(view, state, -1);  // a row with rows above and below it
  const int held[] = {kEditList, kEditUp, kEditDown, IDOK, kEditImport, kEditExport};
  // The same state goes through both names in turn, so the second pass also shows that a single
  // typed letter releases the controls held by the empty name.
  for (const WCHAR* name : {L"", L"M"}) {
    SCOPED_TRACE(name);
    view.SetText(kSaveName, name);
    UpdateEditControls(view, state);
    for (int id : held) EXPECT_EQ(view.IsEnabled(id), name[0] != L'\0') << id;
  }
}

TEST(EditEasySet, MovedRenamedAndDeletedRowsAreStoredOnOkOnly) {
  // Clears what other tests stored under this driver, so that the lookups after OK can find only
  // what this test wrote.
  DeleteUserTree(L"Software\\" + std::wstring(GetVendorWord()) + L"\\" + kModelDriver);
  ListPtr list = SampleList();
  const PresetStoreTarget target{GetVendorWord(), kEditDialogPrinter, kModelDriver};
  RecordingDlgView view = EditView();
  EditEasySetRows state;
  ASSERT_TRUE(InitEditEasySet(view, state, list.get(), false));
  view.SetText(kSaveName, L"Mine renamed");
  // No change handler runs after SetText, so it is the move that has to take the typed name into
  // the row. Two moves bring the row from index 3 to 1.
  MoveEditRow(view, state, -1);
  MoveEditRow(view, state, -1);
  EXPECT_EQ(Rows(state), (std::vector<std::wstring>{L"0:Default", L"1:Mine renamed", L"0:Booklet", L"0:Team",
                                                     L"1:Draft copy"}));
  view.SetSel(kEditList, 4);
  OnEditRowSelected(view, state);
  // Scripts the answer to the delete confirmation. With No, all five rows must stay.
  view.ScriptAnswer(IDNO);
  DeleteEditRow(view, state);
  EXPECT_EQ(state.rows.size(), 5u);
  view.ScriptAnswer(IDYES);
  DeleteEditRow(view, state);
  EXPECT_EQ(state.rows.size(), 4u);
  EXPECT_EQ(view.GetSel(kEditList), 3);  // the last row after deleting the last
  // Nothing is stored and the session list is untouched until OK.
  EXPECT_EQ(FindEasySet(list.get(), L"Mine renamed", kPresetPersonal), nullptr);

  ASSERT_EQ(OnEditEasySetOk(view, state, list.get(), target), IDOK);
  std::vector<std::wstring> names;
  for (const EasySetEntry* e = list->first; e != nullptr; e = e->next)
    names.push_back(std::to_wstring(e->kind) + L":" + e->header.name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"0:Default", L"1:Mine renamed", L"0:Booklet", L"0:Team"}));
  // "Team" at index 3 is the selected row when OK runs, yet the session's current preset is still
  // the renamed one: it follows the preset, not the selection in the dialog.
  ASSERT_NE(list->current, nullptr);
  EXPECT_STREQ(list->current->header.name, L"Mine renamed");

  ListPtr stored = StoredEasySets(kEditDialogPrinter);
  EXPECT_NE(FindEasySet(stored.get(), L"Mine renamed", kPresetPersonal), nullptr);
  EXPECT_EQ(FindEasySet(stored.get(), L"Draft copy", kPresetPersonal), nullptr);
  // The second stored entry matches row index 1, so the moves are stored along with the rename.
  EXPECT_EQ(std::wstring(stored->first->next->header.name), L"Mine renamed");  // the stored order

  // Without a session list OK stores nothing: the stored presets stay.
  EditEasySetRows empty;
  RecordingDlgView other = EditView();
  // A null list is a valid start: initialization succeeds and OK still returns IDOK. Had OK stored
  // the empty rows, the lookup below would no longer find the preset saved above.
  ASSERT_TRUE(InitEditEasySet(other, empty, nullptr, false));
  EXPECT_EQ(OnEditEasySetOk(other, empty, nullptr, target), IDOK);
  ListPtr still = StoredEasySets(kEditDialogPrinter);
  EXPECT_NE(FindEasySet(still.get(), L"Mine renamed", kPresetPersonal), nullptr);
}

TEST(EditEasySet, CancelLeavesNoRowCurrentAndTheListAndStoreAsTheyWere) {
  // The clearing matters here because another test stores "Mine renamed" for the same printer, and
  // the last check would find it.
  DeleteUserTree(L"Software\\" + std::wstring(GetVendorWord()) + L"\\" + kModelDriver);
  ListPtr list = SampleList();
  RecordingDlgView view = EditView();
  EditEasySetRows state;
  ASSERT_TRUE(InitEditEasySet(view, state, list.get(), false));
  view.SetText(kSaveName, L"Mine renamed");
  OnEditNameChanged(view, state);
  MoveEditRow(view, state, -1);
  view.ScriptAnswer(IDYES);
  // Rename, move and delete all hit the same row, so Cancel has to drop three kinds of change at
  // once.
  DeleteEditRow(view, state);

  EXPECT_EQ(OnEditEasySetCancel(state), IDCANCEL);
  EXPECT_EQ(state.current, -1);
  EXPECT_EQ(CurrentEditRowDetail(state), nullptr);
  std::vector<std::wstring> names;
  for (const EasySetEntry* e = list->first; e != nullptr; e = e->next)
    names.push_back(std::to_wstring(e->kind) + L":" + e->header.name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"0:Default", L"0:Booklet", L"0:Team", L"1:Mine", L"1:Draft copy"}));
  EXPECT_STREQ(list->current->header.name, L"Mine");
  ListPtr stored = StoredEasySets(kEditDialogPrinter);
  // With the store cleared, either no list at all or a list without the new name proves that
  // nothing was written.
  EXPECT_TRUE(stored == nullptr || FindEasySet(stored.get(), L"Mine renamed", kPresetPersonal) == nullptr);
}

TEST(EditEasySet, IconNameAndSharingGoIntoTheRowAtOnceAndAreStoredOnOk) {
  DeleteUserTree(L"Software\\" + std::wstring(GetVendorWord()) + L"\\" + kModelDriver);
  ListPtr list = SampleList();
  RecordingDlgView view = EditView();
  for (int id : {kSaveIconCheck, kSaveIconCombo}) view.Add(id);
  EditEasySetRows state;
  // Set before InitEditEasySet, which already fills in the count text. With no format set, as in
  // the other tests, the control shows the bare number.
  state.remainingFormat = L"Presets that can still be added: %d";
  // The last argument is the number of icon choices. They are numbered from zero and padded to
  // three digits, so index 57 reads "057".
  ASSERT_TRUE(InitEditEasySet(view, state, list.get(), true, 80));
  EXPECT_EQ(view.ItemCount(kSaveIconCombo), 80);
  EXPECT_EQ(view.ItemText(kSaveIconCombo, 57), L"057");
  EXPECT_EQ(view.GetText(kEditRemaining), L"Presets that can still be added: 45");
  // Each row's item data is the row, whose first field is its entry.
  const EditRow& mine = state.rows[state.current];
  EXPECT_EQ(*reinterpret_cast<EasySetEntry* const*>(view.ItemData(kEditList, state.current)), mine.entry);

  EXPECT_FALSE(view.IsEnabled(kSaveIconCombo));  // no icon shown yet
  view.SetCheck(kSaveIconCheck, BST_CHECKED);
  OnEditIconChecked(view, state);
  EXPECT_TRUE(view.IsEnabled(kSaveIconCombo));
  view.SetSel(kSaveIconCombo, 57);
  OnEditIconChosen(view, state);
  view.SetText(kSaveName, L"Mine now");
  OnEditNameChanged(view, state);
  EXPECT_STREQ(mine.entry->header.name, L"Mine now");  // the list shows it at once
  view.SetCheck(kSaveSharing, BST_CHECKED);
  OnEditSharingChanged(view, state);
  EXPECT_EQ(mine.entry->kind, kPresetShared);
  // Sharing the row leaves the remaining count at 45, since the number of presets has not changed.
  EXPECT_EQ(view.GetText(kEditRemaining), L"Presets that can still be added: 45");
  EXPECT_EQ(mine.entry->header.iconShown, 1);
  EXPECT_EQ(mine.entry->header.iconIndex, 57);
  // Makes the row personal again, because the lookup after OK asks for "Mine now" among the
  // personal presets.
  view.SetCheck(kSaveSharing, BST_UNCHECKED);
  OnEditSharingChanged(view, state);

  // Another row shows its own icon state; back on this one, the icon is kept.
  view.SetSel(kEditList, 0);
  OnEditRowSelected(view, state);
  EXPECT_EQ(view.GetCheck(kSaveIconCheck), BST_UNCHECKED);
  EXPECT_FALSE(view.IsEnabled(kSaveIconCheck));  // "Default" cannot be changed
  // The search uses the new name, as the list text changed together with the row.
  for (int i = 0; i < view.ItemCount(kEditList); ++i) {
    if (view.ItemText(kEditList, i) == L"Mine now") view.SetSel(kEditList, i);
  }
  OnEditRowSelected(view, state);
  EXPECT_EQ(view.GetCheck(kSaveIconCheck), BST_CHECKED);
  EXPECT_EQ(view.GetSel(kSaveIconCombo), 57);

  const PresetStoreTarget target{GetVendorWord(), kEditDialogPrinter, kModelDriver};
  ASSERT_EQ(OnEditEasySetOk(view, state, list.get(), target), IDOK);
  ListPtr stored = StoredEasySets(kEditDialogPrinter);
  // Finding the entry under its new name and personal kind covers the rename and the final sharing
  // state; the checks below add the icon.
  const EasySetEntry* back = FindEasySet(stored.get(), L"Mine now", kPresetPersonal);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->header.iconShown, 1);
  EXPECT_EQ(back->header.iconIndex, 57);
}

}  // namespace
