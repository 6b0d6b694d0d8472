// Which spooler forms count as papers of the model, on the model's own
// description.
#include <windows.h>

#include "common/plugin_devmode/printer_forms.h"
#include "ui_host_fixture.h"

namespace {

// The limits themselves still qualify, as the first case shows with minW and maxL. A model paper's
// size qualifies under another name, but not under the paper's own.
TEST(PaperLimitsTest, FormsQualifyWithinTheLimitsUnlessNamedLikeAModelPaper) {
  const DEVDESC* desc = TestModel().desc;
  ASSERT_NE(desc, nullptr);
  const PAPERROW& a4 = *FindModelPaper(*desc, DMPAPER_A4);
  // The description counts tenths of a millimetre, spooler forms thousandths, hence the factor
  // 100: 2100 becomes 210000.
  LONG minW = desc->UserPaperWidthMin * 100L, maxW = desc->UserPaperWidthMax * 100L;
  LONG minL = desc->UserPaperLengthMin * 100L, maxL = desc->UserPaperLengthMax * 100L;
  struct Case {
    const wchar_t* name;
    LONG cx, cy;
    BOOL expected;
  } cases[] = {
      {L"inside", minW, maxL, TRUE},
      {L"too narrow", minW - 100, minL + 1000, FALSE},
      {L"too long", maxW, maxL + 100, FALSE},
      {L"model size outside limits", a4.width * 100L, a4.length * 100L, TRUE},
      {a4.name, a4.width * 100L, a4.length * 100L, FALSE},  // the model's own paper
  };
  for (const Case& c : cases) {
    PrinterForm form{c.name, FORM_USER, c.cx, c.cy};
    EXPECT_EQ(IsFormWithinPaperLimits(*desc, form), c.expected) << c.name;
  }
  // An empty description accepts no form, even at the test model's own minimum.
  EXPECT_FALSE(IsFormWithinPaperLimits(EmptyDevDesc(), PrinterForm{L"x", 0, minW, minL}));
}

TEST(PaperLimitsTest, BuiltInFormsNeedServerFormsUserFormsDoNot) {
  const DEVDESC* desc = TestModel().desc;
  // Zeroed, so UseServerForm starts off.
  DEVOPTION opt{};
  PrinterForm user{L"mine", FORM_USER, 2000 * 100L, 2500 * 100L};
  PrinterForm builtin{L"theirs", FORM_BUILTIN, 2000 * 100L, 2500 * 100L};
  // Both forms have this size, so the differing answers below come from the form's flag and the
  // switch, not from the limits.
  ASSERT_TRUE(IsFormWithinPaperLimits(*desc, user));
  EXPECT_TRUE(IsFormOffered(*desc, opt, user));
  EXPECT_FALSE(IsFormOffered(*desc, opt, builtin));
  opt.UseServerForm = 1;
  EXPECT_TRUE(IsFormOffered(*desc, opt, builtin));
}

}  // namespace
