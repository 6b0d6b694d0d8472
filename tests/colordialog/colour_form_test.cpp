// Every member of the Colour Setting family driven through its member row
// on a recording view: filling, selecting from the record, the change
// handler's roll-back, Default, OK's store, the radios and the read-only
// state.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "ddproc/uni/coloursetting/colour_controls.h"
#include "ddproc/uni/coloursetting/colour_form.h"
#include "ddproc/uni/coloursetting/colour_members.h"
#include "recording_colour_view.h"

namespace {

// A member lists the radio pair under the image radio alone, so the text radio is added here for
// the view to have both.
std::set<int> TemplateControls(const COLOURMEMBER& m) {
  std::set<int> ids(m.controls.begin(), m.controls.end());
  if (ids.count(kImageRadio)) ids.insert(kTextRadio);
  return ids;
}

int RowCount(const OPTIONITEM144* rows) {
  // The rows end at the first empty keyword, and a null table counts as no rows.
  int n = 0;
  while (rows != nullptr && rows[n].head.keyword[0] != '\0') ++n;
  return n;
}

bool IsCombo(const COLOURCONTROL& c) { return c.kind != ColourKind::Check && c.kind != ColourKind::Radios; }

// A record whose every setting of the member holds the value of its second
// row where there is one.
OEMDEV SecondRows(const COLOURMEMBER& m, bool emptySession) {
  // Controls with fewer than two rows get 1, which ticks a check box and chooses the image radio.
  // Destinations get 0, so they are expected to show their first row. The rows can depend on the
  // session, so emptySession must match the one given to the form.
  OEMDEV record{};
  for (int id : m.controls) {
    const COLOURCONTROL* c = FindColourControl(id);
    const OPTIONITEM144* rows = ColourOptionRows(c->table, emptySession);
    const int32_t value = RowCount(rows) > 1 ? rows[1].head.value : 1;
    WriteColourField(record, c->field, c->width, c->kind == ColourKind::Destination ? 0 : value);
  }
  return record;
}

struct Sample {
  const COLOURMEMBER* member;
  bool emptySession;
};

// Pairs each member with a normal and an empty session. The samples point into the member table,
// which must outlive them.
std::vector<Sample> EveryMember() {
  std::vector<Sample> all;
  for (const COLOURMEMBER& m : ColourMembers()) {
    all.push_back({&m, false});
    all.push_back({&m, true});
  }
  return all;
}

TEST(ColourForm, EveryMemberFillsAndSelectsItsControlsFromTheRecord) {
  for (const Sample& s : EveryMember()) {
    const COLOURMEMBER& m = *s.member;
    SCOPED_TRACE(testing::Message() << "template " << m.templateId << " help " << m.helpContext
                                    << (s.emptySession ? " empty session" : ""));
    RecordingColourView view(TemplateControls(m));
    OEMDEV record = SecondRows(m, s.emptySession);
    // Filling also selects, and selecting may write to the record when a value has no row. Here
    // each value has one, so the record must stay equal to this copy byte for byte.
    const OEMDEV before = record;
    ColourForm form(m, view, {&record, s.emptySession, {}, {}, {}});
    form.Fill();
    for (int id : m.controls) {
      const COLOURCONTROL& c = *FindColourControl(id);
      if (c.kind == ColourKind::Radios) {
        EXPECT_TRUE(view.Checked(kImageRadio)) << "nColorGraphics 1 sets the image radio";
        EXPECT_FALSE(view.Checked(kTextRadio));
        continue;
      }
      if (c.kind == ColourKind::Check) {
        EXPECT_TRUE(view.Checked(id)) << id;
        continue;
      }
      const OPTIONITEM144* rows = ColourOptionRows(c.table, s.emptySession);
      ASSERT_EQ(view.Count(id), RowCount(rows)) << id << ": the option rows, no profiles";
      for (int i = 0; i < view.Count(id); ++i) EXPECT_EQ(view.Data(id, i), rows[i].head.value) << id;
      // SecondRows put the second row's value in the record, so index 1 is expected. Index 0 is
      // right for a list with a single row and for destinations.
      EXPECT_EQ(view.Selected(id), RowCount(rows) > 1 && c.kind != ColourKind::Destination ? 1 : 0) << id;
    }
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << "selecting changed nothing";

    // OK stores every control: nothing changes but what follows the radios.
    form.StoreAll();
    OEMDEV expected = before;
    // Storing the radios copies the chosen object's settings over the graphics settings. These
    // three fields are therefore taken from the result and left out of the comparison; their
    // values are checked in the radio test.
    if (form.Holds(kImageRadio)) {
      expected.ColorGraphics = record.ColorGraphics;
      expected.nGraphicsRGBColor = record.nGraphicsRGBColor;
      expected.GraphRGBSc = record.GraphRGBSc;
    }
    for (int id : m.controls) {
      const COLOURCONTROL& c = *FindColourControl(id);
      // c.entry is a byte offset into the record, with 0 meaning that the control has no profile
      // entry. The stored entry is accepted as it is, so the comparison below covers everything
      // else.
      if (c.entry != 0) std::memcpy(reinterpret_cast<uint8_t*>(&expected) + c.entry, &ColourEntry(record, c.entry),
                                    sizeof(PROFILEENTRY));  // the entry takes the row's name
    }
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
  }
}

// Plays the user's part: the view's selection is moved first, then Change is told. Change asks the
// constraints through the callback and either stores the new value or puts the old selection back.
TEST(ColourForm, EveryChoiceIsStoredOrRolledBackAsTheConstraintsAnswer) {
  for (const Sample& s : EveryMember()) {
    const COLOURMEMBER& m = *s.member;
    SCOPED_TRACE(testing::Message() << "template " << m.templateId << (s.emptySession ? " empty session" : ""));
    RecordingColourView view(TemplateControls(m));
    OEMDEV record = SecondRows(m, s.emptySession);
    ColourForm form(m, view, {&record, s.emptySession, {}, {}, {}});
    form.Fill();
    for (int id : m.controls) {
      const COLOURCONTROL& c = *FindColourControl(id);
      // With fewer than two entries there is no other choice to move to, so a roll-back could not
      // be seen.
      if (!IsCombo(c) || view.Count(id) < 2) continue;
      const OEMDEV before = record;
      const int shown = view.Selected(id);
      int asked = 0;
      view.Select(id, 0);
      // Both refusals must leave the record and the shown entry as they were. The row is selected
      // again on each pass, because the roll-back of the pass before has undone it.
      for (int answer : {kPassDeclined, kPassRefused}) {
        view.Select(id, 0);
        EXPECT_FALSE(form.Change(id, [&](int control) { asked = control; return answer; })) << id;
        EXPECT_EQ(asked, id) << "the constraints are asked about the control itself";
        EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << id << " refused with " << answer;
        EXPECT_EQ(view.Selected(id), shown) << id << ": the control shows the old entry again";
      }
      view.Select(id, 0);
      // 199 is neither of the two refusals, so the choice stands and the record takes the data
      // value of row 0.
      EXPECT_TRUE(form.Change(id, [](int) { return 199; }));
      EXPECT_EQ(ReadColourField(record, c.field, c.width), static_cast<int32_t>(view.Data(id, 0))) << id;
    }
    for (int id : {kImageRadio, kTextRadio}) {
      if (!form.Holds(id)) continue;
      // The test sets both radios itself before calling Change, so that exactly one is on. The
      // image radio must store 1 and the text radio 0.
      view.Check(kImageRadio, id == kImageRadio);
      view.Check(kTextRadio, id == kTextRadio);
      int asked = 0;
      form.Change(id, [&](int control) { asked = control; return 199; });
      EXPECT_EQ(asked, id);
      EXPECT_EQ(record.nColorGraphics, id == kImageRadio ? 1 : 0);
    }
  }
}

TEST(ColourForm, DefaultCopiesExactlyTheMembersSettings) {
  for (const COLOURMEMBER& m : ColourMembers()) {
    SCOPED_TRACE(testing::Message() << "template " << m.templateId << " help " << m.helpContext);
    RecordingColourView view(TemplateControls(m));
    OEMDEV record, defaults;
    // The two fill bytes differ, so each byte of the result shows whether it was copied. 0x5A must
    // appear inside the member's ranges and 0x11 everywhere else, which catches both a missing
    // range and one that is too long.
    std::memset(&record, 0x11, sizeof record);
    std::memset(&defaults, 0x5A, sizeof defaults);
    const OEMDEV before = record;
    ColourForm form(m, view, {&record, false, {}, {}, {}});
    form.ApplyDefaults(defaults);
    std::vector<bool> covered(sizeof(OEMDEV), false);
    // Ranges are marked byte by byte, so overlapping ones do no harm.
    for (ColourDefault d : m.defaults) {
      for (const COLOURRANGE& r : ColourDefaultRanges(d)) std::fill_n(covered.begin() + r.offset, r.size, true);
    }
    const auto* now = reinterpret_cast<const uint8_t*>(&record);
    const auto* was = reinterpret_cast<const uint8_t*>(&before);
    for (size_t i = 0; i < sizeof(OEMDEV); ++i) {
      ASSERT_EQ(now[i], covered[i] ? 0x5A : was[i]) << "byte " << i;
    }
  }
  // The groups are whole four-byte groups, the sources value and entry.
  const auto group = ColourDefaultRanges(ColourDefault::TextGroup);
  ASSERT_EQ(group.size(), 1u);
  EXPECT_EQ(group[0].offset, 2256);
  EXPECT_EQ(group[0].size, 4);
  // A colour source is stored in two places, the value at 2626 and its 172-byte profile entry at
  // 2972. Copying one without the other would leave a value that does not match its entry.
  const auto source = ColourDefaultRanges(ColourDefault::GraphRgb);
  ASSERT_EQ(source.size(), 2u);
  EXPECT_EQ(source[0].offset, 2626);
  EXPECT_EQ(source[1].offset, 2972);
  EXPECT_EQ(source[1].size, 172);
}

// The radios decide whether image or text settings are copied to the graphics settings, and the
// template decides which of them take part. On 124 the grey becomes 0 although the image grey is
// 2, and on 125 and 2508 the source keeps its starting 9.
TEST(ColourForm, TheRadiosCopyTheChosenObjectIntoTheGraphicsSettings) {
  struct Case {
    int templateId;
    bool image;
    uint8_t grey;    // graphics grey afterwards
    int16_t source;  // graphics RGB source afterwards
  } cases[] = {
      {122, true, 2, 128},  // image: intent, grey, halftone and the RGB source
      {122, false, 1, 1},   // text
      {124, true, 0, 128},  // no image grey combo: grey 0
      {125, true, 0, 9},    // leaves the RGB source alone
      {2508, false, 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.templateId << (c.image ? " image" : " text"));
    const COLOURMEMBER& m = *FindColourMember(c.templateId, 1);
    RecordingColourView view(TemplateControls(m));
    OEMDEV record{};
    // Image, text and graphics start with different values, so the result shows where each one
    // came from. For an image on 122 the graphics must end with intent 3, halftone 2, grey 2 and
    // source 128.
    record.ColorImage = {3, 2, 2, 0};  // intent Match, halftone Smooth, grey Black Only
    record.ColorChar = {1, 0, 1, 0};
    record.nImageRGBColor = 128;
    record.nCharRGBColor = 1;
    record.nGraphicsRGBColor = 9;
    // Fill sets the radios from this field and StoreAll reads them back, so no click is needed.
    record.nColorGraphics = c.image ? 1 : 0;
    ColourForm form(m, view, {&record, false, {}, {}, {}});
    form.Fill();
    form.StoreAll();
    EXPECT_EQ(record.nColorGraphics, c.image ? 1 : 0);
    EXPECT_EQ(record.ColorGraphics.nColorChg, c.image ? 3 : 1);
    EXPECT_EQ(record.ColorGraphics.nScreen, c.image ? 2 : 0);
    EXPECT_EQ(record.ColorGraphics.nMkBlack, c.grey);
    EXPECT_EQ(record.nGraphicsRGBColor, c.source);
  }
}

// A value without a row has two outcomes. The intent combo shows no selection and OK leaves the 77
// alone, while the common source falls back to its first row and Fill itself changes the record
// from 55 to 0.
TEST(ColourForm, AValueNotAmongTheRowsIsKeptOrTakesTheFirstRow) {
  const COLOURMEMBER& m = *FindColourMember(125, 1);
  RecordingColourView view(TemplateControls(m));
  OEMDEV record{};
  record.ColorImage.nColorChg = 77;  // no intent row has it
  record.nCommonRGBColor = 55;       // nor a common RGB source row
  ColourForm form(m, view, {&record, true, {}, {}, {}});
  form.Fill();
  EXPECT_EQ(view.Selected(1354), -1) << "an intent the rows lack shows no selection";
  EXPECT_EQ(view.Selected(1634), 0);
  EXPECT_EQ(record.nCommonRGBColor, 0) << "the common RGB source takes the first row's value at once";
  form.StoreAll();
  EXPECT_EQ(record.ColorImage.nColorChg, 77) << "OK keeps a value the combo could not show";
}

TEST(ColourForm, ControlsTheTemplateLacksAreLeftAlone) {
  // The main handler on the smaller template of the empty session: the
  // settings the template does not show keep their values through OK.
  const COLOURMEMBER& m = *FindColourMember(128, 3);
  const COLOURMEMBER& smaller = *FindColourMember(123, 3);
  // The form gets the member of 128 but a view with only the controls of 123. It must notice which
  // controls are absent: reading an absent combo as row 0 would overwrite the settings below,
  // which are all set to something other than 0 for that reason.
  RecordingColourView view(TemplateControls(smaller));
  OEMDEV record{};
  record.nSimProfileMode = 3;
  record.bMatchPaperColor = 1;
  record.nSimCMYKGray = 2;
  record.nGraphDestColor = 128;
  wcscpy_s(record.GraphDestSc.szDownloadName, std::size(record.GraphDestSc.szDownloadName), L"GONE");
  record.nImgEdge = 1;
  const OEMDEV before = record;
  ColourForm form(m, view, {&record, true, {}, {}, {}});
  form.Fill();
  form.StoreAll();
  EXPECT_EQ(record.nSimProfileMode, before.nSimProfileMode);
  EXPECT_EQ(record.bMatchPaperColor, 1);
  EXPECT_EQ(record.nSimCMYKGray, 2);
  EXPECT_EQ(record.nGraphDestColor, 128);
  EXPECT_STREQ(record.GraphDestSc.szDownloadName, L"GONE");
  EXPECT_EQ(record.nImgEdge, 1);
}

TEST(ColourForm, ReadOnlySessionsDisableTheSettingsButNotOkCancelHelpOrStopIcons) {
  for (const COLOURMEMBER& m : ColourMembers()) {
    SCOPED_TRACE(testing::Message() << "template " << m.templateId << " help " << m.helpContext);
    RecordingColourView view(TemplateControls(m));
    OEMDEV record{};
    ColourForm form(m, view, {&record, false, {}, {}, {}});
    form.DisableForReadOnly();
    // There are two read-only styles. One disables everything, labels and group boxes included;
    // the other only the combos, the radios and the Default button, so check boxes stay usable.
    const bool everything = m.readOnly == ColourReadOnly::Everything;
    for (int id : m.controls) {
      const COLOURCONTROL& c = *FindColourControl(id);
      const bool shouldDisable = everything || IsCombo(c) || c.kind == ColourKind::Radios;
      // The map has an entry only for controls the form enabled or disabled. The count is tested
      // first because operator[] would add an entry, and the later checks take an entry to mean
      // that the form touched the control.
      EXPECT_EQ(view.enabled.count(id) != 0 && !view.enabled[id], shouldDisable) << id;
      if (c.label != c.id) {
        EXPECT_EQ(view.enabled.count(c.label) != 0, everything) << "label " << c.label;
      }
      if (c.stopIcon != 0) {
        EXPECT_EQ(view.enabled.count(c.stopIcon), 0u) << "stop icon " << c.stopIcon;
      }
    }
    EXPECT_FALSE(view.enabled.at(kDefaultButton));
    // No entry at all is required here: the form must not even enable these.
    for (int id : {IDOK, IDCANCEL, IDHELP, 1069}) EXPECT_EQ(view.enabled.count(id), 0u) << id;
    EXPECT_EQ(view.enabled.count(kDownloadManager) != 0, everything);
    EXPECT_EQ(view.enabled.count(1501) != 0, everything) << "group boxes";
  }
}

TEST(ColourForm, ChangeHandlersFollowTheMember) {
  const COLOURMEMBER& m2505 = *FindColourMember(2505, 4);
  const COLOURMEMBER& m2506 = *FindColourMember(2506, 4);
  // The view has no controls and Fill is not called, so the answers must come from the member and
  // its handlers alone.
  RecordingColourView view({});
  OEMDEV record{};
  ColourForm f2505(m2505, view, {&record, false, {}, {}, {}});
  ColourForm f2506(m2506, view, {&record, true, {}, {}, {}});
  // The second argument tells a combo's choice from other notifications. The same control can
  // differ between members: 2509 has a handler on 2506 but not on 2505.
  EXPECT_FALSE(f2505.HasChangeHandler(2509, false)) << "2505's edges are only read by OK";
  EXPECT_TRUE(f2506.HasChangeHandler(2509, false));
  EXPECT_TRUE(f2505.HasChangeHandler(1526, false));
  EXPECT_TRUE(f2505.HasChangeHandler(1354, true));
  EXPECT_FALSE(f2505.HasChangeHandler(1354, false)) << "a combo changes on its choice only";
  EXPECT_FALSE(f2506.HasChangeHandler(1524, true)) << "2506 has no simulation combo";
}

}  // namespace
