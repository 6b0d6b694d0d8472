// The Colour Profile Management dialogs driven headless through the view of
// their controls and lists: what the device holds beside the user's lists,
// the buttons' rules with full and nearly full lists, entries made, edited,
// moved and removed, tabs kept while an entry is not valid, and the lists
// kept as edited, each row with its own location.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "dproc/uni/quality/profiles/profile_manager.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "support/model_edit_fields.h"

using namespace profile_ids;

namespace {

constexpr int32_t kDisk = 0;
constexpr int32_t kCard = 3;

PROFILEENTRY Profile(const wchar_t* file, const wchar_t* name, int32_t location, int32_t space = 0) {
  PROFILEENTRY e{};
  wcscpy(e.szDownloadName, file);
  wcscpy(e.szProfileName, name);
  e.dwSrcType = location;
  std::memcpy(e.reserved, &space, sizeof space);
  return e;
}

struct Dialog {
  RecordingDlgView view;
  RecordingReportList lists;
  std::vector<int> hints;
  std::unique_ptr<ProfileManager> manager;

  Dialog(bool withDevice, const ProfileLists& session, const DeviceProfileLists& device, bool permitted = true) {
    const int ids[] = {kTabs,      kAvailableCaption, kAvailable,    kAddSelected,   kAddAll,   kRemove,
                       kDriverCaption, kDriver,       kNew,          kEditGroup,     kFileLabel, kFileName,
                       kProfileLabel, kProfileName,   kLocationLabel, kLocation,     kDefault,  IDOK};
    for (int id : ids) view.Add(id);
    if (!withDevice) {
      for (int id : {kAvailableCaption, kAvailable, kAddSelected, kAddAll}) view.Find(id)->visible = false;
    }
    lists.Add(kDriver);
    if (withDevice) lists.Add(kAvailable);
    ProfileManagerSetup setup;
    setup.withDevice = withDevice;
    setup.tabs = withDevice ? 3 : 2;
    setup.locations = {{kDisk, L"Hard Disk"}, {kCard, L"Memory Card"}};
    setup.newLocation = kDisk;
    setup.permitted = permitted;
    setup.removeCaption = L"Remove";
    setup.removeText = L"Remove this profile?\nColor profile: %s (%s)";
    manager = std::make_unique<ProfileManager>(view, lists, setup, session, device);
    manager->hint = [this](int id) { hints.push_back(id); };
    manager->Open();
  }

  std::vector<std::wstring> Column(int id, int column) const {
    std::vector<std::wstring> out;
    for (int r = 0; r < lists.RowCount(id); ++r) out.push_back(lists.Cell(id, r, column));
    return out;
  }
  bool On(int id) const { return view.IsEnabled(id); }
  void SelectDriver(int row) {
    lists.Select(kDriver, row);
    manager->DriverSelectionChanged();
  }
  void SelectAvailable(int row) {
    lists.Select(kAvailable, row);
    manager->AvailableSelectionChanged();
  }
  void Type(int id, const std::wstring& text) {
    view.SetText(id, text);
    if (id == kFileName) manager->FileNameChanged();
    if (id == kProfileName) manager->ProfileNameChanged();
  }
};

// What the test agent's fully equipped device holds, as the dialog gets it.
DeviceProfileLists DeviceHolding() {
  DeviceProfileLists d;
  d[0] = {Profile(L"sRGB-Office", L"Office RGB", kDisk, 6), Profile(L"Photo-RGB", L"Photo", kCard, 6),
          Profile(L"Wide-RGB", L"Wide", kCard, 6)};
  d[1] = {Profile(L"Coated-CMYK", L"Coated press", kCard, 10)};
  d[2] = {Profile(L"Coated-CMYK", L"Coated press", kCard, 10)};
  return d;
}

TEST(ProfileManager, TheDevicesProfilesStandBesideTheUsersList) {
  ProfileLists session;
  session[0] = {Profile(L"sRGB-Office", L"Office RGB", kDisk), Profile(L"own.icc", L"Own", kCard)};
  Dialog d(true, session, DeviceHolding());
  // Listed ones are not offered again; the others are, with their location texts.
  EXPECT_EQ(d.Column(kAvailable, 0), (std::vector<std::wstring>{L"Photo-RGB", L"Wide-RGB"}));
  EXPECT_EQ(d.Column(kAvailable, 2), (std::vector<std::wstring>{L"Memory Card", L"Memory Card"}));
  EXPECT_EQ(d.Column(kDriver, 0), (std::vector<std::wstring>{L"sRGB-Office", L"own.icc"}));
  EXPECT_EQ(d.Column(kDriver, 1), (std::vector<std::wstring>{L"Office RGB", L"Own"}));
  EXPECT_EQ(d.lists.RowData(kDriver, 0), 1) << "the device's own profile";
  EXPECT_EQ(d.lists.RowData(kDriver, 1), 0);
  EXPECT_TRUE(d.manager->AnyDeviceProfiles());
  // A device profile's file name and location are its own; its profile name may change.
  d.SelectDriver(0);
  EXPECT_EQ(d.view.GetText(kFileName), L"sRGB-Office");
  EXPECT_FALSE(d.On(kFileName));
  EXPECT_FALSE(d.On(kLocation));
  EXPECT_TRUE(d.On(kProfileName));
  d.SelectDriver(1);
  EXPECT_TRUE(d.On(kFileName));
  EXPECT_TRUE(d.On(kLocation));
  EXPECT_EQ(d.view.GetSel(kLocation), 1);
  // The simulation tab offers the CMYK profile.
  d.manager->ShowTab(1);
  EXPECT_EQ(d.Column(kAvailable, 0), (std::vector<std::wstring>{L"Coated-CMYK"}));
  EXPECT_TRUE(d.Column(kDriver, 0).empty());
}

TEST(ProfileManager, FullAndNearlyFullLists) {
  struct Case {
    int listed;
    bool availableSelected;
    bool addSelected, addAll, newEntry;
  };
  const Case kCases[] = {
      {10, true, false, false, false},  // a full list takes nothing more
      {8, true, true, false, true},     // 8 and 3 available: one at a time only
      {7, false, false, true, true},    // 7 and 3 fit whole; nothing selected to add alone
      {0, true, true, true, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.listed);
    ProfileLists session;
    for (int i = 0; i < c.listed; ++i) {
      session[0].push_back(Profile((L"own" + std::to_wstring(i)).c_str(), L"", kCard));
    }
    Dialog d(true, session, DeviceHolding());
    d.manager->ShowTab(0);
    std::vector<PROFILEENTRY> three = DeviceHolding()[0];
    ASSERT_EQ(d.lists.RowCount(kAvailable), 3);
    if (c.availableSelected) d.SelectAvailable(0);
    EXPECT_EQ(d.On(kAddSelected), c.addSelected);
    EXPECT_EQ(d.On(kAddAll), c.addAll);
    EXPECT_EQ(d.On(kNew), c.newEntry);
    const int before = d.lists.RowCount(kDriver);
    d.manager->New();
    d.manager->AddSelected();
    EXPECT_LE(d.lists.RowCount(kDriver), 10);
    EXPECT_LE(d.lists.RowCount(kDriver), std::max(before, 10));
  }
}

TEST(ProfileManager, AddingKeepsEachProfilesLocationAndTheFocusFollows) {
  Dialog d(true, {}, DeviceHolding());
  d.SelectAvailable(1);  // Photo-RGB on the memory card
  d.manager->AddSelected();
  EXPECT_EQ(d.Column(kDriver, 0), (std::vector<std::wstring>{L"Photo-RGB"}));
  EXPECT_EQ(d.Column(kDriver, 2), (std::vector<std::wstring>{L"Memory Card"}));
  EXPECT_EQ(d.lists.RowData(kDriver, 0), 1);
  // The row that took its place is selected, the available list has the focus.
  EXPECT_EQ(d.lists.Selected(kAvailable), 1);
  EXPECT_EQ(d.Column(kAvailable, 0)[1], L"Wide-RGB");
  EXPECT_EQ(d.view.FocusedControl(), kAvailable);
  d.manager->AddAll();
  EXPECT_EQ(d.lists.RowCount(kAvailable), 0);
  EXPECT_FALSE(d.On(kAddAll));
  // The last one moved alone leaves the focus on OK.
  Dialog e(true, {}, DeviceHolding());
  e.manager->ShowTab(1);
  e.SelectAvailable(0);
  e.manager->AddSelected();
  EXPECT_EQ(e.view.FocusedControl(), IDOK);
  const std::vector<PROFILEENTRY> sims = e.manager->Result(ProfileList::Simulation);
  ASSERT_EQ(sims.size(), 1u);
  EXPECT_STREQ(sims[0].szDownloadName, L"Coated-CMYK");
  EXPECT_EQ(sims[0].dwSrcType, kCard);
}

TEST(ProfileManager, RemovingGivesDeviceProfilesBackAndDropsOwnOnes) {
  ProfileLists session;
  session[0] = {Profile(L"own.icc", L"Own", kDisk), Profile(L"sRGB-Office", L"Office RGB", kDisk)};
  Dialog d(true, session, DeviceHolding());
  d.SelectDriver(1);
  d.view.ScriptAnswer(IDNO);
  d.manager->Remove();
  EXPECT_EQ(d.lists.RowCount(kDriver), 2) << "No keeps it";
  ASSERT_EQ(d.view.Boxes().size(), 1u);
  EXPECT_EQ(d.view.Boxes()[0].text, L"Remove this profile?\nColor profile: sRGB-Office (Office RGB)");
  d.view.ScriptAnswer(IDYES);
  d.manager->Remove();
  EXPECT_EQ(d.Column(kDriver, 0), (std::vector<std::wstring>{L"own.icc"}));
  EXPECT_EQ(d.Column(kAvailable, 0), (std::vector<std::wstring>{L"sRGB-Office", L"Photo-RGB", L"Wide-RGB"}));
  EXPECT_EQ(d.lists.Selected(kAvailable), 0);
  d.SelectDriver(0);
  d.view.ScriptAnswer(IDYES);
  d.manager->Remove();
  EXPECT_EQ(d.lists.RowCount(kDriver), 0);
  EXPECT_EQ(d.lists.RowCount(kAvailable), 3) << "an own entry is dropped, not offered";
  EXPECT_EQ(d.view.FocusedControl(), IDOK);
}

TEST(ProfileManager, ANewEntryMustBeNamedAndUniqueBeforeAnythingElse) {
  ProfileLists session;
  session[0] = {Profile(L"own.icc", L"Own", kDisk)};
  Dialog d(true, session, DeviceHolding());
  d.manager->New();
  EXPECT_EQ(d.view.FocusedControl(), kFileName);
  EXPECT_FALSE(d.manager->EntryValid());
  EXPECT_FALSE(d.manager->MayLeaveTab());
  for (int id : {IDOK, kAddSelected, kAddAll, kRemove, kNew, kAvailable, kDriver, kTabs}) EXPECT_FALSE(d.On(id)) << id;
  EXPECT_EQ(d.hints.back(), kProfileHintEdited);
  // The same name at the same location, in any case, is not a new profile.
  d.Type(kFileName, L"OWN.ICC");
  EXPECT_FALSE(d.On(IDOK));
  // Nor one the device offers at its location.
  d.Type(kFileName, L"photo-rgb");
  d.view.SetSel(kLocation, 1);
  d.manager->LocationChosen();
  EXPECT_FALSE(d.On(IDOK));
  // At another location it is.
  d.view.SetSel(kLocation, 0);
  d.manager->LocationChosen();
  EXPECT_TRUE(d.On(IDOK));
  EXPECT_TRUE(d.manager->MayLeaveTab());
  // Names longer than 40 characters are cut.
  d.Type(kFileName, std::wstring(50, L'f'));
  d.Type(kProfileName, std::wstring(45, L'p'));
  const std::vector<PROFILEENTRY> kept = d.manager->Result(ProfileList::RgbSource);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(std::wstring(kept[1].szDownloadName), std::wstring(40, L'f'));
  EXPECT_EQ(std::wstring(kept[1].szProfileName), std::wstring(40, L'p'));
  EXPECT_EQ(kept[1].dwSrcType, kDisk);
}

// Typing in the name edits takes out at once what the model's definitions
// of the two fields do not allow, and cuts to the shorter of their limits
// and the entry's 40 characters.
TEST(ProfileManager, TypedNamesLoseWhatTheirFieldsDoNotAllow) {
  ModelEditFields fields;
  ASSERT_TRUE(fields.Loaded());
  Dialog d(false, ProfileLists{}, DeviceProfileLists{});
  d.manager->New();
  ExpectTypedTexts(d.view,
                   {{kFileName, L"office:rgb?.icc", L"officergb.icc"},
                    {kFileName, std::wstring(45, L'f'), std::wstring(40, L'f')},
                    {kProfileName, L"Office \"RGB\"", L"Office RGB"},
                    {kProfileName, std::wstring(35, L'p'), std::wstring(31, L'p')}},
                   [&](int id) { d.manager->NameTyped(id); });
}

TEST(ProfileManager, EveryRowKeepsItsOwnLocationThroughRemovesAndAdds) {
  // Two locations with rows moved around: the kept lists carry each row's own id.
  ProfileLists session;
  session[0] = {Profile(L"a.icc", L"", kCard), Profile(L"b.icc", L"", kDisk), Profile(L"c.icc", L"", kCard)};
  Dialog d(true, session, {});
  d.SelectDriver(0);
  d.view.ScriptAnswer(IDYES);
  d.manager->Remove();
  d.manager->New();
  d.Type(kFileName, L"d.icc");
  const std::vector<PROFILEENTRY> kept = d.manager->Result(ProfileList::RgbSource);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].dwSrcType, kDisk);
  EXPECT_EQ(kept[1].dwSrcType, kCard);
  EXPECT_EQ(kept[2].dwSrcType, kDisk);
  EXPECT_FALSE(d.manager->AnyDeviceProfiles());
}

TEST(ProfileManager, TheDriverListAloneAndWithoutPermission) {
  ProfileLists session;
  session[1] = {Profile(L"sim.icc", L"Sim", kCard)};
  Dialog d(false, session, DeviceHolding());
  EXPECT_FALSE(d.manager->AnyDeviceProfiles()) << "the reduced dialog asks no device";
  d.manager->ShowTab(2);
  EXPECT_EQ(d.manager->Tab(), 0) << "two tabs only";
  d.manager->ShowTab(1);
  EXPECT_EQ(d.Column(kDriver, 0), (std::vector<std::wstring>{L"sim.icc"}));
  EXPECT_EQ(d.lists.Find(kAvailable), nullptr);
  d.SelectDriver(0);
  EXPECT_TRUE(d.On(kRemove));

  Dialog locked(true, session, DeviceHolding(), false);
  locked.manager->ShowTab(1);
  locked.SelectDriver(0);
  for (int id : {kAvailable, kAddSelected, kAddAll, kRemove, kDriver, kNew, kFileName, kProfileName, kLocation}) {
    EXPECT_FALSE(locked.On(id)) << id;
  }
}

}  // namespace
