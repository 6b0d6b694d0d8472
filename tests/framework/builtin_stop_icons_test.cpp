// The stop icons with fixed conditions, decided over tables of facts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dproc/uni/marks/stamps/stamps_page_row.h"
#include "dproc/uni/marks/watermark/watermark_page_row.h"
#include "dproc/uni/pages/paper/paper_page_row.h"
#include "dproc/uni/presets/dialogs/preset_page_row.h"
#include "dproc/uni/printer/config/printer_page_row.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/stopicons/stop_icon_rules.h"
#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"
#include "message_rows.h"

namespace {

// Decides stop icons from hand-filled fact structs and compares the reason text each icon ends up
// with. Every ToolTip text from 2 up is set to "t" plus its number, so an expected string tells
// which text the rule picked. A Reason call clears the shared stop-icon table, puts a single icon
// on the page, runs the rules and reads that icon's row back. Because the table outlives a test,
// the fixture resets it when it goes. The last test looks at the table's own rows and bitmaps.
class BuiltinStopIcons : public ::testing::Test {
 protected:
  BuiltinStopIcons() {
    // Text 1 is the heading put before some reasons. It ends in a backslash and an n as two
    // characters, which the rules turn into a real line break: the cases below expect "H\r\n" in
    // front of t304.
    rows_.Set(MsgBlock::ToolTip, 1, L"H\\n");
    // Runs up to 439, the highest text number that the cases expect.
    for (int r = 2; r < 440; ++r) {
      rows_.Set(MsgBlock::ToolTip, r, (L"t" + std::to_wstring(r)).c_str());
    }
  }
  ~BuiltinStopIcons() override { ResetStopIconTable(); }

  // The reason of `icon` when only that icon's control is on the page; empty
  // when the icon stays hidden. Through the sheet, over the facts every page
  // gives (the rows whose rules read nothing else).
  std::wstring Reason(int icon, const STOPICONFACTS& f, STOPICONEFFECTS* effects = nullptr) {
    // The sheet's rules return their effects, while a row's own rules fill them in by reference.
    // Both overloads wrap their call into the same shape, so ReasonOf can treat them alike.
    return ReasonOf(
        icon, [&](const STOPICONPAGE& page) { return ApplyBuiltinStopIcons(nullptr, nullptr, f, page); }, effects);
  }
  // The same through a row's own rules over its own facts.
  template <typename Facts>
  std::wstring Reason(void (*apply)(const Facts&, const STOPICONPAGE&, STOPICONEFFECTS&), int icon, const Facts& f) {
    return ReasonOf(icon, [&](const STOPICONPAGE& page) {
      // Starts fresh for each call, so the effects handed back come from this one run of the
      // rules.
      STOPICONEFFECTS e;
      apply(f, page, e);
      return e;
    });
  }
  // The order matters: the table is cleared first so that nothing from the previous call shows
  // through, and page_ is set before the rules run because they ask OnPage which icons exist.
  template <typename Apply>
  std::wstring ReasonOf(int icon, Apply apply, STOPICONEFFECTS* effects = nullptr) {
    ResetStopIconTable();
    page_ = {icon};
    const STOPICONEFFECTS e = apply(STOPICONPAGE{&OnPage, this});
    if (effects != nullptr) *effects = e;
    // The table has no stored length here; a row with id 0 ends it.
    for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
      // Answers from the first row with this id. An id can have more than one row (1120 has two),
      // and later ones are not looked at.
      if (row->id == icon) return row->shown != 0 ? row->reason : L"";
    }
    // An icon that the table does not know gives "?", so a mistyped number cannot pass for a
    // hidden icon, which gives an empty text.
    return L"?";
  }
  // A plain function pointer cannot carry the fixture, so it comes in as ctx; the STOPICONPAGE
  // must therefore be built with `this`.
  static bool OnPage(void* ctx, int id) { return static_cast<BuiltinStopIcons*>(ctx)->page_.contains(id); }

  MessageRows rows_;
  std::set<int> page_;
};

// Starts from the struct's own defaults and changes only what `set` names. Not every default is
// false: the booklet covers case gets its reason without touching bookletUsable, and loses it once
// that is set to false.
template <typename Facts = STOPICONFACTS, typename F>
Facts With(F set) {
  Facts f;
  set(f);
  return f;
}

// Most cases come in pairs that differ in one fact, so a failure points at the condition. With
// paperSourceTraySetting on, icon 1108 shows t40 for inTray 4 and stays hidden for 7. Icons 1113
// and 2216 share the booklet condition and t154, although one is decided by the sheet's rules and
// the other by the watermark row's.
TEST_F(BuiltinStopIcons, ConditionsAndRows) {
  struct Case {
    const char* name;
    int icon;
    // Holds a copy of the reason, worked out while the array is being built. Each Reason call
    // clears the table, so the cases do not affect one another and the table's final state says
    // nothing about them.
    std::wstring got;
    const wchar_t* reason;
  } cases[] = {
      {"tray setting, manual tray", 1108,
       Reason(1108, With([](auto& f) { f.paperSourceTraySetting = true, f.inTray = 4; })), L"t40"},
      {"tray setting, automatic tray", 1108,
       Reason(1108, With([](auto& f) { f.paperSourceTraySetting = true, f.inTray = 7; })), L""},
      {"booklet in a sheet", 1113, Reason(1113, With([](auto& f) { f.bookletPrint = true, f.doubleSides = 3; })),
       L"t154"},
      {"booklet in a sheet, beside the watermark", 2216,
       Reason(&ApplyWatermarkStopIcons, 2216,
              With<WATERMARKSTOPFACTS>([](auto& f) { f.bookletPrint = true, f.doubleSides = 3; })),
       L"t154"},
      {"booklet stand-alone, beside the watermark", 2216,
       Reason(&ApplyWatermarkStopIcons, 2216,
              With<WATERMARKSTOPFACTS>([](auto& f) { f.bookletPrint = true, f.doubleSides = 3, f.standAlone = true; })),
       L""},
      {"booklet stand-alone", 1113,
       Reason(1113, With([](auto& f) { f.bookletPrint = true, f.doubleSides = 3, f.standAlone = true; })), L""},
      {"colour setting 7 in a sheet", 1119, Reason(1119, With([](auto& f) { f.colorSetting = 7; })), L""},
      {"colour setting 7 stand-alone", 1119,
       Reason(1119, With([](auto& f) { f.colorSetting = 7, f.standAlone = true; })), L"t252"},
      {"colour setting 1", 1119, Reason(1119, With([](auto& f) { f.colorSetting = 1; })), L"t251"},
      {"ICM printer methods from Vista on", 1464, Reason(1464, With([](auto& f) { f.nt6OrLater = true; })), L"t254"},
      {"ICM printer methods before Vista", 1464, Reason(1464, STOPICONFACTS{}), L""},
      {"booklet covers", 1153,
       Reason(1153, With([](auto& f) { f.bcoverPrint = true, f.doubleSides = 3, f.frontCover = f.backCover = true; })),
       L"t131"},
      {"booklet covers, booklet unavailable", 1153, Reason(1153, With([](auto& f) {
                                                             // The same facts as the case before, except that
                                                             // bookletUsable is off; that alone takes t131 away.
                                                             f.bcoverPrint = true, f.doubleSides = 3,
                                                             f.frontCover = f.backCover = true, f.bookletUsable = false;
                                                           })),
       L""},
      {"one-sided binding shift", 1399, Reason(1399, With([](auto& f) { f.doubleSides = 1, f.bindShiftSame = true; })),
       L"t91"},
      {"same binding shift", 1399, Reason(1399, With([](auto& f) { f.doubleSides = 2, f.bindShiftSame = true; })),
       L"t90"},
      {"ten custom papers", 1548,
       Reason(&ApplyPaperStopIcons, 1548, With<PAPERSTOPFACTS>([](auto& f) { f.customPaperEntries = 10; })), L"t292"},
      {"nine custom papers", 1548,
       Reason(&ApplyPaperStopIcons, 1548, With<PAPERSTOPFACTS>([](auto& f) { f.customPaperEntries = 9; })), L""},
      {"kept tray not installed, Auto Select in its place", 1110,
       Reason(&ApplyPaperStopIcons, 1110, With<PAPERSTOPFACTS>([](auto& f) { f.droppedTray = 260, f.inTray = 7; })),
       L"t439"},
      {"kept tray not installed, another tray chosen since", 1110,
       Reason(&ApplyPaperStopIcons, 1110, With<PAPERSTOPFACTS>([](auto& f) { f.droppedTray = 260, f.inTray = 257; })),
       L""},
      {"kept tray installed, Auto Select chosen", 1110,
       Reason(&ApplyPaperStopIcons, 1110, With<PAPERSTOPFACTS>([](auto& f) { f.inTray = 7; })), L""},
      {"user, personal preset", 1927, Reason(&ApplyPresetStopIcons, 1927, With<PRESETSTOPFACTS>([](auto& f) {
         // adminAccess is left off, and that is what gives t20, the text that other icons also
         // show to a user without it.
         f.presetSelected = f.selectedPresetPersonal = true;
       })),
       L"t20"},
      {"admin, personal preset, shared full", 1927,
       Reason(&ApplyPresetStopIcons, 1927, With<PRESETSTOPFACTS>([](auto& f) {
         // A personal preset is stopped by 30 shared ones (t22). The next case turns this round: a
         // shared preset is stopped by 20 personal ones (t21).
         f.presetSelected = f.selectedPresetPersonal = f.adminAccess = true, f.sharedPresets = 30;
       })),
       L"t22"},
      {"admin, shared preset, personal full", 1927,
       Reason(&ApplyPresetStopIcons, 1927,
              With<PRESETSTOPFACTS>([](auto& f) { f.presetSelected = f.adminAccess = true, f.personalPresets = 20; })),
       L"t21"},
      {"admin, default preset, personal full", 1927,
       Reason(&ApplyPresetStopIcons, 1927, With<PRESETSTOPFACTS>([](auto& f) {
         // These are the facts that gave t21 just above plus selectedPresetDefault, which hides
         // the icon even though the personal list is full.
         f.presetSelected = f.adminAccess = f.selectedPresetDefault = true, f.personalPresets = 20;
       })),
       L""},
      {"twenty personal presets", 1929, Reason(&ApplyPresetStopIcons, 1929, With<PRESETSTOPFACTS>([](auto& f) {
         // Set without adminAccess, and still t4 comes out, not t20: a user's personal presets are
         // limited by their number here, not by rights.
         f.presetSelected = f.presetListHasEntries = true, f.personalPresets = 20;
       })),
       L"t4"},
      {"save: user", 1995, Reason(&ApplyPresetStopIcons, 1995, PRESETSTOPFACTS{}), L"t20"},
      {"save: admin, shared full", 1995, Reason(&ApplyPresetStopIcons, 1995, With<PRESETSTOPFACTS>([](auto& f) {
         f.adminAccess = true, f.sharedPresets = 30;
       })),
       L"t22"},
      {"save: admin, personal full", 1995, Reason(&ApplyPresetStopIcons, 1995, With<PRESETSTOPFACTS>([](auto& f) {
         // 25 gives the same t21 here that 20 gives for icon 1927. sharedPresets is not set, so
         // the shared list's t22 does not come first.
         f.adminAccess = true, f.personalPresets = 25;
       })),
       L"t21"},
      {"save: admin, room left", 1995,
       Reason(&ApplyPresetStopIcons, 1995, With<PRESETSTOPFACTS>([](auto& f) { f.adminAccess = true; })), L""},
      {"device date stamp", 2195,
       Reason(&ApplyStampStopIcons, 2195, With<STAMPSTOPFACTS>([](auto& f) { f.deviceDateTime = true; })), L"t161"},
      {"device header", 2194,
       Reason(&ApplyStampStopIcons, 2194, With<STAMPSTOPFACTS>([](auto& f) { f.deviceHeaderFooter = true; })), L"t66"},
      {"EMF spool on connection stand-alone", 2214,
       Reason(2214, With([](auto& f) {
                // nt6OrLater is not set, so it has its default and the reason appears, heading
                // first. The next case adds just that fact and the icon is hidden.
                f.standAlone = f.emfSpoolFeature = f.factsCollected = f.printerConnection = true, f.devEmfSpool = 1;
              })),
       L"H\r\nt304"},
      {"EMF spool on NT 6", 2214, Reason(2214, With([](auto& f) {
                                           f.standAlone = f.emfSpoolFeature = f.factsCollected = f.printerConnection =
                                               f.nt6OrLater = true,
                                           f.devEmfSpool = 1;
                                         })),
       L""},
      {"watermarks full, admin", 2217, Reason(&ApplyWatermarkStopIcons, 2217, With<WATERMARKSTOPFACTS>([](auto& f) {
         // An administrator with both lists full (30 shared, 20 personal) gets t182. In the next
         // case a user gets t183 from the 20 personal ones alone.
         f.adminAccess = true, f.sharedWatermarks = 30, f.personalWatermarks = 20;
       })),
       L"t182"},
      {"watermarks full, user", 2217,
       Reason(&ApplyWatermarkStopIcons, 2217, With<WATERMARKSTOPFACTS>([](auto& f) { f.personalWatermarks = 20; })),
       L"t183"},
      {"the page's shared watermark, user", 2215,
       Reason(&ApplyWatermarkStopIcons, 2215, With<WATERMARKSTOPFACTS>([](auto& f) {
         f.pageWatermarkSelected = f.pageWatermarkKeywordEmpty = f.pageWatermarkShared = true;
       })),
       L"t151"},
      {"the page's shared watermark, administrator", 2215,
       Reason(&ApplyWatermarkStopIcons, 2215, With<WATERMARKSTOPFACTS>([](auto& f) {
         // Differs from the case above only in adminAccess: a shared watermark stops a user with
         // t151 but not an administrator.
         f.pageWatermarkSelected = f.pageWatermarkKeywordEmpty = f.pageWatermarkShared = f.adminAccess = true;
       })),
       L""},
      {"shared watermark chosen, user", 2218, Reason(&ApplyWatermarkStopIcons, 2218, With<WATERMARKSTOPFACTS>([](auto& f) {
         f.watermarkSelected = f.watermarkSharingOn = f.selectedWatermarkKeywordEmpty = true;
       })),
       L"t184"},
      {"the model's watermark chosen", 2218, Reason(&ApplyWatermarkStopIcons, 2218, With<WATERMARKSTOPFACTS>([](auto& f) {
         // selectedWatermarkKeywordEmpty stays off, and this marks the model's own watermark; it
         // is refused with t185 even though adminAccess is on.
         f.watermarkSelected = f.adminAccess = f.watermarkSharingOn = true;
       })),
       L"t185"},
      {"sharing, user", 2219, Reason(&ApplyWatermarkStopIcons, 2219, WATERMARKSTOPFACTS{}), L"t20"},
      {"sharing the model's watermark", 2219, Reason(&ApplyWatermarkStopIcons, 2219, With<WATERMARKSTOPFACTS>([](auto& f) {
         // The keyword flag is left out on purpose: a watermark whose keyword is not empty is
         // refused with t186 before the size of a list matters.
         f.adminAccess = f.watermarkSelected = f.watermarkSharingOn = f.watermarkAtOptionFirstIsOne = true;
       })),
       L"t186"},
      {"sharing into a full personal list", 2219,
       Reason(&ApplyWatermarkStopIcons, 2219, With<WATERMARKSTOPFACTS>([](auto& f) {
         // With the keyword flag set as well, t186 no longer applies and the rule gets as far as
         // the personal list, full at 20.
         f.adminAccess = f.watermarkSelected = f.watermarkSharingOn = f.watermarkAtOptionFirstIsOne =
             f.watermarkAtOptionKeywordEmpty = true;
         f.personalWatermarks = 20;
       })),
       L"t21"},
      {"sharing into a full shared list", 2219, Reason(&ApplyWatermarkStopIcons, 2219, With<WATERMARKSTOPFACTS>([](auto& f) {
         // watermarkSharingOn is off here, so the list checked is the shared one, full at 30. With
         // sharing on, the case above was held against the personal list.
         f.adminAccess = f.watermarkSelected = true;
         f.sharedWatermarks = 30;
       })),
       L"t22"},
      {"two colours", 2220, Reason(2220, With([](auto& f) { f.twoColor = true, f.selectColor = 1; })), L"t250"},
      {"no device address", 2222, Reason(&ApplyPrinterStopIcons, 2222, PRINTERSTOPFACTS{}), L"t282"},
      {"booklet layout", 2223, Reason(2223, With([](auto& f) { f.bookletPrint = true, f.doubleSides = 3; })), L"t73"},
      {"booklet layout (second)", 2224, Reason(2224, With([](auto& f) { f.bookletPrint = true, f.doubleSides = 3; })),
       L"t74"},
      {"always", 2262, Reason(2262, STOPICONFACTS{}), L"t303"},
      {"EMF with overlay before NT 6", 2533, Reason(2533, With([](auto& f) {
                                                      // Icon 2533 needs overlayFeature besides the EMF
                                                      // facts. The next case drops only that and the icon
                                                      // is hidden.
                                                      f.factsCollected = f.printerConnection = f.standAlone =
                                                          f.emfSpoolFeature = f.overlayFeature = true,
                                                      f.devEmfSpool = 1;
                                                    })),
       L"H\r\nt304"},
      {"EMF without overlay feature", 2533,
       Reason(2533, With([](auto& f) {
                f.factsCollected = f.printerConnection = f.standAlone = f.emfSpoolFeature = true, f.devEmfSpool = 1;
              })),
       L""},
      {"EMF before NT 6", 2535,
       Reason(2535, With([](auto& f) {
                // The very facts that left icon 2533 hidden show icon 2535, which does not depend
                // on overlayFeature.
                f.factsCollected = f.printerConnection = f.standAlone = f.emfSpoolFeature = true, f.devEmfSpool = 1;
              })),
       L"H\r\nt304"},
      {"overlay: no data", 1219,
       Reason(&ApplyWatermarkStopIcons, 1219, With<WATERMARKSTOPFACTS>([](auto& f) { f.overlayDataMissing = true; })),
       L"t158"},
      {"overlay: booklet", 1219, Reason(&ApplyWatermarkStopIcons, 1219, With<WATERMARKSTOPFACTS>([](auto& f) {
         f.bookletPrint = true, f.doubleSides = 3;
       })),
       L"t157"},
      {"overlay: connection on NT 6 with watermark", 1219,
       Reason(&ApplyWatermarkStopIcons, 1219, With<WATERMARKSTOPFACTS>([](auto& f) {
         // Two reasons are joined under one heading. Each of these lines ends in a line break, the
         // last one included, whereas the single t304 reason has none at its end.
         f.factsCollected = f.printerConnection = f.standAlone = f.nt6OrLater = f.watermarkOn = true;
       })),
       L"H\r\nt312\r\nt314\r\n"},
  };
  for (const Case& c : cases) {
    // `got` is a std::wstring, so this compares the characters and not the pointers. EXPECT lets
    // the loop go on, and one run reports every case that fails.
    EXPECT_EQ(c.got, c.reason) << c.name << " (icon " << c.icon << ")";
  }
}

TEST_F(BuiltinStopIcons, TransparenciesWithoutCollationTurnInterleavingOff) {
  STOPICONEFFECTS effects;
  const auto ohp = With([](auto& f) {
    // Three copies with collate left at its default are what bring up the reason; the test then
    // changes collate alone.
    f.ohpPrint = f.ohpInterleave = f.trayMediaIsOhp = true, f.copies = 3;
  });
  EXPECT_EQ(Reason(1154, ohp, &effects), L"t132");
  // Besides showing a reason, the rules tell the caller through `effects` to clear the setting and
  // not to allow it. Both flags are checked, since the caller has to act on them.
  EXPECT_TRUE(effects.clearOhpInterleave);
  EXPECT_FALSE(effects.ohpInterleaveAllowed);
  // Works on a copy, so the only difference from the first call is collate. `effects` is
  // overwritten by each call and needs no reset in between.
  auto collated = ohp;
  collated.collate = true;
  EXPECT_EQ(Reason(1154, collated, &effects), L"");
  EXPECT_FALSE(effects.clearOhpInterleave);
  EXPECT_TRUE(effects.ohpInterleaveAllowed);
  collated.ohpInterleaveRowDisabled = true;
  // The reason is ignored here; the call is made for its effects.
  Reason(1154, collated, &effects);
  EXPECT_FALSE(effects.ohpInterleaveAllowed) << "follows the row's disabled flag";
}

// The kept tray's reason names the tray the printer lacks: by its name in
// the tray list, by its bin where the model names it not.
TEST_F(BuiltinStopIcons, TheKeptTraysReasonNamesTheTray) {
  // Replaces the plain "t439" from the constructor, which has no place for a name, so that the
  // inserted text can be seen.
  rows_.Set(MsgBlock::ToolTip, 439, L"The tray kept, %s, is not installed.");
  const struct {
    const wchar_t* name;
    const wchar_t* reason;
  } cases[] = {{L"Tray 4", L"The tray kept, Tray 4, is not installed."},
               {L"", L"The tray kept, bin 260, is not installed."}};
  for (const auto& c : cases) {
    // Tray 260 was dropped and inTray is 7, the pair that shows icon 1110 in the table of cases
    // above. An empty droppedTrayName makes the text fall back to "bin 260", built from the
    // droppedTray number.
    EXPECT_EQ(Reason(&ApplyPaperStopIcons, 1110, With<PAPERSTOPFACTS>([&](auto& f) {
                       f.droppedTray = 260, f.inTray = 7, f.droppedTrayName = c.name;
                     })),
              c.reason);
  }
}

TEST_F(BuiltinStopIcons, IconsNotOnThePageAreLeftAlone) {
  ResetStopIconTable();
  page_ = {};
  // Nothing is on the page, so no row may be touched, not even that of icon 2262, which shows with
  // default facts.
  ApplyBuiltinStopIcons(nullptr, nullptr, STOPICONFACTS{}, STOPICONPAGE{&OnPage, this});
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    EXPECT_EQ(row->shown, 0) << row->id;
  }
  EXPECT_EQ(IsStopIconHidden(2262), 1);
  // Same facts, but now the page has icon 2262: being on the page is the only difference between
  // hidden and shown.
  page_ = {2262};
  ApplyBuiltinStopIcons(nullptr, nullptr, STOPICONFACTS{}, STOPICONPAGE{&OnPage, this});
  EXPECT_EQ(IsStopIconHidden(2262), 0);
  // An id without a row answers 1 like a hidden icon, so a caller cannot tell the two apart by
  // this function.
  EXPECT_EQ(IsStopIconHidden(4242), 1) << "no such icon";
}

TEST(StopIconTable, RowsAndBitmapPairs) {
  ResetStopIconTable();
  int rows = 0;
  int rows1120 = 0;
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    ++rows;
    // Adds 1 for each match, since the comparison converts to 0 or 1. Two rows are expected for
    // this id, so ids are not unique in the table.
    rows1120 += row->id == 1120;
  }
  // kStopIconRows does not count the closing row with id 0, as the loop stops before it.
  EXPECT_EQ(rows, kStopIconRows);
  EXPECT_EQ(rows1120, 2);
  // Gives the bitmap and mask of the first row with the id, or 0 and 0 when there is none, which
  // matches no pair expected below.
  auto pair = [](int id) {
    for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
      if (row->id == id) return std::pair<int, int>(row->bitmap, row->mask);
    }
    return std::pair<int, int>(0, 0);
  };
  EXPECT_EQ(pair(1115), (std::pair<int, int>(198, 199)));
  EXPECT_EQ(pair(2535), (std::pair<int, int>(202, 203)));
  EXPECT_EQ(pair(2231), (std::pair<int, int>(405, 406)));
  EXPECT_EQ(pair(1929), (std::pair<int, int>(403, 404)));
}

}  // namespace
