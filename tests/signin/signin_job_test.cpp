// A job on a printer that asks for the user's entries at every job, printed
// from the application's side through both plug-ins with the real ZEPLOR_U
// (and the device-speaking ZEPLOR_O) beside the user-interface plug-in. A
// second thread acts as the user: it fills the authentication dialog and
// answers the message boxes. Signed in right, the job prints and its PJL
// carries the user and the enciphered password, which deciphers back; a
// password the device refuses, or Cancel, stops the job with nothing printed.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app_print.h"
#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/devoption/devoption_list.h"
#include "common/plugin_devmode/plugin_model.h"
#include "common/xqf/xqf_reader.h"
#include "cps/umode/pjlcrypt/model_family.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "printer_install.h"
#include "signin_support.h"

namespace {

constexpr wchar_t kPrinter[] = L"Zeplor Signin Job";

// What the user does in the authentication dialog.
struct UserPlan {
  const wchar_t* name;
  const wchar_t* password;
  bool cancel;
};

// The user, on a thread of its own: fills the dialog when it appears and
// answers "No" to every message box, keeping their texts.
class User {
 public:
  User(DWORD uiThread, UserPlan plan) : thread_([this, uiThread, plan] { Run(uiThread, plan); }) {}
  ~User() {
    done_ = true;
    thread_.join();
  }
  std::vector<std::wstring> messages;
  int dialogs = 0;

 private:
  static void Press(HWND d, int id) { PressButton(d, id); }
  void Run(DWORD uiThread, UserPlan plan) {
    while (!done_) {
      HWND d = FindVisibleDialog(uiThread);
      if (d == nullptr) {
        Sleep(20);
        continue;
      }
      if (GetDlgItem(d, 1874) != nullptr) {
        ++dialogs;
        if (plan.cancel) {
          Press(d, IDCANCEL);
        } else {
          CheckRadioButton(d, 1871, 1872, 1872);
          Press(d, 1872);
          SetDlgItemTextW(d, 1874, plan.name);
          SetDlgItemTextW(d, 2028, plan.password);
          Press(d, IDOK);
        }
      } else {
        WCHAR text[600] = {};
        GetDlgItemTextW(d, 0xFFFF, text, 600);
        messages.push_back(text);
        Press(d, GetDlgItem(d, IDNO) != nullptr ? IDNO : IDOK);
      }
      Sleep(50);
    }
  }
  std::atomic<bool> done_{false};
  std::thread thread_;
};

std::string ReadAll(const std::wstring& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

std::string PjlValue(const std::string& spool, const std::string& key) {
  size_t at = spool.find("@PJL SET " + key + "=");
  if (at == std::string::npos) return "<none>";
  size_t start = at + key.size() + 10;
  size_t end = spool.find('\r', start);
  std::string value = spool.substr(start, end - start);
  if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
  return value;
}

const PluginModel& Model() {
  static PluginModel* model = [] {
    auto* m = new PluginModel();
    LoadPluginModel(GetModuleHandleW(nullptr), m);
    return m;
  }();
  return *model;
}

// The renderer's enciphered PJL secret (hexadecimal) in plain.
std::string DecipherPjlSecret(const std::string& hex) {
  char buffer[512] = {};
  size_t n = 0;
  if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return "<not hexadecimal>";
  for (size_t i = 0; i + 1 < hex.size() && n < sizeof buffer; i += 2)
    buffer[n++] = static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  int32_t keyId = 0;
  int32_t modelId = 0;
  GetModelKeyIdA(&Model().defaultDevOption, Model().optionList, &keyId, &modelId);
  const int32_t plain = AesDecryptSetting(buffer, static_cast<uint32_t>(n), sizeof buffer, nullptr, keyId, modelId);
  return plain > 0 ? std::string(buffer, static_cast<size_t>(plain)) : std::string();
}

class SigninJob : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = DriverFolder() + L"\\signin_job";
    CreateDirectoryW(folder_.c_str(), nullptr);
    const std::pair<const wchar_t*, const wchar_t*> files[] = {
        {L"ZEPLOR_C.DLL", L"ZEPLOR_C.DLL"}, {L"ZEPLOR_U.DLL", L"ZEPLOR_U.DLL"}, {L"ZEPLOR_S.DLL", L"ZEPLOR_S.DLL"},
        {L"ZEPLOR_R.DLL", L"ZEPLOR_R.DLL"}, {L"ZEPLOR_D.DLL", L"ZEPLOR_D.DLL"}, {L"ZEPLOR_D.XQF", L"ZEPLOR_D.XQF"},
        {L"ZEPLOR__.XQF", L"ZEPLOR__.XQF"}, {L"ZEPLOR_M.XQF", L"ZEPLOR_M.XQF"}, {L"ZEPLOR_C.XQF", L"ZEPLOR_C.XQF"},
        {L"zeplor_o_stub\\device\\ZEPLOR_O.DLL", L"ZEPLOR_O.DLL"}};
    for (const auto& [from, to] : files)
      ASSERT_TRUE(CopyFileW((DriverFolder() + L"\\" + from).c_str(), (folder_ + L"\\" + to).c_str(), FALSE)) << from;
    ASSERT_TRUE(EnsureModelPrinter(kPrinter, kModelDriverName, nullptr));
    // The key tables the renderer enciphers the PJL secrets with.
    ASSERT_TRUE(LoadModelCipher());
  }

  void SetUp() override {
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(kPrinter), &admin_, &all));
    PRINTER_DEFAULTSW use{nullptr, nullptr, PRINTER_ACCESS_USE};
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(kPrinter), &user_, &use));
    // The device wants the user's entries at every job and checks them.
    DEVOPTION opt = Model().defaultDevOption;
    opt.AuthPromptOnPrint = 1;
    opt.AuthVerifyDevice = 1;
    opt.CustomAcquisition = kHostStored;
    wcscpy(opt.IPAddress, L"127.0.0.1");
    ASSERT_TRUE(SetDevOptionValue(&opt, nullptr, "DevUserAuthentication", "DevUserAuthentic_Engin"));
    ASSERT_TRUE(SetDevOptionValue(&opt, nullptr, "OpHDD", "EnaOpHDD"));  // it keeps the user's jobs
    ASSERT_EQ(SetPrinterDataW(admin_, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(&opt),
                              sizeof opt),
              static_cast<DWORD>(ERROR_SUCCESS));
    std::ofstream("signin_out/device_state.json", std::ios::trunc)
        << R"({"auth": "Device", "account": "None", "users": {"alice": "Secret-1"}})";
    std::wstring error;
    uiModule_ = PluginModule::Load(folder_, L"ZEPLOR_C.DLL", &error);
    ASSERT_NE(uiModule_, nullptr) << error;
    ASSERT_TRUE(RouteDocumentEscapes(*uiModule_));
    ASSERT_EQ(UiPluginHost::Open(*uiModule_, &ui_, &error), S_OK);
    renderModule_ = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
    ASSERT_NE(renderModule_, nullptr) << error;
    ASSERT_EQ(RenderPluginHost::Open(*renderModule_, &render_, &error), S_OK);
    ASSERT_EQ(ui_->DefaultDevMode(admin_, kPrinter, &dm_), S_OK);
    WCHAR temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    spool_ = std::wstring(temp) + L"signin-job.prn";
    DeleteFileW(spool_.c_str());
  }
  void TearDown() override {
    render_.reset();
    ui_.reset();
    if (user_ != nullptr) ClosePrinter(user_);
    if (admin_ != nullptr) ClosePrinter(admin_);
    DeleteFileW(spool_.c_str());
  }

  std::string Print(AppPrintResult* result) {
    DscDocument doc;
    doc.version_line = "%!PS-Adobe-3.0";
    for (int i = 1; i <= 2; ++i) {
      DscPage page;
      page.label = " " + std::to_string(i) + " " + std::to_string(i);
      page.body = "%page-body\n";
      doc.pages.push_back(page);
    }
    EXPECT_TRUE(PrintFromApplication(*ui_, *render_, user_, kPrinter, kModelDriverName, dm_, doc, spool_, result));
    return ReadAll(spool_);
  }

  static std::wstring folder_;
  std::unique_ptr<PluginModule> uiModule_;
  std::unique_ptr<UiPluginHost> ui_;
  std::unique_ptr<PluginModule> renderModule_;
  std::unique_ptr<RenderPluginHost> render_;
  HANDLE admin_ = nullptr;
  HANDLE user_ = nullptr;
  HostDevMode dm_;
  std::wstring spool_;
};
std::wstring SigninJob::folder_;

TEST_F(SigninJob, SignedInRightTheJobPrintsWithTheEncipheredEntries) {
  AppPrintResult run;
  std::string spool;
  int dialogs = 0;
  {
    User user(GetCurrentThreadId(), {L"alice", L"Secret-1", false});
    spool = Print(&run);
    dialogs = user.dialogs;
    EXPECT_TRUE(user.messages.empty());
  }
  EXPECT_EQ(dialogs, 1);
  EXPECT_NE(run.jobControl, static_cast<DWORD>(JOB_CONTROL_CANCEL));
  EXPECT_NE(spool.find("%page-body"), std::string::npos);
  EXPECT_EQ(PjlValue(spool, "USERAUTH"), "ON");
  EXPECT_EQ(PjlValue(spool, "AUTHUSER"), "alice") << spool.substr(0, spool.find("%!PS"));
  const std::string secret = PjlValue(spool, "AUTHPASSWORD");
  EXPECT_EQ(spool.find("Secret-1"), std::string::npos) << "the password went out in the clear";
  EXPECT_EQ(DecipherPjlSecret(secret), "Secret-1");
  std::printf("[ job      ] AUTHUSER=%s AUTHPASSWORD=%s... (deciphers to the typed password)\n",
              PjlValue(spool, "AUTHUSER").c_str(), secret.substr(0, 16).c_str());
}

TEST_F(SigninJob, RefusedOrCancelledTheJobStopsWithNothingPrinted) {
  struct Case {
    const char* name;
    UserPlan plan;
    const wchar_t* message;  // the first line the user is shown, or null
  } cases[] = {
      {"wrong password", {L"alice", L"secret-1", false}, L"The password is not correct."},
      {"unknown user", {L"mallory", L"Secret-1", false}, L"The user name is not registered on the printer."},
      {"dialog cancelled", {L"", L"", true}, nullptr},
  };
  for (const Case& c : cases) {
    AppPrintResult run;
    std::string spool;
    std::vector<std::wstring> messages;
    {
      User user(GetCurrentThreadId(), c.plan);
      spool = Print(&run);
      messages = user.messages;
    }
    EXPECT_EQ(spool.find("%page-body"), std::string::npos) << c.name;
    EXPECT_EQ(run.jobControl, static_cast<DWORD>(JOB_CONTROL_CANCEL)) << c.name;
    if (c.message == nullptr) {
      EXPECT_TRUE(messages.empty()) << c.name;
    } else {
      ASSERT_EQ(messages.size(), 1u) << c.name;
      EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << c.name;
      std::printf("[ refused  ] %-16s \"%ls\"\n", c.name, messages[0].c_str());
    }
  }
}

}  // namespace
