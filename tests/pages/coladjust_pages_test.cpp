// The pages of the colour-adjust view on a recording view over the colour
// model: which setting group each object choice edits, the Brightness/
// Contrast/Chroma page's refresh, typing, validation order, type changes
// (refused by the rules or by a wrong entry) and Default; the profile
// page's lists, choices (stored with their profile, refused ones put back)
// and enabling.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/features/option_tables.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/pages/coladjust/balance_page.h"
#include "dproc/uni/pages/coladjust/brightness_page.h"
#include "dproc/uni/pages/coladjust/combo_pages.h"
#include "dproc/uni/pages/coladjust/profile_page.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/quality/coladjust/colour_adjust_sets.h"
#include "dproc/uni/quality/profiles/profile_session.h"
#include "dproc/uni/sheet/hints/stop_icon_tips.h"
#include "page_fixture.h"

namespace {

constexpr int kTypeList = 1744;

std::vector<int> BrightnessControls() {
  std::vector<int> ids = {1742, 1744, 2281, 1032};
  for (const ADJUSTROW& r : kAdjustRows) {
    for (int id : {r.label, r.slider, r.minLabel, r.maxLabel, r.edit, r.spin, r.unit, r.stop, r.preview}) {
      ids.push_back(id);
    }
  }
  return ids;
}

class BrightnessPageTest : public ::testing::Test {
 protected:
  BrightnessPageTest() : f({}, L"ZEPLOR_D_COLOR.XQF") {
    for (int id : BrightnessControls()) f.view.Add(id);
  }
  BrightnessPage Page() { return BrightnessPage(*f.env); }
  void Objects(uint8_t settings, uint8_t object) {
    f.oem().ColorAdjustMFP.nMatchSettings = settings;
    f.oem().ColorAdjustMFP.nMatchType = object;
  }
  void Type(int edit, const std::wstring& text) {
    f.view.SetText(edit, text);
    Page().Command(EN_CHANGE, static_cast<WORD>(edit));
  }
  PageFixture f;
};

TEST(ColourAdjustSets, EachObjectChoiceEditsItsOwnGroup) {
  OEMDEV oem{};
  COLORADJUSTMFP& m = oem.ColorAdjustMFP;
  struct CASE {
    int settings, object;
    COLORMATCH* match;
    COLORBALANCE* balance;
    COLOROTHERS* others;
  };
  const CASE cases[] = {
      {0, 2, &m.MatchAll, &m.BalanceAll, &m.OthersAll},  // all objects, whatever object is chosen
      {1, 0, &m.EachText.Match, &m.EachText.Balance, &m.EachText.Others},
      {1, 1, &m.EachPhoto.Match, &m.EachPhoto.Balance, &m.EachPhoto.Others},
      {1, 2, nullptr, nullptr, nullptr},  // graphics: no group
      {1, 7, nullptr, nullptr, nullptr},
      {2, 0, nullptr, nullptr, nullptr},  // neither all nor per object
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(ColAdjMatchOf(oem, c.settings, c.object), c.match) << c.settings << " " << c.object;
    EXPECT_EQ(ColAdjBalanceOf(oem, c.settings, c.object), c.balance) << c.settings << " " << c.object;
    EXPECT_EQ(ColAdjOthersOf(oem, c.settings, c.object), c.others) << c.settings << " " << c.object;
  }
}

TEST_F(BrightnessPageTest, RefreshShowsTheActiveGroup) {
  f.MakeEmptySession();  // no document sheets behind it: the whole page
  Objects(1, 1);
  f.oem().ColorAdjustMFP.EachPhoto.Match = {2, -3, 4, 9};
  Page().Init();
  Page().Refresh();
  EXPECT_TRUE(f.view.IsVisible(1453));
  EXPECT_EQ(f.view.GetText(1456), L"-9");
  EXPECT_EQ(f.view.GetText(1457), L"+9");
  EXPECT_EQ(ListValues(f.view, kTypeList), (std::vector<LPARAM>{0, 1, 2, 3}));
  EXPECT_EQ(ItemValue(f.view, kTypeList, f.view.GetSel(kTypeList)), 2);
  EXPECT_EQ(f.view.GetText(1453), L"-3");
  EXPECT_EQ(f.view.GetText(1459), L"4");
  EXPECT_EQ(f.view.GetText(1478), L"9");
  // The graphics object has no group: no type is selected.
  Objects(1, 2);
  Page().Refresh();
  EXPECT_EQ(f.view.GetSel(kTypeList), kNoItem);
}

TEST_F(BrightnessPageTest, InsideDocumentSheetsOnlyTheTypeIsOffered) {
  Page().Init();
  for (const ADJUSTROW& r : kAdjustRows) {
    for (int id : {r.label, r.slider, r.edit, r.spin, r.preview, r.stop}) EXPECT_FALSE(f.view.IsVisible(id)) << id;
  }
  EXPECT_TRUE(f.view.IsVisible(kTypeList));
  EXPECT_TRUE(f.view.IsVisible(1032));
}

TEST_F(BrightnessPageTest, TypedNumbersFromMinusNineToNineAreStored) {
  Objects(0, 0);
  // What the box shows once typed: what cannot be part of a number goes at
  // once, so the box never shows a letter the value did not take.
  struct CASE {
    const wchar_t* text;
    int stored;
    const wchar_t* shown;
  };
  const CASE cases[] = {{L"5", 5, L"5"},    {L"-9", -9, L"-9"}, {L"9", 9, L"9"},       {L"10", 9, L"10"},
                        {L"1a", 1, L"1"},   {L"-", 1, L"-"},    {L"", 1, L""},         {L"x", 1, L""},
                        {L"-10", 1, L"-10"}, {L"0", 0, L"0"},   {L"-3b4", -3, L"-3"}};
  for (const CASE& c : cases) {
    Type(1453, c.text);
    EXPECT_EQ(f.oem().ColorAdjustMFP.MatchAll.nBrightness, c.stored) << "typed \"" << std::wstring(c.text) << "\"";
    EXPECT_EQ(f.view.GetText(1453), c.shown) << "typed \"" << std::wstring(c.text) << "\"";
  }
  // Per object, the photo's group takes it and all objects keep theirs.
  Objects(1, 1);
  Type(1478, L"-4");
  EXPECT_EQ(f.oem().ColorAdjustMFP.EachPhoto.Match.nSaturation, -4);
  EXPECT_EQ(f.oem().ColorAdjustMFP.MatchAll.nSaturation, 0);
  // The graphics object stores nothing.
  const OEMDEV before = f.oem();
  Objects(1, 2);
  Type(1459, L"3");
  EXPECT_EQ(f.oem().ColorAdjustMFP.EachText.Match.nContrast, before.ColorAdjustMFP.EachText.Match.nContrast);
  EXPECT_EQ(f.oem().ColorAdjustMFP.MatchAll.nContrast, before.ColorAdjustMFP.MatchAll.nContrast);
}

TEST_F(BrightnessPageTest, ValidationReportsTheFirstWrongEntryInOrder) {
  Objects(0, 0);
  Page().Refresh();
  f.view.SetText(1453, L"4");
  f.view.SetText(1459, L"12");  // contrast out of range
  f.view.SetText(1478, L"-");   // chroma no number
  EXPECT_FALSE(Page().Validate());
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_NE(f.view.Boxes()[0].text.find(L"contrast"), std::wstring::npos) << f.view.Boxes()[0].text;
  EXPECT_NE(f.view.Boxes()[0].text.find(L"-9"), std::wstring::npos);
  EXPECT_EQ(f.view.FocusedControl(), 1459);
  EXPECT_EQ(f.oem().ColorAdjustMFP.MatchAll.nBrightness, 4) << "the valid one before it is stored";
  f.view.SetText(1459, L"-2");
  f.view.SetText(1478, L"7");
  f.Choose(kTypeList, 3);
  EXPECT_TRUE(Page().Validate());
  const COLORMATCH& m = f.oem().ColorAdjustMFP.MatchAll;
  EXPECT_EQ((std::vector<int>{m.nType, m.nBrightness, m.nContrast, m.nSaturation}), (std::vector<int>{3, 4, -2, 7}));
}

TEST_F(BrightnessPageTest, TypeChangesRefusedByTheRulesOrAWrongEntry) {
  Objects(1, 0);
  f.oem().ColorAdjustMFP.MatchAll.nType = 1;
  f.oem().ColorAdjustMFP.EachText.Match.nType = 0;
  Page().Refresh();
  // The rules see the per-object type in the all-objects field, which gets
  // its own value back.
  f.Choose(kTypeList, 2);
  Page().Command(CBN_SELENDOK, kTypeList);
  EXPECT_EQ(f.oem().ColorAdjustMFP.EachText.Match.nType, 2);
  EXPECT_EQ(f.oem().ColorAdjustMFP.MatchAll.nType, 1);
  EXPECT_EQ(f.services.ruleCalls.back(), kTypeList);
  EXPECT_EQ(f.SheetChanges(), 1);
  // Refused: the old type comes back, selected.
  f.services.answers = {101};
  f.Choose(kTypeList, 3);
  Page().Command(CBN_SELENDOK, kTypeList);
  EXPECT_EQ(f.oem().ColorAdjustMFP.EachText.Match.nType, 2);
  EXPECT_EQ(ItemValue(f.view, kTypeList, f.view.GetSel(kTypeList)), 2);
  EXPECT_EQ(f.oem().ColorAdjustMFP.MatchAll.nType, 1);
  // A wrong brightness in its edit: the message, and the type stays.
  f.view.SetText(1453, L"15");
  f.Choose(kTypeList, 1);
  EXPECT_EQ(Page().Command(CBN_SELENDOK, kTypeList), 0);
  EXPECT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_EQ(f.oem().ColorAdjustMFP.EachText.Match.nType, 2);
  EXPECT_EQ(ItemValue(f.view, kTypeList, f.view.GetSel(kTypeList)), 2);
}

TEST_F(BrightnessPageTest, DefaultRestoresTheGroupOfAllObjects) {
  Objects(0, 0);
  f.oem().ColorAdjustMFP.MatchAll = {3, 6, -6, 2};
  Page().Refresh();
  f.view.ClearCalls();
  Page().Command(BN_CLICKED, 1032);
  const COLORMATCH& m = f.oem().ColorAdjustMFP.MatchAll;
  const COLORMATCH& d = f.model.DefaultRecord().ColorAdjustMFP.MatchAll;
  EXPECT_EQ((std::vector<int>{m.nType, m.nBrightness, m.nContrast, m.nSaturation}),
            (std::vector<int>{d.nType, d.nBrightness, d.nContrast, d.nSaturation}));
  EXPECT_EQ(f.view.GetText(1453), std::to_wstring(d.nBrightness));
  EXPECT_EQ(f.SheetChanges(), 1);
  // Again: nothing changes, nothing is reported.
  f.view.ClearCalls();
  Page().Command(BN_CLICKED, 1032);
  EXPECT_EQ(f.SheetChanges(), 0);
}

class BalancePageTest : public ::testing::Test {
 protected:
  BalancePageTest() : f({2226, 1032}, L"ZEPLOR_D_COLOR.XQF") {
    for (const BALANCEROW& r : kBalanceRows) {
      for (int id : {r.label, r.slider, r.minLabel, r.maxLabel, r.edit, r.spin, r.swatch}) f.view.Add(id);
    }
  }
  BalancePage Page() { return BalancePage(*f.env); }
  PageFixture f;
};

TEST_F(BalancePageTest, ValidationReportsCyanFirstWhateverItsPlace) {
  f.MakeEmptySession();
  Page().Refresh();
  EXPECT_EQ(f.view.GetText(1756), L"0");
  for (const BALANCEROW& r : kBalanceRows) f.view.SetText(r.edit, L"20");
  EXPECT_FALSE(Page().Validate());
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  EXPECT_NE(f.view.Boxes()[0].text.find(L"cyan"), std::wstring::npos) << f.view.Boxes()[0].text;
  EXPECT_EQ(f.view.FocusedControl(), 1756);
  f.view.SetText(1756, L"2");
  f.view.SetText(1761, L"-1");
  EXPECT_FALSE(Page().Validate());
  EXPECT_NE(f.view.Boxes()[1].text.find(L"yellow"), std::wstring::npos) << "magenta passed, yellow is next";
  f.view.SetText(1771, L"3");
  f.view.SetText(1487, L"-9");
  EXPECT_TRUE(Page().Validate());
  const COLORBALANCE& b = f.oem().ColorAdjustMFP.BalanceAll;
  EXPECT_EQ((std::vector<int>{b.nCyan, b.nMagenta, b.nYellow, b.nBlack}), (std::vector<int>{2, -1, 3, -9}));
}

// A balance typed with a letter after its digits shows and stores the digits.
TEST_F(BalancePageTest, ATypedLetterGoesAtOnce) {
  f.MakeEmptySession();
  Page().Refresh();
  f.view.SetText(1761, L"-4q");
  Page().Command(EN_CHANGE, 1761);
  EXPECT_EQ(f.view.GetText(1761), L"-4");
  EXPECT_EQ(f.oem().ColorAdjustMFP.BalanceAll.nMagenta, -4);
}

TEST_F(BalancePageTest, InsideDocumentSheetsNothingIsFilledOrChecked) {
  Page().Refresh();
  EXPECT_EQ(f.view.GetText(1756), L"");
  EXPECT_TRUE(Page().Validate()) << "empty edits of a page that is no tab do not hold up OK";
  EXPECT_TRUE(f.view.Boxes().empty());
}

// The page runs no constraint pass: its icon is drawn from the table only
// when the page marks it shown itself.
TEST_F(BalancePageTest, ShownAsTheCurrentTabItOnlyPresentsTheBalance) {
  BalancePage::Enable(f.view, &f.page, SW_SHOW);
  EXPECT_TRUE(f.view.IsVisible(2226));
  EXPECT_TRUE(IsStopIconShown(2226));
  for (const BALANCEROW& r : kBalanceRows) {
    EXPECT_FALSE(f.view.IsVisible(r.swatch));
    EXPECT_FALSE(f.view.IsEnabled(r.edit));
    EXPECT_FALSE(f.view.IsEnabled(r.slider));
  }
  BalancePage::Enable(f.view, &f.page, SW_HIDE);
  EXPECT_FALSE(f.view.IsVisible(2226));
  EXPECT_FALSE(IsStopIconShown(2226));
}

class ComboPagesTest : public ::testing::Test {
 protected:
  ComboPagesTest() : f({1776, 1777, 2282, 1746, 1748, 1750, 1752, 2221, 1883, 1887, 1885, 1889, 1032},
                       L"ZEPLOR_D_COLOR.XQF") {}
  ComboPage Others() { return ComboPage(*f.env, kOthersPage); }
  ComboPage EachEtc() { return ComboPage(*f.env, kEachEtcPage); }
  PageFixture f;
};

TEST_F(ComboPagesTest, ListsFollowTheActiveGroupAndRefusedChoicesGoBack) {
  COLORADJUSTMFP& m = f.oem().ColorAdjustMFP;
  m.nMatchSettings = 1;
  m.nMatchType = 1;
  m.EachPhoto.Others = {2, 3, 4};
  Others().Refresh();
  EXPECT_EQ(ItemValue(f.view, 1777, f.view.GetSel(1777)), 2);
  EXPECT_EQ(ItemValue(f.view, 1748, f.view.GetSel(1748)), 3);
  EXPECT_EQ(ItemValue(f.view, 1752, f.view.GetSel(1752)), 4);
  f.Choose(1752, 1);
  Others().Command(CBN_SELENDOK, 1752);
  EXPECT_EQ(m.EachPhoto.Others.nSmoothing, 1);
  EXPECT_EQ(m.OthersAll.nSmoothing, 0);
  EXPECT_EQ(f.services.ruleCalls.back(), 1752);
  EXPECT_EQ(f.SheetChanges(), 1);
  f.services.answers = {100};
  f.Choose(1748, 0);
  Others().Command(CBN_SELENDOK, 1748);
  EXPECT_EQ(m.EachPhoto.Others.nScreen, 3);
  EXPECT_EQ(ItemValue(f.view, 1748, f.view.GetSel(1748)), 3);
  // The graphics object has no such group: nothing is stored or selected.
  m.nMatchType = 2;
  Others().Refresh();
  EXPECT_EQ(f.view.GetSel(1777), kNoItem);
  f.Choose(1777, 1);
  EXPECT_TRUE(Others().Validate());
  EXPECT_EQ(m.OthersAll.nPureBlack, 0);
}

TEST_F(ComboPagesTest, GraphicsRowsCountFromOneAndDefaultWithAllObjectsChangesNothing) {
  COLORADJUSTMFP& m = f.oem().ColorAdjustMFP;
  EXPECT_EQ(ListValues(f.view, 1887), (std::vector<LPARAM>{}));
  m.EachEtc = {0, 3};
  EachEtc().Refresh();
  EXPECT_EQ(ListValues(f.view, 1887), (std::vector<LPARAM>{1, 2, 3}));
  EXPECT_EQ(f.view.GetSel(1887), kNoItem) << "a stored 0 selects nothing";
  EXPECT_EQ(ItemValue(f.view, 1889, f.view.GetSel(1889)), 3);
  m.nMatchSettings = 0;
  f.view.ClearCalls();
  EachEtc().Command(BN_CLICKED, 1032);
  EXPECT_EQ(m.EachEtc.nMatchBalance, 0);
  EXPECT_EQ(m.EachEtc.nScreenSmooth, 3);
  EXPECT_EQ(f.SheetChanges(), 0);
  // A choice is stored whatever the active group.
  f.Choose(1887, 2);
  EachEtc().Command(CBN_SELENDOK, 1887);
  EXPECT_EQ(m.EachEtc.nMatchBalance, 2);
}

class ProfilePageTest : public ::testing::Test {
 protected:
  ProfilePageTest()
      : f({2267, 2268, 2518, 2269, 2270, 2519, 2272, 2273, 2271, 2274, 2520, 2275, 2276, 2521, 1032},
          L"ZEPLOR_D_COLOR.XQF") {
    // The user keeps three RGB source profiles and one destination profile
    // of the printer (hard disk 0, memory card 3).
    const PROFILEENTRY rgb[] = {Entry(L"Office RGB", L"sRGB-Office", 0), Entry(L"", L"Scan-RGB", 3),
                                Entry(L"Photo", L"Photo-RGB", 0)};
    const PROFILEENTRY destination[] = {Entry(L"Coated", L"Press-CMYK", 0)};
    ReplaceSessionProfileList(&f.work(), ProfileList::RgbSource, rgb, std::size(rgb));
    ReplaceSessionProfileList(&f.work(), ProfileList::Destination, destination, std::size(destination));
    ReplaceSessionProfileList(&f.work(), ProfileList::Simulation, nullptr, 0);
    // The option rows' display texts, as the attach reads them from the
    // colour model's file (and put back as they were after the test).
    std::memcpy(rgbRows_, g_opt_ColAdj_RGBProf, sizeof rgbRows_);
    XQFHANDLE* file = XqfOpen(L"ZEPLOR_D_COLOR.XQF");
    const OPTIONNAMESECTION names[] = {{"ColAdj_RGBProf", g_opt_ColAdj_RGBProf, sizeof *g_opt_ColAdj_RGBProf}};
    ReadOptionNameSections(file, names);
    XqfClose(file);
  }
  ~ProfilePageTest() override {
    FreeSessionProfiles(&f.work());
    std::memcpy(g_opt_ColAdj_RGBProf, rgbRows_, sizeof rgbRows_);
  }
  OPTIONITEM241 rgbRows_[std::size(g_opt_ColAdj_RGBProf)];
  static PROFILEENTRY Entry(const wchar_t* name, const wchar_t* download, int32_t location) {
    PROFILEENTRY e{};
    wcscpy_s(e.szProfileName, name);
    wcscpy_s(e.szDownloadName, download);
    e.dwSrcType = location;
    return e;
  }
  ProfilePage Page() { return ProfilePage(*f.env); }
  void Objects(uint8_t settings, uint8_t object) {
    f.oem().ColorAdjustMFP.nMatchSettings = settings;
    f.oem().ColorAdjustMFP.nMatchType = object;
  }
  std::vector<int32_t> Values(const PROFILECOMBO& c) {
    std::vector<int32_t> out;
    for (int i = 0; i < f.view.ItemCount(c.combo); ++i) out.push_back(ProfileItemValue(c, f.view.ItemData(c.combo, i)));
    return out;
  }
  int32_t Selected(const PROFILECOMBO& c) {
    const int sel = f.view.GetSel(c.combo);
    return sel == kNoItem ? -1 : ProfileItemValue(c, f.view.ItemData(c.combo, sel));
  }
  // Picks the item of `value` as a user would, and tells the page.
  void Pick(const PROFILECOMBO& c, int32_t value) {
    for (int i = 0; i < f.view.ItemCount(c.combo); ++i) {
      if (ProfileItemValue(c, f.view.ItemData(c.combo, i)) == value) f.view.SetSel(c.combo, i);
    }
    Page().Command(CBN_SELENDOK, static_cast<WORD>(c.combo));
  }
  const PROFILECOMBO& kRgb = kProfileCombos[0];
  const PROFILECOMBO& kDestination = kProfileCombos[1];
  const PROFILECOMBO& kSimulation = kProfileCombos[2];
  PageFixture f;
};

TEST_F(ProfilePageTest, ListsOfferTheBuiltInProfilesThenTheUsersOwn) {
  Objects(1, 0);
  Page().Refresh();
  struct CASE {
    const PROFILECOMBO* combo;
    std::vector<int32_t> values;
  };
  const CASE cases[] = {
      // The download rows of a table (values from 256 or 128) are offered
      // as the entries they stand for.
      {&kRgb, {0, 1, 129, 128, 131, 141, 256, 257, 258}},
      {&kDestination, {0, 128}},
      {&kSimulation, {0, 1, 2, 3, 4, 5}},
  };
  for (const CASE& c : cases) EXPECT_EQ(Values(*c.combo), c.values) << c.combo->combo;
  EXPECT_EQ(f.view.ItemText(2268, 0), L"Device RGB");
  EXPECT_EQ(f.view.ItemText(2268, 6), L"sRGB-Office (Office RGB) Hard Disk");
  EXPECT_EQ(f.view.ItemText(2268, 7), L"Scan-RGB Memory Card") << "no profile name: no brackets";
  EXPECT_EQ(ListValues(f.view, 2276), (std::vector<LPARAM>{0, 1, 2}));
  // The empty session offers the built-in profiles only.
  f.MakeEmptySession();
  Page().Refresh();
  EXPECT_EQ(Values(kRgb), (std::vector<int32_t>{0, 1, 129, 128, 131, 141}));
  EXPECT_EQ(Values(kDestination), (std::vector<int32_t>{0}));
}

TEST_F(ProfilePageTest, AChosenEntryIsStoredWithItsProfileAndRefusedChoicesGoBack) {
  Objects(1, 1);  // per object, the photo (image fields)
  Page().Refresh();
  Pick(kRgb, 258);
  EXPECT_EQ(f.oem().nImageRGBColor, 258);
  EXPECT_EQ(std::wstring(f.oem().ImageRGBSc.szDownloadName), L"Photo-RGB") << "the third entry is copied";
  EXPECT_EQ(f.oem().nCharRGBColor, f.model.DefaultRecord().nCharRGBColor) << "the text object keeps its own";
  EXPECT_EQ(f.services.ruleCalls.back(), 2268);
  EXPECT_EQ(f.SheetChanges(), 1);
  // A built-in profile clears the copy and names the profile.
  Pick(kRgb, 128);
  EXPECT_EQ(f.oem().nImageRGBColor, 128);
  EXPECT_EQ(std::wstring(f.oem().ImageRGBSc.szProfileName), L"Adobe RGB (1998)");
  EXPECT_EQ(f.oem().ImageRGBSc.szDownloadName[0], L'\0');
  // Refused by the rules: the value, its profile and the selection come back.
  Pick(kDestination, 128);
  const OEMDEV before = f.oem();
  f.services.answers = {101};
  Pick(kDestination, 0);
  EXPECT_EQ(f.oem().nImageDestColor, 128);
  EXPECT_EQ(std::memcmp(&f.oem().ImageDestSc, &before.ImageDestSc, sizeof(PROFILEENTRY)), 0);
  EXPECT_EQ(Selected(kDestination), 128);
  // The simulation and the grey belong to the job; the check box too.
  Pick(kSimulation, 3);
  EXPECT_EQ(f.oem().nSimProfileMode, 3);
  f.Choose(2276, 2);
  Page().Command(CBN_SELENDOK, 2276);
  EXPECT_EQ(f.oem().nSimCMYKGray, 2);
  f.view.SetCheck(2274, BST_CHECKED);
  Page().Command(BN_CLICKED, 2274);
  EXPECT_EQ(f.oem().bMatchPaperColor, 1);
}

TEST_F(ProfilePageTest, WithOneSettingForAllObjectsNothingIsStored) {
  Objects(0, 1);
  f.oem().nImageRGBColor = 257;
  Page().Refresh();
  EXPECT_EQ(f.view.GetSel(2268), 0) << "the first choice is shown";
  EXPECT_EQ(f.oem().nImageRGBColor, 257) << "and not stored";
  const OEMDEV before = f.oem();
  Pick(kRgb, 258);
  f.Choose(2276, 1);
  Page().Command(CBN_SELENDOK, 2276);
  EXPECT_TRUE(Page().Validate());
  EXPECT_EQ(std::memcmp(&f.oem(), &before, sizeof(OEMDEV)), 0);
  EXPECT_EQ(f.SheetChanges(), 0);
  EXPECT_TRUE(f.services.ruleCalls.empty()) << "no change reaches the rules";
}

TEST_F(ProfilePageTest, AStoredChoiceTheListsDoNotHoldShowsTheFirstAndStoresIt) {
  Objects(1, 0);
  struct CASE {
    int16_t stored;
    int16_t shown;
  };
  // 141 a built-in profile; 257 the user's second entry; 263 an entry past
  // the list (a damaged or imported record); 77 no profile at all.
  const CASE cases[] = {{141, 141}, {257, 257}, {263, 0}, {77, 0}};
  for (const CASE& c : cases) {
    f.oem().nCharRGBColor = c.stored;
    std::memset(&f.oem().CharRGBSc, 0xCC, sizeof(PROFILEENTRY));  // a stale copy
    Page().Refresh();
    EXPECT_EQ(Selected(kRgb), c.shown) << c.stored;
    if (c.shown != c.stored) {
      EXPECT_EQ(f.oem().nCharRGBColor, 0) << c.stored;
      EXPECT_EQ(std::wstring(f.oem().CharRGBSc.szProfileName), L"Device RGB") << c.stored;
    }
  }
}

TEST_F(ProfilePageTest, ListsAreOfferedOnlyWithASettingPerObject) {
  struct CASE {
    uint8_t settings;
    bool enabled;
  };
  for (const CASE& c : {CASE{1, true}, CASE{0, false}, CASE{1, true}}) {
    Objects(c.settings, 0);
    ProfilePage::Enable(f.view, &f.page, SW_SHOW);
    for (int id : {2267, 2268, 2270, 2273, 2274, 2276, 1032}) {
      EXPECT_EQ(f.view.IsEnabled(id), c.enabled) << id << " with settings " << int(c.settings);
    }
    EXPECT_TRUE(f.view.IsVisible(2518));
  }
  ProfilePage::Enable(f.view, &f.page, SW_HIDE);
  EXPECT_FALSE(f.view.IsVisible(2518));
  f.RevokePermission();
  ProfilePage::Enable(f.view, &f.page, SW_SHOW);
  EXPECT_FALSE(f.view.IsEnabled(2268));
  EXPECT_FALSE(f.view.IsEnabled(1032));
}

}  // namespace
