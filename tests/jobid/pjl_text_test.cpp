// Texts on their way into PJL lines: the data-file copy, the digit reader,
// the guard for values from outside and the character-safe conversions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cps/umode/jobid/text_convert.h"
#include "cps/umode/queries/pjl_text.h"

namespace {

// Backslash pairs become CR LF whichever value the second argument has; the output size includes
// the terminator.
TEST(PjlText, CopyTurnsBackslashPairsIntoLineBreaks) {
  char out[16];
  ASSERT_TRUE(CopyPJLString("a\\\\b", FALSE, out, sizeof out));
  EXPECT_STREQ(out, "a\r\nb");
  ASSERT_TRUE(CopyPJLString("a\\\\b", TRUE, out, sizeof out));
  EXPECT_STREQ(out, "a\r\nb");
  // The text is a, one backslash, b and three backslashes. Pairs are taken from the left, so the
  // first two of the three make the line break and the last one stays.
  ASSERT_TRUE(CopyPJLString("a\\b\\\\\\", FALSE, out, sizeof out));
  EXPECT_STREQ(out, "a\\b\r\n\\") << "a single backslash stays";
}

TEST(PjlText, CopyIsBoundedAndTerminated) {
  char out[6];
  // The fill holds no null byte, so a copy without its terminator could not pass; six bytes take
  // five characters and the terminator.
  memset(out, 'x', sizeof out);
  ASSERT_TRUE(CopyPJLString("ABCDEFGHIJ", FALSE, out, sizeof out));
  EXPECT_STREQ(out, "ABCDE");
  ASSERT_TRUE(CopyPJLString(nullptr, FALSE, out, sizeof out));
  EXPECT_STREQ(out, "");
  EXPECT_FALSE(CopyPJLString("A", FALSE, out, 0));
}

TEST(PjlText, DecimalText) {
  struct Case {
    const char* text;
    uint32_t value;
  } cases[] = {
      {"", 0}, {"7", 7}, {"042", 42}, {"4294967295", 4294967295u}, {"1 2", 102}, {"12345678901", 1234567890},
  };
  // A space is skipped, so "1 2" reads as 102, and only ten digits count, so "12345678901" loses
  // its last 1.
  for (const Case& c : cases) EXPECT_EQ(ParseDecimalText(c.text), c.value) << c.text;
  EXPECT_EQ(ParseDecimalText(nullptr), 0u);
}

TEST(PjlText, OutsideValuesCannotLeaveTheirQuotes) {
  char name[] = "Report\"\r\n@PJL SET COPIES=999\r\n\x1b%-12345X\x7f\"end";
  const size_t length = StripPjlUnsafeBytes(name);
  EXPECT_STREQ(name, "Report@PJL SET COPIES=999%-12345Xend");
  EXPECT_EQ(length, strlen(name));
  // Multi-byte characters pass whole: UTF-8 and a double-byte trail 0x5C.
  char utf8[] = "M\xC3\xBCller \xE6\x97\xA5\x09";
  StripPjlUnsafeBytes(utf8);
  EXPECT_STREQ(utf8, "M\xC3\xBCller \xE6\x97\xA5");
  WCHAR wide[] = L"a\"b\r\nc\x00FC";
  StripPjlUnsafeChars(wide);
  EXPECT_STREQ(wide, L"abc\x00FC");
}

TEST(TextConvert, CutsAtCharacterBoundaries) {
  // "aü日" is 1 + 2 + 3 bytes in UTF-8.
  const WCHAR text[] = L"a\x00FC\x65E5";
  char out[8];
  struct Case {
    size_t size;
    const char* expected;
  } cases[] = {{7, "a\xC3\xBC\xE6\x97\xA5"}, {6, "a\xC3\xBC"}, {4, "a\xC3\xBC"}, {3, "a"}, {2, "a"}};
  // Size 6 leaves five bytes for text: after "a" and the two-byte character only two remain, too
  // few for the three-byte one. Size 3 would split the two-byte character, so just "a" is kept.
  for (const Case& c : cases) {
    ASSERT_TRUE(WideToUtf8Alloc(text, 3, out, c.size)) << c.size;
    EXPECT_STREQ(out, c.expected) << "output of " << c.size << " bytes";
  }
  // Double-byte code page: a character is never split.
  const WCHAR kana[] = L"A\x3042\x3044";
  // The whole text needs 1 + 2 + 2 bytes and a terminator, one more than the 5 given.
  ASSERT_TRUE(WideToAnsiAlloc(kana, 3, out, 5, 932));
  EXPECT_STREQ(out, "A\x82\xA0");
  EXPECT_FALSE(WideToUtf8Alloc(text, 0, out, sizeof out));
  EXPECT_STREQ(out, "");
}

}  // namespace
