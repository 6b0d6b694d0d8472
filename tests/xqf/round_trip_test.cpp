// Round trip: everything the compiler says it stored (its listing) reads
// back through the reader with the same keys, texts and values, for the
// data files of the build and for a source that uses every kind of section
// and field.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fixture.h"
#include "listing_check.h"

using namespace xqftest;

namespace {

// Tells the form from the start of the file name. Names with neither prefix count as the general
// form, so a new file of another form needs its own case here.
ListedForm FormOf(const std::wstring& name) {
  if (name.rfind(L"ZEPLOR_M", 0) == 0) return ListedForm::Macro;
  if (name.rfind(L"ZEPLOR_C", 0) == 0) return ListedForm::Constraint;
  return ListedForm::Xqf;
}

// Reports each mismatch as a failure of its own, so one run shows them all. atLeast guards against
// a listing that is empty or not understood, which would give no errors because nothing was
// compared.
void ExpectMatches(XQFHANDLE* h, const std::string& listing, ListedForm form, size_t atLeast) {
  size_t checked = 0;
  auto errors = CheckAgainstListing(h, listing, form, &checked);
  for (const auto& e : errors) ADD_FAILURE() << e;
  EXPECT_GE(checked, atLeast);
}

// The build's data files lie in the working folder, their listings beside it.
TEST(RoundTrip, BuiltDataFilesReadBackAsListed) {
  WIN32_FIND_DATAW found;
  // The listings drive the loop, so a data file without a listing is not checked.
  HANDLE find = FindFirstFileW(L"..\\listings\\*.XQF.lst", &found);
  ASSERT_NE(find, INVALID_HANDLE_VALUE) << "no listings of the data files";
  size_t files = 0;
  do {
    std::wstring listingName = found.cFileName;
    // Drops the four characters of ".lst": "ZEPLOR_D.XQF.lst" gives "ZEPLOR_D.XQF".
    std::wstring dataName = listingName.substr(0, listingName.size() - 4);
    SCOPED_TRACE(std::string(dataName.begin(), dataName.end()));
    std::ifstream in("..\\listings\\" + std::string(listingName.begin(), listingName.end()), std::ios::binary);
    std::stringstream listing;
    listing << in.rdbuf();
    // The bare name is opened relative to the working folder, while the listing was read from the
    // folder beside it.
    XQFHANDLE* h = XqfOpen(dataName.c_str());
    ASSERT_NE(h, nullptr);
    ExpectMatches(h, listing.str(), FormOf(dataName), 1);
    XqfClose(h);
    ++files;
  } while (FindNextFileW(find, &found));
  FindClose(find);
  EXPECT_GE(files, 4u);
}

// The values sit on the edges of their fields: 255 in a u8, -32768 in an i16, 15 characters plus
// terminator in char[16], 7 plus terminator in wchar[8]. R2 leaves out all but its value to show
// the defaults, and Second overrides its key.
const char* kEverything = R"(
[layout Wide] 96 head
count   u8   @16
small   i16  @18
flags   u32  @20
name    char[16] @24
label   wchar[8] @40
second  wtext @56
note    atext @60
raw     bytes[4] @64
pairs   pairs[8] @68
neg     i32  @76  default=-5
[layout Bare] 12 bare
key     char[8]
number  u32
[layout Edit : Range]
lettersKind i32
letters     lbytes
digitsKind  i32
digits      lbytes
check       i32

[Texts] strings
Plain     "Plain paper"
Unicode   "Größe – 日本語 ✓"
Both      "wide" ascii="narrow \ with backslash"
KeyOnly
Marker    "Line one\nline two"

[Records] records Wide
R1 "first" value=-1 count=255 small=-32768 flags=0xFFFFFFFF name="fifteen chars!!"
   label="seven.." second="ünïcode" note="plain" raw="de ad be ef" pairs="A=1; B=two"
R2 value=7

[Bares] records Bare
First  number=1
Second number=2 key=other

[DevInfo] table
PrintRate    35
ColorDevice  "TRUE"

[ConsumSetting] values
URL "https://shop.example/path?with=query&and=more"

[Copies] range
range min=1 max=9999 default=1
Copies "Copies:"

[UserName] range Edit
range textKind=101 minLength=0 maxLength=20 min=0x80000000 max=0x80000000 default=0
      lettersKind=106 letters="abc" digitsKind=107 digits="hex:3031" check=111

[Empty] strings
)";

TEST(RoundTrip, EveryKindOfSectionAndFieldReadsBackAsListed) {
  std::string listing;
  auto bytes = CompileSource(kEverything, xqfc::FileForm::Xqf, &listing);
  for (bool readThrough : {false, true}) {
    TempXqf f(bytes, readThrough);
    ExpectMatches(f, listing, ListedForm::Xqf, 40);
  }
  TempXqf f(bytes);
  // What the listing cannot show: defaults, bare keys, sequential tails.
  XqfItems items;
  ASSERT_TRUE(XqfOpenItems(f, "Records", &items));
  int32_t neg = 0;
  // Index 1 is R2, which does not set neg, so the -5 has to come from the layout. 76 is the offset
  // the layout gives the field.
  XqfReadBytes(f, XqfItemAt(f, items, 1) + 76, 4, &neg);
  EXPECT_EQ(neg, -5);
  ASSERT_TRUE(XqfOpenItems(f, "Bares", &items));
  // One byte more than the field's 8 and zeroed, so the string ends even if the field is full.
  char key[9] = "";
  XqfReadBytes(f, XqfItemAt(f, items, 0), 8, key);
  // Without a key attribute, the item's own name fills the key field.
  EXPECT_STREQ(key, "First");
  XqfReadBytes(f, XqfItemAt(f, items, 1), 8, key);
  EXPECT_STREQ(key, "other");
  DWORD edit = XqfFindSection(f, "UserName") + xqf::kRangeOffset;
  int32_t tail[7] = {};
  // The fields that Edit adds start 48 bytes into the record, straight after those of Range.
  XqfReadBytes(f, edit + 48, sizeof tail, tail);
  EXPECT_EQ(tail[0], 106);  // letters kind
  EXPECT_EQ(tail[1], 3);    // three letters
  // The letters follow their kind and their length, 4 bytes each.
  EXPECT_EQ(std::memcmp(reinterpret_cast<char*>(tail) + 8, "abc", 3), 0);
  int32_t afterLetters[2] = {};
  // The digits follow without padding: 4 bytes of kind, 4 of length and 3 letters make 11, which
  // is not a multiple of 4. Hence the second read by byte offset.
  XqfReadBytes(f, edit + 48 + 11, sizeof afterLetters, afterLetters);
  EXPECT_EQ(afterLetters[0], 107);
  // "hex:3031" stands for the two bytes 30 and 31.
  EXPECT_EQ(afterLetters[1], 2);
  ASSERT_TRUE(XqfOpenItems(f, "Empty", &items));
  // A section without items can still be opened. Its count and its first item are both 0.
  EXPECT_EQ(items.count, 0u);
  EXPECT_EQ(items.firstItem, 0u);
}

TEST(RoundTrip, MacroFileReadsBackAsListed) {
  std::string listing;
  auto bytes = CompileSource(R"(
[Macro] macros
entry Empty
entry Two
line  First  '@PJL SET COPIES=%s{Setting(Copies),3,,}'
line  Second '\x1B%-12345X'
[Version] strings
Ver_Command "6"
[PJL_Encryption] table
EncKeyID 2
ModelID  7
)",
                             xqfc::FileForm::Macro, &listing);
  TempXqf f(bytes);
  ExpectMatches(f, listing, ListedForm::Macro, 10);
  // The version reader walks to "Version" even when it is not the first section.
  DWORD version = XqfFindMacroSection(f, "version");
  // The section is written "Version" in the source, so finding it as "version" shows that case is
  // ignored.
  ASSERT_NE(version, 0u);
  XqfItems items;
  ASSERT_TRUE(XqfOpenMacroItemsAt(f, version, &items));
  xqf::ItemHead head{};
  ASSERT_TRUE(XqfReadItemHead(f, items.firstItem, &head));
  WCHAR text[32];
  ASSERT_TRUE(XqfReadStringW(f, head.textW, text, 32));
  EXPECT_STREQ(text, L"6");
  // The encryption table head is {count, rows}.
  XqfItems enc;
  XqfOpenMacroItemsAt(f, XqfFindMacroSection(f, "PJL_Encryption"), &enc);
  uint32_t tableHead[2] = {};
  XqfReadBytes(f, XqfItemAt(f, enc, 0), 8, tableHead);
  EXPECT_EQ(tableHead[0], 2u);
  char value[32];
  // tableHead[1] is the offset of the rows. 64 bytes skip the first row and 32 more skip the name
  // of the second, which leads to the value of ModelID.
  XqfReadBytes(f, tableHead[1] + 64 + 32, 32, value);
  EXPECT_STREQ(value, "7");
}

TEST(RoundTrip, ConstraintRulesReadBackAsListedGroupedByKind) {
  std::string listing;
  auto bytes = CompileSource(R"(
[Header] header
Ver_Cst "5"
[Rules] rules
rule  hint  PaperSize
cond  PaperSize eq UserPaper
action hint 12
rule  forced  Staple_op  Off  second=Finisher
cond  PaperSize  eq  A5
cond  MediaType  ne  Plain
expr  0 1 or
action disable
action question 7
rule  1023  Duplex  LongEdge
cond  MediaType  eq  Envelope
action refusal 3
)",
                             xqfc::FileForm::Constraint, &listing);
  TempXqf f(bytes);
  ExpectMatches(f, listing, ListedForm::Constraint, 15);
  xqf::CstHeader header{};
  // A constraint file has no general file header, so its own header is read from offset 0.
  ASSERT_EQ(XqfRead(f, &header, sizeof header, 0), sizeof header);
  EXPECT_STREQ(header.versionKey, "Ver_Cst");
  // This stops the test on a mismatch, because the loop below fills exactly three kinds.
  ASSERT_EQ(header.ruleCount, 3);
  EXPECT_EQ(header.conditionCount, 4);
  EXPECT_EQ(header.tokenCount, 2 + 4 + 2);  // "0 end", "0 1 or end", "0 end"
  EXPECT_EQ(header.actionCount, 4);
  int32_t kinds[3];
  // Rule records are 292 bytes each and begin with their kind.
  for (int i = 0; i < 3; ++i) XqfReadBytes(f, header.rules + 292 * i, 4, &kinds[i]);
  // In the source the hint rule (1024) comes first and the forced one (1022) second. The writer
  // has sorted them by kind.
  EXPECT_EQ(kinds[0], 1022);
  EXPECT_EQ(kinds[1], 1023);
  EXPECT_EQ(kinds[2], 1024);
}

}  // namespace
