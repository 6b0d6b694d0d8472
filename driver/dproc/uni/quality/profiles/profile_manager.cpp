/*
 * Edits the profile lists in memory and mirrors the current tab's list into report controls and an
 * edit area. Row numbers in the report lists double as indexes into the vectors behind them, so
 * both must change together. Selecting a row copies its entry into the edit controls; typing
 * writes back to the entry and its cell, then checks validity and updates the enable states. The
 * current tab index picks the rows and device profiles the helpers work on, so it must be set
 * before they run. Open comes before any event, and the caller reads the edited lists with Result.
 */
#include "dproc/uni/quality/profiles/profile_manager.h"

#include <cwchar>
#include <iterator>
#include <utility>

#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"

using namespace profile_ids;

namespace {

// Provisional width: Open ends in ShowTab, which fits the columns once the rows are in.
constexpr int kInitialColumnWidth = 50;

bool SameText(const WCHAR* a, const WCHAR* b) { return _wcsicmp(a, b) == 0; }

std::wstring Cut(const std::wstring& text) {
  return text.size() > static_cast<size_t>(kProfileNameChars) ? text.substr(0, kProfileNameChars) : text;
}

// Taking the array by reference gives N, so the copy is bounded by the real field size. _TRUNCATE
// keeps the terminator and shortens an overlong name instead of failing: 45 typed characters are
// stored as 40 plus the null in a field of 41.
template <size_t N>
void PutName(WCHAR (&field)[N], const std::wstring& text) {
  wcsncpy_s(field, N, Cut(text).c_str(), _TRUNCATE);
}

int32_t TabColourSpace(int tab) { return tab == 0 ? kColourSpaceRgb : kColourSpaceCmyk; }

// Controls that need the user's permission to change document settings.
constexpr int kDevicePermissionIds[] = {kAvailableCaption, kAvailable, kAddSelected, kAddAll};
// IDOK and the tab control are absent, so without permission the user can still look through the
// tabs and close the dialog with OK.
constexpr int kPermissionIds[] = {kRemove,       kDriverCaption, kDriver,   kNew,          kEditGroup, kFileLabel,
                                  kFileName,     kProfileLabel,  kProfileName, kLocationLabel, kLocation, kDefault};

}  // namespace

ProfileManager::ProfileManager(DlgView& view, ReportList& lists, ProfileManagerSetup setup,
                               const ProfileLists& session, DeviceProfileLists device)
    : view_(view), lists_(lists), setup_(std::move(setup)), device_(std::move(device)) {
  // Dropping the device's profiles here means no row gets the device flag in the loop below, so
  // every file name stays editable in a dialog without the available list.
  if (!setup_.withDevice) device_ = {};
  for (int tab = 0; tab < kProfileListCount; ++tab) {
    // Rows and IsDevicesProfile both read tab_, so it steps through the lists during loading and
    // goes back to 0 afterwards. Lists without a tab are loaded too, so Result can return them
    // unchanged.
    tab_ = tab;
    for (const PROFILEENTRY& e : session[static_cast<size_t>(tab)]) {
      Rows().push_back(Row{e, IsDevicesProfile(e)});
    }
  }
  tab_ = 0;
}

bool ProfileManager::SameProfile(const PROFILEENTRY& a, const PROFILEENTRY& b) const {
  // The location is compared by id here, whereas EntryValid compares the location's displayed
  // text.
  return a.dwSrcType == b.dwSrcType && SameText(a.szDownloadName, b.szDownloadName);
}

// One of the device's profiles of the tab shown: its file name and location.
bool ProfileManager::IsDevicesProfile(const PROFILEENTRY& entry) const {
  for (const PROFILEENTRY& d : device_[static_cast<size_t>(tab_)]) {
    if (SameProfile(d, entry)) return true;
  }
  return false;
}

std::wstring ProfileManager::LocationText(int32_t id) const {
  for (const ProfileLocationRow& row : setup_.locations) {
    if (row.id == id) return row.text;
  }
  // An unknown id gives an empty text, so its cell is blank.
  return {};
}

void ProfileManager::Open() {
  const int ids[] = {kAvailable, kDriver};
  for (int id : ids) {
    if (id == kAvailable && !setup_.withDevice) continue;
    lists_.Reset(id);
    for (const std::wstring& header : setup_.headers) lists_.AddColumn(id, header, kInitialColumnWidth);
  }
  LimitEditFieldText(view_, kFileName, kProfileNameChars);
  LimitEditFieldText(view_, kProfileName, kProfileNameChars);
  view_.ClearItems(kLocation);
  for (const ProfileLocationRow& row : setup_.locations) view_.AddItem(kLocation, row.text, row.id);
  // Filling the lists does not touch this selection, so the new-entry location stays shown until a
  // row is selected.
  SelectLocation(setup_.newLocation);
  ShowTab(0);
}

void ProfileManager::ShowTab(int tab) {
  if (tab < 0 || tab >= setup_.tabs) return;
  tab_ = tab;
  if (setup_.withDevice) FillAvailable();
  FillDriver();
  RefreshEnables();
}

void ProfileManager::FillAvailable() {
  available_.clear();
  for (const PROFILEENTRY& d : device_[static_cast<size_t>(tab_)]) {
    // A device list may hold profiles of both colour spaces; the first tab takes RGB and the
    // others CMYK.
    if (DeviceProfileColourSpace(d) != TabColourSpace(tab_)) continue;
    bool listed = false;
    for (const Row& row : Rows()) listed = listed || SameProfile(row.entry, d);
    if (!listed) available_.push_back(d);
  }
  // Deleting from the last row up keeps the remaining indexes valid. The rows are then added in
  // the order of available_, so a selected row number indexes it directly.
  for (int r = lists_.RowCount(kAvailable) - 1; r >= 0; --r) lists_.DeleteRow(kAvailable, r);
  for (const PROFILEENTRY& e : available_) {
    const int row = lists_.AddRow(kAvailable, e.szDownloadName);
    SetRowCells(kAvailable, row, e);
  }
  FitColumns(kAvailable);
}

void ProfileManager::FillDriver() {
  for (int r = lists_.RowCount(kDriver) - 1; r >= 0; --r) lists_.DeleteRow(kDriver, r);
  for (const Row& row : Rows()) AppendDriverRow(row);
  // While filling_ is set, NameEdited ignores change notices, so blanking the edits cannot blank
  // the name of a selected entry.
  filling_ = true;
  view_.SetText(kFileName, L"");
  view_.SetText(kProfileName, L"");
  filling_ = false;
  FitColumns(kDriver);
}

void ProfileManager::AppendDriverRow(const Row& row) {
  const int index = lists_.AddRow(kDriver, row.entry.szDownloadName);
  SetRowCells(kDriver, index, row.entry);
  lists_.SetRowData(kDriver, index, row.device ? 1 : 0);
}

void ProfileManager::SetRowCells(int id, int row, const PROFILEENTRY& entry) {
  // A negative row means the list did not take the new row, so there are no cells to set.
  if (row < 0) return;
  lists_.SetCell(id, row, 0, entry.szDownloadName);
  lists_.SetCell(id, row, 1, entry.szProfileName);
  lists_.SetCell(id, row, 2, LocationText(entry.dwSrcType));
}

void ProfileManager::FitColumns(int id) { lists_.FitColumns(id); }

void ProfileManager::SelectLocation(int32_t id) {
  for (int i = 0, n = view_.ItemCount(kLocation); i < n; ++i) {
    if (view_.ItemData(kLocation, i) == id) {
      view_.SetSel(kLocation, i);
      return;
    }
  }
  view_.SetSel(kLocation, kNoItem);
}

int ProfileManager::SelectedDriverRow() const {
  const int row = lists_.Selected(kDriver);
  // A row number beyond the vector counts as no selection. Callers test for a negative result, so
  // kNoItem has to be negative.
  return row >= 0 && row < static_cast<int>(Rows().size()) ? row : kNoItem;
}

void ProfileManager::DriverSelectionChanged() {
  const int row = SelectedDriverRow();
  if (row >= 0) {
    const PROFILEENTRY& e = Rows()[static_cast<size_t>(row)].entry;
    filling_ = true;
    view_.SetText(kFileName, e.szDownloadName);
    view_.SetText(kProfileName, e.szProfileName);
    SelectLocation(e.dwSrcType);
    filling_ = false;
  }
  RefreshEnables();
}

void ProfileManager::AvailableSelectionChanged() { RefreshEnables(); }

void ProfileManager::AddSelected() {
  lists_.Select(kDriver, kNoItem);
  const int picked = lists_.Selected(kAvailable);
  if (picked < 0 || picked >= static_cast<int>(available_.size()) ||
      Rows().size() >= static_cast<size_t>(kProfileListLimit)) {
    return;
  }
  // The entry is copied first because FillAvailable rebuilds available_ without it.
  const Row row{available_[static_cast<size_t>(picked)], true};
  Rows().push_back(row);
  AppendDriverRow(row);
  FillAvailable();
  lists_.Select(kDriver, static_cast<int>(Rows().size()) - 1);
  FitColumns(kDriver);
  DriverSelectionChanged();
  if (available_.empty()) {
    view_.Focus(IDOK);
  } else {
    view_.Focus(kAvailable);
    // The selection stays at the same position, now the following profile, or moves to the new
    // last row: with 3 rows and row 2 picked, 2 remain and row 1 is selected.
    const int next = picked < static_cast<int>(available_.size()) ? picked : static_cast<int>(available_.size()) - 1;
    lists_.Select(kAvailable, next);
  }
  RefreshEnables();
}

void ProfileManager::AddAll() {
  lists_.Select(kDriver, kNoItem);
  // All or nothing: when the sum would pass the limit, no profile is added. RefreshEnables
  // disables the button by the same sum.
  if (available_.empty() || available_.size() + Rows().size() > static_cast<size_t>(kProfileListLimit)) return;
  for (const PROFILEENTRY& e : available_) {
    Rows().push_back(Row{e, true});
    AppendDriverRow(Rows().back());
  }
  FillAvailable();
  lists_.Select(kDriver, static_cast<int>(Rows().size()) - 1);
  FitColumns(kDriver);
  DriverSelectionChanged();
}

void ProfileManager::Remove() {
  lists_.Select(kAvailable, kNoItem);
  const int row = SelectedDriverRow();
  if (row < 0) return;
  const MESSAGEARG args[2] = {{true, 0, Rows()[static_cast<size_t>(row)].entry.szDownloadName},
                              {true, 0, Rows()[static_cast<size_t>(row)].entry.szProfileName}};
  const std::wstring question = FormatMessageArgs(setup_.removeText.c_str(), args);
  if (view_.ShowMessage(question, setup_.removeCaption, MB_ICONQUESTION | MB_YESNO) != IDYES) return;
  // The copy outlives the erase and is needed below to find the profile again in the available
  // list.
  const Row removed = Rows()[static_cast<size_t>(row)];
  Rows().erase(Rows().begin() + row);
  lists_.DeleteRow(kDriver, row);
  filling_ = true;
  view_.SetText(kFileName, L"");
  view_.SetText(kProfileName, L"");
  filling_ = false;
  if (removed.device && setup_.withDevice) {
    // The rebuild has to follow the erase, since a profile still in the user's list is left out of
    // the available one.
    FillAvailable();
    for (size_t i = 0; i < available_.size(); ++i) {
      if (SameProfile(available_[i], removed.entry)) lists_.Select(kAvailable, static_cast<int>(i));
    }
  }
  if (Rows().empty()) {
    view_.Focus(IDOK);
  } else {
    view_.Focus(kDriver);
    const int next = row < static_cast<int>(Rows().size()) ? row : static_cast<int>(Rows().size()) - 1;
    lists_.Select(kDriver, next);
    DriverSelectionChanged();
  }
  RefreshEnables();
}

void ProfileManager::New() {
  lists_.Select(kAvailable, kNoItem);
  if (Rows().size() >= static_cast<size_t>(kProfileListLimit)) return;
  Row row{PROFILEENTRY{}, false};
  row.entry.dwSrcType = setup_.newLocation;
  Rows().push_back(row);
  AppendDriverRow(row);
  lists_.Select(kDriver, static_cast<int>(Rows().size()) - 1);
  DriverSelectionChanged();
  // The blank file name makes the entry invalid, so this disables OK, the tabs, the lists and the
  // add, remove and new buttons until a usable name is typed. DriverSelectionChanged must run
  // first, as it enables the edits for the new row.
  AfterEdit();
  view_.Focus(kFileName);
}

void ProfileManager::NameTyped(int edit) { ValidateIntEditField(view_, edit, kProfileNameChars); }

void ProfileManager::FileNameChanged() { NameEdited(kFileName, 0, &PROFILEENTRY::szDownloadName); }

void ProfileManager::ProfileNameChanged() { NameEdited(kProfileName, 1, &PROFILEENTRY::szProfileName); }

// The selected entry's name takes what was typed, cut to 40 characters.
void ProfileManager::NameEdited(int edit, int column, WCHAR (PROFILEENTRY::*field)[41]) {
  if (filling_) return;
  lists_.Select(kAvailable, kNoItem);
  const int row = SelectedDriverRow();
  if (row < 0) return;
  WCHAR(&name)[41] = Rows()[static_cast<size_t>(row)].entry.*field;
  // The cell below shows the stored name, so a cut is visible in the list.
  PutName(name, view_.GetText(edit));
  lists_.SetCell(kDriver, row, column, name);
  AfterEdit();
}

void ProfileManager::LocationChosen() {
  lists_.Select(kAvailable, kNoItem);
  const int row = SelectedDriverRow();
  const int chosen = view_.GetSel(kLocation);
  if (row < 0 || chosen < 0) return;
  PROFILEENTRY& e = Rows()[static_cast<size_t>(row)].entry;
  e.dwSrcType = static_cast<int32_t>(view_.ItemData(kLocation, chosen));
  lists_.SetCell(kDriver, row, 2, LocationText(e.dwSrcType));
  AfterEdit();
}

bool ProfileManager::EntryValid() const {
  const int row = SelectedDriverRow();
  if (row < 0) return true;
  const PROFILEENTRY& e = Rows()[static_cast<size_t>(row)].entry;
  if (e.szDownloadName[0] == L'\0') return false;
  const std::wstring location = LocationText(e.dwSrcType);
  auto same = [&](const PROFILEENTRY& other) {
    // Two ids with the same displayed text count as one location, as do two unknown ids, whose
    // texts are both empty.
    return SameText(other.szDownloadName, e.szDownloadName) &&
           SameText(LocationText(other.dwSrcType).c_str(), location.c_str());
  };
  for (size_t i = 0; i < Rows().size(); ++i) {
    if (static_cast<int>(i) != row && same(Rows()[i].entry)) return false;
  }
  // A typed name may not duplicate a device profile still on offer either. Without the available
  // list this vector stays empty.
  for (const PROFILEENTRY& a : available_) {
    if (same(a)) return false;
  }
  return true;
}

bool ProfileManager::AnyDeviceProfiles() const {
  for (const auto& list : device_) {
    if (!list.empty()) return true;
  }
  return false;
}

std::vector<PROFILEENTRY> ProfileManager::Result(ProfileList list) const {
  std::vector<PROFILEENTRY> out;
  for (const Row& row : rows_[static_cast<size_t>(list)]) out.push_back(row.entry);
  return out;
}

// Invalid: the gated controls are disabled and the edits keep their state, so the user can correct
// the entry. Valid: all visible gated controls are enabled first, which brings back OK, the tabs
// and the lists, and RefreshEnables then narrows the buttons to what the selection, limit and
// permission allow.
void ProfileManager::AfterEdit() {
  const bool valid = EntryValid();
  const int gated[] = {kAddSelected, kAddAll, kRemove, kNew, IDOK, kAvailable, kDriver, kTabs};
  for (int id : gated) {
    if (!setup_.withDevice && (id == kAddSelected || id == kAddAll || id == kAvailable)) continue;
    view_.Enable(id, valid && view_.IsVisible(id));
  }
  if (valid) RefreshEnables();
  if (hint) hint(kProfileHintEdited);
}

void ProfileManager::RefreshEnables() {
  auto enable = [&](int id, bool on) { view_.Enable(id, on && view_.IsVisible(id)); };
  const size_t rows = Rows().size();
  const int row = SelectedDriverRow();
  const bool device = row >= 0 && Rows()[static_cast<size_t>(row)].device;
  if (setup_.withDevice) {
    enable(kAddSelected, lists_.Selected(kAvailable) >= 0 && rows < static_cast<size_t>(kProfileListLimit));
    enable(kAddAll, !available_.empty() && available_.size() + rows <= static_cast<size_t>(kProfileListLimit));
  }
  enable(kNew, rows < static_cast<size_t>(kProfileListLimit));
  enable(kRemove, row >= 0);
  // A device row keeps its file name and location fixed, but its profile name can still be edited.
  const bool file = row >= 0 && !device;
  enable(kFileLabel, file);
  enable(kFileName, file);
  const bool location = file && !setup_.locationLocked && setup_.locations.size() >= 2;
  enable(kLocationLabel, location);
  enable(kLocation, location);
  enable(kProfileLabel, row >= 0);
  enable(kProfileName, row >= 0);
  // This comes last so that missing permission overrides whatever was enabled above or in
  // AfterEdit.
  if (!setup_.permitted) {
    if (setup_.withDevice) {
      for (int id : kDevicePermissionIds) view_.Enable(id, false);
    }
    for (int id : kPermissionIds) view_.Enable(id, false);
  }
}
