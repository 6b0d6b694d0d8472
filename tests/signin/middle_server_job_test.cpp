// A job on a printer whose device signs its users in through an intervening
// authentication server, printed from the application's side through both
// plug-ins with the real ZEPLOR_U beside them and the device-speaking
// ZEPLOR_O. The device answers "MiddleServer" and describes the server's
// fields; the user, on a thread of its own, fills the dialog that ZEPLOR_U
// builds from them and presses OK: the job's PJL carries every entry. Cancel,
// or a server that asks for more than the dialog can show, stops the job with
// nothing printed.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_list.h"
#include "common/xqf/xqf_reader.h"
#include "dialog_user.h"
#include "signin_job_fixture.h"
#include "signin_support.h"

namespace {

constexpr wchar_t kMiddleServerJobPrinter[] = L"Zeplor Signin Middle Job";

// The server's fields as the device describes them (the device's state file).
constexpr char kServerFields[] = R"([
  {"type": 1, "label": "User ID", "key": "userid", "rule": 3, "style": 1, "class": 2, "min": 1},
  {"type": 2, "label": "Cost centre", "key": "cost", "rule": 1, "style": 1, "min": 100, "max": 9999},
  {"type": 3, "label": "Colour", "key": "colour", "rule": 0, "yes": "Colour", "no": "Black"},
  {"type": 4, "label": "Release at", "key": "release", "rule": 0, "kind": 1, "year": 2026,
   "parts": ["12", "24", "18", "0", "0", "0"]},
  {"type": 5, "label": "Printing is logged", "key": "notice", "text": "Printing is logged"},
  {"type": 6, "label": "Project", "key": "project", "rule": 3, "default": "p0",
   "options": [["p0", "General"], ["p1", "Catalogue"], ["p2", "Annual report"]]},
  {"type": 9, "label": "Comment", "key": "comment", "rule": 0, "class": 1}
])";

// The "@FIELD..." and "@SCREENID" values of the job's PJL, by name.
std::map<std::string, std::string> JobAttributes(const std::string& spool) {
  std::map<std::string, std::string> values;
  const std::string lead = "@PJL SET JOBATTR=\"@";
  for (size_t at = spool.find(lead); at != std::string::npos; at = spool.find(lead, at + 1)) {
    const size_t start = at + lead.size();
    const size_t end = spool.find("\"\r\n", start);
    const std::string item = spool.substr(start, end - start);
    const size_t eq = item.find('=');
    if (eq != std::string::npos) values[item.substr(0, eq)] = item.substr(eq + 1);
  }
  return values;
}

class MiddleServerJob : public SigninJobFixture {
 protected:
  // The plug-ins and ZEPLOR_U read the model that offers the intervening server.
  static void SetUpTestSuite() {
    PrepareDriverFolder(L"middle_job", L"ZEPLOR_D_INTERIM.XQF", kMiddleServerJobPrinter);
    UseDevOptionsOf(L"ZEPLOR_D_INTERIM.XQF");
  }
  static void TearDownTestSuite() {
    RestoreDevOptions();
  }

  void SetUp() override {
    DEVOPTION opt = optionDefaults_;
    ASSERT_TRUE(SetDevOptionValue(&opt, options_, "DevUserAuthentication", "DevUserAuthentic_InterSV"));
    ASSERT_TRUE(SetDevOptionValue(&opt, options_, "OpHDD", "EnaOpHDD"));
    OpenJob(kMiddleServerJobPrinter, opt);
  }

  static void Device(const std::string& fields, int stamp) {
    std::ofstream("signin_out/device_state.json", std::ios::trunc)
        << R"({"auth": "MiddleServer", "account": "None", "stamp": )" << stamp
        << R"(, "middle": {"server": "auth-gate.example", "trailing": "SCR-7", "fields": )" << fields << "}}";
  }

  // Prints while `user` works the middle-server dialog; message boxes are
  // answered and kept in `messages`.
  std::string Print(const std::function<void(HWND)>& user, AppPrintResult* result, int* dialogs,
                    std::vector<std::wstring>* messages) {
    DialogUser hand(GetCurrentThreadId(), [&](HWND d) {
      if (GetDlgItem(d, 999) == nullptr) return false;
      ++*dialogs;
      user(d);
      return true;
    });
    const std::string spool = SigninJobFixture::Print(1, result);
    hand.Stop();
    *messages = hand.messages;
    return spool;
  }
};

void Type(HWND d, int id, const wchar_t* text) { SetDlgItemTextW(d, id, text); }

TEST_F(MiddleServerJob, FilledAndConfirmedTheJobCarriesEveryEntry) {
  Device(kServerFields, 9);
  AppPrintResult run;
  int dialogs = 0;
  std::vector<std::wstring> messages;
  const std::string spool = Print(
      [](HWND d) {
        // A registered user: "Public user" off, then the server's fields.
        CheckDlgButton(d, 999, BST_UNCHECKED);
        PressButton(d, 999);
        Type(d, 1500, L"alice");
        Type(d, 2000, L"4711");
        CheckRadioButton(d, 2500, 2501, 2501);
        PressButton(d, 2501);
        const wchar_t* date[] = {L"2027", L"3", L"4", L"9", L"5"};
        for (int part = 0; part < 5; ++part) Type(d, 3000 + part, date[part]);
        SendDlgItemMessageW(d, 3500, CB_SETCURSEL, 1, 0);
        Type(d, 4500, L"r\u00e9sum\u00e9 42");
        PressButton(d, IDOK);
      },
      &run, &dialogs, &messages);
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : std::string(messages[0].begin(), messages[0].end()));
  EXPECT_NE(run.jobControl, static_cast<DWORD>(JOB_CONTROL_CANCEL));
  EXPECT_NE(spool.find("%page-body"), std::string::npos);
  const auto a = JobAttributes(spool);
  const std::map<std::string, std::string> expected = {
      {"FIELDCOUNT", "6"},       {"FIELD1ID", "userid"},   {"FIELD1TYPE", "STRING"},       {"FIELD1", "alice"},
      {"FIELD2ID", "cost"},      {"FIELD2TYPE", "NUMERIC"}, {"FIELD2", "4711"},           {"FIELD3ID", "colour"},
      {"FIELD3TYPE", "TOGGLE"},  {"FIELD3", "false"},      {"FIELD4ID", "release"},        {"FIELD4TYPE", "DATEANDTIME1"},
      {"FIELD4YEAR", "2027"},    {"FIELD4MONTH", "03"},    {"FIELD4DAY", "04"},            {"FIELD4HOUR", "09"},
      {"FIELD4MINUTE", "05"},    {"FIELD6ID", "project"},  {"FIELD6TYPE", "STATICSELECT"}, {"FIELD6", "p1"},
      {"FIELD7ID", "comment"},   {"FIELD7TYPE", "STRING"}, {"FIELD7", "r\xc3\xa9sum\xc3\xa9 42"},
      {"SCREENID", "SCR-7"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(a.count(name) ? a.at(name) : "<none>", value) << name;
  EXPECT_EQ(a.count("FIELD5ID"), 0u) << "a fixed text is not sent";
  std::printf("[ job      ] FIELD1=%s FIELD2=%s FIELD4=%s-%s-%s FIELD6=%s SCREENID=%s\n", a.at("FIELD1").c_str(),
              a.at("FIELD2").c_str(), a.at("FIELD4YEAR").c_str(), a.at("FIELD4MONTH").c_str(),
              a.at("FIELD4DAY").c_str(), a.at("FIELD6").c_str(), a.at("SCREENID").c_str());
}

TEST_F(MiddleServerJob, CancelledOrUnshowableTheJobStopsWithNothingPrinted) {
  std::string tooMany = "[";
  for (int i = 0; i < 12; ++i)
    tooMany += std::string(i ? "," : "") + R"({"type": 1, "label": "F", "key": "k)" + std::to_string(i) + R"("})";
  tooMany += "]";
  struct Case {
    const char* name;
    std::string fields;
    int stamp;
    int dialogs;
    const wchar_t* message;
  } cases[] = {
      {"dialog cancelled", kServerFields, 9, 1, nullptr},
      {"twelve fields", tooMany, 10, 0, L"The authentication server asks for entries that cannot be shown here."},
  };
  for (const Case& c : cases) {
    Device(c.fields, c.stamp);
    AppPrintResult run;
    int dialogs = 0;
    std::vector<std::wstring> messages;
    const std::string spool = Print([](HWND d) { PressButton(d, IDCANCEL); }, &run, &dialogs, &messages);
    EXPECT_EQ(dialogs, c.dialogs) << c.name;
    ExpectStopped(c.name, spool, run, messages, c.message);
  }
}

}  // namespace
