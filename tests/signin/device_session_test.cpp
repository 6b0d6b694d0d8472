// Device sessions through the stand-in ZEPLOR_O against the open-interface
// device process (tests/signin/device): each device state gives its result,
// error name and text; what a login carries (kinds, UTF-8 texts, the
// department step, the middle-server field list); the middle-server cache
// kept in step with the device's stamp. The session code runs from the
// library's core in this program, bound to the stand-in as the attach binds it.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/devaccess/device_login.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_list.h"
#include "common/oemdev/oemdev.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/printer/middleserver/middle_server_cache.h"
#include "dproc/uni/printer/middleserver/middle_server_opening.h"
#include "dproc/uni/printer/openiface/custom_field_list.h"
#include "dproc/uni/printer/openiface/dxlk_session.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "common/handles/handles.h"
#include "common/contracts/dproc_funcs.h"
#include "support/device_state.h"
#include "support/model_fixture.h"
#include "support/open_interface_binding.h"
#include "support/test_printers.h"
#include "dialog_user.h"

namespace {

// Runs device sessions against a live device process and checks both what the session reports and
// what the device logged. A test hands the device a state as JSON, runs a session, cleans it up
// and then reads the log, in that order, so that the end of the access is counted. The printer,
// model and option list are set up once for the suite and shared, so a test that changes the
// descriptor or the library's list has to put it back. The later tests build on the same sessions
// for the middle-server cache, the device options, the key block and the choice of dialog.
[[maybe_unused]] const bool g_deviceSessionPrinters = RegisterTestPrinters({{L"Zeplor Signin Session", 0}});

constexpr char kAddress[] = "127.0.0.1";

// Reads the log and empties it, so each call gives only the lines written since the last one. A
// test that checks several things must keep the result, as a second call finds nothing. A missing
// file gives an empty list.
std::vector<std::string> TakeLog() {
  std::vector<std::string> lines;
  std::ifstream in("signin_out/device_log.jsonl");
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  in.close();
  std::ofstream("signin_out/device_log.jsonl", std::ios::trunc);
  return lines;
}

// Compares plain text, with one space after the colon, so the count depends on how the device
// process spaces its JSON.
int CountOps(const std::vector<std::string>& log, const char* op) {
  int n = 0;
  std::string needle = std::string("\"op\": \"") + op + "\"";
  for (const std::string& line : log) n += line.find(needle) != std::string::npos ? 1 : 0;
  return n;
}

// The parameter which counts login lines from 0. It is decremented only on a login line, because
// && stops at the first false operand: with 1, the first login brings it to 0 and the second is
// returned. Too few logins give an empty string, in which the callers' searches fail.
std::string LoginLine(const std::vector<std::string>& log, int which = 0) {
  for (const std::string& line : log)
    if (line.find("\"op\": \"login\"") != std::string::npos && which-- == 0) return line;
  return "";
}

std::string Narrow(const WCHAR* text) {
  if (text == nullptr) return "<none>";
  char out[600] = {};
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out, sizeof out - 1, nullptr, nullptr);
  return out;
}

class DeviceSession : public ::testing::Test {
 protected:
  // What is read from the XQF handle is read before it is closed. The binding comes last and needs
  // the model's descriptor, so the model must exist before it.
  static void SetUpTestSuite() {
    printer_ = OpenTestPrinterForWrite(L"Zeplor Signin Session");
    model_ = new ModelFixture;
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    ASSERT_NE(h, nullptr);
    LoadEncryptionSetting(h);
    LoadDXLKErrorMessages(h);
    int count = 0;
    // Fills defaults_ along with the list. Tests copy defaults_ into their own DEVOPTION and
    // change the copy, so it stays as built for the next test.
    list_ = BuildDevOptionList(h, false, &defaults_, &count);
    SetLibraryDevOptionList(list_);
    XqfClose(h);
    ASSERT_TRUE(BindOpenInterfaceDevice(model_->desc()));
  }
  // The binding goes first, while the model's descriptor still exists, and the model is deleted
  // after it.
  static void TearDownTestSuite() {
    UnbindOpenInterfaceDevice();
    FreeDXLKErrorMessages();
    // The library must let go of the list before it is freed, or it would keep a pointer to
    // released memory.
    SetLibraryDevOptionList(nullptr);
    FreeDevOptionList(list_);
    delete model_;
    ClosePrinter(printer_);
  }
  void SetUp() override {
    // With no buffer the call returns the size needed, which is 0 when the variable is not set;
    // the test then stops and names the script to use.
    ASSERT_GT(GetEnvironmentVariableW(L"ZEPLOR_TEST_DXLK_PORT", nullptr, 0), 0u)
        << "run through tests/signin/device/run_with_device.sh";
    // Set anew for each test, because some tests change the time-out.
    SetEnvironmentVariableW(L"ZEPLOR_TEST_DXLK_TIMEOUT_MS", L"1500");
    // Discards what an earlier test left in the log, so that counts start from zero.
    TakeLog();
  }
  // The later tests of the program meet the stand-in's own wait.
  void TearDown() override { ForgetDeviceWait(); }

  static HANDLE printer() { return printer_; }
  static DEVDESC* desc() { return model_->desc(); }
  static DEVOPTION defaults_;
  static DEVOPTITEM* list_;

  // A record with the user's entries, passwords enciphered as the dialogs store them.
  static std::unique_ptr<OEMDEV> User(uint8_t type, const WCHAR* name, const char* password, const char* department = "",
                                      const char* departmentPassword = "") {
    // The new record starts zeroed, so fields not set below read as 0 or empty.
    auto oem = std::make_unique<OEMDEV>();
    oem->nUserAuthType = type;
    wcsncpy(oem->szRecipientUserName, name, 80);
    std::strncpy(oem->szRecipientPassword, password, 80);
    // Enciphers the password in place over the whole field and keeps the returned length beside
    // it; the department password below goes the same way.
    oem->nRecipientPasswordLen = static_cast<int16_t>(
        EncryptSettingString(printer_, oem->szRecipientPassword, sizeof oem->szRecipientPassword));
    std::strncpy(oem->szDepartmentName, department, 8);
    std::strncpy(oem->szDepartmentPassword, departmentPassword, 72);
    oem->nDepartmentPasswordLen = static_cast<int16_t>(
        EncryptSettingString(printer_, oem->szDepartmentPassword, sizeof oem->szDepartmentPassword));
    // The login test looks for this number in the device's log as "server": 3.
    oem->nServerSetting = 3;
    return oem;
  }

 private:
  static HANDLE printer_;
  static ModelFixture* model_;
};
HANDLE DeviceSession::printer_ = nullptr;
DEVOPTION DeviceSession::defaults_{};
DEVOPTITEM* DeviceSession::list_ = nullptr;
ModelFixture* DeviceSession::model_ = nullptr;

constexpr char kDeviceAuth[] =
    R"({"auth": "Device", "account": "None", "servers": [[1, "Head office"], [3, "Branch"]],
        "users": {"alice": "Secret-1", "Zo\u00eb": "p\u00e4ss"}})";
constexpr char kDeviceAuthWithKey[] =
    R"({"auth": "Device", "account": "None", "users": {"alice": "Secret-1"},
        "encryption": {"origin": "UserDefined", "key": "K3y-0001"}})";
constexpr char kDepartments[] =
    R"({"auth": "None", "account": "Password", "departments": {"100": "4711"}})";

// Result and detail together pick the message: 4 with AuthIllegalPassword gives text 427, 4 with
// AuthIllegalAccount gives 425. The three states in which no session starts share text 424,
// whatever the cause.
TEST_F(DeviceSession, EachDeviceStateGivesItsResultAndText) {
  struct Case {
    const char* name;
    std::string state;
    const WCHAR* user;
    const char* password;
    const char* department;
    const char* departmentPassword;
    int32_t result;  // kLoginNotStarted when no session starts
    const char* detail;
    int message;
    bool accessed;  // the start-up got past the configuration check
  } cases[] = {
      {"log-in right", kDeviceAuth, L"alice", "Secret-1", "", "", 0, "", 420, true},
      {"wrong password", kDeviceAuth, L"alice", "secret-1", "", "", 4, "AuthIllegalPassword", 427, true},
      {"unknown user", kDeviceAuth, L"mallory", "Secret-1", "", "", 4, "AuthIllegalAccount", 425, true},
      {"department right", kDepartments, L"", "", "100", "4711", 0, "", 420, true},
      {"department password wrong", kDepartments, L"", "", "100", "4712", 4, "AuthIllegalPasswordTrack", 437, true},
      {"no answer", R"({"answer": false})", L"alice", "Secret-1", "", "", kLoginNotStarted, "", 424, false},
      {"configuration check failing", R"({"config": {"result": 4, "detail": "OpenApiDisabled"}})", L"alice",
       "Secret-1", "", "", kLoginNotStarted, "", 424, false},
      {"sessions stopped", R"({"config": {"stop": 1}})", L"alice", "Secret-1", "", "", kLoginNotStarted, "", 424,
       false},
  };
  for (const Case& c : cases) {
    WriteDeviceState(c.state);
    auto oem = User(1, c.user, c.password, c.department, c.departmentPassword);
    const auto start = std::chrono::steady_clock::now();
    DXLKSESSION* s = DXLK_Hidden_StartupAndConnect(printer(), oem.get(), kAddress, 0);
    const long ms = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    // Stays as it is when the start-up returns null, so a session that never began differs from a
    // refused login, which has a session and result 4.
    int32_t result = kLoginNotStarted;
    std::string detail;
    if (s != nullptr) {
      result = s->lastResult;
      // Copied, because the text is still needed after the session is cleaned up.
      detail = s->detail;
      EXPECT_EQ(s->loggedIn, result == 0 ? 1 : 0) << c.name;
      DXLK_Cleanup(s);
    }
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(detail, c.detail) << c.name;
    const WCHAR* text = FindDXLKErrorMessage(result, detail.c_str());
    const WCHAR* expected = GetDXLKMessageText(c.message);
    ASSERT_NE(expected, nullptr) << c.message;
    EXPECT_EQ(Narrow(text), Narrow(expected)) << c.name;
    std::vector<std::string> log = TakeLog();
    EXPECT_EQ(CountOps(log, "access") > 0, c.accessed) << c.name;
    // An access once begun must be ended exactly once, after a refused login too.
    if (c.accessed) {
      EXPECT_EQ(CountOps(log, "end"), 1) << c.name << ": the access is ended";
    }
    std::printf("[ state    ] %-28s result %d %-26s %5ld ms  \"%s\"\n", c.name, result, detail.c_str(), ms,
                Narrow(text).c_str());
  }
}

TEST_F(DeviceSession, NoAnswerCostsOneTimeOut) {
  WriteDeviceState(R"({"answer": false})");
  for (const WCHAR* timeout : {L"500", L"2000"}) {
    // The second value also shows that the time-out is read again for each start-up and not kept
    // from the first.
    SetEnvironmentVariableW(L"ZEPLOR_TEST_DXLK_TIMEOUT_MS", timeout);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(DXLK_StartupAndGetAuth(printer(), kAddress), nullptr);
    const long ms = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    std::printf("[ time-out ] set %ls ms, start-up gave up after %ld ms\n", timeout, ms);
    // 50 ms are allowed for timer tolerance, so a time-out of 500 must take at least 450 ms.
    EXPECT_GE(ms, _wtoi(timeout) - 50);  // it did wait for the device
  }
}

TEST_F(DeviceSession, LoginCarriesKindsServerAndUtf8Texts) {
  WriteDeviceState(kDeviceAuth);
  struct Case {
    uint8_t type;
    const WCHAR* user;
    const char* password;  // ANSI, as the dialogs store it
    const char* kind;
    // The log escapes letters outside ASCII, so the search is for the escape and not for the
    // letter.
    const char* userInLog;
    int32_t result;
  } cases[] = {
      {1, L"Zo\u00eb", "p\xe4ss", "\"kind\": 0", "\"user\": \"Zo\\u00eb\"", 0},
      {0, L"alice", "Secret-1", "\"kind\": 2", "\"user\": \"alice\"", 4},
  };
  for (const Case& c : cases) {
    auto oem = User(c.type, c.user, c.password);
    DXLKSESSION* s = DXLK_Hidden_StartupAndConnect(printer(), oem.get(), kAddress, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->lastResult, c.result);
    DXLK_Cleanup(s);
    std::string login = LoginLine(TakeLog());
    EXPECT_NE(login.find(c.kind), std::string::npos) << login;
    EXPECT_NE(login.find(c.userInLog), std::string::npos) << login;
    EXPECT_NE(login.find("\"server\": 3"), std::string::npos) << login;
  }
}

TEST_F(DeviceSession, DepartmentStepComesFirst) {
  // Flag 0: the department step sends the department code, the device takes
  // it, no full login follows. Flag 1: the step sends no record; this device
  // cannot place it and refuses, and the full login follows.
  struct Case {
    // With flag 0 there is one login line, so first and last are both sought in it. With flag 1
    // there are two: the refused step without a record, then the full login of kind 0.
    int flag;
    int logins;
    const char* first;
    const char* last;
  } cases[] = {{0, 1, "\"kind\": 2", "\"accepted\": true"}, {1, 2, "\"record\": false", "\"kind\": 0"}};
  for (const Case& c : cases) {
    WriteDeviceState(std::string(R"({"auth": "None", "account": "Password", "departments": {"100": "4711"},
                               "department_step": )") + std::to_string(c.flag) + "}");
    auto oem = User(1, L"alice", "Secret-1", "100", "4711");
    DXLKSESSION* s = DXLK_StartupAndConnect(nullptr, printer(), oem.get(), kAddress, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->loggedIn, 1);
    DXLK_Cleanup(s);
    std::vector<std::string> log = TakeLog();
    ASSERT_EQ(CountOps(log, "login"), c.logins) << c.flag;
    EXPECT_NE(LoginLine(log, 0).find(c.first), std::string::npos) << LoginLine(log, 0);
    EXPECT_NE(LoginLine(log, c.logins - 1).find(c.last), std::string::npos) << LoginLine(log, c.logins - 1);
    // One logout in both cases, although flag 1 makes two logins, as only one of them was
    // accepted.
    EXPECT_EQ(CountOps(log, "logout"), 1);
  }
}

// An entry of the block: key, type and its values stored as the dialog stores them.
void PutEntry(HANDLE printer, CUSTOMFIELDBLOCK* block, int i, const char* key, uint8_t type,
              std::vector<std::string> values, uint8_t dateKind = 0) {
  // The entry is written by byte offset, because its layout depends on the type. The key is at 0,
  // the type at 32 and the value from 34 on. The 16-bit length follows its text at the next even
  // offset: 34 + 17 = 51 gives 52, and 34 + 401 = 435 gives 436.
  uint8_t* e = reinterpret_cast<uint8_t*>(&block->Fields[i]);
  std::memset(e, 0, sizeof(CUSTOMFIELD));
  // At most 31 characters, so the zeroed 32nd byte ends the key.
  std::strncpy(reinterpret_cast<char*>(e), key, 31);
  e[32] = type;
  // Puts the plain value in place, enciphers it there and stores the returned length. The value is
  // copied whole, so it must be shorter than the field; its terminator comes from the clearing
  // above.
  auto store = [&](size_t at, size_t bytes, size_t length, const std::string& v) {
    std::memcpy(e + at, v.data(), v.size());
    int16_t n = static_cast<int16_t>(AesEncryptSettingString(printer, reinterpret_cast<char*>(e + at), bytes));
    // Copied as bytes, since e is a byte pointer and not one to a 16-bit field.
    std::memcpy(e + length, &n, sizeof n);
  };
  if (type == 4) {
    // The kind takes byte 34, which moves the first date part to 35; each of the seven parts has
    // its own length. With fewer values the remaining parts stay zero, and there must not be more
    // than seven.
    e[34] = dateKind;
    const size_t at[7] = {35, 54, 74, 94, 114, 134, 154};
    const size_t length[7] = {52, 72, 92, 112, 132, 152, 172};
    for (size_t p = 0; p < values.size(); ++p) store(at[p], 17, length[p], values[p]);
  } else if (type == 2 || type == 3) {
    // These types need one value, as values[0] is read without a test.
    store(34, 17, 52, values[0]);
  } else if (type == 6) {
    store(34, 33, 68, values[0]);
  } else if (!values.empty()) {
    // The remaining types share the long text field, and only here may the values be empty, as for
    // the type 8 entry in the next test.
    store(34, 401, 436, values[0]);
  }
}

TEST_F(DeviceSession, RegisteredUserWithCustomFieldsSendsOnlyTheList) {
  WriteDeviceState(R"({"auth": "MiddleServer", "middle": {"fields": [{"type": 1, "key": "userid", "rule": 3}]}})");
  auto oem = User(1, L"alice", "Secret-1");
  CUSTOMFIELDBLOCK& b = oem->CustomFields;
  // The server's name is kept from byte 4 of reserved on and is expected in the login as
  // server_name.
  std::strcpy(reinterpret_cast<char*>(b.reserved + 4), "auth-gate");
  b.nFieldCount = 12;
  PutEntry(printer(), &b, 0, "userid", 1, {"alice"});
  PutEntry(printer(), &b, 1, "cost", 2, {"-5"});
  PutEntry(printer(), &b, 2, "colour", 3, {"0"});
  // The sixth part is the edge case. As a number "-0" is plain 0, so its minus has to be taken
  // from the text; it comes out as 00 and the sign passes to the seventh part, giving -30.
  PutEntry(printer(), &b, 3, "release", 4, {"2026", "12", "15", "23", "30", "-0", "30"}, 4);
  PutEntry(printer(), &b, 4, "project", 6, {"p2"});
  PutEntry(printer(), &b, 5, "sep", 8, {});
  for (int i = 6; i < 10; ++i) PutEntry(printer(), &b, i, "note", 9, {"n"});
  std::strcpy(b.szScreenId, "Sign in to print");

  DXLKSESSION* s = DXLK_Hidden_StartupAndConnect(printer(), oem.get(), kAddress, 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->lastResult, 0);
  DXLK_Cleanup(s);
  std::vector<std::string> log = TakeLog();
  ASSERT_EQ(CountOps(log, "login"), 1) << "no department step for a registered user with custom fields";
  std::string login = LoginLine(log);
  // The stored forms change on the way: the type 3 value 0 is sent as the word false, the seven
  // date parts as one text joined by commas, and an entry without a value as an empty list.
  for (const char* part : {"\"record\": false", "\"server_name\": \"auth-gate\"", "\"userid\": [\"alice\"]",
                           "\"cost\": [\"-5\"]", "\"colour\": [\"false\"]",
                           "\"release\": [\"2026,12,15,23,30,00,-30\"]", "\"project\": [\"p2\"]", "\"sep\": []"})
    EXPECT_NE(login.find(part), std::string::npos) << part << " in " << login;
  // Twelve entries counted, ten listed.
  DXLKFIELDLIST* list = BuildCustomFieldList(printer(), &b);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->fieldCount, 10);
  EXPECT_STREQ(list->trailingText, "Sign in to print");
  // The list built directly belongs to the caller, who has to free it.
  FreeCustomFieldList(list);
}

// The kind picks the parts: 1 the first five, 2 the first three, 3 the fourth and fifth, 4 all
// seven, and 7 none, leaving an empty text. In kind 4 the sign of the sixth part passes to the
// seventh, so -5 and 30 give -05,-30, while a zero stays 00. The minusText flag stands for a minus
// that the number 0 cannot hold.
TEST_F(DeviceSession, DateValuesByKind) {
  struct Case {
    int kind;
    int parts[7];
    bool minusText;
    const char* value;
  } cases[] = {
      {1, {2026, 1, 2, 3, 4, 0, 0}, false, "2026,01,02,03,04"},
      {2, {2026, 1, 2, 3, 4, 0, 0}, false, "2026,01,02"},
      {3, {2026, 1, 2, 3, 4, 0, 0}, false, "03,04"},
      {4, {2026, 1, 2, 3, 4, -5, 30}, false, "2026,01,02,03,04,-05,-30"},
      {4, {2026, 1, 2, 3, 4, -5, 0}, false, "2026,01,02,03,04,-05,00"},
      {4, {2026, 1, 2, 3, 4, 0, 30}, true, "2026,01,02,03,04,00,-30"},
      {4, {2026, 1, 2, 3, 4, 9, 30}, false, "2026,01,02,03,04,09,30"},
      {7, {2026, 1, 2, 3, 4, 0, 0}, false, ""},
  };
  for (const Case& c : cases) {
    char out[64];
    FormatDateValue(c.kind, c.parts, c.minusText, out, sizeof out);
    EXPECT_STREQ(out, c.value) << c.kind;
  }
}

TEST_F(DeviceSession, TypeTextsAndLanguageWords) {
  DXLKSESSION s{};
  // Views the session's capability bytes through their struct, so the type texts can be set by
  // hand without asking the device.
  auto* cap = reinterpret_cast<DXLKCAPABILITY*>(s.capability);
  // The match is exact in case and length: lower-case middleserver and None with a trailing blank
  // both give 0.
  struct Case {
    const char* text;
    int16_t type;
  } types[] = {{"None", 1}, {"Server", 2}, {"Device", 3}, {"MiddleServer", 4}, {"middleserver", 0}, {"None ", 0}};
  for (const Case& c : types) {
    std::memset(cap->authType, 0, sizeof cap->authType);
    std::strcpy(cap->authType, c.text);
    EXPECT_EQ(DXLK_GetAuthType(&s), c.type) << c.text;
  }
  std::memset(cap->authType, 'N', sizeof cap->authType);  // no terminator in the field
  EXPECT_EQ(DXLK_GetAuthType(&s), 0);
  std::strcpy(cap->accountTrackType, "OnWithUserAuthentication");
  EXPECT_EQ(DXLK_GetAccountTrackType(&s), 4);

  // The tag is matched without regard to case, but each word has a spelling of its own, such as sk
  // in small letters. A tag like 0409 comes back unchanged.
  struct Word {
    const char* tag;
    const char* word;
  } words[] = {{"EN-US", "EN-US"}, {"zh-tw", "Zh_Tw"}, {"ZH-CN", "Zh_Cn"}, {"ja", "Ja"}, {"PL", "Pl"},
               {"SK", "sk"},       {"other", "Other"}, {"0409", "0409"}};
  for (const Word& w : words) {
    char word[32];
    ChooseMiddleServerLanguage(w.tag, word);
    EXPECT_STREQ(word, w.word) << w.tag;
  }
}

// The steps form one sequence, each starting from the copy the step before left in the printer's
// settings, so their order matters.
TEST_F(DeviceSession, MiddleServerCacheFollowsTheDeviceStamp) {
  DEVDESC* d = desc();
  // The descriptor is shared by the suite, so the old value is kept and put back at the end.
  const int32_t interim = d->Switch[static_cast<size_t>(DevSwitch::InterimAuthenticSetting)];
  d->Switch[static_cast<size_t>(DevSwitch::InterimAuthenticSetting)] = 1;
  const char* middle = R"({"server": "auth-gate", "trailing": "Sign in", "fields": [
      {"type": 1, "key": "userid", "label": "User ID", "rule": 3, "default": "guest"},
      {"type": 2, "key": "cost", "label": "Cost centre", "default": -5, "min": -10, "max": 99},
      {"type": 6, "key": "project", "label": "Project", "default": "p1",
       "options": [["p1", "First"], ["p2", "Second"]]}]})";
  auto state = [&](const char* auth, int stamp, bool fails) {
    WriteDeviceState(std::string("{\"auth\": \"") + auth + "\", \"stamp\": " + std::to_string(stamp) +
               ", \"middle\": " + (fails ? "{\"fails\": true}" : middle) + "}");
  };
  // Runs one start-up and returns how often the device was asked for its middle-server setting: 0
  // means that the stored copy served. Reading the log also empties it, so each call counts only
  // its own start-up.
  auto start = [&]() {
    DXLKSESSION* s = DXLK_StartupAndGetAuth(printer(), kAddress);
    EXPECT_NE(s, nullptr);
    if (s != nullptr) {
      EXPECT_EQ(s->lastResult, 0);
    }
    DXLK_Cleanup(s);
    return CountOps(TakeLog(), "middleserver");
  };
  // A copy left by an earlier run could serve the first start-up and make its count 0.
  DeleteMiddleServerCache(printer());
  auto setting = std::make_unique<MIDDLESERVERSETTING>();
  int32_t stamp = 0;

  state("MiddleServer", 7, false);
  EXPECT_EQ(start(), 1) << "no copy: fetched";
  ASSERT_TRUE(LoadMiddleServerCache(printer(), &stamp, setting.get()));
  EXPECT_EQ(stamp, 7);
  EXPECT_STREQ(reinterpret_cast<const char*>(setting->bytes), "auth-gate");
  // Fields count from 0, so 2 is the last of the three in the JSON; finding it shows that the list
  // was stored to its end.
  EXPECT_STREQ(reinterpret_cast<const char*>(MsField(setting.get(), 2)->bytes + kMsfKey), "project");
  EXPECT_EQ(start(), 0) << "same stamp: the copy serves";

  // A damaged copy is no copy: fetched again and replaced.
  HKEY key = nullptr;
  ASSERT_TRUE(OpenMiddleServerKey(printer(), &key));
  // One byte short of the full size is enough to make the copy invalid.
  std::vector<BYTE> shortCopy(kCiBytes - 1, 0);
  RegSetValueExW(key, L"ControlInfo", 0, REG_BINARY, shortCopy.data(), static_cast<DWORD>(shortCopy.size()));
  RegCloseKey(key);
  EXPECT_EQ(start(), 1) << "damaged copy: fetched";
  // The setting may be null when only the stamp or the presence of a copy matters.
  EXPECT_TRUE(LoadMiddleServerCache(printer(), &stamp, nullptr));

  state("MiddleServer", 8, false);
  EXPECT_EQ(start(), 1) << "new stamp: fetched";
  EXPECT_TRUE(LoadMiddleServerCache(printer(), &stamp, nullptr));
  EXPECT_EQ(stamp, 8);

  state("MiddleServer", 9, true);
  // The device was asked, hence 1, and refused. The copy with stamp 8 must not go on serving for a
  // device that is now at 9.
  EXPECT_EQ(start(), 1);
  EXPECT_FALSE(LoadMiddleServerCache(printer(), nullptr, nullptr)) << "a failed fetch deletes the copy";

  state("MiddleServer", 9, false);
  // Stores a good copy first, so that the next state has something to delete.
  start();
  // The stamp stays 9, so it is the kind of authentication that drops the copy here.
  state("Device", 9, false);
  EXPECT_EQ(start(), 0);
  EXPECT_FALSE(LoadMiddleServerCache(printer(), nullptr, nullptr)) << "no middle server: no copy";
  d->Switch[static_cast<size_t>(DevSwitch::InterimAuthenticSetting)] = interim;
}

// Device gives the Engin choice and Server the GeneralSV one, while MiddleServer gives Dis, with
// list_ built without the intervening server. Each account kind tried other than None gives Ena.
// An unknown spelling, such as middleserver in small letters, makes the call return FALSE and
// leaves both options as they were.
TEST_F(DeviceSession, DeviceAuthenticationBecomesTheDeviceOptions) {
  struct Case {
    const char* auth;
    const char* account;
    BOOL answered;
    const char* authChoice;
    const char* accountChoice;
  } cases[] = {
      {"Device", "None", TRUE, "DevUserAuthentic_Engin", "DevAccountTrack_Dis"},
      {"Server", "Password", TRUE, "DevUserAuthentic_GeneralSV", "DevAccountTrack_Ena"},
      {"MiddleServer", "OnWithUserAuthentication", TRUE, "DevUserAuthentic_Dis", "DevAccountTrack_Ena"},
      {"None", "AccountPassword", TRUE, "DevUserAuthentic_Dis", "DevAccountTrack_Ena"},
      {"middleserver", "none", FALSE, "DevUserAuthentic_Dis", "DevAccountTrack_Dis"},
  };
  for (const Case& c : cases) {
    WriteDeviceState(std::string("{\"auth\": \"") + c.auth + "\", \"account\": \"" + c.account + "\"}");
    DEVOPTION opt = defaults_;
    // Both options start at Dis, so the expected changed flag follows from the choices: it is true
    // as soon as one of them ends at something else.
    ASSERT_TRUE(SetDevOptionValue(&opt, list_, "DevUserAuthentication", "DevUserAuthentic_Dis"));
    ASSERT_TRUE(SetDevOptionValue(&opt, list_, "DevAccountTrack", "DevAccountTrack_Dis"));
    // Neither TRUE nor FALSE, so an answered call that leaves the flag unset fails the comparison.
    BOOL changed = 7;
    EXPECT_EQ(DXLK_GetAuthDevOption(printer(), kAddress, &opt, &changed), c.answered) << c.auth;
    EXPECT_TRUE(IsDevOptionValue(&opt, list_, "DevUserAuthentication", c.authChoice)) << c.auth;
    EXPECT_TRUE(IsDevOptionValue(&opt, list_, "DevAccountTrack", c.accountChoice)) << c.auth;
    if (c.answered) {
      EXPECT_EQ(changed, std::strcmp(c.authChoice, "DevUserAuthentic_Dis") != 0 ||
                             std::strcmp(c.accountChoice, "DevAccountTrack_Dis") != 0)
          << c.auth;
    }
  }
  WriteDeviceState(R"({"answer": false})");
  SetEnvironmentVariableW(L"ZEPLOR_TEST_DXLK_TIMEOUT_MS", L"300");
  DEVOPTION opt = defaults_;
  // The changed flag is optional, so null is passed for it here.
  EXPECT_FALSE(DXLK_GetAuthDevOption(printer(), kAddress, &opt, nullptr));
}

// A key comes back only after an accepted login to a device that has one. A refused login and a
// missing key look alike to the caller: both the return value and the flag are 0.
TEST_F(DeviceSession, TheDevicesKeyBlockAfterASignIn) {
  struct Case {
    const char* name;
    std::string state;
    const char* password;
    int32_t fetched;
  } cases[] = {
      {"key given", std::string(kDeviceAuthWithKey), "Secret-1", 1},
      {"login refused", std::string(kDeviceAuthWithKey), "wrong", 0},
      {"device has no key", std::string(kDeviceAuth), "Secret-1", 0},
  };
  for (const Case& c : cases) {
    WriteDeviceState(c.state);
    auto oem = User(1, L"alice", c.password);
    DEVOPTION opt = defaults_;
    uint8_t block[kEncryptionBlockBytes];
    // Filled with a pattern, so the texts found later can only come from the call.
    std::memset(block, 0xEE, sizeof block);
    // Starts at a value that is neither outcome, so a call that leaves it unset is noticed.
    int32_t fetched = -1;
    EXPECT_EQ(DXLK_GetEncryption(nullptr, printer(), kAddress, &opt, oem.get(), &fetched, block), c.fetched)
        << c.name;
    EXPECT_EQ(fetched, c.fetched) << c.name;
    if (c.fetched == 1) {
      EXPECT_STREQ(reinterpret_cast<const char*>(block), "UserDefined");
      EXPECT_STREQ(reinterpret_cast<const char*>(block + kEncryptionKeyOffset), "K3y-0001");
    }
    EXPECT_EQ(CountOps(TakeLog(), "end"), 1) << c.name << ": the session is ended";
  }
}

// With an owner window (the Configure page's acquisition) the sign-in is the
// one a user makes: a refused login is told over that window, once, and the
// session is ended whatever came of it.
TEST_F(DeviceSession, TheDevicesKeyBlockWithAnOwnerTellsARefusedLoginOverIt) {
  // Created without WS_VISIBLE; it serves only as the owner handle for the message.
  WindowHandle owner(CreateWindowExW(0, L"STATIC", L"Configure", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                     nullptr, nullptr, nullptr));
  ASSERT_TRUE(owner);
  struct Case {
    const char* name;
    const char* password;
    int32_t fetched;
    size_t told;
  } cases[] = {
      {"key given", "Secret-1", 1, 0},
      {"login refused", "wrong", 0, 1},
  };
  for (const Case& c : cases) {
    WriteDeviceState(kDeviceAuthWithKey);
    auto oem = User(1, L"alice", c.password);
    DEVOPTION opt = defaults_;
    uint8_t block[kEncryptionBlockBytes];
    std::memset(block, 0xEE, sizeof block);
    int32_t fetched = -1;
    std::vector<HWND> owners;
    // A message box holds up the thread that shows it until it is closed, so the user must be at
    // work before the call. The callback notes the owner of each box while the box still exists.
    DialogUser user(GetCurrentThreadId(), [&owners](HWND box) {
      owners.push_back(GetWindow(box, GW_OWNER));
      return false;
    });
    EXPECT_EQ(DXLK_GetEncryption(owner.get(), printer(), kAddress, &opt, oem.get(), &fetched, block), c.fetched)
        << c.name;
    // Stopped before the messages and owners are read, so the checks see the finished lists.
    user.Stop();
    EXPECT_EQ(fetched, c.fetched) << c.name;
    EXPECT_EQ(user.messages.size(), c.told) << c.name;
    for (HWND o : owners) EXPECT_EQ(o, owner.get()) << c.name << ": the message is the owner's";
    if (c.fetched == 1) {
      EXPECT_STREQ(reinterpret_cast<const char*>(block), "UserDefined");
      EXPECT_STREQ(reinterpret_cast<const char*>(block + kEncryptionKeyOffset), "K3y-0001");
    } else {
      EXPECT_EQ(block[0], 0xEE) << c.name << ": nothing written into the block";
    }
    const std::vector<std::string> log = TakeLog();
    EXPECT_EQ(CountOps(log, "end"), 1) << c.name << ": the session is ended";
  }
}

TEST_F(DeviceSession, TheAuthenticationButtonAsksTheDeviceWhichDialogToOpen) {
  DEVDESC* d = desc();
  // A reference into the shared descriptor: each case switches the model's offer in place, and the
  // old value is written back after the loop.
  int32_t& offers = d->Switch[static_cast<size_t>(DevSwitch::InterimAuthenticSetting)];
  const int32_t before = offers;
  // The printer's choices in a list that offers the intervening server.
  XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
  ASSERT_NE(h, nullptr);
  DEVOPTION offered{};
  int count = 0;
  // Built with true where list_ is built with false; the InterSV choice set below belongs to this
  // list.
  DEVOPTITEM* interimList = BuildDevOptionList(h, true, &offered, &count);
  XqfClose(h);
  ASSERT_NE(interimList, nullptr);
  SetLibraryDevOptionList(interimList);
  // The answer and the choice are separate. A device that answers decides for itself: set to the
  // server but reporting Device, it does not get the middle-server dialog. A silent one is judged
  // by its setting, so InterSV still chooses the dialog and acquisition alone does not. In the
  // last two cases the device would answer but is not asked, so answered is false.
  struct Case {
    const char* name;
    bool modelOffers;
    const char* choice;
    uint16_t acquisition;
    const char* device;
    bool answered, chooses;
  } cases[] = {
      {"set to the server, signs in through it", true, "DevUserAuthentic_InterSV", 0, R"({"auth": "MiddleServer"})",
       true, true},
      {"set to the server, authenticates itself", true, "DevUserAuthentic_InterSV", 0, R"({"auth": "Device"})", true,
       false},
      {"set to the server, silent", true, "DevUserAuthentic_InterSV", 0, R"({"answer": false})", false, true},
      {"acquisition, signs in through a middle server", true, "DevUserAuthentic_Engin", 1,
       R"({"auth": "MiddleServer"})", true, true},
      {"acquisition, silent", true, "DevUserAuthentic_Engin", 1, R"({"answer": false})", false, false},
      {"neither acquisition nor the server", true, "DevUserAuthentic_Engin", 0, R"({"auth": "MiddleServer"})", false,
       false},
      {"a model without the server", false, "DevUserAuthentic_Engin", 1, R"({"auth": "MiddleServer"})", false, false},
  };
  for (const Case& c : cases) {
    offers = c.modelOffers ? 1 : 0;
    DEVOPTION opt = offered;
    ASSERT_TRUE(SetDevOptionValue(&opt, interimList, "DevUserAuthentication", c.choice)) << c.name;
    opt.AutoAcquisition = c.acquisition;
    // Goes with the address stored in the next line, so that the question reaches the test's own
    // device process.
    opt.CustomAcquisition = kHostStored;
    wcscpy(opt.IPAddress, L"127.0.0.1");
    WriteDeviceState(c.device);
    const MSOPENINGFACTS f = GatherMiddleServerFacts(nullptr, printer(), &opt);
    EXPECT_EQ(f.deviceAnswered, c.answered) << c.name;
    // The choice works on the gathered facts alone, so the device is not asked a second time.
    EXPECT_EQ(ChoosesMiddleServerDialog(f), c.chooses) << c.name;
  }
  offers = before;
  // The library goes back to the suite's list before this one is freed; later tests look their
  // options up in list_.
  SetLibraryDevOptionList(list_);
  FreeDevOptionList(interimList);
}

}  // namespace
