// The printer sheet's Configure and Settings pages on a recording view,
// over the model's own device options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/devoption/devoption_list.h"
#include "common/facts/system_facts.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/printer/config/configure_page.h"
#include "dproc/uni/printer/config/device_key_page.h"
#include "dproc/uni/printer/config/old_windows_rules.h"
#include "dproc/uni/printer/config/settings_page.h"
#include "dproc/uni/printer/config/tray_cascade.h"
#include "dproc/uni/sheet/fields/edit_field_defs.h"
#include "page_fixture.h"

namespace {

// The printer's options as the model's defaults have them, with the
// library's option list pointed at the model's.
class PrinterPageTest : public ::testing::Test {
 protected:
  explicit PrinterPageTest(std::initializer_list<int> controls) : f(controls) {
    list = const_cast<DEVOPTITEM*>(f.model.model().options);
    SetLibraryDevOptionList(list);
    f.devOption() = *f.model.model().defaultOption;
  }
  ~PrinterPageTest() override { SetLibraryDevOptionList(nullptr); }

  std::string Chosen(const char* option) {
    const int row = FindDevOption(list, option);
    const DEVOPTCHOICE* c = GetChosenDevOptChoice(&f.devOption(), list, row);
    return c != nullptr ? c->head.keyword : "";
  }
  void Set(const char* option, const char* choice) { ASSERT_EQ(SetDevOptionValue(&f.devOption(), list, option, choice), 1); }

  PageFixture f;
  DEVOPTITEM* list = nullptr;
};

class ConfigurePageTest : public PrinterPageTest {
 protected:
  ConfigurePageTest()
      : PrinterPageTest({kDeviceOptionList, kOptionChoice, kWebConnection, kAcquireButton, kAcquisitionSettingButton,
                         kStartUpButton}),
        page(*f.env) {
    page.Init();
    page.Refresh();
    f.view.ClearCalls();
  }

  // Selects the item whose data is `data` (the pages' item data here are plain numbers).
  void SelectByData(int id, LPARAM data) {
    for (int i = 0; i < f.view.ItemCount(id); ++i) {
      if (f.view.ItemData(id, i) == data) return f.view.SetSel(id, i);
    }
    f.view.SetSel(id, kNoItem);
  }

  // Selects option `option` in the list and its choice `choice` in the combo, as a user does.
  // `rules` answers the rules' pass of the choice (0: they let it stand).
  void ChooseIn(const char* option, const char* choice, int rules = 0) {
    const int row = FindDevOption(list, option);
    SelectByData(kDeviceOptionList, row);
    bool keep = false;
    page.Command(LBN_SELCHANGE, kDeviceOptionList, &keep);
    SelectByData(kOptionChoice, FindDevOptChoice(list[row].pChoices, choice));
    if (rules != 0) f.services.answers.push_back(rules);
    page.Command(CBN_SELENDOK, kOptionChoice, &keep);
  }

  ConfigurePage page;
};

TEST_F(ConfigurePageTest, TheListShowsEveryOptionWithAChoiceAndItsChoice) {
  std::vector<LPARAM> rows;
  for (int i = 0; i < f.view.ItemCount(kDeviceOptionList); ++i) {
    const LPARAM row = f.view.ItemData(kDeviceOptionList, i);
    rows.push_back(row);
    const std::wstring text = f.view.ItemText(kDeviceOptionList, i);
    const DEVOPTCHOICE* chosen = GetChosenDevOptChoice(&f.devOption(), list, static_cast<int>(row));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(text, std::wstring(list[row].name) + L"\t" + chosen->name);
  }
  // Tray 1 is built in: its one choice is never offered.
  const int tray1 = FindDevOption(list, "OpInTray1");
  ASSERT_GE(tray1, 0);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), tray1), 0);
  EXPECT_GE(std::count(rows.begin(), rows.end(), FindDevOption(list, "OpDuplex")), 1);
  // The first row is selected and its choices fill the combo.
  EXPECT_EQ(f.view.GetSel(kDeviceOptionList), 0);
  EXPECT_EQ(f.view.ItemCount(kOptionChoice), CountDevOptChoices(list[rows[0]].pChoices));
  EXPECT_EQ(f.view.ItemCount(kWebConnection), 1);
}

// With automatic acquisition on, the Acquisition Setting dialog's OK asks
// before what the device reports replaces the page's settings, as Acquire
// does; with it off the device is only looked for, and nothing is asked.
TEST_F(ConfigurePageTest, AcquisitionSettingAsksBeforeTheDeviceReplacesThePage) {
  for (const uint16_t automatic : {1, 0}) {
    SCOPED_TRACE(automatic != 0 ? "automatic acquisition" : "no automatic acquisition");
    f.devOption().AutoAcquisition = automatic;
    f.services.dialogs[kAcquisitionSettingDialog] = [] { return static_cast<INT_PTR>(IDOK); };
    f.view.ScriptAnswer(IDNO);
    const size_t boxes = f.view.Boxes().size();
    bool keep = false;
    page.Command(BN_CLICKED, kAcquisitionSettingButton, &keep);
    ASSERT_EQ(f.view.Boxes().size(), boxes + (automatic != 0 ? 1 : 0));
    if (automatic != 0) {
      EXPECT_NE(f.view.Boxes().back().text.find(L"replace the settings"), std::wstring::npos);
    }
  }
}

// After Acquisition Setting's OK the sheet offers Apply only once the
// question before the device's read is answered, and the list shows the
// record as the rules' pass left it (here the rule that installs the
// finisher with its output tray), which is what OK stores.
TEST_F(ConfigurePageTest, AfterAcquisitionSettingApplyWaitsForTheAnswerAndTheListShowsTheRecord) {
  f.devOption().AutoAcquisition = 1;
  Set("OpOutTray1", "EnaOpOutTray1");
  Set("OpStaplerUnit", "DisOpStaplerUnit");
  page.Refresh();
  f.view.ClearCalls();
  f.services.dialogs[kAcquisitionSettingDialog] = [] { return static_cast<INT_PTR>(IDOK); };
  f.services.duringPass = [&](int) { Set("OpStaplerUnit", "EnaOpStaplerUnit"); };
  f.view.ScriptAnswer(IDNO);
  bool keep = false;
  page.Command(BN_CLICKED, kAcquisitionSettingButton, &keep);
  const std::vector<std::string>& calls = f.view.Calls();
  const auto asked = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("MessageBox", 0) == 0; });
  const auto changed = std::find(calls.begin(), calls.end(), "SheetChanged");
  ASSERT_NE(asked, calls.end());
  ASSERT_NE(changed, calls.end()) << "the dialog's OK changed what the sheet stores";
  EXPECT_LT(asked - calls.begin(), changed - calls.begin()) << "Apply was offered while the question was open";
  ASSERT_EQ(Chosen("OpStaplerUnit"), "EnaOpStaplerUnit");
  const int finisher = FindDevOption(list, "OpStaplerUnit");
  bool shown = false;
  for (int i = 0; i < f.view.ItemCount(kDeviceOptionList); ++i) {
    if (f.view.ItemData(kDeviceOptionList, i) != finisher) continue;
    shown = true;
    const DEVOPTCHOICE& installed = list[finisher].pChoices[FindDevOptChoice(list[finisher].pChoices, "EnaOpStaplerUnit")];
    EXPECT_EQ(f.view.ItemText(kDeviceOptionList, i), std::wstring(list[finisher].name) + L"\t" + installed.name);
  }
  EXPECT_TRUE(shown);
}

// The page's whole-page passes judge it by the option selected in its list.
TEST_F(ConfigurePageTest, TheWholePagePassIsTheSelectedOptions) {
  const int duplex = FindDevOption(list, "OpDuplex");
  SelectByData(kDeviceOptionList, duplex);
  EXPECT_EQ(page.WholePageOption(), list[duplex].head.value);
  f.view.SetSel(kDeviceOptionList, kNoItem);
  EXPECT_EQ(page.WholePageOption(), -1);
}

TEST_F(ConfigurePageTest, ATrayChoiceCarriesToTheTraysAboveOrBelow) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> before;
    const char* option;
    const char* choice;
    std::vector<std::pair<const char*, const char*>> after;
  } cases[] = {
      {"removing tray 3 removes tray 4, tray 2 stays",
       {{"OpInTray2", "EnaOpInTray2"}, {"OpInTray3", "EnaOpInTray3"}, {"OpInTray4", "EnaOpInTray4"}},
       "OpInTray3", "DisOpInTray3",
       {{"OpInTray2", "EnaOpInTray2"}, {"OpInTray3", "DisOpInTray3"}, {"OpInTray4", "DisOpInTray4"}}},
      {"installing tray 3 installs tray 2, tray 4 stays",
       {{"OpInTray2", "DisOpInTray2"}, {"OpInTray3", "DisOpInTray3"}, {"OpInTray4", "DisOpInTray4"}},
       "OpInTray3", "EnaOpInTray3",
       {{"OpInTray1", "EnaOpInTray1"}, {"OpInTray2", "EnaOpInTray2"}, {"OpInTray3", "EnaOpInTray3"},
        {"OpInTray4", "DisOpInTray4"}}},
      {"another option carries nothing",
       {{"OpInTray2", "DisOpInTray2"}, {"OpDuplex", "EnaOpDuplex"}},
       "OpDuplex", "DisOpDuplex",
       {{"OpInTray2", "DisOpInTray2"}, {"OpDuplex", "DisOpDuplex"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [o, ch] : c.before) Set(o, ch);
    f.view.ClearCalls();
    ChooseIn(c.option, c.choice);
    for (const auto& [o, ch] : c.after) EXPECT_EQ(Chosen(o), ch) << o;
    EXPECT_EQ(f.SheetChanges(), 1);
    EXPECT_EQ(f.services.ruleCalls.back(), kOptionChoice);
    // The rules judge the option chosen in, not the first of the list that
    // shares the choice combo.
    const int row = FindDevOption(list, c.option);
    EXPECT_EQ(f.services.optionValues.back(), list[row].head.value);
    EXPECT_EQ(f.services.optionValues.end()[-2], list[row].head.value) << "the pass of the option's selection";
  }
}

TEST_F(ConfigurePageTest, ARefusedTrayChoiceTakesBackItsWholeCascade) {
  for (const char* answer : {"100", "101"}) {
    SCOPED_TRACE(answer);
    Set("OpInTray2", "EnaOpInTray2");
    Set("OpInTray3", "EnaOpInTray3");
    Set("OpInTray4", "EnaOpInTray4");
    const DEVOPTION before = f.devOption();
    f.view.ClearCalls();
    ChooseIn("OpInTray2", "DisOpInTray2", std::atoi(answer));
    EXPECT_EQ(std::memcmp(&f.devOption(), &before, sizeof before), 0) << "trays 3 and 4 are installed again";
    EXPECT_EQ(f.SheetChanges(), 0);
    // The list shows the choices as they are.
    for (int i = 0; i < f.view.ItemCount(kDeviceOptionList); ++i) {
      if (f.view.ItemData(kDeviceOptionList, i) == FindDevOption(list, "OpInTray4")) {
        EXPECT_NE(f.view.ItemText(kDeviceOptionList, i).find(L"\tInstalled"), std::wstring::npos);
      }
    }
  }
}

TEST(TrayCascade, OptionNumbersAndNamesThatAreNoTrays) {
  EXPECT_EQ(TrayOptionNumber("OpInTray3"), 3);
  EXPECT_EQ(TrayOptionNumber("opintray12"), 12);
  EXPECT_EQ(TrayOptionNumber("OpInTray"), -1);
  EXPECT_EQ(TrayOptionNumber("OpInTrayUnit"), -1);
  EXPECT_EQ(TrayOptionNumber("OpOutTray1"), -1);
  EXPECT_EQ(TrayOptionNumber(nullptr), -1);
}

// The larger template with the device's key: its check box and edit, with
// the model's rules for the key's field.
class ConfigureKeyTest : public PrinterPageTest {
 protected:
  ConfigureKeyTest()
      : PrinterPageTest({kDeviceOptionList, kOptionChoice, kWebConnection, kAcquireButton, kAcquisitionSettingButton,
                         kStartUpButton, kDeviceKeyCheck, kDeviceKeyEdit}),
        page(*f.env) {
    XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
    LoadEditFieldDefs(file);
    XqfClose(file);
    page.Init();
    page.Refresh();
    f.view.ClearCalls();
  }
  ~ConfigureKeyTest() override { FreeEditFieldDefs(); }

  void Click(int id) {
    bool keep = false;
    page.Command(BN_CLICKED, static_cast<WORD>(id), &keep);
  }
  INT_PTR Type(const wchar_t* text) {
    f.view.SetText(kDeviceKeyEdit, text);
    bool keep = false;
    return page.Command(EN_UPDATE, kDeviceKeyEdit, &keep);
  }

  ConfigurePage page;
};

TEST_F(ConfigureKeyTest, TheKeyBoxFollowsTheRulesAndEnablesTheEdit) {
  f.devOption().nKeyState = 0;
  page.Refresh();
  EXPECT_FALSE(f.view.IsEnabled(kDeviceKeyEdit));
  f.view.SetCheck(kDeviceKeyCheck, BST_CHECKED);
  Click(kDeviceKeyCheck);
  EXPECT_EQ(f.devOption().nKeyState, 1);
  EXPECT_EQ(f.SheetChanges(), 1);
  EXPECT_TRUE(f.view.IsEnabled(kDeviceKeyEdit));
  // The rules refuse taking the key off: the box and the state come back.
  f.view.SetCheck(kDeviceKeyCheck, BST_UNCHECKED);
  f.services.answers.push_back(101);
  Click(kDeviceKeyCheck);
  EXPECT_EQ(f.devOption().nKeyState, 1);
  EXPECT_EQ(f.view.GetCheck(kDeviceKeyCheck), BST_CHECKED);
  EXPECT_EQ(f.SheetChanges(), 1);
}

TEST_F(ConfigureKeyTest, ATypedKeyIsLimitedFilteredAndCheckedWhenThePageIsLeft) {
  f.devOption().nKeyState = 1;
  page.Refresh();
  // The edit is limited by its field's definition.
  f.view.ClearCalls();
  page.Init();
  const std::vector<std::string>& calls = f.view.Calls();
  EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                         [](const std::string& call) { return call.rfind("LimitText 2188 ", 0) == 0; }),
            calls.end());
  page.Refresh();
  // The key shown at activation typed again is no change; another one is.
  const std::wstring shown = f.view.GetText(kDeviceKeyEdit);
  Type(shown.c_str());
  EXPECT_EQ(f.SheetChanges(), 0);
  Type(L"Key7");
  EXPECT_EQ(f.SheetChanges(), 1);
  const struct {
    const wchar_t* key;
    bool refused;
  } cases[] = {{L"", true}, {L"Key7", false}, {L"0123456789abcdefghij", false}, {L"0123456789abcdefghijK", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key, c.key + wcslen(c.key)));
    f.view.SetText(kDeviceKeyEdit, c.key);
    const size_t boxes = f.view.Boxes().size();
    const int stay = page.Validate();
    EXPECT_EQ(f.view.Boxes().size(), boxes + (c.refused ? 1u : 0u));
    if (c.refused) {
      EXPECT_EQ(stay, kDeviceKeyEdit);
    }
  }
}

class SettingsPageTest : public PrinterPageTest {
 protected:
  // Template 107: no attestation boxes.
  SettingsPageTest()
      : PrinterPageTest({kEmfSpoolBox, kConstraintMessageBox, kServerFormBox, kFirstSheetAllBox, kHardSecurityBox,
                         kCustomPaperButton}) {}
};

TEST_F(SettingsPageTest, LeavingThePageKeepsTheWordsOfBoxesItDoesNotShow) {
  DEVOPTION& opt = f.devOption();
  opt.AuthVerifyDevice = 1;
  opt.AuthPromptOnPrint = 1;
  opt.EMFSpool = 1;
  opt.DisplayConstMsg = 1;
  opt.FirstSheetAll = 1;
  SettingsPage page(*f.env);
  page.Init();
  page.Refresh();
  // The printer sheet of the plug-in hides EMF spooling and the custom paper button.
  EXPECT_FALSE(f.view.IsVisible(kEmfSpoolBox));
  EXPECT_FALSE(f.view.IsVisible(kCustomPaperButton));
  EXPECT_EQ(f.view.GetCheck(kConstraintMessageBox), BST_CHECKED);
  f.view.SetCheck(kConstraintMessageBox, BST_UNCHECKED);
  ASSERT_EQ(page.Validate(), 0);
  EXPECT_EQ(opt.DisplayConstMsg, 0) << "a shown box is stored";
  EXPECT_EQ(opt.AuthVerifyDevice, 1) << "the template has no attestation boxes";
  EXPECT_EQ(opt.AuthPromptOnPrint, 1);
  EXPECT_EQ(opt.EMFSpool, 1) << "a hidden box keeps its word";
  EXPECT_EQ(opt.FirstSheetAll == 1, f.view.IsVisible(kFirstSheetAllBox) ? f.view.GetCheck(kFirstSheetAllBox) == BST_CHECKED : true);
}

TEST_F(SettingsPageTest, ARefusedSwitchComesBackAndPermissionGreysTheBoxes) {
  SettingsPage page(*f.env);
  page.Init();
  page.Refresh();
  const int16_t before = f.devOption().DisplayConstMsg;
  f.view.SetCheck(kConstraintMessageBox, before == 1 ? BST_UNCHECKED : BST_CHECKED);
  f.services.answers.push_back(101);
  bool keep = false;
  page.Command(BN_CLICKED, kConstraintMessageBox, &keep);
  EXPECT_EQ(f.devOption().DisplayConstMsg, before);
  EXPECT_EQ(f.view.GetCheck(kConstraintMessageBox), before == 1 ? BST_CHECKED : BST_UNCHECKED);
  EXPECT_EQ(f.SheetChanges(), 0);
  f.view.SetCheck(kConstraintMessageBox, before == 1 ? BST_UNCHECKED : BST_CHECKED);
  page.Command(BN_CLICKED, kConstraintMessageBox, &keep);
  EXPECT_NE(f.devOption().DisplayConstMsg, before);
  EXPECT_EQ(f.SheetChanges(), 1);
}

// Before Vista, a printer connection with EMF spooling on, shown by an
// outside caller's sheet, greys the job prompts' settings; the NT 4.0 warning
// shows on every sheet but an outside caller's.
TEST_F(SettingsPageTest, OldWindowsRulesFollowTheSystemTheConnectionAndTheSheet) {
  struct Case {
    int osClass;
    bool connection;
    int kind;
    int16_t emfWord;
    bool blocked, nt4Warning;
  };
  const Case cases[] = {
      {kOsXP, true, 0, 1, true, false},           {kOs2000, true, 0, 1, true, false},
      {kOsNT4, true, 0, 1, true, false},          {kOsNT4, false, 2, 1, false, true},
      {kOsNT4, false, 1, 0, false, true},         {kOsVistaOrLater, true, 0, 1, false, false},
      {kOsXP, false, 0, 1, false, false},         {kOsXP, true, 2, 1, false, false},
      {kOsXP, true, 0, 0, false, false},          {kOsUnknown, true, 0, 1, true, false},
  };
  for (const Case& c : cases) {
    f.devOption().EMFSpool = c.emfWord;
    const OLDWINDOWSFACTS facts{c.osClass, c.connection, c.kind};
    EXPECT_EQ(JobPromptsBlockedBySpooling(facts, f.env->desc, &f.devOption()), c.blocked)
        << c.osClass << " " << c.connection << " " << c.kind << " " << c.emfWord;
    EXPECT_EQ(ShowsNt4Warning(facts), c.nt4Warning) << c.osClass << " " << c.kind;
  }
  EXPECT_FALSE(JobPromptsBlockedBySpooling({kOsXP, true, 0}, EmptyDevDesc(), &f.devOption())) << "a model without data";
  // This system is Vista or later: the attestation switches are never greyed by it.
  EXPECT_EQ(GetOSVersionClass(), kOsVistaOrLater);
}

}  // namespace
