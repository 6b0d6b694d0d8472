/*
 * Gives each document event test a printer, two loaded plug-ins and job settings, and lets it
 * steer and inspect them through the registry, environment variables and files. The suite set-up
 * fills a plug-in folder once; the per-test set-up then clears leftovers before it loads anything.
 * A test changes options or settings, calls Print, and checks the returned bytes and the user
 * values the job left.
 */
#include "docevents_fixture.h"

#include <winspool.h>

#include <fstream>
#include <sstream>

#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/plugin_devmode/plugin_model.h"
#include "printer_install.h"

std::wstring DocEventsTest::folder_;

namespace {

// Environment variables belong to the whole process, so SetUp clears these or one test's answers
// would steer the next.
const wchar_t* const kSteering[] = {L"ZEPLOR_PROMPT_ANSWER", L"ZEPLOR_PROMPT_CALLS", L"ZEPLOR_FORM_PATH",
                                    L"ZEPLOR_FORM_NAME",     L"ZEPLOR_FORM_CALLS",   L"ZEPLOR_DEVICE_KEY"};

// Null when the key cannot be opened; otherwise the caller closes it.
HKEY UserKey() {
  HKEY key = nullptr;
  OpenUserPrinterKey(GetVendorWord(), kModelDriverName, kEventsPrinter, nullptr, true, &key);
  return key;
}

}  // namespace

// Binary mode keeps line ends as they are, so sizes and offsets match the file. A file that cannot
// be opened reads as empty.
std::string ReadFileBytes(const std::wstring& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void DocEventsTest::SetUpTestSuite() {
  folder_ = DriverFolder() + L"\\docevents";
  CreateDirectoryW(folder_.c_str(), nullptr);
  for (const wchar_t* file : {L"ZEPLOR_C.DLL", L"ZEPLOR_D.XQF"}) {
    ASSERT_TRUE(CopyFileW((DriverFolder() + L"\\" + file).c_str(), (folder_ + L"\\" + file).c_str(), FALSE));
  }
}

// The FALSE lets the copy replace the variant already there, so a test can switch after SetUp has
// put the full one in place. Windows refuses this while the DLL is loaded.
void DocEventsTest::UseStandIn(bool with) {
  std::wstring from = DriverFolder() + L"\\zeplor_u_prompts\\" + (with ? L"with" : L"bare") + L"\\ZEPLOR_U.DLL";
  ASSERT_TRUE(CopyFileW(from.c_str(), (folder_ + L"\\ZEPLOR_U.DLL").c_str(), FALSE)) << GetLastError();
}

DEVOPTION DocEventsTest::DefaultDevOption() {
  // Loaded at the first call and kept for the process; callers get a copy they may edit.
  static PluginModel* model = [] {
    auto* m = new PluginModel();
    LoadPluginModel(GetModuleHandleW(nullptr), m);
    return m;
  }();
  return model->defaultDevOption;
}

void DocEventsTest::SetUp() {
  for (const wchar_t* name : kSteering) SetEnvironmentVariableW(name, nullptr);
  UseStandIn(true);
  ASSERT_TRUE(EnsureModelPrinter(kEventsPrinter, kModelDriverName, nullptr));
  admin_ = OpenPrinterFull(kEventsPrinter);
  ASSERT_NE(admin_, nullptr);
  // The job runs with use rights alone, while set-up writes through admin_.
  PRINTER_DEFAULTSW use{nullptr, nullptr, PRINTER_ACCESS_USE};
  ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(kEventsPrinter), &user_, &use));
  WriteDevOption(DefaultDevOption());
  // These values outlive a test in the registry; a leftover FormCount, for one, would upset tests
  // that expect 0.
  for (const wchar_t* name : {L"UserAuthSet", L"UserAuth", L"UserAuth_MiddleServer", L"FormCount", L"Form1", L"Form2",
                              L"OptionIdList", L"EncryptionKeyChk"}) {
    DeleteUserValue(name);
  }
  std::wstring error;
  uiModule_ = PluginModule::Load(folder_, L"ZEPLOR_C.DLL", &error);
  ASSERT_NE(uiModule_, nullptr);
  ASSERT_TRUE(RouteDocumentEscapes(*uiModule_));
  ASSERT_EQ(UiPluginHost::Open(*uiModule_, &ui_, &error), S_OK);
  renderModule_ = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  ASSERT_NE(renderModule_, nullptr);
  ASSERT_EQ(RenderPluginHost::Open(*renderModule_, &render_, &error), S_OK);
  ASSERT_EQ(ui_->DefaultDevMode(admin_, kEventsPrinter, &dm_), S_OK);
  WCHAR temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  spool_ = std::wstring(temp) + L"docevents-job.prn";
  DeleteFileW(spool_.c_str());
}

void DocEventsTest::TearDown() {
  // The hosts go before the modules whose code they run, which are released later with the
  // fixture's members. The null checks below serve a SetUp that stopped early.
  render_.reset();
  ui_.reset();
  if (user_ != nullptr) ClosePrinter(user_);
  if (admin_ != nullptr) ClosePrinter(admin_);
  DeleteFileW(spool_.c_str());
}

void DocEventsTest::WriteDevOption(const DEVOPTION& opt) {
  ASSERT_EQ(SetPrinterDataW(admin_, const_cast<LPWSTR>(L"DevOption"), REG_BINARY,
                            reinterpret_cast<BYTE*>(const_cast<DEVOPTION*>(&opt)), sizeof opt),
            static_cast<DWORD>(ERROR_SUCCESS));
}

// Needed after every change to the settings, since the plug-in decides nothing from settings whose
// checksum does not match.
void DocEventsTest::Seal() { UpdateOEMDevChecksum(dm_.oem()); }

std::string DocEventsTest::Print(int pages, AppPrintResult* result) {
  DscDocument doc;
  doc.version_line = "%!PS-Adobe-3.0";
  for (int i = 1; i <= pages; ++i) {
    DscPage page;
    const std::string n = std::to_string(i);
    page.label.append(" ").append(n).append(" ").append(n);
    // The marker tests search for: with two pages, "%page-body 2" shows that the last page
    // arrived.
    page.body.append("%page-body ").append(n).append("\n");
    doc.pages.push_back(page);
  }
  EXPECT_TRUE(PrintFromApplication(*ui_, *render_, user_, kEventsPrinter, kModelDriverName, dm_, doc, spool_, result));
  return ReadFileBytes(spool_);
}

std::string DocEventsTest::UserValue(const wchar_t* name) {
  HKEY key = UserKey();
  if (key == nullptr) return "";
  std::string bytes(8192, '\0');
  DWORD size = static_cast<DWORD>(bytes.size());
  DWORD type = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) != ERROR_SUCCESS) {
    // A missing value, or one over 8192 bytes, comes back empty.
    size = 0;
  }
  RegCloseKey(key);
  bytes.resize(size);
  return bytes;
}

DWORD DocEventsTest::UserDword(const wchar_t* name, DWORD missing) {
  std::string bytes = UserValue(name);
  // Any other size counts as missing, so a test passes a value it does not expect, such as 9 where
  // 0 or 1 is due.
  if (bytes.size() != sizeof(DWORD)) return missing;
  DWORD value = 0;
  memcpy(&value, bytes.data(), sizeof value);
  return value;
}

void DocEventsTest::SetUserString(const wchar_t* name, const std::wstring& text) {
  HKEY key = UserKey();
  ASSERT_NE(key, nullptr);
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

void DocEventsTest::SetUserDword(const wchar_t* name, DWORD value) {
  HKEY key = UserKey();
  ASSERT_NE(key, nullptr);
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
}

void DocEventsTest::DeleteUserValue(const wchar_t* name) {
  HKEY key = UserKey();
  if (key == nullptr) return;
  RegDeleteValueW(key, name);
  RegCloseKey(key);
}
