// Value and text helpers of the pages and the message texts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/sheet/controls/value_text.h"

namespace {

// Pins the edge cases of the fixed-point, string, language tag and watermark helpers, of the
// numeric edit filter and of the message texts. Fixed-point values are integers scaled by 10, 100
// or 1000, so "1.5" with two places is 150. Texts that do not fit are cut to the caller's buffer.
// The message tests share Block(), whose numbered slots are loaded, given line breaks and filled
// with arguments.
TEST(ValueText, ParseFixed) {
  // Missing places count as 0 (1. gives 100), extra ones are cut and not rounded (2.345 gives
  // 234), and a number too large stops at INT32_MAX.
  struct Case {
    const WCHAR* text;
    int32_t two;
  } cases[] = {{L"1.5", 150}, {L"1.5x", 150},  {L"-0.25", -25}, {L".5", 50},  {L"  +3", 300},
               {L"abc", 0},   {L"2.345", 234}, {L"7", 700},     {L"1.", 100}, {L"99999999999999999999", INT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(ParseFixed2(c.text), c.two) << c.text;
  EXPECT_EQ(ParseFixed3(L"1.2"), 1200);
  EXPECT_EQ(ParseFixed3(L"-0.0x5"), -5);  // a non-digit place counts 0 and is passed
}

TEST(ValueText, FormatFixed) {
  WCHAR buffer[32];
  // The whole part is 0 and cannot carry the minus, so the sign has to be written separately.
  EXPECT_STREQ(FormatFixed2(-5, buffer, 32), L"-0.05");
  EXPECT_STREQ(FormatFixed2(1234, buffer, 32), L"12.34");
  EXPECT_STREQ(FormatFixed1(0, buffer, 32), L"0.0");
  EXPECT_STREQ(FormatFixed3(1, buffer, 32), L"0.001");
  // INT32_MIN has no positive counterpart in 32 bits, so a plain negation would overflow.
  EXPECT_STREQ(FormatFixed3(INT32_MIN, buffer, 32), L"-2147483.648");
  // Four characters hold three and the terminator, so 12.34 ends after the point.
  EXPECT_STREQ(FormatFixed2(1234, buffer, 4), L"12.");
}

TEST(ValueText, StringsCopiedAndJoined) {
  WCHAR* a = DupString(L"ab");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AppendString(a, nullptr), nullptr);  // a stays the caller's
  WCHAR* joined = AppendString(a, L"cd");        // a is freed
  ASSERT_NE(joined, nullptr);
  EXPECT_STREQ(joined, L"abcd");
  // Only the joined string is left to free; a went with the join.
  LocalFree(joined);
  EXPECT_EQ(DupString(nullptr), nullptr);
}

TEST(ValueText, SplitCommaString) {
  WCHAR name[kSplitNameChars];
  WCHAR value[kSplitValueChars];
  // Only the first comma splits; later ones stay in the value.
  SplitCommaString(L"K,L,M", name, value);
  EXPECT_STREQ(name, L"K");
  EXPECT_STREQ(value, L"L,M");
  SplitCommaString(L"no comma", name, value);
  EXPECT_STREQ(name, L"");
  EXPECT_STREQ(value, L"");
  std::wstring longValue = L"n," + std::wstring(200, L'v');
  SplitCommaString(longValue.c_str(), name, value);
  EXPECT_EQ(std::wcslen(value), kSplitValueChars - 1);
}

TEST(ValueText, LanguageTags) {
  // A language id holds the language in its low 10 bits and the sublanguage above: 0x0409 is
  // language 9 with sublanguage 1, and 0x0009 has no sublanguage, so no region follows.
  WCHAR tag[64];
  LanguageTagOf(0x0409, tag);
  EXPECT_STREQ(tag, L"EN-US");
  LanguageTagOf(0x0009, tag);
  EXPECT_STREQ(tag, L"EN");
  // This one comes out as its four hex digits and not as a name.
  LanguageTagOf(0x041f, tag);
  EXPECT_STREQ(tag, L"041F");
  LanguageTagOf(0x003a, tag);
  EXPECT_STREQ(tag, L"MT");
}

TEST(ValueText, WatermarkRows) {
  WMKINFO record{};
  std::strcpy(record.szKey, "WM_001");
  std::wcscpy(record.szWmkTitle, L"Draft");
  WMORDER row{};
  // Key and title are both copied, so the match can fall back to the title once the key is
  // emptied.
  CopyWatermarkName(&row, record, 1);
  EXPECT_EQ(row.bPublic, 1u);
  EXPECT_TRUE(IsSameWatermark(row, record));
  std::strcpy(row.szKey, "WM_002");  // both keys given: the keys decide
  EXPECT_FALSE(IsSameWatermark(row, record));
  row.szKey[0] = '\0';  // an empty key: the titles decide, with case
  EXPECT_TRUE(IsSameWatermark(row, record));
  std::wcscpy(row.szName, L"draft");
  EXPECT_FALSE(IsSameWatermark(row, record));
}

TEST(ValueText, NumericEditFilterCutsAtTheFirstForbiddenCharacter) {
  HWND dialog = CreateWindowW(L"STATIC", L"", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  HWND edit =
      CreateWindowW(L"EDIT", L"", WS_CHILD, 0, 0, 80, 20, dialog, reinterpret_cast<HMENU>(1001), nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  // Everything after the cut is dropped, even allowed characters: 12a3 gives 12, not 123.
  struct Case {
    const WCHAR* text;
    bool minus, point;
    const WCHAR* expected;
  } cases[] = {{L"12a3", false, false, L"12"}, {L"-1.5", true, true, L"-1.5"}, {L"-1.5", true, false, L"-1"}};
  for (const Case& c : cases) {
    SetWindowTextW(edit, c.text);
    // The filter cuts the text in place, so it gets a copy of the literal.
    WCHAR text[32];
    std::wcscpy(text, c.text);
    FilterNumericEditText(dialog, 1001, text, c.minus, c.point);
    EXPECT_STREQ(text, c.expected);
    WCHAR shown[32];
    GetWindowTextW(edit, shown, 32);
    EXPECT_STREQ(shown, c.expected);
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The caret is checked only after a cut, when it must stand at the end of the rest with
    // nothing selected.
    if (std::wcscmp(c.text, c.expected) != 0) {
      EXPECT_EQ(start, std::wcslen(c.expected));
      EXPECT_EQ(end, start);
    }
  }
  DestroyWindow(dialog);
}

std::unique_ptr<MSGSTRBLOCK> Block() {
  auto block = std::make_unique<MSGSTRBLOCK>();
  std::wcscpy(block->Slot(1), L"Caption");
  // The marker is two characters, a backslash and an n; loading turns it into a space and a line
  // feed, so the length stays the same.
  std::wcscpy(block->Slot(2), L"Copies %d of %d.\\nCheck %s");
  std::wcscpy(block->Slot(3), L" More.");
  std::wcscpy(block->Slot(4), L"File %s by %s.");
  return block;
}

TEST(MessageText, SlotsWithLineBreakMarkers) {
  auto block = Block();
  WCHAR text[290];
  LoadMessageString(block.get(), 2, text, 290);
  EXPECT_STREQ(text, L"Copies %d of %d. \nCheck %s");
  LoadMessageString(block.get(), 2, text, 1);
  EXPECT_STREQ(text, L"");
  LoadMessageString(block.get(), 999, text, 290);  // beyond the block
  EXPECT_STREQ(text, L"");
}

TEST(MessageText, ArgumentsSubstitutedAndCut) {
  auto block = Block();
  std::wstring caption, message;
  const MESSAGEARG numbers[2] = {{false, 3, nullptr}, {false, -9999, nullptr}};
  // Slot 3 is joined to the end of slot 2; the 0 in the later call joins nothing.
  BuildMessageBoxTexts(block.get(), 1, 2, 3, numbers, &caption, &message);
  EXPECT_EQ(caption, L"Caption");
  EXPECT_EQ(message, L"Copies 3 of -9999. \nCheck  More.");  // a third conversion has no argument

  std::wstring longName(260, L'x');
  const MESSAGEARG texts[2] = {{true, 0, longName.c_str()}, {true, 0, longName.c_str()}};
  BuildMessageBoxTexts(block.get(), 1, 4, 0, texts, &caption, &message);
  // In full the text would be 5 + 260 + 4 + 260 + 1 = 530 characters.
  EXPECT_EQ(message.size(), 289u);  // never past the message buffer
  EXPECT_EQ(FormatMessageArgs(L"100%% %x %s", texts).substr(0, 8), L"100% %x ");
}

}  // namespace
