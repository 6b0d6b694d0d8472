// What the Colour Profile Management dialogs do, over a view of their
// controls (DlgView) and of their two report lists (ReportList), so the
// dialogs run headless in the tests as under a real window.
//
// Dialog 126 shows, one tab per list (RGB source, simulation, and unless the
// model says otherwise destination), the profiles the device reports that
// are not in the list yet ("available", 1533) beside the user's list (1538),
// with Add Sel, Add All, Remove, New and an edit area for the selected entry
// (file name, profile name, location). Dialog 2524 shows the user's list
// only, on two tabs. The dialog edits copies of the session's lists; the
// caller keeps them on OK.
//
// Each row of the user's list keeps its own entry, location id included, and
// whether it is one of the device's profiles (its file name then cannot be
// edited, and Remove gives it back to the available list).
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/quality/profiles/device_profiles.h"
#include "dproc/uni/quality/profiles/profile_lists.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"
#include "dproc/uni/sheet/dlgview/report_list.h"

namespace profile_ids {
inline constexpr int kTabs = IDC_PROF_TABS;
inline constexpr int kAvailableCaption = IDC_PROF_AVAILABLE_CAPTION;
inline constexpr int kAvailable = IDC_PROFILE_OTHER_LIST;
inline constexpr int kAddSelected = IDC_PROF_ADD_SELECTED;
inline constexpr int kAddAll = IDC_PROF_ADD_ALL;
inline constexpr int kRemove = IDC_PROF_REMOVE;
inline constexpr int kDriverCaption = IDC_PROF_DRIVER_CAPTION;
inline constexpr int kDriver = IDC_PROFILE_LIST;
inline constexpr int kNew = IDC_PROF_NEW;
inline constexpr int kEditGroup = IDC_PROF_EDIT_GROUP;
inline constexpr int kFileLabel = IDC_PROF_FILE_LABEL;
inline constexpr int kFileName = IDC_PROFILE_NAME;
inline constexpr int kProfileLabel = IDC_PROF_PROFILE_LABEL;
inline constexpr int kProfileName = IDC_PROF_PROFILE_NAME;
inline constexpr int kLocationLabel = IDC_PROF_LOCATION_LABEL;
inline constexpr int kLocation = IDC_PROF_LOCATION;
inline constexpr int kLocationStop = IDC_PROF_LOCATION_STOP;
inline constexpr int kDefault = 1032;
}  // namespace profile_ids

// Hint area ids: the hint at opening, and after an edit.
inline constexpr int kProfileHintOpening = 2287;
inline constexpr int kProfileHintEdited = 2286;

struct ProfileLocationRow {
  int32_t id;
  std::wstring text;
};

struct ProfileManagerSetup {
  bool withDevice = true;  // dialog 126; false for 2524
  int tabs = 3;            // the lists shown, in order: RGB source, simulation, destination
  std::vector<ProfileLocationRow> locations;
  int32_t newLocation = 0;      // the location a new entry takes
  bool locationLocked = false;  // the location's stop icon is shown
  bool permitted = true;        // the sheet lets the user change document settings
  // Column headers: file name, profile name, location.
  std::array<std::wstring, 3> headers = {L"File Name", L"Profile Name", L"Location"};
  // The Remove question: caption and text with %s for the file name and the
  // profile name.
  std::wstring removeCaption;
  std::wstring removeText;
};

using ProfileLists = std::array<std::vector<PROFILEENTRY>, kProfileListCount>;

class ProfileManager {
 public:
  ProfileManager(DlgView& view, ReportList& lists, ProfileManagerSetup setup, const ProfileLists& session,
                 DeviceProfileLists device);

  // Columns, limits, the location list, the first tab's lists, the enable states.
  void Open();

  int Tab() const { return tab_; }
  // Before a tab change: false keeps the tab (the selected entry is not valid).
  bool MayLeaveTab() const { return EntryValid(); }
  void ShowTab(int tab);

  void DriverSelectionChanged();
  void AvailableSelectionChanged();
  void AddSelected();
  void AddAll();
  void Remove();
  void New();
  void FileNameChanged();
  void ProfileNameChanged();
  // Typing in a name edit: what its field definition does not allow is
  // taken out at once.
  void NameTyped(int edit);
  void LocationChosen();

  // Valid when no row of the user's list is selected, or the selected entry
  // has a file name and no other row (of either list) has the same file name
  // at the same location (both without regard to case).
  bool EntryValid() const;
  bool AnyDeviceProfiles() const;

  // The user's lists as edited, for the lists of the dialog.
  std::vector<PROFILEENTRY> Result(ProfileList list) const;

  // Called with kProfileHintEdited after an edit (the window's hint area).
  std::function<void(int)> hint;

 private:
  struct Row {
    PROFILEENTRY entry;
    bool device;
  };

  std::vector<Row>& Rows() { return rows_[static_cast<size_t>(tab_)]; }
  const std::vector<Row>& Rows() const { return rows_[static_cast<size_t>(tab_)]; }
  ProfileList ListOfTab(int tab) const { return static_cast<ProfileList>(tab); }
  std::wstring LocationText(int32_t id) const;
  void FillAvailable();
  void FillDriver();
  void AppendDriverRow(const Row& row);
  void SetRowCells(int id, int row, const PROFILEENTRY& entry);
  void FitColumns(int id);
  void SelectLocation(int32_t id);
  void RefreshEnables();
  void AfterEdit();
  void NameEdited(int edit, int column, WCHAR (PROFILEENTRY::*field)[41]);
  int SelectedDriverRow() const;
  bool IsDevicesProfile(const PROFILEENTRY& entry) const;
  bool SameProfile(const PROFILEENTRY& a, const PROFILEENTRY& b) const;

  DlgView& view_;
  ReportList& lists_;
  ProfileManagerSetup setup_;
  std::array<std::vector<Row>, kProfileListCount> rows_;
  DeviceProfileLists device_;
  std::vector<PROFILEENTRY> available_;  // of the tab shown
  int tab_ = 0;
  bool filling_ = false;  // the edits are set by the dialog, not typed
};
