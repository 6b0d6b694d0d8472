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
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/printer/config/device_link.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "acquisition/acquisition_support.h"
#include "support/test_printers.h"
#include "dproc/uni/model/attach/ddproc_binding.h"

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

}  // namespace
