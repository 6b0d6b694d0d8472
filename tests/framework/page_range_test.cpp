// Page lists: canonical forms, overlaps, limits and every result code.
#include <gtest/gtest.h>

#include <string>

#include "dproc/uni/sheet/pagerange/page_range.h"

namespace {

// Runs the page list normaliser over literal lists and compares its result code, the buffer
// afterwards and the overlap string. Each input goes through Normalize, which copies it into a
// buffer of the full size, makes the call and turns the returned string into a std::wstring. Lists
// that fail must also leave the buffer as it was. The page limits outlive a call, so the fixture
// puts them back after each test.
struct Outcome {
  int code;
  std::wstring text;     // the buffer afterwards
  std::wstring overlap;  // with code 5
};

Outcome Normalize(const std::wstring& input) {
  WCHAR buffer[kPageListChars] = {};
  wcsncpy(buffer, input.c_str(), kPageListChars - 1);
  // Starts as a bad non-null address: the call has to set it on every path, or the line that
  // copies the string would read address 1.
  WCHAR* overlap = reinterpret_cast<WCHAR*>(1);
  const int code = NormalizePageRange(buffer, &overlap);
  Outcome out{code, buffer, overlap != nullptr ? overlap : L""};
  // The string belongs to the caller, and it is freed only after Outcome has made its own copy.
  if (overlap != nullptr) GlobalFree(overlap);
  return out;
}

class PageRange : public ::testing::Test {
 protected:
  ~PageRange() override { SetPageRangeLimits(9999, 9999); }
};

TEST_F(PageRange, GoodListsBecomeCanonical) {
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {
      {L"2,4,6-10", L"2,4,6-10"}, {L"10-6", L"6-10"},     {L"3,1", L"1,3"},      {L"1,2,3", L"1-3"},
      {L"1-3,4-6", L"1-6"},       {L"5,", L"5"},           {L"7-7", L"7"},        {L"9999", L"9999"},
      {L"8,1-2,4", L"1-2,4,8"},   {L"3-1,5-4", L"1-5"},
  };
  for (const Case& c : cases) {
    const Outcome o = Normalize(c.in);
    EXPECT_EQ(o.code, kPageRangeOk) << c.in;
    EXPECT_EQ(o.text, c.out) << c.in;
    EXPECT_EQ(o.overlap, L"") << c.in;
  }
}

TEST_F(PageRange, FaultsAnswerTheirCodeAndLeaveTheText) {
  struct Case {
    const wchar_t* in;
    int code;
  } cases[] = {
      {L"", kPageRangeNoList},          {L"0", kPageRangeZero},            {L"1,05", kPageRangeZero},
      {L"1,,2", kPageRangeEmptyItem},   {L",1", kPageRangeEmptyItem},       {L"1-2-3", kPageRangeTwoHyphens},
      {L"-5", kPageRangeNumberMissing}, {L"5-", kPageRangeNumberMissing},   {L"1, 2", kPageRangeBadChar},
      {L"1;2", kPageRangeBadChar},      {L"10000", kPageRangeTooHigh},      {L"1-99999999999999999999", kPageRangeTooHigh},
      {L"1,,", kPageRangeEmptyItem},    {L"-", kPageRangeNumberMissing},    {L",", kPageRangeEmptyItem},
  };
  for (const Case& c : cases) {
    const Outcome o = Normalize(c.in);
    EXPECT_EQ(o.code, c.code) << c.in;
    EXPECT_EQ(o.text, c.in) << c.in;
  }
}

// Of several faults the first in the text decides, inside one item too:
// the first number is checked and read against the highest page before the
// last number is looked at.
TEST_F(PageRange, TheFirstFaultInTheTextDecides) {
  struct Case {
    const wchar_t* in;
    int code;
  } cases[] = {
      {L"10000-05", kPageRangeTooHigh},      {L"05-10000", kPageRangeZero},
      {L"10000-", kPageRangeTooHigh},        {L"-10000", kPageRangeNumberMissing},
      {L"10000-1-2", kPageRangeTooHigh},     {L"3-1-10000", kPageRangeTwoHyphens},
      {L"10000,,1", kPageRangeTooHigh},      {L"1,,10000", kPageRangeEmptyItem},
      {L"2-10000,0", kPageRangeTooHigh},     {L"0,2-10000", kPageRangeZero},
  };
  // Swapping the same two faults swaps the code: 10000-05 stops at the first number as too high,
  // 05-10000 stops at the leading zero.
  for (const Case& c : cases) {
    const Outcome o = Normalize(c.in);
    EXPECT_EQ(o.code, c.code) << c.in;
    EXPECT_EQ(o.text, c.in) << c.in;
  }
}

TEST_F(PageRange, OverlapsNameThePagesGivenTwice) {
  struct Case {
    const wchar_t* in;
    const wchar_t* overlap;
  } cases[] = {
      {L"1-5,3", L"3"}, {L"1-5,4-8", L"4-5"}, {L"1-5,1-5", L"1-5"}, {L"1-3,2-6,5-9", L"2-3,5-6"}, {L"2,2,2", L"2"},
  };
  // In 1-3,2-6,5-9 the first two items share 2-3 and the last two share 5-6, hence 2-3,5-6. A page
  // given three times is still named once.
  for (const Case& c : cases) {
    const Outcome o = Normalize(c.in);
    EXPECT_EQ(o.code, kPageRangeOverlap) << c.in;
    EXPECT_EQ(o.overlap, c.overlap) << c.in;
    EXPECT_EQ(o.text, c.in) << c.in;
  }
}

TEST_F(PageRange, ChapterLimitsCountTheTotalBeforeMerging) {
  SetPageRangeLimits(9999, 30);
  EXPECT_EQ(Normalize(L"1-30").code, kPageRangeOk);
  EXPECT_EQ(Normalize(L"1-31").code, kPageRangeTooMany);
  // 20 pages plus 11 pages make 31, one over the limit of 30.
  EXPECT_EQ(Normalize(L"1-20,21-31").code, kPageRangeTooMany);
  EXPECT_EQ(Normalize(L"10000").code, kPageRangeTooHigh);
  SetPageRangeLimits(UINT32_MAX, UINT32_MAX);
  // The largest 32-bit number is still a page; one more would wrap to 0 if the digits were summed
  // without a check.
  EXPECT_EQ(Normalize(L"4294967295").text, L"4294967295");
  EXPECT_EQ(Normalize(L"4294967296").code, kPageRangeTooHigh) << "saturates instead of wrapping";
  // The item has 10 + 1 + 10 = 21 characters, while its page numbers and its count stay within the
  // limits just set.
  EXPECT_EQ(Normalize(L"1000000000-4000000000").code, kPageRangeFormat) << "an item longer than 15 characters";
}

TEST_F(PageRange, MissingArgumentsAndUnterminatedBuffers) {
  WCHAR* overlap = nullptr;
  EXPECT_EQ(NormalizePageRange(nullptr, &overlap), kPageRangeNoList);
  WCHAR text[kPageListChars] = L"1";
  EXPECT_EQ(NormalizePageRange(text, nullptr), kPageRangeNoList);
  WCHAR full[kPageListChars];
  // No terminator anywhere: the search for the end must stop at kPageListChars.
  for (WCHAR& c : full) c = L'1';
  EXPECT_EQ(NormalizePageRange(full, &overlap), kPageRangeNoList);
  EXPECT_EQ(overlap, nullptr);
  std::wstring longest(80, L'1');
  // Ones at even places and commas at odd ones give page 1 forty times.
  for (size_t i = 1; i < longest.size(); i += 2) longest[i] = L',';
  EXPECT_EQ(Normalize(longest.substr(0, 159)).code, kPageRangeOverlap);
}

}  // namespace
