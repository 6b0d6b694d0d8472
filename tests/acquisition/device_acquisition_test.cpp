// What the Configure page learns from the device: the way to it and whether
// a device of the model answers there, and the installed options it
// reports, with the real device library speaking SNMP to an agent per
// device state. Messages go to a recording view.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/devoption/devoption_build.h"
#include "common/contracts/ddproc_records.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption_list.h"
#include "common/devoption/media_type_lists.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/printer/config/device_link.h"
#include "dproc/uni/printer/config/installed_options.h"
#include "dproc/uni/printer/config/tray_media_status.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "acquisition/acquisition_support.h"
#include "support/agent_hosts.h"
#include "support/test_printers.h"
#include "dproc/uni/model/attach/ddproc_binding.h"

namespace {

constexpr WCHAR kDeviceAcquisitionPrinter[] = L"Zeplor Acquisition";
[[maybe_unused]] const bool g_deviceAcquisitionPrinters = RegisterTestPrinters({{kDeviceAcquisitionPrinter, 0}});

// ZEPLOR_D loaded and bound as ZEPLOR_U binds it.
class DeviceLibrary {
 public:
  DeviceLibrary() {
    module_ = LoadLibraryW(L"ZEPLOR_D.DLL");
    BindDDProcFuncs(module_, &funcs_);
  }
  ~DeviceLibrary() {
    ClearDDProcFuncs(&funcs_);
    if (module_ != nullptr) FreeLibrary(module_);
  }
  DeviceLibrary(const DeviceLibrary&) = delete;
  DeviceLibrary& operator=(const DeviceLibrary&) = delete;
  const DDPROCFUNCS& funcs() const { return funcs_; }
  bool loaded() const { return module_ != nullptr; }

 private:
  HMODULE module_ = nullptr;
  DDPROCFUNCS funcs_{};
};

class DeviceAcquisition : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    ASSERT_NE(h, nullptr);
    int count = 0;
    list_ = BuildDevOptionList(h, false, &defaults_, &count);
    XqfClose(h);
    SetLibraryDevOptionList(list_);
  }
  static void TearDownTestSuite() {
    SetLibraryDevOptionList(nullptr);
    FreeDevOptionList(list_);
  }
  void SetUp() override {
    ASSERT_FALSE(AgentHost("full").empty()) << "run through tests/device/agent/run_with_agents.sh";
    printer_ = OpenTestPrinter(kDeviceAcquisitionPrinter);
  }
  void TearDown() override { ClosePrinter(printer_); }

  // The printer's options as stored, with the device at this host.
  static DEVOPTION AtHost(const wchar_t* host) { return WithDeviceHost(defaults_, host); }
  static std::string Chosen(const DEVOPTION& opt, const char* option) { return ChosenChoice(opt, list_, option); }
  // The printer's options before an acquisition: the device at `host`,
  // automatic acquisition as given, `option` set to `choice`, tray 2
  // installed and a paper size on the first tray that the defaults lack.
  static DEVOPTION Stored(const std::wstring& host, uint16_t autoAcquisition, const char* option, const char* choice) {
    DEVOPTION opt = AtHost(host.c_str());
    opt.AutoAcquisition = autoAcquisition;
    EXPECT_TRUE(SetDevOptionValue(&opt, list_, option, choice)) << choice;
    EXPECT_TRUE(SetDevOptionValue(&opt, list_, "OpInTray2", "EnaOpInTray2"));
    opt.Tray[0].nPaperSize = 77;
    return opt;
  }

  HANDLE printer_ = nullptr;
  static DEVOPTITEM* list_;
  static DEVOPTION defaults_;
};
DEVOPTITEM* DeviceAcquisition::list_ = nullptr;
DEVOPTION DeviceAcquisition::defaults_{};

TEST_F(DeviceAcquisition, TheConnectionCheckInEachDeviceState) {
  struct Case {
    const char* state;
    std::wstring host;
    bool connected;
    const wchar_t* message;  // the start of the warning, or null
  } cases[] = {
      {"full", AgentHostW("full"), true, nullptr},
      {"full", L"", false, L"The printer's network address is not known"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + (c.host.empty() ? " without a host" : ""));
    DeviceLibrary device;
    ASSERT_TRUE(device.loaded());
    RecordingDlgView view;
    DEVICELINK link;
    const DEVOPTION opt = AtHost(c.host.c_str());
    const bool connected = CheckDeviceConnection(view, device.funcs(), printer_, kDeviceAcquisitionPrinter, &opt, &link, true, true);
    EXPECT_EQ(connected, c.connected);
    EXPECT_EQ(link.connected, c.connected);
    EXPECT_FALSE(link.usb);
    if (c.message == nullptr) {
      EXPECT_TRUE(view.Boxes().empty());
      EXPECT_EQ(std::string(link.host), AgentHost(c.state));
    } else {
      ASSERT_EQ(view.Boxes().size(), 1u);
      std::printf("[ message  ] %-6s \"%ls\"\n", c.state, view.Boxes()[0].text.c_str());
    }
    ReleaseDeviceLink(device.funcs(), &link);
  }
}

TEST_F(DeviceAcquisition, AnUnreachableDeviceIsTold) {
  DeviceLibrary device;
  RecordingDlgView view;
  DEVICELINK link;
  const DEVOPTION opt = AtHost(kNoDeviceHostW);
  EXPECT_FALSE(CheckDeviceConnection(view, device.funcs(), printer_, kDeviceAcquisitionPrinter, &opt, &link, true, true));
  EXPECT_FALSE(link.connected);
  ASSERT_EQ(view.Boxes().size(), 1u);
  std::printf("[ message  ] silent \"%ls\"\n", view.Boxes()[0].text.c_str());
  // Without the message flag the page learns it quietly.
  RecordingDlgView quiet;
  EXPECT_FALSE(CheckDeviceConnection(quiet, device.funcs(), printer_, kDeviceAcquisitionPrinter, &opt, &link, true, false));
  EXPECT_TRUE(quiet.Boxes().empty());
}

TEST_F(DeviceAcquisition, TheInstalledOptionsTheDeviceReports) {
  struct Case {
    const char* state;
    std::vector<std::pair<const char*, const char*>> chosen;
    std::vector<std::wstring> unknown;  // what the device reports and no choice names
  } cases[] = {
      {"full", {{"OpHDD", "EnaOpHDD"}, {"OpInTray2", "EnaOpInTray2"}, {"OpDuplex", "EnaOpDuplex"}}, {}},
      // Without the finisher's output tray, the finisher the device no
      // longer reports is not installed either.
      {"bare",
       {{"OpHDD", "DisOpHDD"}, {"OpInTray2", "DisOpInTray2"}, {"OpDuplex", "DisOpDuplex"},
        {"OpStaplerUnit", "DisOpStaplerUnit"}},
       {}},
      // 500 MB of memory, which no choice of the model offers: told as the
      // list writes its sizes ("1024 MB"), the memory choice left as it was.
      {"low", {{"OpHDD", "DisOpHDD"}, {"OpInTray2", "DisOpInTray2"}}, {L"Memory: 500 MB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    DeviceLibrary device;
    RecordingDlgView view;
    DEVICELINK link;
    DEVOPTION opt = AtHost(AgentHostW(c.state).c_str());
    ASSERT_TRUE(CheckDeviceConnection(view, device.funcs(), printer_, kDeviceAcquisitionPrinter, &opt, &link, true, true));
    // The opposite of what the device has, so that every answer changes a choice.
    for (const auto& [option, choice] : c.chosen) {
      std::string other = choice[0] == 'E' ? std::string("Dis") + (choice + 3) : std::string("Ena") + (choice + 3);
      ASSERT_TRUE(SetDevOptionValue(&opt, list_, option, other.c_str())) << other;
    }
    const std::string machine = Chosen(opt, "OpMachine");
    const std::string memory = Chosen(opt, "OpMemory");
    const OPTIONSANSWER answer = AcquireInstalledOptions(view, device.funcs(), printer_, link, list_, defaults_, &opt, true);
    EXPECT_EQ(answer.unknown, c.unknown);
    if (!c.unknown.empty()) {
      EXPECT_EQ(Chosen(opt, "OpMemory"), memory);
    }
    EXPECT_TRUE(answer.answered);
    EXPECT_TRUE(answer.changed);
    EXPECT_FALSE(answer.declined);
    EXPECT_TRUE(view.Boxes().empty()) << "a device of the model asks nothing";
    for (const auto& [option, choice] : c.chosen) EXPECT_EQ(Chosen(opt, option), choice) << option;
    EXPECT_EQ(Chosen(opt, "OpMachine"), machine) << "the device's own model answer keeps the machine type";
  }
}

// A device that describes itself as another model (the agent's "other"
// state: no hard disk, no tray 2) is asked about before anything changes;
// without a person to ask, nothing of it is taken, with automatic
// acquisition on or off.
TEST_F(DeviceAcquisition, AnotherModelsDeviceIsAskedAboutFirst) {
  struct Case {
    const char* what;
    uint16_t autoAcquisition;
    bool interactive;
    int userAnswer;  // to the question, when asked
    bool taken;
  } cases[] = {
      {"asked, No", 1, true, IDNO, false},
      {"asked, Yes", 1, true, IDYES, true},
      {"asked, Yes, automatic acquisition off", 0, true, IDYES, true},
      {"nobody to ask, automatic acquisition on", 1, false, 0, false},
      {"nobody to ask, automatic acquisition off", 0, false, 0, false},
  };
  DeviceLibrary device;
  ASSERT_TRUE(device.loaded());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DEVOPTION opt = Stored(AgentHostW("other"), c.autoAcquisition, "OpHDD", "EnaOpHDD");
    const DEVOPTION before = opt;
    RecordingDlgView view;
    if (c.userAnswer != 0) view.ScriptAnswer(c.userAnswer);
    DEVICELINK link;
    ASSERT_TRUE(CheckDeviceConnection(view, device.funcs(), printer_, kDeviceAcquisitionPrinter, &opt, &link, true, true));
    const OPTIONSANSWER answer = AcquireInstalledOptions(view, device.funcs(), printer_, link, list_, defaults_, &opt, c.interactive);
    ReleaseDeviceLink(device.funcs(), &link);
    EXPECT_TRUE(answer.answered);
    ASSERT_EQ(view.Boxes().size(), c.interactive ? 1u : 0u);
    EXPECT_EQ(answer.declined, !c.taken);
    if (!c.taken) {
      EXPECT_EQ(std::memcmp(&opt, &before, sizeof opt), 0) << "nothing of the other model's device is taken";
      continue;
    }
    EXPECT_EQ(Chosen(opt, "OpHDD"), "DisOpHDD");
    EXPECT_EQ(Chosen(opt, "OpInTray2"), "DisOpInTray2");
    EXPECT_NE(opt.Tray[0].nPaperSize, 77) << "taken from the model's defaults";
  }
}

}  // namespace

namespace {

// A device that names another machine type of the model: no agent of ours
// plays one, so the device library's option request is this function.
BOOL WINAPI OtherMachineAnswers(const char*, int count, OPTIONREQ_ITEM* items) {
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(items[i].keyword, "OpMachine") == 0) std::strcpy(items[i].value, "M5X_55");
    if (std::strcmp(items[i].keyword, "OpHDD") == 0) std::strcpy(items[i].value, "EnaOpHDD");
  }
  return TRUE;
}

TEST_F(DeviceAcquisition, AnotherMachineResetsTheOptionsOrIsDeclined) {
  struct Case {
    const char* what;
    uint16_t autoAcquisition;
    bool interactive;
    int userAnswer;  // to the question, when asked
    bool asked;
    bool reset;
    bool declined;
  } cases[] = {
      {"automatic acquisition resets at once", 1, true, 0, false, true, false},
      {"the user agrees", 0, true, IDYES, true, true, false},
      {"the user declines", 0, true, IDNO, true, false, true},
      {"nobody to ask: no reset", 0, false, 0, false, false, false},
  };
  DDPROCFUNCS funcs{};
  funcs.DDProc_OptionRequest = &OtherMachineAnswers;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DEVOPTION opt = Stored(L"127.0.0.1", c.autoAcquisition, "OpMachine", "M5X_45");
    const DEVOPTION before = opt;
    RecordingDlgView view;
    if (c.userAnswer != 0) view.ScriptAnswer(c.userAnswer);
    DEVICELINK link;
    std::strcpy(link.host, "127.0.0.1");
    const OPTIONSANSWER answer = AcquireInstalledOptions(view, funcs, printer_, link, list_, defaults_, &opt, c.interactive);
    EXPECT_EQ(view.Boxes().size(), c.asked ? 1u : 0u);
    EXPECT_EQ(answer.declined, c.declined);
    if (c.declined) {
      EXPECT_EQ(std::memcmp(&opt, &before, sizeof opt), 0) << "declined: everything as it was";
      continue;
    }
    EXPECT_EQ(Chosen(opt, "OpHDD"), "EnaOpHDD");
    EXPECT_EQ(Chosen(opt, "OpMachine"), "M5X_55");
    EXPECT_EQ(opt.Tray[0].nPaperSize == 77, !c.reset);
    EXPECT_EQ(Chosen(opt, "OpInTray2") == "EnaOpInTray2", !c.reset || Chosen(defaults_, "OpInTray2") == "EnaOpInTray2");
  }
}

}  // namespace

namespace {

// The model's description and tray media lists, as the library builds them.
struct ModelMedia {
  ModelMedia() {
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    if (h == nullptr) return;
    desc = BuildDevDesc(h, DevDescLibrary::UserInterface);
    media = BuildMediaTypeLists(h, desc);
    XqfClose(h);
  }
  ~ModelMedia() {
    FreeMediaTypeLists(media);
    FreeDevDesc(desc);
  }
  DEVDESC* desc = nullptr;
  MEDIATYPELISTS* media = nullptr;
};

TEST_F(DeviceAcquisition, TheTraysNameTheRowsAndTakeTheDevicesMedia) {
  ModelMedia model;
  ASSERT_NE(model.desc, nullptr);
  ASSERT_NE(model.media, nullptr);
  DeviceLibrary device;
  RecordingDlgView view;
  DEVICELINK link;
  DEVOPTION opt = AtHost(AgentHostW("full").c_str());
  ASSERT_TRUE(CheckDeviceConnection(view, device.funcs(), printer_, kDeviceAcquisitionPrinter, &opt, &link, true, true));
  for (DEVOPTTRAY& tray : opt.Tray) tray = DEVOPTTRAY{"stale", 99, 9999, 9999, 9999, 9999, 9999, 99, 0};
  // The paper a person recorded for the second tray: the first real entry
  // of each list.
  auto recorded = [](const MEDIATYPEITEM* list) {
    for (const MEDIATYPEITEM* row = list; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
      if (row->head.value != -1) return static_cast<int16_t>(row->head.value);
    }
    return static_cast<int16_t>(-1);
  };
  const int16_t size = recorded(model.media->pPaperSize);
  const int16_t direction = recorded(model.media->pOrientation);
  const int16_t media = recorded(model.media->pMediaType);
  ASSERT_NE(size, -1);
  ASSERT_NE(media, -1);
  opt.Tray[1].nPaperSize = size;
  opt.Tray[1].nPaperDir = direction;
  opt.Tray[1].nPaperType = media;
  ASSERT_TRUE(AcquireTrayMediaStatus(device.funcs(), printer_, link, *model.desc, model.media, defaults_, &opt));
  // The first row takes the first tray after the automatic one.
  std::vector<const INTRAYROW*> trays;
  for (const INTRAYROW* row = model.desc->InTrayRows; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != 7) trays.push_back(row);
  }
  ASSERT_FALSE(trays.empty());
  for (size_t k = 0; k < trays.size() && k < std::size(opt.Tray); ++k) {
    SCOPED_TRACE(trays[k]->head.keyword);
    EXPECT_STREQ(opt.Tray[k].szKey, trays[k]->head.keyword);
    EXPECT_EQ(opt.Tray[k].nBin, trays[k]->head.value);
    // Over the network the device library reports no tray media: an empty
    // answer keeps the paper recorded for the tray, and selects the lists'
    // "Unknown" entry where nothing the lists know was recorded.
    EXPECT_EQ(opt.Tray[k].nPaperSize, k == 1 ? size : -1);
    EXPECT_EQ(opt.Tray[k].nPaperDir, k == 1 ? direction : -1);
    EXPECT_EQ(opt.Tray[k].nPaperType, k == 1 ? media : -1);
    std::printf("[ tray     ] %-12s size %d direction %d media %d\n", opt.Tray[k].szKey, opt.Tray[k].nPaperSize,
                opt.Tray[k].nPaperDir, opt.Tray[k].nPaperType);
  }
}

}  // namespace
