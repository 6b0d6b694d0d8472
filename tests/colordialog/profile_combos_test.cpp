// The profile combos' rules: what they hold, how a stored choice is found
// again (also after the printer's lists changed) and what a choice stores.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/features/option_tables.h"
#include "ddproc/uni/coloursetting/colour_controls.h"
#include "ddproc/uni/coloursetting/colour_form.h"
#include "ddproc/uni/coloursetting/profile_combos.h"
#include "recording_colour_view.h"

namespace {

// Zeroes the whole entry first, so fields a test leaves out are zero in the byte comparisons
// below. _TRUNCATE cuts a name that is too long for its field instead of failing.
PROFILEENTRY Profile(const wchar_t* download, const wchar_t* name = L"", int32_t location = 0) {
  PROFILEENTRY p{};
  wcsncpy_s(p.szDownloadName, std::size(p.szDownloadName), download, _TRUNCATE);
  wcsncpy_s(p.szProfileName, std::size(p.szProfileName), name, _TRUNCATE);
  p.dwSrcType = location;
  return p;
}

std::wstring Named(const PROFILEENTRY& p) { return std::wstring(L"[") + p.szDownloadName + L"]"; }

struct Lists {
  std::vector<PROFILEENTRY> rgb, simulation, destination;
  PROFILEENTRYLIST rgbList{}, simulationList{}, destinationList{};
  // Takes each vector's address and count anew, so it must be called again after a vector has
  // grown or shrunk. The flag marks the empty session; the lists stay filled all the same.
  COLOURSESSION Session(OEMDEV* record, bool empty = false) {
    rgbList = {rgb.data(), static_cast<int32_t>(rgb.size())};
    simulationList = {simulation.data(), static_cast<int32_t>(simulation.size())};
    destinationList = {destination.data(), static_cast<int32_t>(destination.size())};
    return {record, empty, {&rgbList, &Named}, {&simulationList, &Named}, {&destinationList, &Named}};
  }
};

// Option rows carry their row number as value, profiles 256 plus their index in the list. With
// sixteen rows in front, RGB-B at index 1 is entry 17 and carries 257.
TEST(ProfileCombos, RgbSourceHoldsTheRowsThenTheProfilesAndStoresEither) {
  Lists lists;
  lists.rgb = {Profile(L"RGB-A", L"Office"), Profile(L"RGB-B", L"Photo", 3), Profile(L"RGB-C")};
  wcscpy_s(g_opt_Img_RGBProf[1].name, std::size(g_opt_Img_RGBProf[1].name), L"sRGB");
  OEMDEV record{};
  const COLOURMEMBER& m = *FindColourMember(128, 3);
  RecordingColourView view({1504});
  ColourForm form(m, view, lists.Session(&record));
  form.Fill();
  ASSERT_EQ(view.Count(1504), 19) << "sixteen rows and three profiles";
  EXPECT_EQ(view.Data(1504, 16), 256);
  EXPECT_EQ(view.Data(1504, 17), 257);
  EXPECT_EQ(view.Data(1504, 18), 258);
  EXPECT_EQ(view.controls[1504].entries[17].first, L"[RGB-B]");

  view.Select(1504, 17);
  form.Store(1504);
  EXPECT_EQ(record.nImageRGBColor, 257);
  // The whole entry is copied, so the profile name and the location 3 have to arrive as well as
  // the download name.
  EXPECT_EQ(std::memcmp(&record.ImageRGBSc, &lists.rgb[1], sizeof(PROFILEENTRY)), 0);

  view.Select(1504, 1);  // sRGB
  form.Store(1504);
  EXPECT_EQ(record.nImageRGBColor, 1);
  // All zero except the profile name: the comparison fails if anything of RGB-B, such as its
  // location 3, survives the change to a row.
  PROFILEENTRY named{};
  wcscpy_s(named.szProfileName, std::size(named.szProfileName), L"sRGB");
  EXPECT_EQ(std::memcmp(&record.ImageRGBSc, &named, sizeof(PROFILEENTRY)), 0)
      << "only the profile name, the row's display text, is set";
  // The row table is global, so the name is emptied again for the tests that follow.
  g_opt_Img_RGBProf[1].name[0] = L'\0';
}

TEST(ProfileCombos, AStoredProfileIsFoundByItsDownloadName) {
  // The stored number is only as good as the list it was saved with. With RGB-B moved to the
  // front, the name is found at index 0, so the entry is 16 + 0 and the value becomes 256 + 0.
  // When the name is not in the list, entry 0 with value 0 is taken, even if another profile now
  // carries 257.
  struct Case {
    const char* what;
    std::vector<const wchar_t*> list;  // the printer's RGB source profiles now
    int16_t stored;                     // value in the record, its entry names RGB-B
    int selected;                       // combo entry shown (16 rows before the profiles)
    int16_t value;                      // value afterwards
  } cases[] = {
      {"unchanged", {L"RGB-A", L"RGB-B"}, 257, 17, 257},
      {"moved to the front", {L"RGB-B", L"RGB-A"}, 257, 16, 256},
      {"another profile at its place", {L"RGB-A", L"RGB-X"}, 257, 0, 0},
      {"list shorter", {L"RGB-B"}, 257, 16, 256},
      {"gone", {}, 257, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lists lists;
    for (const wchar_t* name : c.list) lists.rgb.push_back(Profile(name));
    OEMDEV record{};
    record.nImageRGBColor = c.stored;
    record.ImageRGBSc = Profile(L"rgb-b");  // names compare without case
    RecordingColourView view({1504});
    ColourForm form(*FindColourMember(128, 3), view, lists.Session(&record));
    form.Fill();
    // Fill alone corrects the record; no Store is called here.
    EXPECT_EQ(view.Selected(1504), c.selected);
    EXPECT_EQ(record.nImageRGBColor, c.value);
  }
}

TEST(ProfileCombos, SimulationFallsBackToTheDownloadNameThenTheFirstRow) {
  Lists lists;
  lists.simulation = {Profile(L"SIM-0"), Profile(L"SIM-1"), Profile(L"SIM-2")};
  OEMDEV record{};
  // Simulation profiles count from 128, so 131 would be index 3 in a list that ends at index 2.
  // The name then decides: SIM-2 is index 2, and behind six rows that is entry 8.
  record.nSimProfileMode = 131;  // a value no entry carries any more
  record.SimProfile = Profile(L"SIM-2");
  RecordingColourView view({1524});
  ColourForm form(*FindColourMember(128, 3), view, lists.Session(&record));
  form.Fill();
  ASSERT_EQ(view.Count(1524), 9) << "six rows and three profiles";
  EXPECT_EQ(view.Selected(1524), 8);

  lists.simulation.pop_back();
  ColourForm(*FindColourMember(128, 3), view, lists.Session(&record)).Fill();
  EXPECT_EQ(view.Selected(1524), 0) << "the profile is gone: the first row, stored at once";
  EXPECT_EQ(record.nSimProfileMode, 0);
  EXPECT_EQ(record.SimProfile.szDownloadName[0], L'\0');
}

// The destination profiles share the value 128, so the number cannot tell them apart and the entry
// beside it must. One automatic row comes first, which puts D-3, index 2, at entry 3.
TEST(ProfileCombos, DestinationGoesByTheEntrysDownloadName) {
  Lists lists;
  lists.destination = {Profile(L"D-1"), Profile(L"D-2"), Profile(L"D-3")};
  OEMDEV record{};
  record.nCharDestColor = 128;
  record.CharDestSc = Profile(L"D-3");
  RecordingColourView view({1592});
  ColourForm form(*FindColourMember(128, 3), view, lists.Session(&record));
  form.Fill();
  EXPECT_EQ(view.Selected(1592), 3);
  view.Select(1592, 2);
  form.Store(1592);
  EXPECT_EQ(record.nCharDestColor, 128);
  EXPECT_STREQ(record.CharDestSc.szDownloadName, L"D-2");

  lists.destination.erase(lists.destination.begin() + 1);  // D-2 deleted
  ColourForm(*FindColourMember(128, 3), view, lists.Session(&record)).Fill();
  EXPECT_EQ(view.Selected(1592), 0) << "back to the automatic row";
  EXPECT_EQ(record.nCharDestColor, 0);
  // The entry is cleared along with the value, leaving no name that a later list could match.
  const PROFILEENTRY cleared{};
  EXPECT_EQ(std::memcmp(&record.CharDestSc, &cleared, sizeof cleared), 0);
}

TEST(ProfileCombos, TheEmptySessionAndValueOnlyMembersOfferNoProfiles) {
  Lists lists;
  lists.rgb = {Profile(L"RGB-A")};
  lists.simulation = {Profile(L"SIM-0")};
  // Both lists hold a profile, so the two entries counted here show that profiles are left out by
  // choice and not for want of any.
  for (int templateId : {123, 2506}) {
    OEMDEV record{};
    RecordingColourView view({1504, 1524});
    ColourForm form(*FindColourMember(templateId, 1), view, lists.Session(&record, true));
    form.Fill();
    EXPECT_EQ(view.Count(1504), 2) << templateId << ": the short list only";
  }
  OEMDEV record{};
  RecordingColourView view({1504, 1524});
  ColourForm form(*FindColourMember(128, 3), view, lists.Session(&record, true));
  form.Fill();
  EXPECT_EQ(view.Count(1504), 2);
  EXPECT_EQ(view.Count(1524), 6);
}

TEST(ProfileCombos, AnEmptyComboKeepsTheSetting) {
  // A data file without graphics RGB sources leaves that combo empty.
  OPTIONITEM144 saved[17];
  // The table is global and emptied for this test only. The checks in between are EXPECTs, which
  // do not return early, so the copy back at the end is reached.
  std::memcpy(saved, g_opt_Graph_RGBProf, sizeof saved);
  std::memset(g_opt_Graph_RGBProf, 0, sizeof g_opt_Graph_RGBProf);
  OEMDEV record{};
  record.nGraphicsRGBColor = 129;
  RecordingColourView view({1513});
  ColourForm form(*FindColourMember(128, 3), view, Lists().Session(&record));
  form.Fill();
  form.StoreAll();
  EXPECT_EQ(view.Count(1513), 0);
  EXPECT_EQ(record.nGraphicsRGBColor, 129);
  std::memcpy(g_opt_Graph_RGBProf, saved, sizeof saved);
}

TEST(ProfileCombos, ItemFaces) {
  Lists lists;
  lists.simulation = {Profile(L"SIM-0"), Profile(L"SIM-1")};
  OEMDEV record{};
  const COLOURSESSION session = lists.Session(&record);
  wcscpy_s(g_opt_SimulationProf[4].name, std::size(g_opt_SimulationProf[4].name), L"TOYO");
  g_opt_SimulationProf[4].head.constrained = 1;
  const COLOURITEMFACE unavailable = ColourItemFace(4, g_opt_SimulationProf, session.simulation, kProfileBase);
  EXPECT_EQ(unavailable.text, L"TOYO");
  EXPECT_EQ(unavailable.iconId, 32515) << "an unavailable row shows the warning icon";
  const COLOURITEMFACE profile = ColourItemFace(129, g_opt_SimulationProf, session.simulation, kProfileBase);
  EXPECT_EQ(profile.text, L"[SIM-1]");
  EXPECT_EQ(profile.iconId, 0);
  // 140 is 128 plus 12, past the two profiles in the list, so no face is found; 129 above was
  // index 1.
  EXPECT_FALSE(ColourItemFace(140, g_opt_SimulationProf, session.simulation, kProfileBase).found);
  g_opt_SimulationProf[4].head.constrained = 0;
  g_opt_SimulationProf[4].name[0] = L'\0';
}

}  // namespace
