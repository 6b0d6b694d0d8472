// The numbers of the User Defined Paper dialog, from its edge cases.
#include <gtest/gtest.h>

#include "dproc/uni/pages/paper/user_paper_values.h"

namespace {

// Checks the number handling of the paper dialog as plain functions, with no view or record. Sizes
// are held in tenths of a millimetre next to inch units, which are hundredths when coarse and
// thousandths when fine. The four units below run through limits and their labels, reading typed
// text, cutting text while it is typed, and spin steps. Most cases use limits of 1000 and 4318,
// which are 100.0 and 431.8 mm.
constexpr PAPERUNIT kMmCoarse{false, false};
constexpr PAPERUNIT kMmFine{false, true};
constexpr PAPERUNIT kInchCoarse{true, false};
constexpr PAPERUNIT kInchFine{true, true};

TEST(UserPaperValues, LimitsInEveryUnit) {
  // The minimum is rounded up so that the inch limit never falls below the real one: 100 mm is
  // 3.93701 inches, giving 394 and 3938. The maximum of 431.8 mm is exactly 17 inches.
  EXPECT_EQ(InchLimitMin(1000, false), 394);
  EXPECT_EQ(InchLimitMin(1000, true), 3938);
  EXPECT_EQ(InchLimitMax(4318, false), 1700);
  EXPECT_EQ(InchLimitMax(4318, true), 17000);
  struct Case {
    PAPERUNIT unit;
    const wchar_t* label;
  };
  for (const Case& c : {Case{kMmCoarse, L"mm [100...432]"}, Case{kMmFine, L"mm [100.0...431.8]"},
                        Case{kInchCoarse, L"inch [3.94...17.00]"}, Case{kInchFine, L"inch [3.938...17.000]"}}) {
    EXPECT_EQ(RangeLabel(c.unit, 1000, 4318), c.label);
  }
  // Range warnings write a rounded coarse limit with its exact value.
  EXPECT_EQ(LimitText(kMmCoarse, 4318, false), L"432(431.8)");
  EXPECT_EQ(LimitText(kMmCoarse, 1394, true), L"139(139.4)");
  // A limit that is whole in the unit shown gets no bracket.
  EXPECT_EQ(LimitText(kMmCoarse, 1000, true), L"100");
  EXPECT_EQ(LimitText(kInchFine, 1000, true), L"3.938");
}

TEST(UserPaperValues, TypedDimensions) {
  struct Case {
    const wchar_t* text;
    PAPERUNIT unit;
    int32_t min, max;
    bool clamp;
    bool valid;
    int32_t mm, inch;
  };
  // Clamping moves a readable number to the nearer limit but does not rescue unreadable text. Thus
  // 99 becomes 100 mm, while an empty text and one starting with the point are refused even with
  // clamping on.
  const Case cases[] = {
      {L"100", kMmCoarse, 1000, 4318, false, true, 1000, 394},
      {L"432", kMmCoarse, 1000, 4318, false, true, 4318, 1700},  // the rounded maximum stands for 431.8
      {L"139", kMmCoarse, 1394, 4318, false, true, 1394, 549},   // the rounded minimum stands for 139.4
      {L"433", kMmCoarse, 1000, 4318, false, false, 0, 0},
      {L"433", kMmCoarse, 1000, 4318, true, true, 4318, 1700},
      {L"99", kMmCoarse, 1000, 4318, true, true, 1000, 394},
      {L"215.95", kMmFine, 1000, 4318, false, true, 2159, 8500},  // a second decimal is dropped
      {L"8.5", kInchCoarse, 1000, 4318, false, true, 2159, 850},
      {L"8.500", kInchFine, 1000, 4318, false, true, 2159, 8500},
      {L"17.01", kInchCoarse, 1000, 4318, false, false, 0, 0},
      {L"17.01", kInchCoarse, 1000, 4318, true, true, 4318, 1700},
      {L"", kMmCoarse, 1000, 4318, true, false, 0, 0},
      {L".5", kInchCoarse, 1000, 4318, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
    PAPERDIM dim{0, 0};
    EXPECT_EQ(ReadDimension(c.text, c.unit, c.min, c.max, c.clamp, &dim), c.valid);
    // The zeros in the refused cases are fillers, not expected results.
    if (c.valid) {
      EXPECT_EQ(dim.tenthsMm, c.mm);
      EXPECT_EQ(dim.inchUnits, c.inch);
    }
  }
  // Inch units back to millimetres round to the nearest tenth.
  EXPECT_EQ(InchUnitsToMm(850, false), 2159);
  EXPECT_EQ(InchUnitsToMm(8500, true), 2159);
  EXPECT_EQ(InchUnitsToMm(1700, false), 4318);
}

// Typing keeps what a dimension can hold; the spin arrows step in the unit
// shown and stop at the limits; the edits take the longer limit's length.
TEST(UserPaperValues, TypingSpinsAndTextLimits) {
  // The text is cut at the first character the unit cannot hold, and what follows is dropped: 2a10
  // leaves 2, not 210. Coarse millimetres take no decimal point.
  const std::pair<std::wstring, std::wstring> typedCoarseMm[] = {
      {L"210", L"210"}, {L"21.5", L"21"}, {L"2a10", L"2"}, {L"-5", L""}, {L"", L""}};
  for (const auto& [typed, kept] : typedCoarseMm) EXPECT_EQ(CutTypedDimension(typed, kMmCoarse), kept) << typed;
  // The second decimal survives typing, although reading the finished text drops it.
  EXPECT_EQ(CutTypedDimension(L"215.95x", kMmFine), L"215.95");
  EXPECT_EQ(CutTypedDimension(L"8.5.1", kInchCoarse), L"8.5");
  EXPECT_EQ(CutTypedDimension(std::wstring(300, L'1'), kInchCoarse).size(), 260u);

  // One step is the last digit shown: 1 mm, 0.1 mm, 0.01 inch or 0.001 inch. So 215.9 mm goes down
  // to 215.8.
  struct Spin {
    PAPERUNIT unit;
    PAPERDIM now;
    int delta;
    const wchar_t* text;
  } spins[] = {
      {kMmCoarse, {2100, 827}, 1, L"211"},   {kMmCoarse, {4318, 1700}, 1, L"432"},
      {kMmCoarse, {1000, 394}, -5, L"100"},  {kMmFine, {2159, 8500}, -1, L"215.8"},
      {kInchCoarse, {2159, 850}, 1, L"8.51"}, {kInchCoarse, {4318, 1700}, 3, L"17.00"},
      {kInchFine, {1000, 3938}, -1, L"3.938"},
  };
  for (const Spin& c : spins) {
    EXPECT_EQ(SteppedDimension(c.unit, c.now, c.delta, 1000, 4318), c.text) << c.text;
  }
  EXPECT_EQ(DimensionTextLimit(kMmCoarse, 1000, 4318), 3);
  EXPECT_EQ(DimensionTextLimit(kMmFine, 1000, 4318), 5);
  EXPECT_EQ(DimensionTextLimit(kInchCoarse, 1000, 4318), 5);
  // Limits of 50 and 100 mm are still five characters long in thousandths of an inch, as in 1.969.
  EXPECT_EQ(DimensionTextLimit(kInchFine, 500, 1000), 5);
}

}  // namespace
