// The middle-server authentication dialog without a user: the template built
// from a setting with every field type, loaded by the system's own dialog
// manager; settings the dialog refuses; the field checks, the collection of
// the entries (enciphered, deciphering back), the defaults, the field states
// and the commands through the recording dialog view; the column layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <windows.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/cipher/encrypt_setting.h"
#include "dproc/uni/printer/middleserver/middle_server_dialog_state.h"
#include "dproc/uni/printer/middleserver/middle_server_entries.h"
#include "dproc/uni/printer/middleserver/middle_server_layout.h"
#include "dproc/uni/printer/middleserver/middle_server_opening.h"
#include "dproc/uni/printer/middleserver/middle_server_template.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "middle_server_fixture.h"
#include "signin_support.h"
#include "support/test_printers.h"

namespace {

// Registration runs while this namespace-scope variable is initialised, before the tests start, so
// the suite can later open the printer by name. The variable exists for its initialiser, hence
// maybe_unused. The name must stay equal to the one given to OpenTestPrinterForWrite below.
[[maybe_unused]] const bool g_middleServerDialogPrinters = RegisterTestPrinters({{L"Zeplor Signin Middle", 0}});

// The fixture's first ten fields: every type 1 to 10 once.
std::unique_ptr<MIDDLESERVERSETTING> EveryType() {
  auto s = NewSetting();
  FillEveryType(s.get());
  // The fixture sets a count of 14. Lowering it to 10 leaves the last four records in memory but
  // outside the count, because a setting that counts 14 fields is refused.
  SetCount(s.get(), 10);
  return s;
}

// FALSE leaves each message to the dialog manager's default handling, so the controls keep the
// text, style and visibility that the template gave them.
INT_PTR CALLBACK Passive(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

std::wstring ClassOf(HWND w) {
  WCHAR name[32] = {};
  GetClassNameW(w, name, 32);
  return name;
}

TEST(MiddleServerTemplate, EveryFieldTypeLoadsWithItsControls) {
  auto s = EveryType();
  const auto fields = BuildMiddleServerFields(s.get());
  ASSERT_EQ(fields.size(), 10u);
  const std::vector<uint8_t> tpl = BuildMiddleServerTemplate(fields);
  ASSERT_FALSE(tpl.empty());
  DWORD style;
  // A DLGTEMPLATE begins with its style. The bytes are copied out because a byte vector holds no
  // DWORD object to read through a cast.
  std::memcpy(&style, tpl.data(), sizeof style);
  // The whole value is compared here, so an extra style bit fails the test. The rows below check
  // only that certain bits are present.
  EXPECT_EQ(style, static_cast<DWORD>(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));

  // The dialog is modeless and has no owner, so the call returns at once and the test can inspect
  // the controls without a message loop. The test must destroy the window itself.
  HWND d = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(tpl.data()),
                                      nullptr, &Passive, 0);
  ASSERT_NE(d, nullptr) << GetLastError();
  // Input controls are numbered in a block for each type, such as 1500 for text and 3000 for
  // dates. Labels, separators and group boxes share one run from 1000 in field order. The date,
  // for example, takes 1004 for its label, 1005 to 1007 for the separators and 1008 for its group
  // box, so one more static control in an early field shifts all later numbers.
  struct Row {
    int id;
    const wchar_t* cls;
    DWORD style;  // bits that must be set
    bool visible;
    const wchar_t* text;  // null: not compared
  } rows[] = {
      {999, L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, true, L"Public user"},
      {1500, L"Edit", ES_PASSWORD | ES_AUTOHSCROLL, false, L""},
      {1000, L"Static", 0, false, L"User ID *"},
      {2000, L"Edit", ES_PASSWORD, false, nullptr},
      {1001, L"Static", 0, false, L"Cost centre *"},
      {1003, L"Button", BS_GROUPBOX, false, nullptr},
      {2500, L"Button", BS_AUTORADIOBUTTON | WS_GROUP, false, L"Yes, in colour"},
      {2501, L"Button", BS_AUTORADIOBUTTON, false, L"No, black only"},
      {1002, L"Static", 0, false, L"Colour allowed *"},
      {3000, L"Edit", ES_AUTOHSCROLL, false, nullptr},
      {3006, L"Edit", ES_AUTOHSCROLL, false, nullptr},
      {1005, L"Static", SS_CENTER, false, L"/"},
      {1006, L"Static", SS_CENTER, false, L"/"},
      {1007, L"Static", SS_CENTER, false, L":"},
      {1004, L"Static", 0, false, L"Release at *"},
      {1008, L"Button", BS_GROUPBOX, false, nullptr},
      {1009, L"Static", 0, true, L"Notice"},
      {3500, L"ComboBox", CBS_DROPDOWNLIST, false, nullptr},
      {1010, L"Static", 0, false, L"Project *"},
      {4500, L"Edit", 0, false, nullptr},
      {1011, L"Static", 0, false, L"Comment 8 *"},
      {5000, L"Edit", 0, false, nullptr},
      {1012, L"Static", 0, false, L"Comment 9 *"},
      {IDOK, L"Button", BS_DEFPUSHBUTTON, true, L"OK"},
      {IDCANCEL, L"Button", 0, true, L"CANCEL"},
  };
  for (const Row& r : rows) {
    HWND c = GetDlgItem(d, r.id);
    ASSERT_NE(c, nullptr) << r.id;
    // Window class names do not depend on case, so neither does the comparison.
    EXPECT_EQ(_wcsicmp(ClassOf(c).c_str(), r.cls), 0) << r.id << " " << ClassOf(c).c_str();
    // Masking with the row's own bits ignores the others the control has. A row with style 0
    // passes with whatever style is found.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(c, GWL_STYLE)) & r.style, r.style) << r.id;
    // The control's own style bit is read because IsWindowVisible would also depend on the state
    // of the parent window.
    EXPECT_EQ((GetWindowLongW(c, GWL_STYLE) & WS_VISIBLE) != 0, r.visible) << r.id;
    if (r.text != nullptr) {
      WCHAR text[80] = {};
      GetWindowTextW(c, text, 80);
      EXPECT_STREQ(text, r.text) << r.id;
    }
  }
  EXPECT_EQ(GetDlgItem(d, 1013), nullptr) << "option sets and fields without data have no controls";
  EXPECT_EQ(GetDlgItem(d, 3007), nullptr);
  int children = 0;
  // The comma expression counts the child and then yields TRUE, which keeps the enumeration going.
  EnumChildWindows(d, [](HWND, LPARAM n) { return ++*reinterpret_cast<int*>(n), TRUE; }, reinterpret_cast<LPARAM>(&children));
  // The terms follow the dialog: the check box, text 2, number 2, yes/no 4, date 12, fixed text 1,
  // list 2, the two comment fields 2 each, and the two buttons, 30 in all. The date's 12 are seven
  // edits, three separators, a label and a group box.
  EXPECT_EQ(children, 1 + 2 + 2 + 4 + 12 + 1 + 2 + 2 + 2 + 2);
  DestroyWindow(d);
}

TEST(MiddleServerTemplate, AnEditStyleItDoesNotKnowLeavesOnlyTheFixedItems) {
  auto s = NewSetting();
  SetCount(s.get(), 1);
  MSFIELD* f = SetField(s.get(), 0, MSF_TEXT, "Badge", "badge");
  // The byte 256 past the start of the text part is the edit style. Other tests use 1 and 2, and
  // with 3 the field adds no items to the template.
  f->bytes[kMsfTextPart + 256] = 3;
  const std::vector<uint8_t> tpl = BuildMiddleServerTemplate(BuildMiddleServerFields(s.get()));
  WORD items;
  // The item count is a WORD at offset 8, after the two DWORDs for style and extended style.
  std::memcpy(&items, tpl.data() + 8, sizeof items);
  EXPECT_EQ(items, 3);  // "Public user", OK, Cancel
}

TEST(MiddleServerTemplate, SettingsItCannotShowAreRefused) {
  // Each case damages one thing in an otherwise accepted setting, and the first row proves that
  // the undamaged one passes. Filling all 64 label bytes with 'x' leaves no terminating zero. An
  // option count of 21 is reported with the same fault as bad text.
  struct Case {
    const char* name;
    std::function<void(MIDDLESERVERSETTING*)> spoil;
    MsSettingFault fault;
  } cases[] = {
      {"every type", [](MIDDLESERVERSETTING*) {}, MsSettingFault::kNone},
      {"fourteen fields", [](MIDDLESERVERSETTING* s) { SetCount(s, 14); }, MsSettingFault::kTooManyFields},
      {"count beyond the records", [](MIDDLESERVERSETTING* s) { SetCount(s, 32767); }, MsSettingFault::kTooManyFields},
      {"no field", [](MIDDLESERVERSETTING* s) { SetCount(s, 0); }, MsSettingFault::kNoFields},
      {"negative count", [](MIDDLESERVERSETTING* s) { SetCount(s, -3); }, MsSettingFault::kNoFields},
      {"label without end",
       [](MIDDLESERVERSETTING* s) { std::memset(MsField(s, 4)->bytes + kMsfLabel, 'x', 64); },
       MsSettingFault::kBadText},
      {"list of 21 entries", [](MIDDLESERVERSETTING* s) { MsField(s, 5)->bytes[kMsfListOptions] = 21; },
       MsSettingFault::kBadText},
  };
  for (const Case& c : cases) {
    // A new setting for each case keeps the damage of one row out of the next.
    auto s = EveryType();
    c.spoil(s.get());
    EXPECT_EQ(CheckMiddleServerSetting(s.get()), c.fault) << c.name;
  }
  // Whatever reaches the builder, it writes at most ten fields' items.
  auto s = EveryType();
  SetCount(s.get(), 14);
  EXPECT_EQ(BuildMiddleServerFields(s.get()).size(), 10u);
}

// One field in a dialog of recorded controls, its entries in a fresh OEMDEV.
class MiddleServerEntries : public ::testing::Test {
 protected:
  // One printer handle serves the whole suite, while gtest builds a new fixture object, and so a
  // new setting, record and view, for each test.
  static void SetUpTestSuite() { printer_ = OpenTestPrinterForWrite(L"Zeplor Signin Middle"); }
  static void TearDownTestSuite() { ClosePrinter(printer_); }
  void SetUp() override {
    ASSERT_TRUE(LoadModelCipher());
    setting_ = NewSetting();
    PutText(setting_->bytes, kMsServerNameBytes, "auth-gate.example");
    PutText(setting_->bytes + kMsTrailOffset, kMsTrailTextBytes, "Sign in to print");
    oem_ = std::make_unique<OEMDEV>();
    // The record starts at 1 so that a test can tell whether OK kept the value or set it to 0 for
    // a public user.
    oem_->nUserAuthType = 1;
  }

  // Appends a field. The index counts from 0 but the names count from 1, so record 0 is "Field 1"
  // with the key "key1". Fields must be added before Open, which builds the nodes and controls
  // from the count at that moment. The returned pointer leads into the setting, so a test can
  // still alter the record afterwards.
  MSFIELD* Field(uint8_t type, uint8_t rule = 0) {
    SetCount(setting_.get(), static_cast<int16_t>(count_ + 1));
    const int i = count_++;
    MSFIELD* f = SetField(setting_.get(), i, type, Cat("Field ", std::to_string(i + 1)), Cat("key", std::to_string(i + 1)));
    f->bytes[kMsfInputRule] = rule;
    return f;
  }
  // The context and a control for every id the fields have.
  void Open(bool hasParent = false) {
    ctx_.printer = printer_;
    ctx_.oem = oem_.get();
    // The backup is a copy of the record as it stands now, and Cancel restores it. Anything a test
    // writes to the record before Open therefore survives a Cancel.
    ctx_.backup = std::make_unique<OEMDEV>(*oem_);
    ctx_.setting = setting_.get();
    ctx_.hasParent = hasParent;
    ctx_.stamp = 77;
    // The nodes must exist before the loop below, which asks each one for the ids of its controls.
    ctx_.fields = BuildMiddleServerFields(setting_.get());
    view_.Add(kMsPublicUser);
    view_.Add(IDOK);
    for (const auto& node : ctx_.fields)
      for (int id : FieldControls(node)) view_.Add(id);
  }
  const MIDDLESERVERFIELDNODE& Node(int i) const { return ctx_.fields[static_cast<size_t>(i)]; }
  // The result of Find is dereferenced unchecked, so the id must belong to a control that Open
  // added.
  void Type(int id, const std::wstring& text) { view_.Find(id)->text = text; }
  // Reads through the same printer handle that the context carries and returns the deciphered
  // value, so expectations can be written in plain text.
  std::string Stored(int i, const CUSTOMVALUEPLACE& place) const {
    return ReadEntryValue(printer_, &oem_->CustomFields.Fields[i], place);
  }
  bool Ok() { return MiddleServerDlgCommand(view_, ctx_, IDOK, BN_CLICKED) == MsDialogEnd::kOk; }

  static HANDLE printer_;
  std::unique_ptr<MIDDLESERVERSETTING> setting_;
  std::unique_ptr<OEMDEV> oem_;
  MIDDLESERVERDLGCTX ctx_;
  RecordingDlgView view_;
  int count_ = 0;
};
HANDLE MiddleServerEntries::printer_ = nullptr;

TEST_F(MiddleServerEntries, TextChecksFollowTheFieldsRules) {
  // Under rule 3 an empty text fails when the minimum is 1 and passes when it is 0. Under rule 1
  // an empty text passes here even with a minimum of 5; it is the collection on OK that stops at
  // it, as a later test shows.
  struct Case {
    const char* name;
    uint8_t cls, minimum, rule;
    std::wstring text;
    bool passes;
  } cases[] = {
      {"letters and digits", 3, 0, 3, L"Ab12", true},
      {"a hyphen in class 3", 3, 0, 3, L"Ab-12", false},
      {"printable ASCII", 2, 0, 3, L"a b~!", true},
      {"a character beyond ASCII in class 2", 2, 0, 3, L"caf\u00e9", false},
      {"any character in class 1", 1, 0, 3, L"caf\u00e9", true},
      {"64 characters", 1, 0, 3, std::wstring(64, L'a'), true},
      {"65 characters", 1, 0, 3, std::wstring(65, L'a'), false},
      {"shorter than the minimum", 1, 5, 3, L"abcd", false},
      {"empty and required with a minimum", 1, 1, 3, L"", false},
      {"empty and required without a minimum", 1, 0, 3, L"", true},
      {"empty and not required", 1, 5, 1, L"", true},
      {"not checked under rule 4", 3, 0, 4, L"Ab-12", true},
  };
  for (const Case& c : cases) {
    // Resetting the counter makes every case reuse record 0 and control 1500, and the new view
    // starts without message boxes, so exactly one box can be expected after a failure.
    count_ = 0;
    view_ = RecordingDlgView();
    MSFIELD* f = Field(MSF_TEXT, c.rule);
    f->bytes[kMsfTextPart + 256] = 1;
    f->bytes[kMsfTextPart + 257] = c.cls;
    f->bytes[kMsfTextPart + 258] = c.minimum;
    Open();
    Type(1500, c.text);
    EXPECT_EQ(ValidateMiddleServerTexts(view_, ctx_), c.passes) << c.name;
    if (!c.passes) {
      ASSERT_EQ(view_.Boxes().size(), 1u) << c.name;
      // The message names the offending field by its label, in brackets on a line of its own.
      EXPECT_NE(view_.Boxes()[0].text.find(L"\n[Field 1]"), std::wstring::npos) << c.name;
      EXPECT_EQ(view_.FocusedControl(), 1500) << c.name;
    }
  }
}

TEST_F(MiddleServerEntries, NumbersAndDatePartsAreCheckedAndStoredWithinTheirRanges) {
  MSFIELD* n = Field(MSF_NUMBER, 0);
  n->bytes[kMsfNumberPart + 4] = 1;
  PutValue<int32_t>(n->bytes + kMsfNumberPart, -42);
  PutValue<int32_t>(n->bytes + kMsfNumberPart + 8, 10);  // minimum not below maximum: no own range
  PutValue<int32_t>(n->bytes + kMsfNumberPart + 12, 5);
  MSFIELD* d = Field(MSF_DATE, 0);
  PutValue<int16_t>(d->bytes + kMsfDatePart, 2026);
  const char* defaults[] = {"2", "40", "7", "8", "-5", "20"};  // day 40 clamps to 31
  // Six texts of 8 bytes follow the two-byte year: month, day, hour, minute, zone hours and zone
  // minutes. The last ends at 2 + 8 * 6 = 50, where the date kind is kept.
  for (int k = 0; k < 6; ++k) PutText(d->bytes + kMsfDatePart + 2 + 8 * k, 8, defaults[k]);
  d->bytes[kMsfDatePart + 50] = 4;
  Open();
  const struct {
    const wchar_t* number;
    const wchar_t* month;
    const wchar_t* day;
    const wchar_t* zoneMinutes;
    const char* storedNumber;
    const char* storedMonth;
    const char* storedDay;
    const char* storedZone;
  } cases[] = {
      {L"999", L"99", L"3", L"15", "999", "12", "3", "0"},
      {L"", L"1", L"", L"16", "-42", "1", "31", "30"},
      {L"-7", L"0", L"x", L"45", "-7", "1", "31", "30"},
      {L"5", L"12", L"31", L"46", "5", "12", "31", "0"},
  };
  for (const auto& c : cases) {
    Type(2000, c.number);
    Type(3000, L"2027");
    Type(3001, c.month);
    Type(3002, c.day);
    Type(3003, L"9");
    Type(3004, L"30");
    Type(3005, L"-5");
    Type(3006, c.zoneMinutes);
    ASSERT_TRUE(Ok()) << c.storedNumber;
    EXPECT_EQ(Stored(0, kCustomShortValue), c.storedNumber);
    EXPECT_EQ(Stored(1, kCustomDateParts[0]), "2027");
    EXPECT_EQ(Stored(1, kCustomDateParts[1]), c.storedMonth);
    EXPECT_EQ(Stored(1, kCustomDateParts[2]), c.storedDay);
    EXPECT_EQ(Stored(1, kCustomDateParts[5]), "-5");
    EXPECT_EQ(Stored(1, kCustomDateParts[6]), c.storedZone) << c.storedNumber;
    EXPECT_EQ(oem_->CustomFields.Fields[1].abValue[0], 4) << "the date kind";
  }
  EXPECT_TRUE(view_.Boxes().empty());
  // The number's own range, once its minimum is below its maximum.
  PutValue<int32_t>(n->bytes + kMsfNumberPart + 8, -10);
  // The record is changed after Open and the check below must see it, so the nodes have to refer
  // to the setting's records and not to copies of them.
  PutValue<int32_t>(n->bytes + kMsfNumberPart + 12, 10);
  n->bytes[kMsfInputRule] = 3;
  // In turn: one above the maximum, one above the largest 32-bit integer, a notation that is not a
  // plain integer, and an empty value, which rule 3 does not allow for a number.
  for (const wchar_t* text : {L"11", L"2147483648", L"1e3", L""}) {
    Type(2000, text);
    EXPECT_FALSE(CheckMiddleServerField(view_, Node(0), 2000)) << static_cast<const void*>(text);
  }
  // The minimum itself is accepted, so the range includes its ends.
  Type(2000, L"-10");
  EXPECT_TRUE(CheckMiddleServerField(view_, Node(0), 2000));
}

TEST_F(MiddleServerEntries, RuleOneStopsTheCollectionAtAnEmptyValue) {
  Field(MSF_TEXT, 1)->bytes[kMsfTextPart + 256] = 1;
  Field(MSF_NUMBER, 1)->bytes[kMsfNumberPart + 4] = 1;
  Open();
  // The copy is taken after Open and before OK, so the comparison at the end covers the whole
  // record.
  const OEMDEV before = *oem_;
  // The first field is valid and comes before the failing one. Its value must still not reach the
  // record, so the entries have to be collected in full before they are written.
  Type(1500, L"kept");
  EXPECT_FALSE(Ok());
  ASSERT_EQ(view_.Boxes().size(), 1u);
  EXPECT_NE(view_.Boxes()[0].text.find(L"[Field 2]"), std::wstring::npos);
  EXPECT_EQ(view_.FocusedControl(), 2000);
  EXPECT_EQ(std::memcmp(&before, oem_.get(), sizeof before), 0) << "a failed collection writes nothing";
}

TEST_F(MiddleServerEntries, OkStoresEveryTypeEncipheredAndCancelPutsTheRecordBack) {
  MSFIELD* t = Field(MSF_TEXT, 3);
  t->bytes[kMsfTextPart + 256] = 2;
  Field(MSF_YESNO, 0);
  MSFIELD* fixed = Field(MSF_FIXED, 0);
  PutText(fixed->bytes + kMsfFixedPart, 256, "Printing is logged.");
  MSFIELD* list = Field(MSF_LIST, 3);
  for (int k = 0; k < 3; ++k) SetOption(list->bytes + kMsfListOptions, k, Cat("p", std::to_string(k)), Cat("Project ", std::to_string(k)));
  Field(MSF_EXTTEXT2, 0);
  Open();
  Type(1500, L"S3cret-pass");
  EXPECT_FALSE(Ok()) << "a required list without a choice";
  EXPECT_EQ(view_.FocusedControl(), 3500);
  ShowStoredEntries(view_, ctx_);  // fills the list
  // The selection needs the list to be filled first. Index 2 is the third option, whose key "p2"
  // is what gets stored, not its label.
  view_.SetSel(3500, 2);
  // The test sets the check before it sends the click, as the system does for an automatic radio
  // button. Clearing the partner is left to the command handler.
  view_.SetCheck(2501, BST_CHECKED);
  MiddleServerDlgCommand(view_, ctx_, 2501, BN_CLICKED);
  EXPECT_EQ(view_.GetCheck(2500), BST_UNCHECKED) << "a radio unchecks its partner";
  Type(5000, L"r\u00e9sum\u00e9");
  ASSERT_TRUE(Ok());
  const CUSTOMFIELDBLOCK& b = oem_->CustomFields;
  EXPECT_EQ(b.nFieldCount, 5);
  EXPECT_EQ(Stored(0, kCustomTextValue), "S3cret-pass");
  EXPECT_EQ(Stored(1, kCustomShortValue), "0");
  // Fixed text has no input, yet it takes an entry with the setting's text, so the entries keep
  // the same indexes as the fields.
  EXPECT_EQ(Stored(2, kCustomTextValue), "Printing is logged.");
  EXPECT_EQ(Stored(3, kCustomKeyValue), "p2");
  // The text is stored as UTF-8, in which U+00E9 becomes the two bytes C3 A9.
  EXPECT_EQ(Stored(4, kCustomTextValue), "r\xc3\xa9sum\xc3\xa9");
  EXPECT_STREQ(b.Fields[3].szControlId, "key4");
  EXPECT_EQ(b.Fields[3].byKind, MSF_LIST);
  EXPECT_STREQ(b.szScreenId, "Sign in to print");
  EXPECT_STREQ(reinterpret_cast<const char*>(b.reserved + kCustomServerNameAt), "auth-gate.example");
  int32_t stamp;
  // The first four bytes of the reserved area hold the stamp of the setting, by which stored
  // entries are later recognised as belonging to it.
  std::memcpy(&stamp, b.reserved, sizeof stamp);
  EXPECT_EQ(stamp, 77);
  EXPECT_EQ(oem_->nUserAuthType, 1);
  // The explicit length keeps zero bytes inside the block from ending the string, so the search
  // covers all of it.
  const std::string bytes(reinterpret_cast<const char*>(&b), sizeof b);
  EXPECT_EQ(bytes.find("S3cret"), std::string::npos) << "a value in the clear";
  // Cancel after a change puts the record as it was when the dialog opened.
  EXPECT_EQ(MiddleServerDlgCommand(view_, ctx_, IDCANCEL, BN_CLICKED), MsDialogEnd::kCancel);
  EXPECT_EQ(oem_->CustomFields.nFieldCount, 0);
}

TEST_F(MiddleServerEntries, PublicUserStaysCheckedOnlyWhenTheEntriesPass) {
  Field(MSF_TEXT, 3)->bytes[kMsfTextPart + 256] = 1;
  MSFIELD* t = MsField(setting_.get(), 0);
  t->bytes[kMsfTextPart + 258] = 2;
  Open();
  // As with the radio buttons, the check is set before the click is sent. The handler then
  // validates the fields and takes the check away if they fail, here because the empty text is
  // below the minimum of 2.
  view_.SetCheck(kMsPublicUser, BST_CHECKED);
  MiddleServerDlgCommand(view_, ctx_, kMsPublicUser, BN_CLICKED);
  EXPECT_EQ(view_.GetCheck(kMsPublicUser), BST_UNCHECKED);
  EXPECT_EQ(view_.Boxes().size(), 1u);
  // Two characters meet the minimum of 2 exactly.
  Type(1500, L"ab");
  view_.SetCheck(kMsPublicUser, BST_CHECKED);
  MiddleServerDlgCommand(view_, ctx_, kMsPublicUser, BN_CLICKED);
  EXPECT_EQ(view_.GetCheck(kMsPublicUser), BST_CHECKED);
  EXPECT_FALSE(view_.IsEnabled(1500)) << "a public user's fields are disabled";
  ASSERT_TRUE(Ok());
  // The record started at 1, so OK must have written the 0.
  EXPECT_EQ(oem_->nUserAuthType, 0);
}

TEST_F(MiddleServerEntries, FieldStatesFollowVisibilityRuleAndDateKind) {
  Field(MSF_TEXT, 2)->bytes[kMsfTextPart + 256] = 1;   // 1500 hidden
  Field(MSF_TEXT, 4)->bytes[kMsfTextPart + 256] = 1;   // 1501 shown, disabled
  MSFIELD* v = Field(MSF_TEXT, 1);                      // 1502 hidden by visibility
  v->bytes[kMsfTextPart + 256] = 1;
  v->bytes[kMsfVisibility] = 2;
  Field(MSF_DATE, 0)->bytes[kMsfDatePart + 50] = 2;   // 3000-3006
  Field(MSF_DATE, 0)->bytes[kMsfDatePart + 50] = 3;   // 3007-3013
  Open();
  ApplyMiddleServerFieldStates(view_, ctx_, false);
  // Rule 2 hides a field, rule 4 shows it disabled, and a visibility of 2 hides it whatever its
  // rule allows. Date kind 2 keeps the year, month, day and the slashes, while kind 3 keeps the
  // hour, minute and the colon. The second date starts at 3007, so its hour is 3010 and its minute
  // 3011. The separators are found from the label: labelId + 1 is the first slash and labelId + 3
  // the colon.
  const struct {
    int id;
    bool visible, enabled;
  } rows[] = {{1500, false, false}, {1501, true, false}, {1502, false, false},
              {3000, true, true},   {3003, false, false}, {3004, false, false}, {3005, false, false},
              {Node(3).labelId + 1, true, true}, {Node(3).labelId + 3, false, false},
              {3007, false, false}, {3009, false, false}, {3010, true, true}, {3011, true, true},
              {Node(4).labelId + 1, false, false}, {Node(4).labelId + 3, true, true}};
  for (const auto& r : rows) {
    EXPECT_EQ(view_.IsVisible(r.id), r.visible) << r.id;
    EXPECT_EQ(view_.IsEnabled(r.id), r.enabled) << r.id;
  }
  // A date of kind 2 with its shown parts filled passes; hour and minute are not asked.
  MsField(setting_.get(), 3)->bytes[kMsfInputRule] = 3;
  for (int id : {3000, 3001, 3002}) Type(id, L"1");
  for (int id : {3010, 3011}) Type(id, L"1");
  EXPECT_TRUE(ValidateMiddleServerTexts(view_, ctx_));
}

TEST_F(MiddleServerEntries, StoredEntriesAreShownAndDefaultsRebuiltForANewSetting) {
  MSFIELD* p = Field(MSF_TEXT, 3);
  p->bytes[kMsfTextPart + 256] = 2;
  PutText(p->bytes + kMsfTextPart, 256, "initial");
  MSFIELD* list = Field(MSF_LIST, 0);
  for (int k = 0; k < 3; ++k) SetOption(list->bytes + kMsfListOptions, k, Cat("K", std::to_string(k)), "Entry");
  // The default is written in lower case while the option keys are "K0" to "K2", so it matches
  // only if case is ignored.
  PutText(list->bytes + kMsfListPart, 32, "k1");
  MSFIELD* d = Field(MSF_DATE, 0);
  d->bytes[kMsfDatePart + 50] = 1;
  d->bytes[kMsfDatePart + 51] = 1;
  Open();
  // A block of another setting (another stamp): rebuilt from the defaults.
  PrepareStoredEntries(ctx_, 1);
  EXPECT_EQ(ctx_.previousEntries, 0);
  EXPECT_EQ(Stored(0, kCustomTextValue), "initial");
  EXPECT_EQ(Stored(1, kCustomKeyValue), "K1") << "the default key matched without regard to case";
  EXPECT_EQ(Stored(2, kCustomDateParts[1]), "1") << "an empty default month clamps to 1";
  // Opened before a job, a required hidden-character field comes up empty;
  // from the Basic page it shows the stored text.
  ShowStoredEntries(view_, ctx_);
  EXPECT_EQ(view_.GetText(1500), L"");
  EXPECT_EQ(view_.GetSel(3500), 1);
  ctx_.hasParent = true;
  ShowStoredEntries(view_, ctx_);
  EXPECT_EQ(view_.GetText(1500), L"initial");
  // Entries of this setting that the user confirmed are kept.
  std::memcpy(oem_->CustomFields.reserved, &ctx_.stamp, sizeof ctx_.stamp);
  // An emptied first entry tells the two outcomes apart: a rebuild would bring back "initial",
  // while a kept entry reads as empty.
  oem_->CustomFields.Fields[0].nValueLen = 0;
  PrepareStoredEntries(ctx_, 1);
  EXPECT_EQ(Stored(0, kCustomTextValue), "");
  // A stored length beyond its place reads as empty, never past the entry.
  oem_->CustomFields.Fields[0].nValueLen = 30000;
  EXPECT_EQ(Stored(0, kCustomTextValue), "");
  // The count comes from the stored record and cannot be relied on. With 300 the third entry is
  // still found, and with a negative count the search finds nothing.
  oem_->CustomFields.nFieldCount = 300;
  EXPECT_NE(FindStoredEntry(MsField(setting_.get(), 2), &oem_->CustomFields), nullptr);
  oem_->CustomFields.nFieldCount = -1;
  EXPECT_EQ(FindStoredEntry(MsField(setting_.get(), 2), &oem_->CustomFields), nullptr);
}

TEST(MiddleServerLayout, FieldsWrapIntoColumnsAndTheDialogKeepsItsWidth) {
  auto s = NewSetting();
  SetCount(s.get(), 4);
  // Each text field has two places, so indexes 0, 2, 4 and 6 are the first places of the four
  // fields.
  for (int i = 0; i < 4; ++i) SetField(s.get(), i, MSF_TEXT, "F", "k")->bytes[kMsfTextPart + 256] = 1;
  const auto fields = BuildMiddleServerFields(s.get());
  MSLAYOUTINPUT in{40, 1000, 21, [](int) { return 1; }};
  MSLAYOUT tall = LayoutMiddleServerDialog(fields, in);
  EXPECT_EQ(tall.width, 250) << "narrower than 250 pixels is widened";
  // The last two places keep a fixed distance from the right edge, which puts them at 155 and 65
  // in a dialog 250 wide.
  EXPECT_EQ(tall.places.back().x, 250 - 95);
  EXPECT_EQ(tall.places[tall.places.size() - 2].x, 250 - 185);
  // Fields start at 37 and follow 40 apart, so the fourth is at 157.
  EXPECT_EQ(tall.places[6].y, 37 + 3 * 40) << "one column";
  // The height comes to 181, enough for two fields, so the third must wrap.
  in.screenHeight = 37 + 2 * 40 + 40 + 24;  // two fields fit a column
  MSLAYOUT wrapped = LayoutMiddleServerDialog(fields, in);
  EXPECT_EQ(wrapped.places[4].x, 10 + 118 + 20) << "the third field starts a column right of the widest edge";
  EXPECT_EQ(wrapped.places[4].y, 37);
  in.screenHeight = 10;  // no field fits: each is placed once, at the top of its own column
  MSLAYOUT tiny = LayoutMiddleServerDialog(fields, in);
  EXPECT_EQ(tiny.places[2].y, 37);
  EXPECT_EQ(tiny.places[6].y, 37);
}

// A list is as wide as its widest option needs, and never narrower than its
// usual width; the column beside it starts right of it.
TEST(MiddleServerLayout, AListIsAsWideAsItsWidestOption) {
  auto s = NewSetting();
  SetCount(s.get(), 1);
  SetField(s.get(), 0, MSF_LIST, "Project", "project");
  const auto fields = BuildMiddleServerFields(s.get());
  ASSERT_EQ(fields.size(), 1u);
  // The first element names std::pair so that the type of the list can be deduced, and the other
  // two are converted to it.
  for (const auto& [needed, width] : {std::pair{0, 118}, {60, 118}, {300, 300}}) {
    // The capture makes a copy under the same name, because C++17 does not let a lambda capture a
    // structured binding directly.
    MSLAYOUTINPUT in{40, 1000, 21, [](int) { return 1; }, [needed = needed](int) { return needed; }};
    const MSLAYOUT layout = LayoutMiddleServerDialog(fields, in);
    const auto list = std::find_if(layout.places.begin(), layout.places.end(),
                                   [&](const MSPLACE& p) { return p.id == fields[0].controlId; });
    ASSERT_NE(list, layout.places.end());
    EXPECT_EQ(list->cx, width) << needed;
    // An option of 300 gives 10 + 300 + 20 = 330. The usual width of 118 gives 148, which the
    // dialog's minimum raises to 250.
    EXPECT_EQ(layout.width, std::max(10 + width + 20, 250)) << needed;
  }
}

// A text field opens wide enough for its default text ("a remark for the
// job" was cut to "a remark for the j"), never narrower than its usual width.
TEST(MiddleServerLayout, ATextFieldIsAsWideAsItsDefaultText) {
  auto s = NewSetting();
  SetCount(s.get(), 2);
  SetField(s.get(), 0, MSF_TEXT, "Name", "name")->bytes[kMsfTextPart + 256] = 1;
  SetField(s.get(), 1, MSF_EXTTEXT1, "Comment", "comment")->bytes[kMsfExt1Part + 256] = 1;
  const auto fields = BuildMiddleServerFields(s.get());
  ASSERT_EQ(fields.size(), 2u);
  for (const auto& [needed, width] : {std::pair{0, 118}, {90, 118}, {260, 260}}) {
    MSLAYOUTINPUT in{40, 1000, 21, [](int) { return 1; }, [needed = needed](int) { return needed; }};
    const MSLAYOUT layout = LayoutMiddleServerDialog(fields, in);
    // The callback answers the same width for both fields, so the plain and the extended text type
    // must follow the same rule: 90 stays at 118 and 260 is taken as it is.
    for (const auto& field : fields) {
      const auto edit = std::find_if(layout.places.begin(), layout.places.end(),
                                     [&](const MSPLACE& p) { return p.id == field.controlId; });
      ASSERT_NE(edit, layout.places.end());
      EXPECT_EQ(edit->cx, width) << needed;
    }
  }
}

// The facts are, in order: the model supports the server, acquisition is on, the choice is set,
// the device answered, and the kind of sign-in it reported. The rows ask the device if the model
// supports the server and either switch is on. An answer then decides, 4 for the middle server and
// 3 against it, even when the choice is set. Without an answer the choice decides.
TEST(MiddleServerOpening, TheAuthenticationButtonOpensTheMiddleServerDialogWhenTheDeviceOrTheChoiceSaysSo) {
  struct Case {
    const char* name;
    MSOPENINGFACTS facts;
    bool asks, chooses;
  } cases[] = {
      {"model without the intervening server", {false, true, true, true, 4}, false, false},
      {"neither acquisition nor the choice", {true, false, false, true, 4}, false, false},
      {"acquisition, the device signs in through a middle server", {true, true, false, true, 4}, true, true},
      {"the choice set, the device authenticates itself", {true, true, true, true, 3}, true, false},
      {"the choice set, the device unreachable", {true, false, true, false, 0}, true, true},
      {"acquisition only, the device unreachable", {true, true, false, false, 0}, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MiddleServerDialogAsksDevice(c.facts), c.asks) << c.name;
    EXPECT_EQ(ChoosesMiddleServerDialog(c.facts), c.chooses) << c.name;
  }
}

}  // namespace
