/*
 * Moves overlay forms between an available list and the driver's list and edits the selected
 * driver form, all on the copies in `forms_`. Init marks the device's forms in the session list
 * and splits it into those copies; Command then routes each control to a handler that changes the
 * copies, refreshes the lists and recomputes which controls are enabled. List rows and the vectors
 * share one order, so a row number is also a vector index. The session list gets the result only
 * in Ok, and Destroy afterwards removes the forms that are not listed.
 */
#include "dproc/uni/pages/overlays/form_manage_dialog.h"

#include <cstring>
#include <string>

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/constraints/win32/enable_feature_control.h"
#include "dproc/uni/marks/forms/form_file_texts.h"
#include "dproc/uni/marks/forms/form_list_rows.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/marks/watermark/watermark_page_row.h"
#include "dproc/uni/pages/overlays/form_removal_question.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/fields/edit_text_filter.h"
#include "dproc/uni/sheet/hints/stop_icon_tips.h"

namespace {

// Template 194 has no available list, so the presence of this control also tells the two templates
// apart.
constexpr int kAvailable = IDC_OVERLAY_FORM_OTHER_LIST;
constexpr int kDriver = IDC_OVERLAY_FORM_LIST;
constexpr int kFileEdit = IDC_OVERLAY_FORM_NAME;
constexpr int kFormEdit = IDC_OFM_FORM;
constexpr int kFileChars = 40;
constexpr int kFormChars = 31;

// Cuts to the smaller of `maxBytes` and `size - 1`: a limit of 63 for a 32-byte field gives 31.
// Clearing the whole field first guarantees the terminator and leaves no remains of a longer old
// text.
void SetAnsi(char* out, size_t size, const std::wstring& text, size_t maxBytes) {
  const std::string ansi = CutAnsiText(ToAnsi(text), std::min(maxBytes, size - 1));
  std::memset(out, 0, size);
  std::memcpy(out, ansi.data(), ansi.size());
}

// A column heading of the display table, by its key.
std::wstring Heading(const char* key, const WCHAR* builtin) {
  // A row with a matching key but an empty text is passed over, so the built-in heading is used
  // when the table was not filled.
  for (const DISPSTRTBL* row = g_DispManageOvlForm; row->ids[0] != 0; ++row) {
    if (std::strncmp(row->key, key, sizeof row->key) == 0 && row->text[0] != L'\0') return row->text;
  }
  return builtin;
}

}  // namespace

// Null when the session has no forms; each caller then skips its work on the session list.
FormInfoList* FormManageDialog::SessionList() const {
  SessionForms* forms = GetSessionForms(env_.context);
  return forms != nullptr ? forms->infos.get() : nullptr;
}

const WIDECMDROW* FormManageDialog::Locations() const { return env_.desc.OvlFormLocationRows; }

// The pointer leads into the vectors of `forms_`, so it must not be kept across an add, a remove
// or a new form. A row out of range, such as -1 for no selection, gives null.
const FormInfoEntry* FormManageDialog::Row(int listId, int row) const {
  const auto& rows = listId == kAvailable ? forms_.available : forms_.driver;
  return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[row] : nullptr;
}

void FormManageDialog::AddRowTo(int listId, const FormInfoEntry& entry) {
  const int row = lists_.AddRow(listId, AnsiFieldText(entry.fileName, sizeof entry.fileName));
  if (row < 0) return;
  lists_.SetCell(listId, row, 1, AnsiFieldText(entry.formName, sizeof entry.formName));
  lists_.SetCell(listId, row, 2, FormLocationText(entry.location, Locations()));
}

// Rebuilds both lists from the copies, which loses the selection and empties the edit fields.
// Callers therefore read what they need beforehand, then select a row and call RowChanged.
void FormManageDialog::FillLists() {
  for (int id : {kAvailable, kDriver}) {
    if (!env_.view.HasControl(id)) continue;
    lists_.Reset(id);
    lists_.AddColumn(id, Heading("OvlForm_FileNameList", L"File Name"), 50);
    lists_.AddColumn(id, Heading("OvlForm_FormNameList", L"Overlay Name"), 50);
    lists_.AddColumn(id, Heading("OvlForm_LocationList", L"Location"), 50);
    for (const FormInfoEntry& entry : id == kAvailable ? forms_.available : forms_.driver) AddRowTo(id, entry);
    lists_.FitColumns(id);
  }
  env_.view.SetText(kFileEdit, L"");
  env_.view.SetText(kFormEdit, L"");
}

void FormManageDialog::Init(const OEMDEV* defaults, const OverlayInfo* deviceAnswer) {
  DlgView& v = env_.view;
  // New forms go to the model's default location.
  if (defaults != nullptr) env_.oem->dwOvlSrcType = defaults->dwOvlSrcType;
  // The rules run after the default location is stored, so they judge the new value.
  env_.services.RunConstraints(0);
  LimitEditFieldText(v, kFileEdit, kFileChars);
  LimitEditFieldText(v, kFormEdit, kFormChars);
  if (FormInfoList* list = SessionList()) {
    // Marking changes the session list itself and has to come before the split, because the copies
    // carry the device flags that decide which fields may be edited.
    MarkDeviceForms(*list, deviceAnswer, Locations(), env_.oem->dwOvlSrcType);
    forms_ = PartitionForms(*list);
  } else {
    forms_ = FormManageLists{};
  }
  FillLists();
  v.ClearItems(IDC_OFM_LOCATION);
  for (const WIDECMDROW* row = Locations(); row != nullptr && row->head.keyword[0] != '\0'; ++row)
    v.AddItem(IDC_OFM_LOCATION, std::wstring(row->name, wcsnlen(row->name, std::size(row->name))), row->head.value);
  // Starting without a selection leaves the field blank when no item carries the current location.
  v.SetSel(IDC_OFM_LOCATION, kNoItem);
  for (int i = 0; i < v.ItemCount(IDC_OFM_LOCATION); ++i) {
    if (v.ItemData(IDC_OFM_LOCATION, i) == env_.oem->dwOvlSrcType) v.SetSel(IDC_OFM_LOCATION, i);
  }
  UpdateStates();
  ShowHints(kFormListHints);
}

void FormManageDialog::UpdateStates() {
  DlgView& v = env_.view;
  // A control the rules greyed stays grey whatever the lists allow.
  const int page = v.HasControl(kAvailable) ? kFormManageDialog : kFormManageDriverDialog;
  // A control is enabled only if the lists allow it, it is visible and no rule has greyed it.
  auto enable = [&v, page](int id, bool on) { v.Enable(id, on && v.IsVisible(id) && !IsGreyedByRules(page, id)); };
  const int driverRow = lists_.Selected(kDriver);
  const FormInfoEntry* selected = Row(kDriver, driverRow);
  enable(IDC_OFM_ADD, v.HasControl(kAvailable) && lists_.Selected(kAvailable) >= 0);
  enable(IDC_OFM_ADD_ALL, !forms_.available.empty());
  enable(IDC_OFM_NEW, true);
  enable(IDC_OFM_REMOVE, selected != nullptr);
  // The file name of a form stored in the device is the device's.
  enable(kFileEdit, selected != nullptr && selected->deviceFlag == 0);
  // While the rules show the location's stop icon, the location is theirs.
  enable(IDC_OFM_LOCATION, !IsStopIconShown(IDC_OFM_LOCATION_STOP) && selected != nullptr &&
                               selected->deviceFlag == 0 && v.ItemCount(IDC_OFM_LOCATION) >= 2);
  enable(kFormEdit, selected != nullptr);
}

// While the selected driver form has no file name or repeats another, only
// it can be edited (or the dialog cancelled).
void FormManageDialog::AfterEdit() {
  DlgView& v = env_.view;
  // Checked after every edit. If invalid, both lists and the buttons for adding, removing and OK
  // are greyed, which keeps the selection on the faulty row; the edit fields stay as they are.
  const bool valid = DriverFormValid(forms_, lists_.Selected(kDriver), Locations());
  for (int id : {IDC_OFM_ADD, IDC_OFM_ADD_ALL, IDC_OFM_REMOVE, IDC_OFM_NEW, IDOK, kAvailable, kDriver})
    v.Enable(id, valid && v.IsVisible(id));
  // The loop above enables by validity and visibility alone, so UpdateStates must follow to grey
  // again what the rules or the selection forbid.
  if (valid) UpdateStates();
  ShowHints(kFormNameHints);
}

void FormManageDialog::ShowHints(int hintId) {
  if (showHints_) {
    showHints_(hintId);
  } else {
    env_.services.ShowHints();
  }
}

// Only a driver row fills the edit fields; a change in the available list just recomputes the
// enabled states.
void FormManageDialog::RowChanged(int listId) {
  DlgView& v = env_.view;
  if (listId == kDriver) {
    if (const FormInfoEntry* entry = Row(kDriver, lists_.Selected(kDriver))) {
      v.SetText(kFileEdit, AnsiFieldText(entry->fileName, sizeof entry->fileName));
      v.SetText(kFormEdit, AnsiFieldText(entry->formName, sizeof entry->formName));
      for (int i = 0; i < v.ItemCount(IDC_OFM_LOCATION); ++i) {
        if (v.ItemData(IDC_OFM_LOCATION, i) == entry->location) v.SetSel(IDC_OFM_LOCATION, i);
      }
    }
  }
  UpdateStates();
}

INT_PTR FormManageDialog::OnAdd() {
  lists_.Select(kDriver, kNoItem);
  // Read before FillLists, which resets the selection.
  const int from = lists_.Selected(kAvailable);
  const int to = AddAvailableForm(forms_, from);
  if (to < 0) return 1;
  FillLists();
  lists_.Select(kDriver, to);
  RowChanged(kDriver);
  const int left = static_cast<int>(forms_.available.size());
  if (left == 0) {
    env_.view.Focus(IDOK);
  } else {
    env_.view.Focus(kAvailable);
    // Keeps the selection at the same place so that forms can be added one after another. With
    // three forms, adding row 0 selects the new row 0, while adding row 2 leaves two and selects
    // row 1.
    lists_.Select(kAvailable, from < left ? from : left - 1);
  }
  UpdateStates();
  return 1;
}

INT_PTR FormManageDialog::OnAddAll() {
  // Takes row 0 until the list is empty, which relies on AddAvailableForm removing the entry it
  // moves. The last form moved ends up selected.
  int to = -1;
  while (!forms_.available.empty()) to = AddAvailableForm(forms_, 0);
  FillLists();
  lists_.Select(kDriver, to);
  RowChanged(kDriver);
  UpdateStates();
  return 1;
}

INT_PTR FormManageDialog::OnRemove() {
  DlgView& v = env_.view;
  lists_.Select(kAvailable, kNoItem);
  const int row = lists_.Selected(kDriver);
  if (Row(kDriver, row) == nullptr) return 1;
  // The names are taken from the fields before FillLists empties them.
  const std::wstring file = v.GetText(kFileEdit).substr(0, kFileChars);
  const std::wstring form = v.GetText(kFormEdit).substr(0, 30);
  // Asked before anything changes, so a refusal leaves both lists as they were.
  if (!AskFormRemoval(v, file, form)) return 1;
  const int back = RemoveDriverForm(forms_, row);
  FillLists();
  // A negative index means that there is no row in the available list to select.
  if (back >= 0) lists_.Select(kAvailable, back);
  const int left = static_cast<int>(forms_.driver.size());
  if (left == 0) {
    v.Focus(IDOK);
  } else {
    v.Focus(kDriver);
    // The next form moves up into the selection; after the last row was removed, the new last one
    // is selected.
    lists_.Select(kDriver, row < left ? row : left - 1);
    RowChanged(kDriver);
  }
  UpdateStates();
  return 1;
}

INT_PTR FormManageDialog::OnNew() {
  DlgView& v = env_.view;
  lists_.Select(kAvailable, kNoItem);
  // The entry starts zeroed, so it has no names and no device flag, which leaves its file name
  // open for editing.
  FormInfoEntry entry{};
  entry.listed = true;
  entry.location = env_.oem->dwOvlSrcType;
  forms_.driver.push_back(entry);
  FillLists();
  const int row = static_cast<int>(forms_.driver.size()) - 1;
  // A device form's location shows only once the user chooses one.
  lists_.SetCell(kDriver, row, 2, L"");
  lists_.Select(kDriver, row);
  RowChanged(kDriver);
  // The empty file name is not valid, so this locks the lists and most buttons until a name is
  // typed.
  AfterEdit();
  v.Focus(kFileEdit);
  return 1;
}

INT_PTR FormManageDialog::OnFileEdited() {
  lists_.Select(kAvailable, kNoItem);
  const int row = lists_.Selected(kDriver);
  // Text changes can arrive while no driver row is selected; they are ignored.
  if (row < 0 || row >= static_cast<int>(forms_.driver.size())) return 1;
  const std::wstring text = env_.view.GetText(kFileEdit);
  SetAnsi(forms_.driver[row].fileName, sizeof forms_.driver[row].fileName, text, kFileChars);
  // Only the one cell is updated, because FillLists would empty the field the user is typing in.
  lists_.SetCell(kDriver, row, 0, text);
  lists_.FitColumns(kDriver);
  AfterEdit();
  return 1;
}

INT_PTR FormManageDialog::OnFormEdited() {
  lists_.Select(kAvailable, kNoItem);
  const int row = lists_.Selected(kDriver);
  if (row < 0 || row >= static_cast<int>(forms_.driver.size())) return 1;
  const std::wstring text = env_.view.GetText(kFormEdit);
  // The cap counts bytes while the field's limit counts characters: 31 double-byte characters need
  // 62 bytes and still pass.
  SetAnsi(forms_.driver[row].formName, sizeof forms_.driver[row].formName, text, 63);
  lists_.SetCell(kDriver, row, 1, text);
  lists_.FitColumns(kDriver);
  AfterEdit();
  return 1;
}

INT_PTR FormManageDialog::OnLocationChosen() {
  DlgView& v = env_.view;
  lists_.Select(kAvailable, kNoItem);
  const int row = lists_.Selected(kDriver);
  if (row < 0 || row >= static_cast<int>(forms_.driver.size())) return 1;
  const int chosen = v.GetSel(IDC_OFM_LOCATION);
  // Without a chosen item the location becomes 0 and its cell is blank.
  const int32_t code = chosen >= 0 ? static_cast<int32_t>(v.ItemData(IDC_OFM_LOCATION, chosen)) : 0;
  forms_.driver[row].location = code;
  lists_.SetCell(kDriver, row, 2, chosen >= 0 ? v.ItemText(IDC_OFM_LOCATION, chosen) : L"");
  AfterEdit();
  return 1;
}

bool FormManageDialog::Ok() {
  // Returning false before the rebuild leaves the session list untouched. Without a session list
  // there is nothing to write and OK still succeeds.
  if (!DriverFormValid(forms_, lists_.Selected(kDriver), Locations())) return false;
  if (FormInfoList* list = SessionList()) RebuildFormList(*list, forms_);
  return true;
}

// Runs as the window is destroyed, after OK as well as Cancel, so the device's unlisted forms
// never outlast the dialog in the session list.
void FormManageDialog::Destroy() {
  if (FormInfoList* list = SessionList()) DropUnlistedDeviceForms(*list);
}

INT_PTR FormManageDialog::Command(WORD code, WORD id) {
  switch (id) {
    case IDC_OFM_ADD:
      return code == BN_CLICKED ? OnAdd() : 0;
    case IDC_OFM_ADD_ALL:
      return code == BN_CLICKED ? OnAddAll() : 0;
    case IDC_OFM_REMOVE:
      return code == BN_CLICKED ? OnRemove() : 0;
    case IDC_OFM_NEW:
      return code == BN_CLICKED ? OnNew() : 0;
    case kFileEdit:
    case kFormEdit:
      // What the field's definition does not allow goes as it is typed.
      if (code == EN_UPDATE) return ValidateIntEditField(env_.view, id, id == kFileEdit ? kFileChars : kFormChars);
      // EN_UPDATE arrives before the edit control shows the new text and EN_CHANGE after it, so
      // the filter has run by the time the copy is written.
      if (code != EN_CHANGE) return 0;
      return id == kFileEdit ? OnFileEdited() : OnFormEdited();
    case IDC_OFM_LOCATION:
      // CBN_SELENDOK reports only an accepted choice, so moving through the open list changes
      // nothing.
      return code == CBN_SELENDOK ? OnLocationChosen() : 0;
    default:
      return 0;
  }
}
