// Edit-field rules: unit conversions, range texts and warnings, filters,
// the validators on a recording view, the definitions read from bytes and
// the model's data, and the import's name check.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/fields/edit_text_filter.h"
#include "dproc/uni/sheet/fields/unit_values.h"
#include "message_rows.h"

namespace {

// Checks how numbers and texts typed into edit fields are converted, filtered, limited and
// reported. A field's rules sit in an EDITFIELDDEF, registered under its control id with
// SetEditFieldDef or loaded from the model's file; the validators find it by id or field name, or
// take it directly, and act on a RecordingDlgView that keeps texts, message boxes and focus for
// inspection. The registered definitions are shared between tests, so each test that sets or loads
// them must have them freed afterwards.
TEST(UnitValues, ConversionsRoundByMode) {
  struct Case {
    int from, to, mode;
    // The value counts steps of the from unit and the result steps of the to unit: 1271 tenths of
    // a millimetre are 500.39 hundredths of an inch, so rounding up gives 501 and rounding down
    // 500.
    int32_t value, expected;
  } cases[] = {
      {kUnitTenthMm, kUnitHundredthIn, kRoundUp, 1270, 500},    // (1270 x 100 + 253) / 254
      {kUnitTenthMm, kUnitHundredthIn, kRoundUp, 1271, 501},
      {kUnitTenthMm, kUnitHundredthIn, kRoundDown, 1271, 500},
      {kUnitTenthMm, kUnitMm, kRoundUp, 1005, 101},
      {kUnitTenthMm, kUnitMm, kRoundDown, 1005, 100},
      {kUnitTenthMm, kUnitMm, kRoundNearest, 1005, 101},        // half away from zero
      {kUnitTenthMm, kUnitMm, kRoundNearest, -1005, -101},
      {kUnitTenthMm, kUnitMm, kRoundUp, -1005, -100},           // toward plus infinity
      {kUnitTenthMm, kUnitMm, kRoundDown, -1005, -101},
      {kUnitMm, kUnitTenthMm, kRoundUp, 30, 300},
      {kUnitMm, kUnitThousandthIn, kRoundNearest, 254, 10000},
      {kUnitHundredthIn, kUnitThousandthIn, kRoundNearest, 5, 50},
      {kUnitThousandthIn, kUnitHundredthIn, kRoundDown, 59, 5},
      {kUnitHundredthIn, kUnitTenthMm, kRoundNearest, 100, 254},
      {kUnitThousandthIn, kUnitMm, kRoundUp, 1, 1},
      {0, kUnitMm, kRoundUp, 77, 77},                           // plain numbers stay
      {kUnitMm, kUnitMm, kRoundUp, 77, 77},
      {kUnitMm, kUnitThousandthIn, kRoundNearest, INT32_MAX, INT32_MAX},  // saturates
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertUnitValue(c.from, c.to, c.mode, c.value), c.expected)
        << c.from << "->" << c.to << " mode " << c.mode << " of " << c.value;
  }
}

TEST(UnitValues, TextsInAndOut) {
  // The shown unit fixes the number of decimals, from none for millimetres to three for
  // thousandths of an inch. Digits beyond that are cut, not rounded, so 100.5 shows as 100.
  EXPECT_EQ(FormatUnitValue(1005, kUnitTenthMm, kUnitMm), L"100");
  EXPECT_EQ(FormatUnitValue(1005, kUnitTenthMm, kUnitTenthMm), L"100.5");
  EXPECT_EQ(FormatUnitValue(1270, kUnitTenthMm, kUnitHundredthIn), L"5.00");
  EXPECT_EQ(FormatUnitValue(2159, kUnitTenthMm, kUnitThousandthIn), L"8.500");
  EXPECT_EQ(FormatUnitValue(30, kUnitMm, kUnitTenthMm), L"30.0");
  EXPECT_EQ(FormatUnitValue(-5, kUnitTenthMm, kUnitTenthMm), L"-0.5") << "the sign of a value below one unit";
  EXPECT_EQ(FormatUnitValue(42, 0, 0), L"42");
  // A measured value has no form as a plain number, so mixing the two gives an empty text.
  EXPECT_EQ(FormatUnitValue(42, kUnitMm, 0), L"");
  EXPECT_EQ(ParseUnitText(L"100.5", kUnitTenthMm), 1005);
  // Parsing also cuts surplus decimals, and it fills up absent ones: 8.5 in thousandths of an inch
  // becomes 8500.
  EXPECT_EQ(ParseUnitText(L"100.59", kUnitMm), 100);
  EXPECT_EQ(ParseUnitText(L"5.00", kUnitHundredthIn), 500);
  EXPECT_EQ(ParseUnitText(L"8.5", kUnitThousandthIn), 8500);
  EXPECT_EQ(ParseUnitText(L"-12", 0), -12);
  // Too many digits stop at the largest 32-bit value instead of wrapping round to a small or
  // negative number.
  EXPECT_EQ(ParseUnitText(L"99999999999999999999", 0), INT32_MAX);
}

// Builds a digits-only field with a range check. An allow-only filter with an empty list lets
// nothing of its class through, which shuts out letters, symbols and double-byte characters. The
// message numbers must match the rows the fixture sets.
EDITFIELDDEF NumberField(int32_t low, int32_t high) {
  EDITFIELDDEF def;
  def.minValue = low;
  def.maxValue = high;
  def.filters[static_cast<int>(CharClass::Letters)].kind = kFilterAllowOnly;
  def.filters[static_cast<int>(CharClass::Symbols)].kind = kFilterAllowOnly;
  def.filters[static_cast<int>(CharClass::DoubleByte)].kind = kFilterAllowOnly;
  def.checkKind = kCheckRange;
  def.rangeCaption = 600;
  def.rangeText = 601;
  def.rangeFormatMm = 602;
  def.rangeFormatInch = 603;
  return def;
}

// Supplies the message rows the warnings are built from and frees the registered definitions after
// each test, so that no test sees the fields of the one before.
class EditFields : public ::testing::Test {
 protected:
  EditFields() {
    // The doubled backslash leaves a backslash and an n in the row, as two characters; the warning
    // must turn them into a real line break, which the expected texts contain.
    rows_.Set(MsgBlock::Message, {{600, L"Input Error"},
                                  {601, L"Out of range."},
                                  {602, L"\\nFrom %s to %s."},
                                  {603, L"\\nFrom %s to %s inches."},
                                  {606, L"Bad length."},
                                  {607, L"\\nFrom %d to %d characters."}});
  }
  ~EditFields() override { FreeEditFieldDefs(); }
  MessageRows rows_;
};

TEST_F(EditFields, RangeTextsAndWarnings) {
  const EDITFIELDDEF copies = NumberField(1, 9999);
  EXPECT_EQ(MakeRangeTexts(copies, 0, 0).Shown(), L"[1...9999]");
  const EDITFIELDDEF width = NumberField(1005, 2159);
  // The minimum is rounded up and the maximum down, so each whole number in the shown range lies
  // within the exact limits: 100.5 becomes 101 and 215.9 becomes 215.
  EXPECT_EQ(MakeRangeTexts(width, kUnitTenthMm, kUnitMm).Shown(), L"mm [101...215]");
  EXPECT_EQ(MakeRangeTexts(NumberField(1270, 3556), kUnitTenthMm, kUnitHundredthIn).Shown(), L"inch [5.00...14.00]");
  std::wstring caption, text;
  RangeWarningTexts(width, kUnitTenthMm, kUnitMm, &caption, &text);
  EXPECT_EQ(caption, L"Input Error");
  // Where rounding changed a limit, the exact value follows in brackets, so the user can see the
  // real bound.
  EXPECT_EQ(text, L"Out of range. \nFrom 101(100.5) to 215(215.9).");
  RangeWarningTexts(NumberField(1000, kNoValue), kUnitTenthMm, kUnitMm, &caption, &text);
  EXPECT_EQ(text, L"Out of range. \nFrom 100 to  .") << "exact millimetres alone; no maximum is a blank";
  RangeWarningTexts(NumberField(1270, 3556), kUnitTenthMm, kUnitHundredthIn, &caption, &text);
  EXPECT_EQ(text, L"Out of range. \nFrom 5.00 to 14.00 inches.");
}

TEST_F(EditFields, SetRangeTextLimitsTheEditAndShowsTheRange) {
  const EDITFIELDDEF copies = NumberField(1, 9999);
  SetEditFieldDef(1011, &copies);
  RecordingDlgView view;
  view.Add(1011);
  view.Add(1012);
  SetRangeText(view, 1011, 0, 1012, 0, 0);
  EXPECT_EQ(view.GetText(1012), L"[1...9999]");
  // The edit accepts as many characters as the maximum has digits, four for 9999.
  EXPECT_EQ(view.Find(1011)->limit, 4);
}

TEST_F(EditFields, CopiesOutOfRangeWarnsAndKeepsTheFocus) {
  const EDITFIELDDEF copies = NumberField(1, 9999);
  SetEditFieldDef(1011, &copies);
  struct Case {
    const wchar_t* typed;
    int answer;
  } cases[] = {{L"0", 0}, {L"1", 1}, {L"9999", 1}, {L"10000", 0}, {L"12a", 0}, {L"", 1}};
  for (const Case& c : cases) {
    // A new view for each case keeps the box count at zero or one.
    RecordingDlgView view;
    view.Add(1011).text = c.typed;
    // A narrow stream cannot print wide text as characters, so a failure names the length of the
    // typed text instead.
    EXPECT_EQ(ValidateEditField(view, 1011, false, 0, 0, 0), c.answer) << std::wstring(c.typed).size();
    EXPECT_EQ(view.Boxes().size(), c.answer == 0 ? 1u : 0u);
    if (c.answer == 0) {
      EXPECT_EQ(view.Boxes()[0].caption, L"Input Error");
      EXPECT_EQ(view.Boxes()[0].text, L"Out of range. \nFrom 1 to 9999.");
      // The icon values share bits, so the masked style is compared with the whole constant; a
      // non-zero test would also accept the error icon.
      EXPECT_EQ(view.Boxes()[0].style & MB_ICONWARNING, static_cast<UINT>(MB_ICONWARNING));
      EXPECT_EQ(view.FocusedControl(), 1011);
    }
  }
}

TEST_F(EditFields, TypingFiltersAndCutsTexts) {
  EDITFIELDDEF name;
  name.textKind = kTextWide;
  name.minLength = 1;
  name.maxLength = 5;
  name.checkKind = kCheckFilter;
  name.filters[static_cast<int>(CharClass::Letters)].kind = kFilterAllowOnly;  // empty list: no letter
  RecordingDlgView view;
  view.Add(1553).text = L"a1b2c3";
  view.Find(1553)->selStart = view.Find(1553)->selEnd = 6;
  // Filtering repairs the text without a warning, so the answer is still 1. Three letters go from
  // a1b2c3, and the caret moves from 6 to 3.
  EXPECT_EQ(ValidateEditText(view, &name, 1553, false, 0, 0, 0), 1);
  EXPECT_EQ(view.GetText(1553), L"123");
  EXPECT_EQ(view.Find(1553)->selStart, 3) << "the caret moves left by what was removed";
  // Seven digits pass the filters, then the maximum length of 5 cuts the last two, again with the
  // answer 1.
  view.Find(1553)->text = L"1234567";
  EXPECT_EQ(ValidateEditText(view, &name, 1553, false, 0, 0, 0), 1);
  EXPECT_EQ(view.GetText(1553), L"12345");
  EDITFIELDDEF forbid;
  forbid.filters[static_cast<int>(CharClass::Symbols)] = {kFilterForbid, {'"', '\\'}};
  std::wstring text = L"a\"b\\c d";
  // The result is the number of characters removed. The space is of the same class as the quote
  // and the backslash, but a forbid filter takes out only what it lists.
  EXPECT_EQ(FilterEditText(forbid, &text), 2);
  EXPECT_EQ(text, L"abc d");
  EXPECT_EQ(ClassOf(L' '), CharClass::Symbols);
  // Accented letters count as symbols, so a filter on letters does not touch them.
  EXPECT_EQ(ClassOf(L'\x00e9'), CharClass::Symbols);
  EXPECT_EQ(ClassOf(L'\x3042'), CharClass::DoubleByte);
}

TEST_F(EditFields, AnsiCutsNeverSplitADoubleByteCharacter) {
  // Ten bytes where the tenth is the lead byte of a double-byte character.
  const std::string text = "abcdefghi\x82\xa0z";
  // Keeping ten bytes would leave a lead byte without its trail byte, so the cut falls back to
  // nine; at eleven the whole pair fits.
  EXPECT_EQ(CutAnsiText(text, 10, 932), "abcdefghi");
  EXPECT_EQ(CutAnsiText(text, 11, 932), "abcdefghi\x82\xa0");
  EXPECT_EQ(CutAnsiText("abc", 10, 932), "abc");
  EXPECT_EQ(CutAnsiText(text, 10, 1252).size(), 10u) << "no lead bytes in a single-byte code page";
}

TEST_F(EditFields, OutOfRangeNumbersAreReplacedByTheLimitWithoutARangeCheck) {
  EDITFIELDDEF shift = NumberField(0, 300);
  shift.checkKind = kCheckFilter;
  // Listing the minus lets it through the symbol filter, which matters below: a text the filters
  // would alter is not replaced by a limit.
  shift.filters[static_cast<int>(CharClass::Symbols)].chars = {'-'};
  RecordingDlgView view;
  view.Add(1362).text = L"45";
  // The limits are in tenths of a millimetre and the text in millimetres: 45 is 450, above 300,
  // and the limit is written back as 30.
  EXPECT_EQ(ValidateTextField(view, &shift, 1362, false, kUnitTenthMm, kUnitMm), 1);
  EXPECT_EQ(view.GetText(1362), L"30");
  view.Find(1362)->text = L"-4";
  EXPECT_EQ(ValidateTextField(view, &shift, 1362, false, kUnitTenthMm, kUnitMm), 1);
  EXPECT_EQ(view.GetText(1362), L"-4") << "not digits only and no range flag: left alone";
  EXPECT_EQ(ValidateTextField(view, &shift, 1362, true, kUnitTenthMm, kUnitMm), 1);
  EXPECT_EQ(view.GetText(1362), L"0");
  view.Find(1362)->text = L"4x";
  EXPECT_EQ(ValidateTextField(view, &shift, 1362, true, kUnitTenthMm, kUnitMm), 1);
  EXPECT_EQ(view.GetText(1362), L"4x") << "text the filters would change is left to them";
}

TEST_F(EditFields, LengthChecksWarnWithTheLimits) {
  EDITFIELDDEF name;
  name.textKind = kTextWide;
  name.minLength = 2;
  name.maxLength = 4;
  name.checkKind = kCheckFilter;
  name.lengthCheck = kCheckLength;
  name.lengthCaption = 600;
  name.lengthText = 606;
  name.lengthFormat = 607;
  SetEditFieldDef(1901, &name);
  RecordingDlgView view;
  view.Add(1901).text = L"x";
  EXPECT_EQ(ValidateEditField(view, 1901, false, 0, 0, 0), 0);
  ASSERT_EQ(view.Boxes().size(), 1u);
  EXPECT_EQ(view.Boxes()[0].text, L"Bad length. \nFrom 2 to 4 characters.");
  view.Find(1901)->text = L"xyz";
  EXPECT_EQ(ValidateEditField(view, 1901, false, 0, 0, 0), 1);
  // The last argument tightens the definition's own maximum: three characters fit 4 but not 2.
  // Zero, as in the calls above, leaves the definition's limit in force.
  EXPECT_EQ(ValidateEditField(view, 1901, false, 0, 0, 2), 0) << "the caller's smaller maximum";
}

TEST_F(EditFields, DefinitionsParseFromBytesAndRefuseOverrunningFilters) {
  // The first 24 bytes stay zero and the next 24 take the head, so the first filter starts at
  // offset 48.
  std::vector<uint8_t> bytes(48, 0);
  auto put = [&](int32_t v) {
    const size_t at = bytes.size();
    bytes.resize(at + 4);
    // The two filter characters leave the later numbers at unaligned offsets, so they are copied
    // bytewise.
    std::memcpy(bytes.data() + at, &v, 4);
  };
  const int32_t head[] = {kTextAnsi, 1, 10, INT32_MIN, INT32_MIN, 0};
  std::memcpy(bytes.data() + 24, head, sizeof(head));
  put(kFilterForbid);
  put(2);
  bytes.push_back('<');
  bytes.push_back('>');
  // The other three character classes get a filter of kind 0 with no characters; each still takes
  // its eight bytes.
  for (int i = 0; i < 3; ++i) {
    put(0);
    put(0);
  }
  for (int32_t v : {kCheckFilter, 600, 601, 602, 603, kCheckLength, 600, 606, 607, 0}) put(v);
  EDITFIELDDEF def;
  ASSERT_TRUE(ParseEditFieldDef(bytes.data(), bytes.size(), &def));
  EXPECT_EQ(def.textKind, kTextAnsi);
  EXPECT_EQ(def.maxLength, 10);
  EXPECT_EQ(def.filters[0].chars, (std::vector<uint8_t>{'<', '>'}));
  EXPECT_EQ(def.lengthFormat, 607);
  // Eight bytes less removes the last two of the ten check numbers.
  EXPECT_FALSE(ParseEditFieldDef(bytes.data(), bytes.size() - 8, &def)) << "cut inside the checks";
  std::vector<uint8_t> huge = bytes;
  const int32_t big = 0x7FFFFFF0;
  // Offset 52 holds the first filter's character count. The value is still positive, but adding it
  // to the offset 56 where the characters begin would overflow 32 bits, so the count has to be
  // held against the bytes left.
  std::memcpy(huge.data() + 52, &big, 4);
  EXPECT_FALSE(ParseEditFieldDef(huge.data(), huge.size(), &def)) << "a filter longer than the data";
}

TEST_F(EditFields, ImportedValuesAreCheckedByTheWholeFieldName) {
  EDITFIELDDEF name;
  name.textKind = kTextWide;
  name.minLength = 1;
  name.maxLength = 8;
  name.checkKind = kCheckFilter;
  name.filters[static_cast<int>(CharClass::Symbols)] = {kFilterForbid, {'"'}};
  SetEditFieldDef(1870, &name);  // DepartmentName
  struct Case {
    const char* field;
    const wchar_t* value;
    // Zero sets no limit of the caller's own; 3 refuses the five letters of Sales although the
    // definition allows 8.
    int maxLength;
    int answer;
  } cases[] = {
      {"DepartmentName", L"Sales", 0, 1},
      {"departmentname", L"Sales", 0, 1},
      {"DepartmentName", L"", 0, 0},
      {"DepartmentName", L"TooLongName", 0, 0},
      {"DepartmentName", L"Sa\"les", 0, 0},
      {"DepartmentName", L"Sales", 3, 0},
      {"Department", L"", 0, 1},  // a cut name matches no field
      {"", L"", 0, 1},
      {"DepartmentNameX", L"", 0, 1},
      {"Paper_Name", L"", 0, 1},  // no definition loaded
  };
  for (const Case& c : cases) {
    // The name is compared whole and without regard to case. A name with no field or no loaded
    // definition has no rule to break, so even an empty value is accepted.
    EXPECT_EQ(ValidateFieldValueByName(c.field, c.value, c.maxLength), c.answer) << c.field;
  }
}

}  // namespace

namespace {

TEST(ModelEditFields, EveryFieldIsDefinedWithinTheModelsLimits) {
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
  ASSERT_NE(file, nullptr);
  LoadEditFieldDefs(file);
  // The file is closed before the first lookup, so the definitions must not depend on it being
  // open.
  XqfClose(file);
  for (const EDITFIELDROW& row : EditFieldTable()) {
    const EDITFIELDDEF* def = FindEditFieldDef(row.controlId);
    ASSERT_NE(def, nullptr) << row.section;
    EXPECT_TRUE(def->checkKind == kCheckFilter || def->checkKind == kCheckRange) << row.section;
    if (def->checkKind == kCheckRange) {
      EXPECT_NE(def->minValue, kNoValue) << row.section;
      EXPECT_LE(def->minValue, def->maxValue) << row.section;
      EXPECT_NE(def->rangeCaption, 0) << row.section;
    } else {
      EXPECT_TRUE(def->textKind == kTextWide || def->textKind == kTextAnsi) << row.section;
      EXPECT_LE(def->minLength, def->maxLength) << row.section;
    }
  }
  const EDITFIELDDEF* copies = FindEditFieldDef(1011);
  EXPECT_EQ(copies->minValue, 1);
  EXPECT_EQ(copies->maxValue, 9999);
  EXPECT_EQ(FindEditFieldDef(1555)->minValue, 762);
  EXPECT_EQ(FindEditFieldDef(1559)->maxValue, 4318);
  EXPECT_EQ(FindEditFieldDef(1553)->maxLength, 19) << "the custom paper's name field holds 19 characters";
  EXPECT_EQ(FindEditFieldDef(1870)->maxLength, 8) << "the department code holds 8 bytes";
  EXPECT_EQ(FindEditFieldDef(1572)->filters[static_cast<int>(CharClass::Symbols)].kind, kFilterForbid);
  // Eight characters just fill the field and the ninth is refused, which shows that the loaded
  // limit reaches the check by name.
  EXPECT_EQ(ValidateFieldValueByName("DepartmentName", L"12345678", 0), 1);
  EXPECT_EQ(ValidateFieldValueByName("DepartmentName", L"123456789", 0), 0);
  EXPECT_EQ(ValidateFieldValueByName("SaveEasy_Name", L"a/b", 0), 0);
  // This test has no fixture to clean up for it. Definitions left behind would upset the import
  // test, which counts on Paper_Name having none.
  FreeEditFieldDefs();
}

}  // namespace
