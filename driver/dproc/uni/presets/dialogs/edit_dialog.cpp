/*
 * Edits a list of presets on copies. InitEditEasySet duplicates the entries into EditEasySetRows,
 * the control handlers change those copies, and OnEditEasySetOk alone puts them into the caller's
 * list and stores it, so cancelling leaves the list as it was. state.current is the index of the
 * row shown in the fields, or -1; CommitEditRow checks the fields and writes them to that row, and
 * has to succeed before another row is selected, rows are moved or the list is stored. After the
 * rows change, FillList and then ShowRow bring the dialog back in step.
 */
#include "dproc/uni/presets/dialogs/edit_dialog.h"

#include <cstring>
#include <cwchar>
#include <string>

#include "dproc/uni/presets/dialogs/preset_messages.h"
#include "dproc/uni/presets/exchange/entries/preset_entry.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/presets/store/preset_store_lock.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"

namespace {

constexpr int kTakenNameRow = 4, kTakenNameExtra = 161, kListNotStoredExtra = 163;
constexpr int kBadNameRow = 3, kBadNameExtra = 164;
constexpr int kDeleteCaptionRow = 5, kDeleteRow = 6, kDeleteExtra = 300;

std::wstring NameOf(const EasySetEntry* e) { return std::wstring(e->header.name, wcsnlen(e->header.name, 32)); }

int Count(const EditEasySetRows& state, uint32_t kind) {
  int n = 0;
  for (const EditRow& r : state.rows) n += r.entry->kind == kind ? 1 : 0;
  return n;
}

const EditEasySetRows* g_openRows = nullptr;

void FillList(DlgView& view, EditEasySetRows& state) {
  view.ClearItems(kEditList);
  // The item parameter is the address of the row in state.rows. Adding or erasing rows can move
  // them, so the list has to be refilled after either.
  for (EditRow& row : state.rows) view.AddItem(kEditList, NameOf(row.entry), reinterpret_cast<LPARAM>(&row));
  view.SetSel(kEditList, state.current);
}

EasySetEntry* CurrentEntry(const EditEasySetRows& state) {
  return state.current >= 0 && state.current < static_cast<int>(state.rows.size()) ? state.rows[state.current].entry
                                                                                   : nullptr;
}

void ShowRow(DlgView& view, const EditEasySetRows& state) {
  const EasySetEntry* e = CurrentEntry(state);
  view.SetText(kSaveName, e != nullptr ? NameOf(e) : L"");
  view.SetText(kSaveComment, e != nullptr ? std::wstring(e->header.comment, wcsnlen(e->header.comment, 256)) : L"");
  view.SetCheck(kSaveIconCheck, e != nullptr && e->header.iconShown != 0 ? BST_CHECKED : BST_UNCHECKED);
  view.SetSel(kSaveIconCombo, e != nullptr && e->header.iconIndex < state.iconCount ? e->header.iconIndex : kNoItem);
  view.SetCheck(kSaveSharing, e != nullptr && e->kind == kPresetShared ? BST_CHECKED : BST_UNCHECKED);
  UpdateEditControls(view, state);
}

// The format's first "%d" replaced by the number; the format is only ever
// searched, never handed to a formatter.
std::wstring RemainingText(const std::wstring& format, int remaining) {
  std::wstring text = format;
  const size_t at = text.find(L"%d");
  if (at == std::wstring::npos) return text + std::to_wstring(remaining);
  return text.replace(at, 2, std::to_wstring(remaining));
}

}  // namespace

const EditEasySetRows* OpenEditEasySetRows() { return g_openRows; }
void SetOpenEditEasySetRows(const EditEasySetRows* rows) { g_openRows = rows; }

EditEasySetRows::~EditEasySetRows() {
  if (g_openRows == this) g_openRows = nullptr;
  for (EditRow& r : rows) FreePresetEntry(r.entry);
}

bool InitEditEasySet(DlgView& view, EditEasySetRows& state, const EasySetList* list, bool admin, int iconCount) {
  state.admin = admin;
  state.iconCount = iconCount > 0 ? iconCount : 0;
  LimitEditFieldText(view, kSaveName, kPresetNameChars);
  LimitEditFieldText(view, kSaveComment, kSaveCommentChars);
  view.ClearItems(kSaveIconCombo);
  for (int i = 0; i < state.iconCount; ++i) {
    WCHAR text[8];
    swprintf(text, 8, L"%03d", i);
    view.AddItem(kSaveIconCombo, text, i);
  }
  view.SetSel(kSaveIconCombo, state.iconCount > 0 ? 0 : kNoItem);
  for (const EasySetEntry* e = list != nullptr ? list->first : nullptr; e != nullptr; e = e->next) {
    EasySetEntry* copy = DuplicateEasySet(e);
    // On a failed copy the rows made so far stay in state, whose destructor frees them.
    if (copy == nullptr) return false;
    // The second member records which preset was current when the dialog opened; it travels with
    // the row, while state.current follows the selection.
    state.rows.push_back({copy, e == list->current, nullptr, nullptr});
    if (e == list->current) state.current = static_cast<int>(state.rows.size()) - 1;
  }
  if (state.current < 0 && !state.rows.empty()) state.current = 0;
  FillList(view, state);
  ShowRow(view, state);
  return true;
}

void BuildEditRowDetail(EditRow& row, HANDLE printer, const OEMDEV& current) {
  // The old record goes first, since it was loaded with the OEMDEV that the next line replaces.
  row.detail.reset();
  row.oem = std::make_unique<OEMDEV>(current);
  EasySetEntry every = *row.entry;  // the same text, read with every restore flag
  // Set in the copy only: the row's entry keeps its own flags, which tell the parts a pick of the
  // preset leaves as they are.
  memset(every.header.restoreFlags, 1, sizeof every.header.restoreFlags);
  row.detail = LoadPresetWork(printer, every, row.oem.get());
}

const SettingsWorkRecord* CurrentEditRowDetail(const EditEasySetRows& state) {
  return state.current >= 0 && state.current < static_cast<int>(state.rows.size())
             ? state.rows[state.current].detail.get()
             : nullptr;
}

// Checks the fields against the other rows and writes them to the current row. An empty name is
// refused silently, a bad or taken one with a message; a refusal puts the selection back on this
// row and the focus on the name. True means that the row may be left: there was none, it is
// protected, or its fields were taken over.
bool CommitEditRow(DlgView& view, EditEasySetRows& state) {
  if (state.current < 0) return true;
  EditRow& row = state.rows[state.current];
  std::wstring name = view.GetText(kSaveName);
  if (name.size() > 31) name.resize(31);
  const bool protectedRow = row.entry->header.isProtected != 0;
  const uint32_t kind = protectedRow ? row.entry->kind
                                     : (view.GetCheck(kSaveSharing) == BST_CHECKED ? kPresetShared : kPresetPersonal);
  bool refused = name.empty();
  if (!refused && !protectedRow && !IsAcceptablePresetName(name.c_str())) {
    ShowPresetMessage(view, kBadNameRow, kBadNameExtra, MB_ICONWARNING);
    refused = true;
  }
  for (size_t i = 0; !refused && i < state.rows.size(); ++i) {
    const EasySetEntry* other = state.rows[i].entry;
    // Names have to differ only within a kind: a personal and a shared preset may both be called
    // "Draft". The current row is skipped because its header can already hold the typed name.
    if (static_cast<int>(i) != state.current && other->kind == kind && NameOf(other) == name) {
      ShowPresetMessage(view, kTakenNameRow, kTakenNameExtra, MB_ICONWARNING, name.c_str());
      refused = true;
    }
  }
  if (refused) {
    view.SetSel(kEditList, state.current);
    view.Focus(kSaveName);
    // The dialog answers the message that asked for the commit with 1.
    if (HWND window = view.Window()) SetWindowLongPtrW(window, DWLP_MSGRESULT, 1);
    return false;
  }
  if (protectedRow) return true;  // its name, comment and sharing stay as shipped
  EASYSETHEADER& header = row.entry->header;
  SetHeaderText(header.name, name.c_str());
  SetHeaderText(header.comment, view.GetText(kSaveComment).substr(0, kSaveCommentChars).c_str());
  header.iconShown = view.GetCheck(kSaveIconCheck) == BST_CHECKED ? 1 : 0;
  const int icon = view.GetSel(kSaveIconCombo);
  header.iconIndex = static_cast<uint16_t>(icon == kNoItem ? 0 : icon);
  row.entry->kind = kind;
  EasySetEntry* rewritten = RewritePresetHeader(row.entry);
  // The entry can be replaced here, so a pointer taken from the row before the commit must be
  // fetched again after it. On null the row keeps its entry with the header fields set above.
  if (rewritten != nullptr) row.entry = rewritten;
  return true;
}

void OnEditRowSelected(DlgView& view, EditEasySetRows& state) {
  const int sel = view.GetSel(kEditList);
  if (sel == kNoItem || sel == state.current) return;
  // state.current still names the row being left, which is the one to commit; a refusal has
  // already put the list selection back.
  if (!CommitEditRow(view, state)) return;
  FillList(view, state);
  state.current = sel;
  view.SetSel(kEditList, sel);
  ShowRow(view, state);
}

void OnEditNameChanged(DlgView& view, EditEasySetRows& state) {
  EasySetEntry* e = CurrentEntry(state);
  if (e != nullptr && e->header.isProtected == 0) {
    std::wstring name = view.GetText(kSaveName);
    if (name.size() > 31) name.resize(31);
    // Written unchecked at each change; the tests for empty, bad and taken names wait for
    // CommitEditRow.
    SetHeaderText(e->header.name, name.c_str());
  }
  UpdateEditControls(view, state);
}

void OnEditIconChecked(DlgView& view, EditEasySetRows& state) {
  EasySetEntry* e = CurrentEntry(state);
  if (e != nullptr) e->header.iconShown = view.GetCheck(kSaveIconCheck) == BST_CHECKED ? 1 : 0;
  UpdateEditControls(view, state);
}

void OnEditIconChosen(DlgView& view, EditEasySetRows& state) {
  EasySetEntry* e = CurrentEntry(state);
  const int icon = view.GetSel(kSaveIconCombo);
  if (e != nullptr && icon != kNoItem) e->header.iconIndex = static_cast<uint16_t>(icon);
}

void OnEditSharingChanged(DlgView& view, EditEasySetRows& state) {
  EasySetEntry* e = CurrentEntry(state);
  // The kind changes before the update below, which counts the rows of each kind.
  if (e != nullptr && e->header.isProtected == 0)
    e->kind = view.GetCheck(kSaveSharing) == BST_CHECKED ? kPresetShared : kPresetPersonal;
  UpdateEditControls(view, state);
}

// Exchanges the current row with the one `step` places away and keeps it current: from row 2 a
// step of -1 swaps rows 2 and 1 and makes 1 current. A step past either end does nothing.
void MoveEditRow(DlgView& view, EditEasySetRows& state, int step) {
  const int to = state.current + step;
  if (state.current < 0 || to < 0 || to >= static_cast<int>(state.rows.size())) return;
  if (!CommitEditRow(view, state)) return;
  std::swap(state.rows[state.current], state.rows[to]);
  state.current = to;
  FillList(view, state);
  ShowRow(view, state);
}

void DeleteEditRow(DlgView& view, EditEasySetRows& state) {
  if (state.current < 0) return;
  EasySetEntry* entry = state.rows[state.current].entry;
  if (entry->header.isProtected != 0 || entry->isDefault != 0) return;
  const std::wstring name = NameOf(entry);
  const UINT style = MB_ICONQUESTION | MB_YESNO;
  if (ShowPresetMessage(view, kDeleteRow, kDeleteExtra, style, name.c_str(), kDeleteCaptionRow) != IDYES) return;
  // Erasing the row does not free its entry, so that is done first; the list is refilled below
  // because its items still point at the old rows.
  FreePresetEntry(entry);
  state.rows.erase(state.rows.begin() + state.current);
  // Deleting the last of three rows moves the current index from 2 to 1; deleting the only row
  // gives -1, the value for no row.
  if (state.current >= static_cast<int>(state.rows.size())) state.current = static_cast<int>(state.rows.size()) - 1;
  FillList(view, state);
  ShowRow(view, state);
  view.Focus(state.rows.empty() ? IDOK : kEditList);
}

void UpdateEditControls(DlgView& view, const EditEasySetRows& state) {
  const int personal = Count(state, kPresetPersonal);
  const int shared = Count(state, kPresetShared);
  const EasySetEntry* sel = state.current >= 0 ? state.rows[state.current].entry : nullptr;
  bool editable = false;
  bool sharingFree = false;
  // A protected or default preset cannot be edited. A personal one can, but sharing it takes an
  // administrator and room among the shared presets; a shared one needs an administrator for any
  // change, and room among the personal presets to be turned back.
  if (sel != nullptr && sel->header.isProtected == 0 && sel->isDefault == 0) {
    if (sel->kind == kPresetPersonal) {
      editable = true;
      sharingFree = state.admin && shared < kMaxSharedPresets;
    } else {
      editable = state.admin;
      sharingFree = state.admin && personal < kMaxPersonalPresets;
    }
  }
  for (int id : {kSaveName, kSaveComment, kEditDelete, kEditOption}) view.Enable(id, editable && view.IsVisible(id));
  view.Enable(kSaveIconCheck, editable && state.iconCount > 0 && view.IsVisible(kSaveIconCheck));
  view.Enable(kSaveIconCombo, editable && state.iconCount > 0 && sel->header.iconShown != 0);
  view.Enable(kSaveSharing, sharingFree);
  const bool named = !view.GetText(kSaveName).empty();
  view.Enable(kEditImport, named && personal < kMaxPersonalPresets);
  view.Enable(kEditExport, named && sel != nullptr);
  // A current row without a name cannot be left: the list, the moves and
  // OK wait for one.
  const bool leavable = named || sel == nullptr;
  view.Enable(kEditList, leavable);
  view.Enable(IDOK, leavable);
  view.Enable(kEditUp, leavable && state.current >= 1);
  view.Enable(kEditDown, leavable && state.current >= 0 && state.current + 1 < static_cast<int>(state.rows.size()));
  // For an administrator both kinds count against kMaxPresets, for others only the personal
  // presets against their own limit. A list already over its limit shows 0.
  const int remaining = state.admin ? kMaxPresets - shared - personal : kMaxPersonalPresets - personal;
  view.SetText(kEditRemaining, RemainingText(state.remainingFormat, remaining < 0 ? 0 : remaining));
}

// Takes over `entry`: the new row owns it on success, and it is freed here when the row cannot be
// added. The new row becomes current.
bool AddImportedEditRow(DlgView& view, EditEasySetRows& state, EasySetEntry* entry) {
  if (entry == nullptr) return false;
  try {
    state.rows.push_back({entry, false, nullptr, nullptr});
  } catch (...) {
    FreePresetEntry(entry);
    return false;
  }
  state.current = static_cast<int>(state.rows.size()) - 1;
  FillList(view, state);
  ShowRow(view, state);
  return true;
}

std::vector<std::wstring> EditRowNames(const EditEasySetRows& state, uint32_t kind) {
  std::vector<std::wstring> names;
  for (const EditRow& r : state.rows) {
    if (r.entry->kind == kind) names.push_back(NameOf(r.entry));
  }
  return names;
}

int OnEditEasySetOk(DlgView& view, EditEasySetRows& state, EasySetList* list, const PresetStoreTarget& target) {
  if (!CommitEditRow(view, state)) return 0;
  if (list == nullptr) return IDOK;
  // Collected before the list is cleared: the merge needs the names known at the start to tell a
  // preset deleted here from one that another process added.
  const std::vector<std::wstring> knownPersonal = EasySetNamesOf(list, kPresetPersonal);
  const std::vector<std::wstring> knownShared = EasySetNamesOf(list, kPresetShared);
  ClearEasySetList(list);
  for (const EditRow& row : state.rows) {
    // The list gets its own copies, as the destructor of state frees the rows' entries.
    EasySetEntry* copy = DuplicateEasySet(row.entry);
    if (copy == nullptr) continue;
    if (!AppendEasySet(list, copy, copy->kind)) {
      FreePresetEntry(copy);
      continue;
    }
    if (row.wasCurrent) list->current = copy;
  }
  // Presets another process stored since the list was read are kept: they
  // are read again under the printer's preset lock and join the list.
  PresetStoreLock lock(target.printerName);
  // Lock, merge and save run in this order and each needs the one before: without the lock or
  // after a failed merge these presets are not written, so those another process stored are not
  // overwritten.
  const BOOL personal =
      lock.Held() &&
      MergeStoredEasySets(list, kPresetPersonal, knownPersonal, target.vendor, target.printerName,
                          target.driverName) &&
      SavePersonalEasySets(list, target.vendor, target.printerName, target.driverName);
  // Without the right to administer the printer the shared list cannot have
  // changed, and the spooler refuses the write.
  const BOOL shared = !state.admin || (lock.Held() &&
                                       MergeStoredEasySets(list, kPresetShared, knownShared, target.vendor,
                                                           target.printerName, target.driverName) &&
                                       SaveSharedEasySetsByName(list, target.printerName));
  // Runs after the merges so that the order covers the presets they added. A failure of any of the
  // three gives one message, and the result is still IDOK: the list in memory keeps the edits.
  const BOOL order = SaveEasySetOrderOf(list, target.vendor, target.printerName, target.driverName);
  if (!personal || !shared || !order) ShowPresetMessage(view, kTakenNameRow, kListNotStoredExtra, MB_ICONWARNING);
  return IDOK;
}

int OnEditEasySetCancel(EditEasySetRows& state) {
  // Without a current row CommitEditRow returns true at once, so a commit asked for while the
  // dialog closes raises no message.
  state.current = -1;
  return IDCANCEL;
}
