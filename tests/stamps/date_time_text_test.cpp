// How a date stamp's format reads, from the model's own format rows: the
// rows' texts without their brackets, one blank before the time, rows that
// are missing, and texts too short to lose two characters.
#include <gtest/gtest.h>

#include "dproc/uni/marks/stamps/datetime/date_time_text.h"
#include "stamps_fixture.h"

namespace {

TEST(DateTimeText, FormatRowsLoseTheirFirstAndLastCharacter) {
  struct Case {
    const wchar_t* text;
    const wchar_t* inner;
  };
  for (const Case c : {Case{L"[YY/MM/DD]", L"YY/MM/DD"}, Case{L"[]", L""}, Case{L"x", L""}, Case{L"", L""},
                       Case{L"ab", L""}, Case{L"abc", L"b"}}) {
    EXPECT_EQ(FormatRowInner(c.text, 48), c.inner) << c.text;
  }
  // A text that fills its field to the end is read within it.
  const wchar_t full[4] = {L'[', L'a', L'b', L']'};
  EXPECT_EQ(FormatRowInner(full, 4), L"ab");
  EXPECT_EQ(FormatRowInner(nullptr, 48), L"");
}

TEST(DateTimeText, RecordsReadAsTheDialogsShowThem) {
  StampsFixture model;
  struct Case {
    STAMPDATETIME record;
    bool found;
    const wchar_t* text;
  };
  const Case cases[] = {
      {{0, 0, 1}, true, L"YY/MM/DD"},
      {{0, 1, 1}, true, L"YY/MM/DD H:MM AM"},
      {{3, 1, 2}, true, L"DD MMM YYYY HH:MM"},
      {{1, 0, 2}, true, L"MMM DD, YYYY"},
      {{4, 7, 1}, true, L"DD/MM/YY H:MM AM"},  // any time flag but 0 prints the time
      {{5, 0, 1}, false, L""},                 // a date format the model has not
      {{2, 0, 0}, false, L""},                 // no time row: nothing, even with the time off
      {{2, 1, 3}, false, L""},
  };
  for (const Case& c : cases) {
    std::wstring text = L"unchanged";
    EXPECT_EQ(DateTimeRecordText(c.record, &text), c.found) << c.record.wDateFormat << "/" << c.record.wTimeFormat;
    EXPECT_EQ(text, c.found ? c.text : L"unchanged");
  }
}

TEST(DateTimeText, PresetsWithoutTimeOrWithUnknownFormats) {
  StampsFixture model;
  EXPECT_EQ(PresetDateTimeText(2, 0), L"MM/DD/YY");
  EXPECT_EQ(PresetDateTimeText(2, 1), L"MM/DD/YY H:MM AM");
  EXPECT_EQ(PresetDateTimeText(9, 0), L"");
  EXPECT_EQ(PresetDateTimeText(0, 3), L"");
  // The preview as the format dialog builds it from the rows chosen.
  EXPECT_EQ(DateTimeText(DateFormatRow(4), nullptr), L"DD/MM/YY");
  EXPECT_EQ(DateTimeText(nullptr, TimeFormatRow(2)), L" HH:MM");
  EXPECT_EQ(DateTimeText(nullptr, nullptr), L"");
}

}  // namespace
