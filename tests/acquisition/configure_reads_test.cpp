// What the Configure page's own reads of the device record and show,
// against the SNMP agents of the test run (tests/device/agent/
// run_with_agents.sh) through the real device library, the page's messages
// in a recording view.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/contracts/ddproc_funcs.h"
#include "common/devoption/devoption_list.h"
#include "common/resid/dialog_ids.h"
#include "common/session/device_read.h"
#include "dproc/uni/model/attach/ddproc_binding.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/config/configure_page.h"
#include "dproc/uni/sheet/hints/builtin_hints.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "acquisition/acquisition_support.h"
#include "framework/message_rows.h"
#include "pages/page_fixture.h"
#include "support/agent_hosts.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kReadsPrinter[] = L"Zeplor Configure Reads";
[[maybe_unused]] const bool g_readsPrinters = RegisterTestPrinters({{kReadsPrinter, 0}});

// A Configure page over the model's data whose reads go through ZEPLOR_D as
// the library binds it; `funcs` may stand in for some of its entries.
class ConfigureReads : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(AgentHost("full").empty()) << "run through tests/device/agent/run_with_agents.sh";
    module_ = LoadLibraryW(L"ZEPLOR_D.DLL");
    ASSERT_NE(module_, nullptr);
    BindDDProcFuncs(module_, &funcs);
    saved_ = UiLibrary().ddproc;
    SetLibraryDevOptionList(const_cast<DEVOPTITEM*>(f.model.model().options));
    printer_ = OpenTestPrinter(kReadsPrinter);
    f.SetPrinter(printer_);
    rows_.Set(MsgBlock::Hint, {{446, L"[nobody answered]"}, {447, L"[another model]"}});
  }
  void TearDown() override {
    UiLibrary().ddproc = saved_;
    SetLibraryDevOptionList(nullptr);
    ClosePrinter(printer_);
    ClearDDProcFuncs(&funcs);
    FreeLibrary(module_);
  }
  // The page's options with the device at `host` and automatic acquisition on.
  void DeviceAt(const std::wstring& host) {
    f.devOption() = WithDeviceHost(*f.model.model().defaultOption, host.c_str());
    f.devOption().AutoAcquisition = 1;
    UiLibrary().ddproc = funcs;
  }
  std::wstring Hint() {
    wchar_t buffer[kHintTextChars] = {};
    GetBuiltinHintText(IDD_PAGE_CONFIGURE, nullptr, &f.page, HINTFACTS{}, buffer, kHintTextChars);
    return buffer;
  }

  PageFixture f{{kDeviceOptionList, kOptionChoice, kWebConnection, kAcquireButton, kAcquisitionSettingButton,
                 kStartUpButton}};
  DDPROCFUNCS funcs{};

 private:
  HMODULE module_ = nullptr;
  HANDLE printer_ = nullptr;
  DDPROCFUNCS saved_{};
  MessageRows rows_;
};

int g_modelChecks = 0;
// A device that answers the connection check and says it is no device of
// the model (what the USB status or the model check of another printer says).
BOOL WINAPI AnswersAsAnotherModel(const char*, int* modelOk) {
  ++g_modelChecks;
  if (modelOk != nullptr) *modelOk = 0;
  return TRUE;
}

// The page's own read that meets another model at the connection check
// records it as the sheet's read at opening does: the hint says so, and the
// next showings of the page do not ask again.
TEST_F(ConfigureReads, AnotherModelAtTheConnectionCheckIsSaidAndNotAskedAgain) {
  funcs.DDProc_IsCommunicateDevice = &AnswersAsAnotherModel;
  DeviceAt(AgentHostW("full"));
  f.work().deviceRead = kDeviceReadNone;
  g_modelChecks = 0;
  ConfigurePage page(*f.env);
  page.Init();
  for (int shown = 0; shown < 3; ++shown) {
    page.BeforeRules();
    page.Refresh();
  }
  EXPECT_EQ(g_modelChecks, 1) << "asked at the first showing only";
  EXPECT_EQ(f.work().deviceRead, kDeviceReadOtherModel);
  EXPECT_TRUE(f.view.Boxes().empty());
  EXPECT_NE(Hint().find(L"[another model]"), std::wstring::npos) << Hint();
  EXPECT_EQ(f.SheetChanges(), 0);
}

// A device that reports what no choice offers (the "low" agent: 500 MB of
// memory): a read the page makes by itself, as it is shown (also the first
// showing, before the sheet is on the screen), shows no box; the person's
// Acquire tells it in a box.
TEST_F(ConfigureReads, AnswersNoChoiceOffersAreToldOnlyToThePersonWhoAsked) {
  DeviceAt(AgentHostW("low"));
  f.work().deviceRead = kDeviceReadNone;
  ConfigurePage page(*f.env);
  page.Init();
  page.BeforeRules();
  page.Refresh();
  EXPECT_EQ(f.work().deviceRead, kDeviceReadAnswered);
  EXPECT_TRUE(f.view.Boxes().empty()) << f.view.Boxes()[0].text;
  f.view.ScriptAnswer(IDYES);
  bool keep = false;
  page.Command(BN_CLICKED, kAcquireButton, &keep);
  ASSERT_EQ(f.view.Boxes().size(), 2u);  // the question, then what was not taken
  EXPECT_NE(f.view.Boxes()[1].text.find(L"500 MB"), std::wstring::npos) << f.view.Boxes()[1].text;
}

}  // namespace
