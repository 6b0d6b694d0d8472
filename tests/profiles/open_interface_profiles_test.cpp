// The colour profiles of a model that reports them through its open
// interface, asked as the management dialog asks them: through the stand-in
// ZEPLOR_O against the open-interface device process (tests/signin/device),
// with the device at the sheet's stored host. Its answer is outside input:
// a refused, short, long or silent answer gives no profiles; a count or text
// that says more than the answer holds is read within the answer.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/cipher/encrypt_setting.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/quality/profiles/device_query.h"
#include "page_fixture.h"
#include "support/device_state.h"
#include "support/open_interface_binding.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kOpenInterfaceProfilesPrinter[] = L"Zeplor Device Profiles";
// The variable exists only so that its initialiser runs before main, which registers the printer
// before the suite opens it.
[[maybe_unused]] const bool g_openInterfaceProfilesPrinters = RegisterTestPrinters({{kOpenInterfaceProfilesPrinter, 0}});
constexpr WCHAR kModel[] = L"ZEPLOR_D_COLOROI.XQF";

// The buffer is zeroed and the call is told one byte less than its size, so the result is
// terminated even when the conversion fails. A name of 40 characters needs at most 120 bytes in
// UTF-8 and fits.
std::string Narrow(const WCHAR* text) {
  char out[200] = {};
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out, sizeof out - 1, nullptr, nullptr);
  return out;
}

// Each list as "file|name|location id" lines.
std::vector<std::vector<std::string>> Shown(const DeviceProfileLists& lists) {
  std::vector<std::vector<std::string>> out;
  for (const auto& list : lists) {
    // The inner list is added before its entries are looked at, so an empty list still shows as {}
    // and the lists keep their positions.
    out.emplace_back();
    for (const PROFILEENTRY& e : list) {
      out.back().push_back(Narrow(e.szDownloadName) + "|" + Narrow(e.szProfileName) + "|" +
                           std::to_string(e.dwSrcType));
    }
  }
  return out;
}

// Returns the lines the device has logged since the last call and empties the log. A second call
// therefore does not see the same lines, and a test that needs several counts must keep the
// result.
std::vector<std::string> DeviceLog() {
  const char* dir = std::getenv("ZEPLOR_DEVICE_DIR");
  const std::string path = std::string(dir != nullptr ? dir : "signin_out") + "/device_log.jsonl";
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  in.close();
  // Opening with trunc is the whole effect; the temporary stream closes again at once. The reader
  // is closed first so the file is not held open while it is cut.
  std::ofstream(path, std::ios::trunc);
  return lines;
}

// Counts lines, not occurrences: a line that holds the text twice counts once. The search is plain
// text, so the needle must have the spacing the device writes in its JSON.
int Count(const std::vector<std::string>& log, const std::string& needle) {
  int n = 0;
  for (const std::string& line : log) n += line.find(needle) != std::string::npos ? 1 : 0;
  return n;
}

// Builds one profile of the device state by pasting JSON together. Nothing is escaped, so the
// arguments must not hold quotes or backslashes. The defaults describe a profile that ends up in
// the RGB source list, and a case changes just what it is about.
std::string Profile(const char* file, const char* cls = "Scnr", const char* space = "RGB",
                    const char* state = "On", const char* location = "DownloadHdd", const char* text = "T") {
  return std::string(R"({"state": ")") + state + R"(", "text": ")" + text + R"(", "file": ")" + file +
         R"(", "location": ")" + location + R"(", "class": ")" + cls + R"(", "space": ")" + space + R"("})";
}

// The state of a device that keeps these profiles under file information kind 8. The extra text is
// pasted inside the same object, right after the array, so it must start with a comma, as in ',
// "count": 25'.
std::string Holding(const std::vector<std::string>& profiles, const std::string& extra = "") {
  std::string list;
  for (const std::string& p : profiles) list += (list.empty() ? "" : ", ") + p;
  return R"({"auth": "None", "account": "None", "fileinfo": {"8": {"profiles": [)" + list + "]" + extra + "}}}";
}

// Two hex digits for each byte, so 5363 bytes become 10726 zeros.
std::string Hex(size_t bytes) { return std::string(bytes * 2, '0'); }

// Loading the model's settings and opening the printer happen once for the suite, while the log
// and the device binding are reset around every test, because the device process outlives each of
// them.
class OpenInterfaceProfiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    XQFHANDLE* h = XqfOpen(kModel);
    ASSERT_NE(h, nullptr);
    LoadEncryptionSetting(h);
    LoadDXLKErrorMessages(h);
    XqfClose(h);
    printer_ = OpenTestPrinter(kOpenInterfaceProfilesPrinter);
  }
  static void TearDownTestSuite() {
    FreeDXLKErrorMessages();
    ClosePrinter(printer_);
  }
  void SetUp() override {
    // With a null buffer the call returns the size the value would need, which is 0 only when the
    // variable is not there.
    ASSERT_GT(GetEnvironmentVariableW(L"ZEPLOR_TEST_DXLK_PORT", nullptr, 0), 0u)
        << "run through tests/signin/device/run_with_device.sh";
    // Throws away what earlier tests left in the log, so the counts start at zero.
    DeviceLog();
  }
  void TearDown() override {
    // Ask() has already unbound the device by now, so unbinding must be harmless when repeated.
    UnbindOpenInterfaceDevice();
    ForgetDeviceWait();
  }

  // What the management dialog gets from the device in `state`, asked on a
  // sheet of the model in `dataFile` whose device is at the test host.
  static DeviceProfileLists Ask(const std::string& state, const wchar_t* dataFile = kModel) {
    PageFixture sheet({}, dataFile);
    sheet.SetPrinter(printer_);
    sheet.devOption().CustomAcquisition = kHostStored;
    wcscpy(sheet.devOption().IPAddress, L"127.0.0.1");
    // An EXPECT and not an ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(BindOpenInterfaceDevice(sheet.model.desc()));
    // The state must be written before the question, because the device answers from it.
    WriteDeviceState(state);
    DeviceProfileLists lists = AskDeviceProfiles(nullptr, &sheet.page, *sheet.model.desc());
    UnbindOpenInterfaceDevice();
    return lists;
  }

  static HANDLE printer_;
};
HANDLE OpenInterfaceProfiles::printer_ = nullptr;

TEST_F(OpenInterfaceProfiles, TheDevicesAnswerSortedIntoTheThreeLists) {
  // Of eight profiles three are kept, one of them in two lists. In-Memory qualifies by state,
  // class and space, but this model has no location for DownloadRam, so it falls out only when the
  // entries are built.
  const DeviceProfileLists lists = Ask(Holding({
      Profile("sRGB-Office", "Scnr", "RGB", "On", "DownloadHdd", "Office RGB"),
      Profile("Screen", "Mntr", "RGB"),
      Profile("Coated-CMYK", "Prtr", "CMYK", "On", "DownloadHdd", "Coated press"),
      Profile("Off-RGB", "Scnr", "RGB", "Off"),
      Profile("lower-on", "Scnr", "RGB", "on"),
      Profile("In-Memory", "Scnr", "RGB", "On", "DownloadRam"),
      Profile("Rgb-As-Printer", "Prtr", "RGB"),
      Profile("Lab", "Scnr", "Lab"),
  }));
  EXPECT_EQ(Shown(lists), (std::vector<std::vector<std::string>>{
                              {"sRGB-Office|Office RGB|0", "Screen|T|0"},
                              {"Coated-CMYK|Coated press|0"},
                              {"Coated-CMYK|Coated press|0"}}))
      << "a profile not \"On\", in a place the model does not know, or of another class or space is left out";
  EXPECT_EQ(DeviceProfileColourSpace(lists[0][0]), 6);
  EXPECT_EQ(DeviceProfileColourSpace(lists[1][0]), 10);
  // Kept in a variable because reading the log empties it, and both counts below need the same
  // lines.
  const std::vector<std::string> log = DeviceLog();
  EXPECT_EQ(Count(log, R"("op": "fileinfo", "kind": 8)"), 1) << "asked once, for kind 8";
  EXPECT_EQ(Count(log, R"("op": "login")"), 1) << "in a session logged in with the sheet's settings";
}

TEST_F(OpenInterfaceProfiles, ACountOrTextSayingMoreIsReadWithinTheAnswer) {
  std::vector<std::string> twenty;
  for (int i = 0; i < 20; ++i) {
    std::string name = "p";
    name += std::to_string(i);
    twenty.push_back(Profile(name.c_str()));
  }
  const std::string longName(64, 'n');  // fills its field: no terminator
  // A count outside 0 to 20 is taken as 20. With one profile and a count of 20, the nineteen
  // remaining entries are read too, but their state is not "On", so one profile is left.
  struct Case {
    const char* what;
    std::string state;
    size_t rgb;
    std::string first;
  } cases[] = {
      {"count 25 is read as the 20 entries there are", Holding(twenty, R"(, "count": 25)"), 20, "p0|T|0"},
      {"a negative count is read as 20", Holding(twenty, R"(, "count": -3)"), 20, "p0|T|0"},
      {"a count of 2 reads 2 of 20", Holding(twenty, R"(, "count": 2)"), 2, "p0|T|0"},
      {"a count beyond the entries given finds empty entries, not profiles",
       Holding({Profile("only")}, R"(, "count": 20)"), 1, "only|T|0"},
      {"a name filling its field is cut to 40 characters",
       Holding({Profile(longName.c_str(), "Scnr", "RGB", "On", "DownloadHdd", longName.c_str())}), 1,
       std::string(40, 'n') + "|" + std::string(40, 'n') + "|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DeviceProfileLists lists = Ask(c.state);
    // Must be an ASSERT: the next check indexes the first entry, which does not exist if the list
    // came back empty.
    ASSERT_EQ(lists[0].size(), c.rgb);
    EXPECT_EQ(Shown(lists)[0][0], c.first);
  }
}

TEST_F(OpenInterfaceProfiles, AnAnswerThatIsNotWholeGivesNoProfiles) {
  const std::string rgb = Profile("sRGB-Office");
  // The two hex answers lie on either side of 5364 bytes, the only size that is accepted; a longer
  // answer is refused as well, not cut to fit. The flag says whether the question reaches the
  // device's log. A refused or unauthorised question is still logged, a silent device logs none.
  struct Case {
    const char* what;
    std::string state;
    bool asked;
  } cases[] = {
      {"refused", R"({"auth": "None", "fileinfo": {"8": {"result": 4, "detail": "NotSupported"}}})", true},
      {"one byte short", R"({"auth": "None", "fileinfo": {"8": {"hex": ")" + Hex(5363) + R"("}}})", true},
      {"one byte long", R"({"auth": "None", "fileinfo": {"8": {"hex": ")" + Hex(5365) + R"("}}})", true},
      {"empty", R"({"auth": "None", "fileinfo": {"8": {"hex": ""}}})", true},
      {"not kept by the device", R"({"auth": "None"})", true},
      {"asked without a log-in the device accepts",
       R"({"auth": "Device", "users": {"alice": "x"}, "fileinfo": {"8": {"profiles": [)" + rgb + "]}}}", true},
      {"silent", R"({"answer": false})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Shown(Ask(c.state)), (std::vector<std::vector<std::string>>{{}, {}, {}}));
    // Reading the log here also empties it, so each case counts its own questions only.
    EXPECT_EQ(Count(DeviceLog(), R"("op": "fileinfo", "kind": 8)"), c.asked ? 1 : 0);
  }
}

TEST_F(OpenInterfaceProfiles, AModelThatAnswersOverSnmpDoesNotAskTheInterface) {
  // The device holds a profile and would answer, so an empty log shows that the model decided
  // against asking. The lists are ignored, and the needle names no kind, so a question of any kind
  // would be found.
  Ask(Holding({Profile("sRGB-Office")}), L"ZEPLOR_D_COLOR.XQF");
  EXPECT_EQ(Count(DeviceLog(), R"("op": "fileinfo")"), 0);
}

}  // namespace
