// The Custom Paper Setting dialog on a recording view with a recording of
// the printer's data and forms, and its size conversions.
#include <gtest/gtest.h>

#include <cstring>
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
