// A device that takes the requests and never answers: the Configure page's
// connection check tells so after the access check's one try and its one
// retry, and an option request stops at the first object that waited,
// instead of every object waiting its own time-out. The silent device is the
// run's hostile responder (tests/device/agent/run_with_agents.sh), which
// counts what reaches it.
#include "support/responder_control.h"  // Winsock before windows.h

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "common/contracts/ddproc_funcs.h"
#include "common/contracts/ddproc_records.h"
#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_list.h"
#include "common/resid/dialog_ids.h"
#include "common/session/device_read.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/printer/config/configure_page.h"
#include "dproc/uni/printer/config/device_link.h"
#include "dproc/uni/sheet/hints/builtin_hints.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "acquisition/acquisition_support.h"
#include "framework/message_rows.h"
#include "pages/page_fixture.h"
#include "support/test_printers.h"
#include "dproc/uni/model/attach/ddproc_binding.h"
#include "dproc/uni/model/attach/ui_library.h"

namespace {

constexpr WCHAR kSilentPrinter[] = L"Zeplor Silent Device";
[[maybe_unused]] const bool g_silentPrinters = RegisterTestPrinters({{kSilentPrinter, 0}});

// The run's hostile responder told to answer nothing: a device at an
// address of its own that takes the requests and never replies.
class SilentDevice {
 public:
  SilentDevice() : host_(SetResponderMode("silent", 0) ? AgentHost("hostile") : "") {}
  ~SilentDevice() { SetResponderMode("clean", 0); }
  SilentDevice(const SilentDevice&) = delete;
  SilentDevice& operator=(const SilentDevice&) = delete;
  // Its address; empty when the responder is not there.
  const std::string& host() const { return host_; }
  // The requests that reached it since it fell silent.
  int Requests() { return ResponderRequests(); }

 private:
  std::string host_;
};

// ZEPLOR_D loaded and bound as ZEPLOR_U binds it.
struct SilentDeviceLibrary {
  SilentDeviceLibrary() {
    module = LoadLibraryW(L"ZEPLOR_D.DLL");
    BindDDProcFuncs(module, &funcs);
  }
  ~SilentDeviceLibrary() {
    ClearDDProcFuncs(&funcs);
    if (module != nullptr) FreeLibrary(module);
  }
  HMODULE module = nullptr;
  DDPROCFUNCS funcs{};
};

TEST(SilentDevice, TheConnectionCheckTellsItAfterOneTimeOut) {
  XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
  ASSERT_NE(h, nullptr);
  DEVOPTION defaults{};
  int count = 0;
  DEVOPTITEM* list = BuildDevOptionList(h, false, &defaults, &count);
  XqfClose(h);
  SilentDevice device;
  ASSERT_FALSE(device.host().empty()) << "run through tests/device/agent/run_with_agents.sh";
  SilentDeviceLibrary library;
  ASSERT_NE(library.module, nullptr);
  HANDLE printer = OpenTestPrinter(kSilentPrinter);
  RecordingDlgView view;
  DEVICELINK link;
  const std::wstring host(device.host().begin(), device.host().end());
  const DEVOPTION opt = WithDeviceHost(defaults, host.c_str());
  const ULONGLONG start = GetTickCount64();
  EXPECT_FALSE(CheckDeviceConnection(view, library.funcs, printer, kSilentPrinter, &opt, &link, true, true));
  const ULONGLONG elapsed = GetTickCount64() - start;
  ASSERT_EQ(view.Boxes().size(), 1u);
  EXPECT_NE(view.Boxes()[0].text.find(L"did not answer"), std::wstring::npos) << "the user is told the device is silent";
  // One try and one retry of the access check: one time-out, no more.
  EXPECT_EQ(device.Requests(), 2);
  std::printf("[ silent   ] \"%ls\" after %llu ms\n", view.Boxes()[0].text.c_str(), elapsed);
  ClosePrinter(printer);
  FreeDevOptionList(list);
}

TEST(SilentDevice, AnOptionRequestEndsAtTheFirstObjectThatWaited) {
  SilentDevice device;
  ASSERT_FALSE(device.host().empty()) << "run through tests/device/agent/run_with_agents.sh";
  SilentDeviceLibrary library;
  ASSERT_NE(library.funcs.DDProc_OptionRequest, nullptr);
  const char* keywords[] = {"OpMachine", "OpMemory", "OpHDD", "OpInTray2", "OpDuplex", "OpOutTray2"};
  OPTIONREQ_ITEM items[std::size(keywords)] = {};
  for (size_t i = 0; i < std::size(keywords); ++i) std::snprintf(items[i].keyword, 32, "%s", keywords[i]);
  const ULONGLONG start = GetTickCount64();
  EXPECT_FALSE(library.funcs.DDProc_OptionRequest(device.host().c_str(), static_cast<int>(std::size(items)), items));
  const ULONGLONG elapsed = GetTickCount64() - start;
  // The first object's try and three retries; the later objects ask nothing.
  EXPECT_EQ(device.Requests(), 4);
  for (const OPTIONREQ_ITEM& item : items) {
    // An answer that needs no request is still given; the others stay empty.
    const std::string value(item.value, strnlen(item.value, sizeof item.value));
    EXPECT_TRUE(value.empty() || value == "DisOpOutTray2") << item.keyword << "=" << value;
  }
  EXPECT_EQ(std::string(items[5].value), "DisOpOutTray2");
  std::printf("[ silent   ] option request of %zu options ended after %llu ms\n", std::size(items), elapsed);
}

// The Configure page is shown on every turn to it; with automatic
// acquisition each showing would ask the device again. A device that found
// nobody, or another model, in a read of this opening (the sheet's own read
// as it opened, or the page's first) is not asked again by the next
// showing: the page's hint says what was found. The Acquire button asks
// again, as the person asked.
TEST(SilentDevice, TheConfigurePageAsksOncePerOpeningAndSaysWhatItFound) {
  SilentDevice device;
  ASSERT_FALSE(device.host().empty()) << "run through tests/device/agent/run_with_agents.sh";
  PageFixture f({kDeviceOptionList, kOptionChoice, kWebConnection, kAcquireButton, kAcquisitionSettingButton,
                 kStartUpButton});
  DEVOPTITEM* list = const_cast<DEVOPTITEM*>(f.model.model().options);
  SetLibraryDevOptionList(list);
  const std::wstring host(device.host().begin(), device.host().end());
  f.devOption() = WithDeviceHost(*f.model.model().defaultOption, host.c_str());
  f.devOption().AutoAcquisition = 1;
  HANDLE printer = OpenTestPrinter(kSilentPrinter);
  ASSERT_NE(printer, nullptr);
  f.SetPrinter(printer);
  // The page asks through the library's own binding of ZEPLOR_D.
  SilentDeviceLibrary library;
  ASSERT_NE(library.module, nullptr);
  const DDPROCFUNCS saved = UiLibrary().ddproc;
  UiLibrary().ddproc = library.funcs;
  MessageRows rows;
  rows.Set(MsgBlock::Hint, {{446, L"[nobody answered]"}, {447, L"[another model]"}});
  auto hint = [&f] {
    wchar_t buffer[kHintTextChars] = {};
    GetBuiltinHintText(IDD_PAGE_CONFIGURE, nullptr, &f.page, HINTFACTS{}, buffer, kHintTextChars);
    return std::wstring(buffer);
  };
  struct Case {
    const char* what;
    int32_t atOpening;  // what the sheet's read found as it opened
    int requests;       // that reach the device in three showings of the page
    int32_t after;      // what the session knows then
    const wchar_t* said;
  } cases[] = {
      {"nobody answered the sheet's read", kDeviceReadSilent, 0, kDeviceReadSilent, L"[nobody answered]"},
      {"another model answered the sheet's read", kDeviceReadOtherModel, 0, kDeviceReadOtherModel,
       L"[another model]"},
      // The page's first showing asks (the access check's try and retry),
      // the two later ones do not.
      {"the sheet did not ask", kDeviceReadNone, 2, kDeviceReadSilent, L"[nobody answered]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.work().deviceRead = c.atOpening;
    const int before = device.Requests();
    ConfigurePage page(*f.env);
    page.Init();
    for (int shown = 0; shown < 3; ++shown) {
      page.BeforeRules();
      page.Refresh();
    }
    EXPECT_EQ(device.Requests() - before, c.requests);
    EXPECT_EQ(f.work().deviceRead, c.after);
    EXPECT_TRUE(f.view.Boxes().empty()) << "showing the page asks no question and shows no box";
    const std::wstring said = hint();
    EXPECT_NE(said.find(c.said), std::wstring::npos) << said;
    std::printf("[ hint     ] %s: \"%ls\"\n", c.what, said.c_str());
  }
  // The person's Acquire asks again and is told.
  f.view.ScriptAnswer(IDYES);
  const int before = device.Requests();
  ConfigurePage page(*f.env);
  bool keep = false;
  page.Command(BN_CLICKED, kAcquireButton, &keep);
  EXPECT_EQ(device.Requests() - before, 2);
  ASSERT_EQ(f.view.Boxes().size(), 2u);  // the question, then the answer
  EXPECT_NE(f.view.Boxes()[1].text.find(L"did not answer"), std::wstring::npos);
  EXPECT_EQ(f.work().deviceRead, kDeviceReadSilent);
  UiLibrary().ddproc = saved;
  SetLibraryDevOptionList(nullptr);
  ClosePrinter(printer);
}

}  // namespace
