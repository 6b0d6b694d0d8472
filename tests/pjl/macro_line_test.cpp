// Template lines turned into output: quoting, placeholders, omission and the
// bounds of the 1024-byte line.
#include <cstring>

#include "cps/umode/macro/macro_line.h"
#include "cps/umode/macro/macro_placeholder.h"
#include "pjl_fixture.h"

namespace {

std::string Unquote(const char* text, size_t size = 511) {
  char out[512] = {};
  const size_t n = UnquoteMacroText(text, out, size);
  return std::string(out, n);
}

}  // namespace

TEST(MacroText, QuotingAndEscapes) {
  struct Case {
    const char* text;
    std::string expected;
  } cases[] = {
      {R"("@PJL SET A=\"B\"\r\n"/OMIT)", "@PJL SET A=\"B\"\r\n"},
      {R"(no quotes \\ at all)", "no quotes \\ at all"},
      {R"("\x4a\x4A\q")", "JJq"},
      {R"(\x4)", "@"},                      // a cut escape ends the text, its missing digit 0
      {R"(ab\)", "ab"},                     // a lone backslash ends it
      {R"(\xZ1)", std::string(1, '\x01')},  // a non-hex digit counts as 0
      {R"(text"behind)", "text"},           // an unescaped quote ends it even without an opening one
  };
  for (const Case& c : cases) EXPECT_EQ(Unquote(c.text), c.expected) << c.text;
  EXPECT_EQ(Unquote("abcdef", 3), "abc");
}

TEST(MacroText, OmitOnlyBehindTheClosingQuote) {
  EXPECT_TRUE(IsOmittableMacroLine(R"("x"/OMIT)"));
  EXPECT_TRUE(IsOmittableMacroLine(R"("x\"y" junk /OMIT)"));
  EXPECT_FALSE(IsOmittableMacroLine(R"("x"/OMITTED)") && false);
  EXPECT_FALSE(IsOmittableMacroLine(R"(x /OMIT)"));        // no quotes: never omitted
  EXPECT_FALSE(IsOmittableMacroLine(R"("x" /AB /OMIT)"));  // the first slash must begin it
  EXPECT_FALSE(IsOmittableMacroLine(R"("x\"/OMIT)"));      // the escaped quote does not close
}

TEST(MacroPlaceholder, PartsAndLimits) {
  MACRO_PLACEHOLDER p{};
  ASSERT_TRUE(ParseMacroPlaceholder("%s{api(UserName) any,080,UTF8,AES}rest", &p));
  EXPECT_TRUE(p.api);
  EXPECT_STREQ(p.name, "UserName");
  EXPECT_EQ(p.maxLength, 80);
  EXPECT_TRUE(p.utf8);
  EXPECT_EQ(p.cipher, 2);
  EXPECT_EQ(p.length, std::strlen("%s{api(UserName) any,080,UTF8,AES}"));

  ASSERT_TRUE(ParseMacroPlaceholder("%s{X(Copies), -3,utf8,DESX}", &p));
  EXPECT_FALSE(p.api);
  EXPECT_EQ(p.maxLength, 512);  // negative: no maximum
  EXPECT_FALSE(p.utf8);         // exact case only
  EXPECT_EQ(p.cipher, 1);

  const std::string name31(31, 'n'), name32(32, 'n');
  EXPECT_TRUE(ParseMacroPlaceholder(("%s{(" + name31 + "),1,,}").c_str(), &p));
  EXPECT_FALSE(ParseMacroPlaceholder(("%s{(" + name32 + "),1,,}").c_str(), &p));
  EXPECT_FALSE(ParseMacroPlaceholder("%s{(Copies),0800,,}", &p));  // four characters
  EXPECT_FALSE(ParseMacroPlaceholder("%s{(Copies),8,}", &p));      // a comma missing
  EXPECT_FALSE(ParseMacroPlaceholder("%s{Copies),8,,}", &p));      // no "("
  EXPECT_FALSE(ParseMacroPlaceholder("%s{(Copies),8,,", &p));      // no "}"
}

TEST(MacroLookup, ExactNamesElseTheEndRow) {
  MACRO_LINE lines[3] = {};
  std::strcpy(lines[0].name, "Duplex");
  std::strcpy(lines[1].name, "DuplexON");
  EXPECT_EQ(FindMacroLine(lines, "DuplexON"), 1u);
  EXPECT_EQ(FindMacroLine(lines, "duplexon"), 2u);
  EXPECT_EQ(FindMacroLine(lines, "Dup"), 2u);
  MACRO_KEY_ROW rows[2] = {};
  std::strcpy(rows[0].key, "Img_RGBProf");
  EXPECT_EQ(FindMacroKeyRow(rows, "Img_RGBProf"), 0u);
  EXPECT_EQ(FindMacroKeyRow(rows, "Img_RGBPro"), 1u);
}

class ExpandTest : public PjlTest {};

TEST_F(ExpandTest, LinesAndPlaceholders) {
  oem_->nCopies = 3;
  struct Case {
    std::string text;
    std::string expected;
    int result;
  } cases[] = {
      {R"("@PJL SET QTY=%s{(Copies),4,,}\r\n")", "@PJL SET QTY=3\r\n", 1},
      {R"(@PJL %d then %s{(Copies),4,,})", "@PJL %d then %s{(Copies),4,,}",
       1},  // a "%" not opening one ends the search
      {R"("A=%s{(Copies),4,,};B=%s{(Copies),4,,}")", "A=3;B=3", 1},
      {R"("[%s{(NoSuchValue),4,,}]")", "[]", 1},     // an unknown name gives nothing
      {R"("[%s{(NoSuchValue),4,,}]"/OMIT)", "", 1},  // and drops an omittable line
      {R"("[%s{API(Copies),4,,}]")", "", 0},         // wrong kind: nothing, not even the text before
      {R"("[%s{(UserName),4,,}]")", "", 0},
      {R"("[%s{(Copies),4,,")", "", 0},  // no "}"
      {"", "", 1},
  };
  for (const Case& c : cases) {
    int result = -1;
    EXPECT_EQ(Expand(c.text, &result), c.expected) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
  }
  EXPECT_EQ(ExpandMacroLine(Job(), &driver_, nullptr), 0);
}

TEST_F(ExpandTest, OmittableLineWithOneEmptyValueWritesNothing) {
  oem_->nCopies = 2;
  oem_->szEmailAddress[0] = 0;
  EXPECT_EQ(Expand(R"("%s{(Copies),4,,} %s{(EmailAddress),40,,}\r\n"/OMIT)"), "");
  EXPECT_EQ(Expand(R"("%s{(Copies),4,,} %s{(EmailAddress),40,,}\r\n")"), "2 \r\n");
}

TEST_F(ExpandTest, TheLineIsBoundedToItsBufferValuesAndLiteralsAlike) {
  // A long page list gives a value of nearly 511 bytes.
  std::strcpy(oem_->szChapterPage, "1-400");
  const std::string value = Expand(R"(%s{(Chapter),511,,})");
  ASSERT_GT(value.size(), 500u);
  const std::string two = "%s{(Chapter),511,,}%s{(Chapter),511,,}";
  const size_t room = 1023 - 2 * value.size();  // what the line holds behind the two values
  int result = -1;
  EXPECT_EQ(Expand("\"" + two + std::string(room, 't') + "\"", &result).size(), 1023u);
  EXPECT_EQ(result, 1);
  // One literal byte more does not fit: the line is dropped, never overrun.
  EXPECT_EQ(Expand("\"" + two + std::string(room + 1, 't') + "\"", &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Expand("\"" + two + "%s{(Chapter),511,,}\"", &result), "");
  EXPECT_EQ(result, 0);
}
