// The Custom Paper Setting dialog on a recording view with a recording of
// the printer's data and forms, and its size conversions.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/custompaper/custom_paper_dialog.h"
#include "dproc/uni/printer/custompaper/custom_paper_store.h"
#include "dproc/uni/printer/custompaper/custom_paper_values.h"
#include "framework/message_rows.h"
#include "page_fixture.h"
#include "support/model_edit_fields.h"

namespace {

using K = PaperShown;

TEST(CustomPaperValues, ShownAndStoredSizes) {
  struct Case {
    const char* what;
    K kind;
    int32_t minTenths, maxTenths;
    const wchar_t* typed;
    int32_t stored;
  } cases[] = {
      {"tenths of a millimetre on a model that gives them", K::kTenthMillimetre, 900, 3200, L"210.5", 210500},
      {"whole millimetres elsewhere", K::kMillimetre, 900, 3200, L"210", 210000},
      {"the minimum rounded down to whole millimetres is the minimum", K::kMillimetre, 1394, 3200, L"139", 139400},
      {"a minimum that rounds up is typed as it is", K::kMillimetre, 1395, 3200, L"140", 140000},
      {"the maximum rounded up to whole millimetres is the maximum", K::kMillimetre, 900, 4318, L"432", 431800},
      {"hundredths of an inch to whole 0.1 mm", K::kHundredthInch, 900, 3200, L"3.94", 100100},
      {"thousandths of an inch", K::kThousandthInch, 900, 3200, L"8.268", 210000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShownToMicrons(ParseShown(c.typed, c.kind), c.kind, c.minTenths, c.maxTenths), c.stored);
  }
  // 100 mm switched to inches on a model without tenths: 3.94 inch, stored as 100.1 mm.
  const K inch = PaperShownFor(1, false);
  const int32_t shown = MicronsToEditValue(100000, inch, 900, 3200);
  EXPECT_EQ(ShownText(shown, inch), L"3.94");
  EXPECT_EQ(ShownToMicrons(shown, inch, 900, 3200), 100100);
  // Inch edits hold the range: a size at the minimum shows it rounded up, at the maximum rounded down.
  EXPECT_EQ(MicronsToEditValue(90000, K::kHundredthInch, 900, 3200), 355);
  EXPECT_EQ(MicronsToEditValue(320000, K::kHundredthInch, 900, 3200), 1259);
  EXPECT_EQ(CustomPaperListText(L"Card", 100100, 148000, K::kHundredthInch), L"Card\t(3.94 x 5.83inch)");
  EXPECT_EQ(CustomPaperListText(L"Slip", 210500, 99000, K::kTenthMillimetre), L"Slip\t(210.5 x 99.0mm)");
}

// The printer's data and forms as the dialog's store left them, and every call.
class RecordingPort final : public CustomPaperPort {
 public:
  bool writes = true;
  std::vector<std::wstring> forms;
  std::vector<std::wstring> calls;
  CUSTOMPAPERDATA written{};

  bool WriteData(const CUSTOMPAPERDATA& data) override {
    calls.push_back(L"write");
    if (writes) written = data;
    return writes;
  }
  bool FormExists(const std::wstring& name) override {
    for (const auto& f : forms)
      if (_wcsicmp(f.c_str(), name.c_str()) == 0) return true;
    return false;
  }
  bool AddForm(const FORM_INFO_1W& form) override {
    calls.push_back(std::wstring(L"add ") + form.pName);
    forms.push_back(form.pName);
    return true;
  }
  bool SetForm(const FORM_INFO_1W& form) override {
    calls.push_back(std::wstring(L"set ") + form.pName);
    return true;
  }
  bool DeleteForm(const std::wstring& name) override {
    calls.push_back(L"delete " + name);
    std::erase(forms, name);
    return true;
  }
};

CUSTOMPAPERENTRY Entry(const wchar_t* name, int32_t w, int32_t l, int16_t id, int16_t unit = 0) {
  CUSTOMPAPERENTRY e{};
  std::wcsncpy(e.szName, name, 19);
  e.nWidth = w;
  e.nLength = l;
  e.rcImage[0] = e.rcImage[1] = 4000;
  e.rcImage[2] = w - 4000;
  e.rcImage[3] = l - 4000;
  e.nPaperId = id;
  e.nUnit = unit;
  return e;
}

class CustomPaperDialogTest : public ::testing::Test {
 protected:
  CustomPaperDialogTest()
      : f({kCustomPaperList, kCustomPaperFullIcon, kCustomPaperAdd, kCustomPaperDelete, kCustomPaperName,
           kCustomPaperWidth, kCustomPaperWidthSpin, kCustomPaperWidthRange, kCustomPaperLength, kCustomPaperLengthSpin,
           kCustomPaperLengthRange, kCustomPaperMm, kCustomPaperInch, IDOK}),
        dialog(*f.env, port, state) {}

  void Open(std::initializer_list<CUSTOMPAPERENTRY> entries) {
    CUSTOMPAPERDATA data{};
    for (const CUSTOMPAPERENTRY& e : entries) {
      data.Entry[data.nCount++] = e;
      port.forms.push_back(e.szName);
    }
    dialog.InitWith(data);
  }

  PageFixture f;
  RecordingPort port;
  CUSTOMPAPERSTATE state;
  CustomPaperDialog dialog;
};

TEST_F(CustomPaperDialogTest, AddCopiesTheCurrentPaperUnnamedWithTheLowestFreeId) {
  Open({Entry(L"Card", 100000, 148000, 512, 1), Entry(L"Slip", 99000, 210000, 514)});
  dialog.Command(BN_CLICKED, kCustomPaperAdd);
  ASSERT_EQ(dialog.EntryCount(), 3);
  const CUSTOMPAPERENTRY& added = dialog.EntryAt(2);
  EXPECT_EQ(added.szName[0], L'\0');
  EXPECT_EQ(added.nWidth, 100000);
  EXPECT_EQ(added.nLength, 148000);
  EXPECT_EQ(added.nUnit, 1);
  EXPECT_EQ(added.nPaperId, 513);
  EXPECT_EQ(f.view.GetSel(kCustomPaperList), 2);
  // Unnamed: neither OK nor another Add until it has a name.
  EXPECT_FALSE(f.view.IsEnabled(IDOK));
  EXPECT_FALSE(f.view.IsEnabled(kCustomPaperAdd));
  f.view.SetText(kCustomPaperName, L"Postcard");
  dialog.Command(EN_CHANGE, kCustomPaperName);
  EXPECT_TRUE(f.view.IsEnabled(IDOK));
  EXPECT_EQ(f.view.ItemText(kCustomPaperList, 2), L"Postcard\t(3.937 x 5.827inch)") << "the model gives sizes to 0.1 mm";
}

TEST_F(CustomPaperDialogTest, TenPapersFillTheList) {
  Open({Entry(L"P1", 100000, 148000, 512), Entry(L"P2", 100000, 148000, 513), Entry(L"P3", 100000, 148000, 514),
        Entry(L"P4", 100000, 148000, 515), Entry(L"P5", 100000, 148000, 516), Entry(L"P6", 100000, 148000, 517),
        Entry(L"P7", 100000, 148000, 518), Entry(L"P8", 100000, 148000, 519), Entry(L"P9", 100000, 148000, 520),
        Entry(L"P10", 100000, 148000, 521)});
  EXPECT_TRUE(f.view.IsVisible(kCustomPaperFullIcon));
  EXPECT_FALSE(f.view.IsEnabled(kCustomPaperAdd));
  dialog.Command(BN_CLICKED, kCustomPaperAdd);
  EXPECT_EQ(dialog.EntryCount(), 10);
}

// With the model's field definitions: the range beside each size is the
// definition's in the paper's unit, and typing in the name takes out at once
// what "Paper_Name" does not allow and cuts at 16 characters.
TEST_F(CustomPaperDialogTest, TheFieldDefinitionsGiveTheRangesAndFilterTheName) {
  ModelEditFields fields;
  ASSERT_TRUE(fields.Loaded());
  Open({Entry(L"Card", 100000, 148000, 512), Entry(L"Note", 100000, 148000, 513, 1)});
  EXPECT_EQ(f.view.GetText(kCustomPaperWidthRange), L"mm [76.2...297.0]");
  EXPECT_EQ(f.view.GetText(kCustomPaperLengthRange), L"mm [127.0...431.8]");
  f.view.SetSel(kCustomPaperList, 1);
  dialog.Command(LBN_SELCHANGE, kCustomPaperList);
  EXPECT_EQ(f.view.GetText(kCustomPaperWidthRange), L"inch [3.000...11.692]");
  ExpectTypedTexts(f.view,
                   {{kCustomPaperName, L"No\"te\\2", L"Note2"},
                    {kCustomPaperName, std::wstring(20, L'n'), std::wstring(16, L'n')}},
                   [&](int id) { dialog.Command(EN_UPDATE, static_cast<WORD>(id)); });
}

TEST_F(CustomPaperDialogTest, ANameTheModelOrAnotherPaperHasIsRefused) {
  Open({Entry(L"Card", 100000, 148000, 512), Entry(L"Slip", 99000, 210000, 513)});
  for (const wchar_t* name : {L"a4", L"SLIP"}) {
    SCOPED_TRACE(std::string(name, name + wcslen(name)));
    f.view.SetText(kCustomPaperName, name);
    dialog.Command(EN_CHANGE, kCustomPaperName);
    const size_t boxes = f.view.Boxes().size();
    EXPECT_FALSE(dialog.Ok());
    ASSERT_EQ(f.view.Boxes().size(), boxes + 1);
    EXPECT_NE(f.view.Boxes().back().text.find(name), std::wstring::npos);
    EXPECT_EQ(f.view.FocusedControl(), kCustomPaperName);
    EXPECT_TRUE(port.calls.empty()) << "nothing is written";
  }
}

// OK checks the paper by the model's field definitions: the name's
// characters and length by "Paper_Name" (a stored paper's name never passed
// the typing filter), each size by its definition's range and characters,
// with the definition's warning (its line breaks a blank and a line feed)
// and the focus on the field; in range, it is written. On a model that
// shows whole millimetres, a size next to a range end that is not whole
// counts as that end, as it is stored (76 for 76.2).
TEST_F(CustomPaperDialogTest, OkChecksTheNameAndSizesByTheFieldDefinitions) {
  ModelEditFields fields;
  ASSERT_TRUE(fields.Loaded());
  MessageRows rows;
  rows.Set(MsgBlock::Message, {{1, L"Printer"},
                               {244, L"The name \"%s\" cannot be kept."},
                               {600, L"Range"},
                               {601, L"Out of range."},
                               {602, L"\\nEnter %s to %s mm."},
                               {603, L"\\nEnter %s to %s inches."},
                               {606, L"Too long."},
                               {607, L"\\nEnter %d to %d characters."}});
  const struct Case {
    const char* what;
    const wchar_t* name;
    int16_t unit;
    const wchar_t* width;
    const wchar_t* length;
    int focus;               // 0: written
    const wchar_t* warning;  // the box's text
    bool wholeMillimetres = false;
  } cases[] = {
      {"a backslash in a stored name", L"Card\\1", 0, L"100.0", L"148.0", kCustomPaperName,
       L"The name \"Card\\1\" cannot be kept."},
      {"a quote in a stored name", L"Ca\"rd", 0, L"100.0", L"148.0", kCustomPaperName,
       L"The name \"Ca\"rd\" cannot be kept."},
      {"a width past the maximum", L"Card", 0, L"297.1", L"148.0", kCustomPaperWidth,
       L"Out of range. \nEnter 76.2 to 297.0 mm."},
      {"a width with a letter", L"Card", 0, L"1O0.0", L"148.0", kCustomPaperWidth,
       L"Out of range. \nEnter 76.2 to 297.0 mm."},
      {"an empty length", L"Card", 0, L"100.0", L"", kCustomPaperLength, L"Out of range. \nEnter 127.0 to 431.8 mm."},
      {"a length below the minimum in inches", L"Card", 1, L"4.000", L"4.999", kCustomPaperLength,
       L"Out of range. \nEnter 5.000 to 17.000 inches."},
      {"both ends", L"Card", 0, L"76.2", L"431.8", 0, nullptr},
      {"inches within", L"Card", 1, L"3.000", L"17.000", 0, nullptr},
      {"whole millimetres at the ends", L"Card", 0, L"76", L"432", 0, nullptr, true},
      {"whole millimetres past the end", L"Card", 0, L"75", L"148", kCustomPaperWidth,
       L"Out of range. \nEnter 77(76.2) to 297 mm.", true},
  };
  const int32_t mfp = f.model.desc()->PaperFigureMFP;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    port.calls.clear();
    f.model.desc()->PaperFigureMFP = c.wholeMillimetres ? 0 : mfp;
    Open({Entry(c.name, 100000, 148000, 512, c.unit)});
    f.view.SetText(kCustomPaperWidth, c.width);
    f.view.SetText(kCustomPaperLength, c.length);
    const size_t boxes = f.view.Boxes().size();
    EXPECT_EQ(dialog.Ok(), c.focus == 0);
    if (c.focus == 0) {
      EXPECT_EQ(f.view.Boxes().size(), boxes);
      EXPECT_FALSE(port.calls.empty());
      continue;
    }
    ASSERT_EQ(f.view.Boxes().size(), boxes + 1);
    EXPECT_EQ(f.view.Boxes().back().text, c.warning);
    EXPECT_EQ(f.view.FocusedControl(), c.focus);
    EXPECT_TRUE(port.calls.empty()) << "nothing is written";
  }
  f.model.desc()->PaperFigureMFP = mfp;
}

// Without an entry the ranges are shown in the user's measure; without field
// definitions they are the model's, written as the definitions' are.
TEST_F(CustomPaperDialogTest, RangesShowWithoutAnEntryAndWithoutDefinitions) {
  WCHAR measure[4] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, measure, 4);
  const bool inch = measure[0] == L'1';
  for (bool definitions : {true, false}) {
    SCOPED_TRACE(definitions ? "the model's definitions" : "no definitions");
    std::optional<ModelEditFields> fields;
    if (definitions) fields.emplace();
    f.view.SetText(kCustomPaperWidthRange, L"");
    Open({});
    EXPECT_EQ(f.view.GetText(kCustomPaperWidthRange), inch ? L"inch [3.000...11.692]" : L"mm [76.2...297.0]");
    EXPECT_EQ(f.view.GetText(kCustomPaperLengthRange), inch ? L"inch [5.000...17.000]" : L"mm [127.0...431.8]");
  }
}

// The rules compare the paper's sizes in tenths of a millimetre: every pass
// of the dialog sees the edited paper so, and the paper is whole again after.
TEST_F(CustomPaperDialogTest, TheRulesSeeTheSizesInTenthsOfAMillimetre) {
  Open({Entry(L"Card", 100000, 148000, 512)});
  std::vector<std::pair<int32_t, int32_t>> seen;
  f.services.duringPass = [&](int) { seen.emplace_back(dialog.EntryAt(0).nWidth, dialog.EntryAt(0).nLength); };
  f.view.SetCheck(kCustomPaperMm, BST_UNCHECKED);
  f.view.SetCheck(kCustomPaperInch, BST_CHECKED);
  dialog.Command(BN_CLICKED, kCustomPaperInch);
  EXPECT_TRUE(dialog.Ok());
  f.services.duringPass = nullptr;
  ASSERT_EQ(f.services.ruleCalls.back(), kCustomPaperLength) << "OK's rule check";
  ASSERT_EQ(seen.size(), 2u);
  // 100 mm switched to inches is 3.937 inch, stored as 100.0 mm.
  for (const auto& [w, l] : seen) {
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(l, 1480);
  }
  EXPECT_EQ(port.written.Entry[0].nWidth, 100000);
  EXPECT_EQ(port.written.Entry[0].nLength, 148000);
}

TEST_F(CustomPaperDialogTest, DeletingSelectsTheNextOrTheLast) {
  Open({Entry(L"Card", 100000, 148000, 512), Entry(L"Slip", 99000, 210000, 513)});
  f.view.SetSel(kCustomPaperList, 1);
  dialog.Command(LBN_SELCHANGE, kCustomPaperList);
  f.view.ScriptAnswer(IDYES);
  dialog.Command(BN_CLICKED, kCustomPaperDelete);
  ASSERT_EQ(dialog.EntryCount(), 1);
  EXPECT_EQ(f.view.GetSel(kCustomPaperList), 0);
  EXPECT_EQ(f.view.GetText(kCustomPaperName), L"Card");
  f.view.ScriptAnswer(IDNO);
  dialog.Command(BN_CLICKED, kCustomPaperDelete);
  EXPECT_EQ(dialog.EntryCount(), 1) << "No keeps the paper";
  f.view.ScriptAnswer(IDYES);
  dialog.Command(BN_CLICKED, kCustomPaperDelete);
  EXPECT_EQ(dialog.EntryCount(), 0);
  EXPECT_EQ(f.view.FocusedControl(), kCustomPaperAdd);
  EXPECT_FALSE(f.view.IsEnabled(kCustomPaperName));
}

TEST_F(CustomPaperDialogTest, OkWritesTheDataFirstAndAFailedWriteKeepsEveryForm) {
  Open({Entry(L"Card", 100000, 148000, 512), Entry(L"Slip", 99000, 210000, 513)});
  f.view.SetSel(kCustomPaperList, 1);
  dialog.Command(LBN_SELCHANGE, kCustomPaperList);
  f.view.SetText(kCustomPaperName, L"Ticket");
  dialog.Command(EN_CHANGE, kCustomPaperName);
  port.writes = false;
  EXPECT_FALSE(dialog.Ok());
  EXPECT_EQ(port.calls, std::vector<std::wstring>{L"write"});
  EXPECT_EQ(port.forms, (std::vector<std::wstring>{L"Card", L"Slip"})) << "the old forms stay";
  ASSERT_EQ(f.view.Boxes().size(), 1u);
  port.writes = true;
  port.calls.clear();
  EXPECT_TRUE(dialog.Ok());
  // The new forms stand before an old one goes.
  EXPECT_EQ(port.calls, (std::vector<std::wstring>{L"write", L"set Card", L"add Ticket", L"delete Slip"}));
  EXPECT_EQ(port.written.nCount, 2);
  EXPECT_EQ(CustomPaperName(port.written.Entry[1]), L"Ticket");
}

TEST_F(CustomPaperDialogTest, TypedSizesMoveThePrintableAreaWithThem) {
  Open({Entry(L"Card", 100000, 148000, 512)});
  f.view.SetText(kCustomPaperWidth, L"120.0");
  dialog.Command(EN_CHANGE, kCustomPaperWidth);
  const CUSTOMPAPERENTRY& e = dialog.EntryAt(0);
  EXPECT_EQ(e.nWidth, 120000);
  EXPECT_EQ(e.rcImage[2], 116000) << "the right edge keeps its distance";
  EXPECT_EQ(e.rcImage[0], 4000);
  f.view.SetCheck(kCustomPaperMm, BST_UNCHECKED);
  f.view.SetCheck(kCustomPaperInch, BST_CHECKED);
  dialog.Command(BN_CLICKED, kCustomPaperInch);
  EXPECT_EQ(f.view.GetText(kCustomPaperWidth), L"4.724");
  EXPECT_EQ(dialog.EntryAt(0).nWidth, 120000);
}

// A length below the width on a model that asks for a length at least the
// width: refused with the model's warning, and let pass when the model words
// no caption or no text for it.
TEST_F(CustomPaperDialogTest, ALengthBelowTheWidthIsRefusedOnlyWithTheModelsWarning) {
  const struct {
    const wchar_t* caption;
    const wchar_t* text;
    bool refused;
  } cases[] = {
      {L"Printer", L"The length must not be shorter than the width.", true},
      {L"", L"The length must not be shorter than the width.", false},
      {L"Printer", L"", false},
  };
  f.model.desc()->Switch[static_cast<size_t>(DevSwitch::Paper_L_LargerThan_W)] = 1;
  MessageRows rows;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused ? "both texts" : "a text missing");
    rows.Set(MsgBlock::Message, {{1, c.caption}, {220, c.text}});
    // Both sizes inside their ranges: only the order of the two is wrong.
    Open({Entry(L"Wide", 200000, 150000, 512)});
    const size_t boxes = f.view.Boxes().size();
    EXPECT_EQ(dialog.Ok(), !c.refused);
    ASSERT_EQ(f.view.Boxes().size(), boxes + (c.refused ? 1u : 0u));
    if (c.refused) {
      EXPECT_EQ(f.view.Boxes().back().text, c.text);
      EXPECT_EQ(f.view.FocusedControl(), kCustomPaperWidth);
    }
  }
}

}  // namespace
