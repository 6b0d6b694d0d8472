// The settings text: how lines are classified and found, how values are
// quoted and read back, and how a text and a file are written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dproc/uni/presets/exchange/text/ini_doc.h"
#include "exchange/exchange_files.h"

namespace {

using Doc = IniDocPtr;

Doc Parse(const std::wstring& text) { return Doc(IniParseText(text.c_str(), text.size())); }

std::wstring Text(const IniDoc* doc) {
  DWORD bytes = 0;
  WCHAR* text = IniToText(doc, &bytes);
  std::wstring out = text != nullptr ? std::wstring(text, bytes / sizeof(WCHAR)) : std::wstring();
  GlobalFree(text);
  return out;
}

std::wstring Value(const IniDoc* doc, const WCHAR* section, const WCHAR* key) {
  WCHAR buffer[64];
  EXPECT_TRUE(IniGetValue(doc, section, key, L"<default>", buffer, 64));
  return buffer;
}

TEST(IniDocLines, HeadersKeysAndOtherLinesAreFoundAsWritten) {
  struct Case {
    const wchar_t* text;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* expected;
  } cases[] = {
      {L"  [Paper] ; remark\r\nsize=9\r\n", L"Paper", L"size", L"9"},          // blanks before, remark after
      {L"[ Paper ]\r\nsize=9\r\n", L"Paper", L"size", L"<default>"},           // blanks belong to the name
      {L"[ Paper ]\r\nsize=9\r\n", L" Paper ", L"size", L"9"},
      {L"[A]\r\nk=1\r\n[A]\r\nk=2\r\n", L"A", L"k", L"1"},                     // the first of two sections
      {L"[A]\r\n  key \t=  some value \t\r\n", L"A", L"key", L"some value"},   // trimmed both sides
      {L"[A]\r\nkey=\r\n", L"A", L"key", L"<default>"},                        // empty value reads as missing
      {L"[A]\r\n=value\r\n", L"A", L"", L"<never>"},                           // kind 2: never found
      {L"[A]\r\nwhole line\r\n", L"A", L"whole line", L"<default>"},           // no "=": the key is the line
      {L"[A]\r\n   \r\n", L"A", L"   ", L"<default>"},                         // three blanks are a key
      {L"top=1\r\n[A]\r\n", L"", L"top", L"<never>"},                          // the unnamed section is not addressable
      {L"[A]\r\n; k=1\r\nk=2\r\n", L"A", L"k", L"2"},                          // a comment is no key line
      {L"[]\r\nk=1\r\n", L"[]", L"k", L"<never>"},                             // "[]" is no header
  };
  for (const Case& c : cases) {
    Doc doc = Parse(c.text);
    ASSERT_NE(doc, nullptr) << testing::PrintToString(std::wstring(c.text));
    if (std::wstring(c.expected) == L"<never>") {
      WCHAR buffer[8];
      EXPECT_FALSE(c.key[0] != L'\0' && c.section[0] != L'\0' && IniHasValue(doc.get(), c.section, c.key));
      EXPECT_EQ(IniGetValue(doc.get(), c.section, c.key, nullptr, buffer, 8), c.key[0] != L'\0' && c.section[0] != L'\0');
      continue;
    }
    EXPECT_EQ(Value(doc.get(), c.section, c.key), c.expected) << testing::PrintToString(std::wstring(c.text));
  }
}

TEST(IniDocLines, KindsOfLines) {
  Doc doc = Parse(L"pre=1\r\n[S]\r\n ;remark\r\n\r\n=x\r\nk=v\r\n");
  ASSERT_EQ(IniSectionCount(doc.get()), 2u);
  EXPECT_STREQ(IniSectionName(doc.get(), 0), L"");
  ASSERT_EQ(IniLineCount(doc.get(), 1), 4u);
  EXPECT_EQ(IniLineAt(doc.get(), 1, 0).kind, 0);
  EXPECT_EQ(IniLineAt(doc.get(), 1, 1).kind, 2);
  EXPECT_EQ(IniLineAt(doc.get(), 1, 2).kind, 2);
  EXPECT_EQ(IniLineAt(doc.get(), 1, 3).kind, 1);
  // Lines before the first header are written back without one.
  EXPECT_EQ(Text(doc.get()), L"pre=1\r\n\r\n[S]\r\n ;remark\r\n\r\n=x\r\nk=v\r\n");
}

TEST(IniDocLines, LineFeedsEndLinesAndLoneCarriageReturnsStayInside) {
  // Texts edited on other systems end their lines with LF alone.
  Doc lf = Parse(L"[A]\nk=1\nj=2");
  EXPECT_EQ(Value(lf.get(), L"A", L"k"), L"1");
  EXPECT_EQ(Value(lf.get(), L"A", L"j"), L"2");
  Doc cr = Parse(L"[A]\r\nk=1\rj=2\r\n");
  EXPECT_EQ(Value(cr.get(), L"A", L"k"), L"1\rj=2");
  // Written back, every line ends with CR LF.
  EXPECT_EQ(Text(lf.get()), L"[A]\r\nk=1\r\nj=2\r\n");
}

TEST(IniDocWrite, EmptyLineOnlyAfterAKeyLineBeforeTheNextSection) {
  const std::wstring afterKey = L"[A]\r\nk=1\r\n\r\n[B]\r\nj=2\r\n";
  EXPECT_EQ(Text(Parse(afterKey).get()), afterKey);  // parsed and written again: unchanged
  const std::wstring afterComment = L"[A]\r\n;c\r\n[B]\r\nj=2\r\n";
  EXPECT_EQ(Text(Parse(afterComment).get()), afterComment);
  Doc doc(IniCreate());
  EXPECT_EQ(IniToText(doc.get(), nullptr), nullptr);  // an empty document has no text
  ASSERT_TRUE(IniSetValue(doc.get(), L"Sec", L"key", L"value"));
  EXPECT_EQ(Text(doc.get()), L"[Sec]\r\nkey=value\r\n");
}

TEST(IniDocWrite, SettingAKeyReplacesItsFirstLineInPlace) {
  Doc doc = Parse(L"[A]\r\n  k = old ; remark\r\nx=1\r\nk=second\r\n");
  ASSERT_TRUE(IniSetValue(doc.get(), L"A", L"k", L"new"));
  ASSERT_TRUE(IniSetValue(doc.get(), L"A", L"y", L"2"));
  EXPECT_EQ(Text(doc.get()), L"[A]\r\nk=new\r\nx=1\r\nk=second\r\ny=2\r\n");
  // Read back: the replaced first line and the appended one.
  EXPECT_EQ(Value(doc.get(), L"A", L"k"), L"new");
  EXPECT_EQ(Value(doc.get(), L"A", L"y"), L"2");
  ASSERT_TRUE(IniSetValue(doc.get(), L"B", L"k", L"3"));
  EXPECT_EQ(Value(doc.get(), L"B", L"k"), L"3");
  EXPECT_EQ(Value(doc.get(), L"A", L"k"), L"new");
  // A key line without "=" keeps its blanks; set again, the line reads as
  // the key without them, and is found as the old lines would be.
  Doc blanks = Parse(L"[A]\r\n x\r\nx=2\r\n");
  ASSERT_TRUE(IniSetValue(blanks.get(), L"A", L" x", L"1"));
  EXPECT_EQ(Text(blanks.get()), L"[A]\r\n x=1\r\nx=2\r\n");
  EXPECT_EQ(Value(blanks.get(), L"A", L"x"), L"1");
  EXPECT_EQ(Value(blanks.get(), L"A", L" x"), L"<default>");
  // Empty or missing arguments are refused.
  EXPECT_FALSE(IniSetValue(doc.get(), L"A", L"k", L""));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(IniSetValue(doc.get(), L"", L"k", L"1"));
  EXPECT_FALSE(IniSetValue(doc.get(), L"A", nullptr, L"1"));
}

TEST(IniDocStrings, QuotedTextsComeBackUnchanged) {
  Doc doc(IniCreate());
  const std::wstring texts[] = {L"", L"plain", L"quote \" single ' back \\ cr \r lf \n end",
                                L"tab\tstays", L"\x65E5\x672C \x00E9\x00FC \xD83D\xDE00"};
  for (const std::wstring& text : texts) {
    ASSERT_TRUE(IniSetString(doc.get(), L"S", L"t", text.c_str()));
    WCHAR buffer[128] = L"untouched";
    ASSERT_TRUE(IniGetString(doc.get(), L"S", L"t", buffer, 128));
    EXPECT_EQ(std::wstring(buffer), text);
  }
  ASSERT_TRUE(IniSetString(doc.get(), L"S", L"t", L"a\"b"));
  EXPECT_EQ(Value(doc.get(), L"S", L"t"), L"\"a\\\"b\"");
}

TEST(IniDocStrings, UnquotingRules) {
  struct Case {
    const wchar_t* raw;
    const wchar_t* text;
  } cases[] = {
      {L"\"a\\qb\"", L"ab"},        // unknown pair: both dropped
      {L"\"ab\\\"", L"ab"},         // "ab\" : the quote is escaped, the closing one missing
      {L"ab\\", L"ab"},             // a backslash at the end disappears
      {L"ab\"", L"ab\""},           // no opening quote: the closing one stays
      {L"\"A\\N\"", L"A"},          // escape letters are lower case only
      {L"plain\\nnew", L"plain\nnew"},  // unquoted values are unescaped too
  };
  for (const Case& c : cases) {
    Doc doc(IniCreate());
    ASSERT_TRUE(IniSetValue(doc.get(), L"S", L"k", c.raw));
    WCHAR buffer[32] = {};
    ASSERT_TRUE(IniGetString(doc.get(), L"S", L"k", buffer, 32));
    EXPECT_EQ(std::wstring(buffer), c.text) << testing::PrintToString(std::wstring(c.raw));
  }
}

TEST(IniDocStrings, BuffersAreCutAndMissingKeysLeaveThemAlone) {
  Doc doc(IniCreate());
  ASSERT_TRUE(IniSetString(doc.get(), L"S", L"k", L"0123456789"));
  WCHAR small[6];
  wmemset(small, L'#', 6);
  ASSERT_TRUE(IniGetString(doc.get(), L"S", L"k", small, 5));
  EXPECT_EQ(std::wstring(small, 5), std::wstring(L"0123\0", 5));
  EXPECT_EQ(small[5], L'#');  // nothing beyond the buffer
  WCHAR kept[8] = L"kept";
  EXPECT_TRUE(IniGetString(doc.get(), L"S", L"missing", kept, 8));
  EXPECT_STREQ(kept, L"kept");
  char ansi[4] = "xyz";
  EXPECT_TRUE(IniGetStringA(doc.get(), L"S", L"missing", ansi, 4));
  EXPECT_STREQ(ansi, "");
  EXPECT_FALSE(IniGetStringA(doc.get(), L"S", L"k", ansi, 4));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_STREQ(ansi, "");
}

TEST(IniDocIntegers, NumbersAtTheStartOfTheValue) {
  struct Case {
    const wchar_t* raw;
    int32_t value;
  } cases[] = {{L"42abc", 42}, {L"-17", -17}, {L"\"5\"", 0}, {L"x", 0}, {L"-2147483648", INT32_MIN}};
  for (const Case& c : cases) {
    Doc doc(IniCreate());
    ASSERT_TRUE(IniSetValue(doc.get(), L"S", L"n", c.raw));
    int32_t value = 99;
    ASSERT_TRUE(IniGetInt(doc.get(), L"S", L"n", &value));
    EXPECT_EQ(value, c.value) << testing::PrintToString(std::wstring(c.raw));
  }
  Doc doc(IniCreate());
  int32_t value = 99;
  EXPECT_TRUE(IniGetInt(doc.get(), L"S", L"missing", &value));
  EXPECT_EQ(value, 0);
  ASSERT_TRUE(IniSetInt(doc.get(), L"S", L"n", static_cast<int32_t>(0x80000000u)));
  EXPECT_EQ(Value(doc.get(), L"S", L"n"), L"-2147483648");
}

TEST(IniDocFiles, ByteOrderMarkIsWrittenAndSkipped) {
  const std::wstring path = TempPath(L"zeplor_exchange_doc.vsf");
  Doc doc = Parse(L"[S]\r\nname=\"\x65E5\x672C\x8A9E\"\r\n");
  ASSERT_TRUE(IniWriteFile(doc.get(), path.c_str()));
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(bytes, "\xEF\xBB\xBF[S]\r\nname=\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\"\r\n");
  // The same text without the mark reads the same.
  WriteFileBytes(path, bytes.substr(3));
  Doc back(IniReadFile(path.c_str()));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Text(back.get()), Text(doc.get()));
  Doc empty(IniCreate());
  EXPECT_FALSE(IniWriteFile(empty.get(), path.c_str()));
}

TEST(IniDocFiles, FilesThatAreNoSettingsTextAreRefused) {
  const std::wstring path = TempPath(L"zeplor_exchange_bad.vsf");
  struct Case {
    std::string bytes;
    DWORD error;
  } cases[] = {
      {"", ERROR_INVALID_DATA},
      {"\xEF\xBB\xBF", ERROR_INVALID_DATA},
      {"[S]\r\nk=\xC3\x28\r\n", ERROR_NO_UNICODE_TRANSLATION},  // not UTF-8
      {"[S]\r\nk=\xED\xA0\x80\r\n", ERROR_NO_UNICODE_TRANSLATION},  // an encoded surrogate
      {std::string(kIniMaxFileBytes + 1, 'x'), ERROR_FILE_TOO_LARGE},
  };
  for (const Case& c : cases) {
    WriteFileBytes(path, c.bytes);
    SetLastError(0);
    EXPECT_EQ(IniReadFile(path.c_str()), nullptr) << c.bytes.size();
    EXPECT_EQ(GetLastError(), c.error) << c.bytes.size();
  }
  EXPECT_EQ(IniReadFile(TempPath(L"zeplor_exchange_missing.vsf").c_str()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

}  // namespace
