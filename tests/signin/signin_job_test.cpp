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

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/devoption/devoption_list.h"
#include "common/plugin_devmode/plugin_model.h"
#include "common/xqf/xqf_reader.h"
#include "cps/umode/pjlcrypt/model_family.h"
#include "dialog_user.h"
#include "signin_job_fixture.h"
#include "signin_support.h"

namespace {

constexpr wchar_t kSigninJobPrinter[] = L"Zeplor Signin Job";

// What the user does in the authentication dialog.
struct UserPlan {
  const wchar_t* name;
  const wchar_t* password;
  bool cancel;
};

// The user's hand on the authentication dialog: fills it by the plan (or
// cancels) and counts it; message boxes are the hand's to answer.
std::function<bool(HWND)> Fill(UserPlan plan, int* dialogs) {
  return [plan, dialogs](HWND d) {
    if (GetDlgItem(d, 1874) == nullptr) return false;
    ++*dialogs;
    if (plan.cancel) {
      PressButton(d, IDCANCEL);
    } else {
      CheckRadioButton(d, 1871, 1872, 1872);
      PressButton(d, 1872);
      SetDlgItemTextW(d, 1874, plan.name);
      SetDlgItemTextW(d, 2028, plan.password);
      PressButton(d, IDOK);
    }
    return true;
  };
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

class SigninJob : public SigninJobFixture {
 protected:
  static void SetUpTestSuite() {
    PrepareDriverFolder(L"signin_job", L"ZEPLOR_D.XQF", kSigninJobPrinter);
    // The key tables the renderer enciphers the PJL secrets with.
    ASSERT_TRUE(LoadModelCipher());
  }

  void SetUp() override {
    // The device wants the user's entries at every job and checks them.
    DEVOPTION opt = Model().defaultDevOption;
    ASSERT_TRUE(SetDevOptionValue(&opt, nullptr, "DevUserAuthentication", "DevUserAuthentic_Engin"));
    ASSERT_TRUE(SetDevOptionValue(&opt, nullptr, "OpHDD", "EnaOpHDD"));  // it keeps the user's jobs
    std::ofstream("signin_out/device_state.json", std::ios::trunc)
        << R"({"auth": "Device", "account": "None", "users": {"alice": "Secret-1"}})";
    OpenJob(kSigninJobPrinter, opt);
  }
};

TEST_F(SigninJob, SignedInRightTheJobPrintsWithTheEncipheredEntries) {
  AppPrintResult run;
  std::string spool;
  int dialogs = 0;
  {
    DialogUser user(GetCurrentThreadId(), Fill({L"alice", L"Secret-1", false}, &dialogs));
    spool = Print(2, &run);
    user.Stop();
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
      int dialogs = 0;
      DialogUser user(GetCurrentThreadId(), Fill(c.plan, &dialogs));
      spool = Print(2, &run);
      user.Stop();
      messages = user.messages;
    }
    ExpectStopped(c.name, spool, run, messages, c.message);
  }
}

}  // namespace
