/*
 * Checks that FormatOptionIdList turns page texts into ascending lists without duplicates, cut to
 * the output size at whole numbers.
 */
#include "cps/umode/macro/chapter_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Format(const char* text, size_t size = 64) {
  // The filler makes a missing terminator visible: the '#' characters would then stay in the
  // result.
  std::string out(size, '#');
  FormatOptionIdList(nullptr, 0, text, out.data(), size);
  return out.substr(0, out.find('\0'));
}

}  // namespace

TEST(ChapterPages, ListsEachPageOnceInAscendingOrder) {
  // "-5-2" acts as the range from -5 to 2, of which pages 1 and 2 remain; a reversed range gives
  // nothing.
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"1,3-5,9", "1,3,4,5,9"}, {"9,1-3,2", "1,2,3,9"}, {",,4,,2,", "2,4"}, {" 7", "7"}, {"5-3", ""}, {"abc", ""},
      {"0,-2,1", "1"},          {"-5-2", "1,2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.text), c.expected) << c.text;
}

TEST(ChapterPages, EmptyTextLeavesTheOutputUntouched) {
  char out[4] = {'x', 'y', 'z', '\0'};
  FormatOptionIdList(nullptr, 0, "", out, sizeof(out));
  EXPECT_STREQ(out, "xyz");
}

TEST(ChapterPages, CutsAfterTheLastPageThatFitsWhole) {
  EXPECT_EQ(Format("1-20", 8), "1,2,3,4");  // "1,2,3,4" and its terminator fill 8 exactly
  EXPECT_EQ(Format("1-20", 7), "1,2,3");
  // "100" needs four bytes with its terminator, and a shortened "10" would name another page.
  EXPECT_EQ(Format("100", 3), "");
}

TEST(ChapterPages, HugePageNumbersDoNotGrowTheMapBeyondItsCap) {
  EXPECT_EQ(Format("2147483647,1"), "1");
  // 32767 is the last page kept; the range is cut there.
  EXPECT_EQ(Format("32766-99999999", 20), "32766,32767");
}
