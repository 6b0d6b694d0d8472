// The job's identity at the start of its stream: the identifier, the
// notification library, the user's stored authentication and the names a
// job prints, on printers of Wine's spooler.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <regex>
#include <string>

#include "common/auth/auth_store.h"
#include "common/cipher/encrypt_setting.h"
#include "common/facts/printer_data_reader.h"
#include "cps/umode/jobid/job_auth_entries.h"
#include "cps/umode/jobid/job_identity.h"
#include "cps/umode/jobid/job_names.h"
#include "cps/umode/jobid/netbios_binding.h"
#include "cps/umode/jobid/notify_library.h"
#include "cps/umode/job/job_printer.h"
#include "cps/umode/job/render_job.h"
#include "common/oemdev/oemdev_builtin.h"
#include "support/test_printers.h"
#include "support/temp_files.h"

namespace {

constexpr WCHAR kJobIdentityPrinter[] = L"Zeplor JobId Test";
constexpr char kPrinterA[] = "Zeplor JobId Test";
constexpr WCHAR kOtherPrinter[] = L"Zeplor JobId Other";
[[maybe_unused]] const bool g_jobIdentityPrinters = RegisterTestPrinters({{kJobIdentityPrinter, 0}, {kOtherPrinter, 0}});

class Printer {
 public:
  explicit Printer(const WCHAR* name = kJobIdentityPrinter) : handle_(OpenTestPrinterForWrite(name)) {}
  ~Printer() {
    if (handle_ != nullptr) ClosePrinter(handle_);
  }
  HANDLE get() const { return handle_; }
  void SetText(const WCHAR* value, const WCHAR* text) const {
    ASSERT_EQ(
        SetPrinterDataW(handle_, const_cast<WCHAR*>(value), REG_SZ, reinterpret_cast<BYTE*>(const_cast<WCHAR*>(text)),
                        static_cast<DWORD>((wcslen(text) + 1) * sizeof(WCHAR))),
        static_cast<DWORD>(ERROR_SUCCESS));
  }

 private:
  HANDLE handle_;
};

// The names a job's PDEV found when it was enabled answer its job's
// questions; an unknown driver name is asked of the spooler at the start of
// the stream, and a job with no names kept asks for both.
TEST(JobPrinterNames, KeptNamesAnswerTheirJobUntilTheStreamAsks) {
  Printer printer;
  DEVOBJ devobj{};
  devobj.hPrinter = printer.get();
  struct Case {
    const WCHAR *keptPrinter, *keptDriver;
    bool local;
    const WCHAR *printer, *driver;
  } cases[] = {{L"Kept", L"Kept PS", true, L"Kept", L"Kept PS"},
               {L"Other", L"", false, L"Other", kTestDriver},
               {L"", L"", false, kJobIdentityPrinter, kTestDriver}};
  for (const Case& c : cases) {
    render::RenderJob job(&devobj);
    job.printer.name = c.keptPrinter;
    job.printer.driver = c.keptDriver;
    job.printer.local = c.local;
    std::wstring name, driver;
    ASSERT_TRUE(job.PrinterNames(&name, &driver));
    EXPECT_EQ(name, c.printer);
    EXPECT_EQ(driver, c.driver);
    job.BeginStreamStart();
    EXPECT_EQ(job.printer.name, c.printer);
    EXPECT_EQ(job.printer.driver, c.driver);
    job.EndStreamStart();
  }
  // The printer the host names the device after is found as the spooler
  // names it; a device name that names no printer falls back on the
  // spooler's name.
  for (const WCHAR* device : {kJobIdentityPrinter, L"no such printer"}) {
    const render::JobPrinter found = FindJobPrinter(printer.get(), device);
    EXPECT_EQ(found.name, kJobIdentityPrinter);
    EXPECT_TRUE(found.local);
    EXPECT_EQ(found.driver, kTestDriver);
  }
}

// Only a local printer's name opens its data key: a job that keeps a name
// as local reads the values below that name's key (here a name with no key,
// so it holds none), one that is not local asks the spooler.
TEST(JobPrinterNames, OnlyALocalPrintersNameOpensItsDataKey) {
  Printer printer;
  printer.SetText(L"Host", L"print-host-7");
  DEVOBJ devobj{};
  devobj.hPrinter = printer.get();
  for (const bool local : {true, false}) {
    render::RenderJob job(&devobj);
    job.printer.name = L"Kept";
    job.printer.driver = L"Kept PS";
    job.printer.local = local;
    job.BeginStreamStart();
    WCHAR text[32] = {};
    DWORD type = 0, needed = 0;
    const DWORD status = job.data().Read(L"Host", &type, reinterpret_cast<BYTE*>(text), sizeof text, &needed);
    if (local) {
      EXPECT_NE(status, static_cast<DWORD>(ERROR_SUCCESS)) << "the key of the kept local name was read";
    } else {
      EXPECT_EQ(status, static_cast<DWORD>(ERROR_SUCCESS)) << "the spooler answers a job that is not local";
      EXPECT_STREQ(text, L"print-host-7");
    }
    job.EndStreamStart();
  }
}

// Two jobs whose stream starts nest (a second job's start begun and ended
// while the first's lasts): each answers with its own printer's names, user
// key and data values, and the first's answers stand after the second ends.
TEST(JobPrinterNames, NestedStartsOfTwoJobsAnswerEachForItsOwnPrinter) {
  Printer printer, other(kOtherPrinter);
  printer.SetText(L"Host", L"host-of-first");
  other.SetText(L"Host", L"host-of-other");
  DEVOBJ first{}, second{};
  first.hPrinter = printer.get();
  second.hPrinter = other.get();
  const auto host = [](const render::RenderJob& job) {
    WCHAR text[32] = {};
    DWORD type = 0, needed = 0;
    job.data().Read(L"Host", &type, reinterpret_cast<BYTE*>(text), sizeof text, &needed);
    return std::wstring(text);
  };
  const auto expectFirst = [&](const render::RenderJob& job, const char* when) {
    std::wstring name, driver, path;
    ASSERT_TRUE(job.PrinterNames(&name, &driver)) << when;
    EXPECT_EQ(name, kJobIdentityPrinter) << when;
    ASSERT_TRUE(job.UserKeyPath(&path)) << when;
    EXPECT_NE(path.find(kJobIdentityPrinter), std::wstring::npos) << when;
    EXPECT_EQ(host(job), L"host-of-first") << when;
  };
  render::RenderJob a(&first);
  a.printer = FindJobPrinter(printer.get(), kJobIdentityPrinter);
  a.BeginStreamStart();
  const HKEY key = a.userKey();
  expectFirst(a, "before the other job starts");
  {
    render::RenderJob b(&second);
    b.printer = FindJobPrinter(other.get(), kOtherPrinter);
    b.BeginStreamStart();
    expectFirst(a, "while the other job starts");
    EXPECT_EQ(a.userKey(), key) << "the first job keeps its own open of its key";
    std::wstring name, driver;
    ASSERT_TRUE(b.PrinterNames(&name, &driver));
    EXPECT_EQ(name, kOtherPrinter);
    EXPECT_EQ(host(b), L"host-of-other");
    b.EndStreamStart();
  }
  expectFirst(a, "after the other job's start ended");
  EXPECT_EQ(a.userKey(), key);
  a.EndStreamStart();
}

// A PDEV's job goes with the PDEV: after it is forgotten nothing of it
// answers for the PDEV, and a job made anew for a PDEV at the same place
// carries its own printer, not the old job's.
TEST(JobTable, AForgottenJobLeavesNothingForTheNextPdev) {
  Printer printer, other(kOtherPrinter);
  RENDER_PDEV pdev{};
  DEVOBJ devobj{};
  devobj.pdevOEM = &pdev;
  devobj.hPrinter = printer.get();
  const PAGELIMITS limits = kBuiltinPageLimits;
  const OEMDEV defaults{};
  render::RenderJob* made = render::MakeRenderJob(&devobj, kJobIdentityPrinter, &pdev, limits, defaults);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(render::FindRenderJob(&devobj), made);
  EXPECT_EQ(made->printer.name, kJobIdentityPrinter);
  render::ForgetRenderJob(&pdev);
  EXPECT_EQ(render::FindRenderJob(&devobj), nullptr) << "a forgotten job still answers for its PDEV";

  devobj.hPrinter = other.get();
  render::RenderJob* again = render::MakeRenderJob(&devobj, kOtherPrinter, &pdev, limits, defaults);
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(render::FindRenderJob(&devobj), again);
  std::wstring name, driver;
  ASSERT_TRUE(again->PrinterNames(&name, &driver));
  EXPECT_EQ(name, kOtherPrinter) << "the next PDEV's job answers with the old job's printer";
  render::ForgetRenderJob(&pdev);
  EXPECT_EQ(render::FindRenderJob(&devobj), nullptr);
}

// A job's reader reads the local printer's data key as the spooler answers
// GetPrinterData: values as stored, read afresh at each question, sizes and
// short buffers alike; without a local name, the spooler itself answers.
TEST(PrinterDataReader, AnswersAsTheSpoolerDoes) {
  Printer printer;
  printer.SetText(L"Host", L"print-host-7");
  struct Answer {
    DWORD status, type, needed;
    std::wstring text;
  };
  PrinterDataReader reader(printer.get());
  const auto ask = [&](bool scoped, const WCHAR* name, DWORD size, bool buffer) {
    WCHAR text[32] = {};
    Answer a{0, 0, 0, {}};
    BYTE* data = buffer ? reinterpret_cast<BYTE*>(text) : nullptr;
    a.status = scoped ? reader.Read(name, &a.type, data, size, &a.needed)
                      : GetPrinterDataW(printer.get(), const_cast<WCHAR*>(name), &a.type, data, size, &a.needed);
    if (a.status == ERROR_SUCCESS) a.text = text;
    return a;
  };
  struct Case {
    const WCHAR* name;
    DWORD size;
    bool buffer;
  } cases[] = {{L"Host", 64, true}, {L"Host", 4, true}, {L"Host", 0, false}, {L"NoSuchValue", 64, true}};
  for (const std::wstring& local : {std::wstring(kJobIdentityPrinter), std::wstring()}) {
    reader.Open(printer.get(), local);
    for (const Case& c : cases) {
      const Answer spooler = ask(false, c.name, c.size, c.buffer);
      const Answer scoped = ask(true, c.name, c.size, c.buffer);
      EXPECT_EQ(scoped.status, spooler.status) << c.name << " " << c.size;
      EXPECT_EQ(scoped.text, spooler.text) << c.name;
      if (spooler.status != ERROR_FILE_NOT_FOUND) {
        EXPECT_EQ(scoped.needed, spooler.needed) << c.name << " " << c.size;
      }
    }
    // A value changed while the reader is open is read as it is now.
    printer.SetText(L"Host", L"other-host");
    EXPECT_EQ(ask(true, L"Host", 64, true).text, L"other-host");
    printer.SetText(L"Host", L"print-host-7");
  }
  reader.Close();
  EXPECT_EQ(ask(true, L"Host", 64, true).text, L"print-host-7");  // closed: the spooler
}

TEST(JobId, FormatsOfAddressAndTime) {
  const BYTE address[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
  WCHAR mac[13];
  FormatMacHex(address, mac);
  EXPECT_STREQ(mac, L"001A2B3C4D5E");
  SYSTEMTIME t{};
  t.wYear = 2026;
  t.wMonth = 3;
  t.wDay = 3;
  t.wHour = 14;
  t.wMinute = 5;
  t.wSecond = 9;
  t.wMilliseconds = 250;
  WCHAR stamp[15];
  FormatTimeHex(t, stamp);
  EXPECT_STREQ(stamp, L"03030E050900FA");
}

TEST(JobId, TwentySixHexDigitsEndingInTheUtcTime) {
  RENDER_PDEV pdev{};
  SYSTEMTIME before, after;
  GetSystemTime(&before);
  ASSERT_TRUE(BuildDriverJobId(&pdev));
  GetSystemTime(&after);
  const std::string id(pdev.DriverJobId);
  ASSERT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{26}"))) << id;
  EXPECT_EQ(pdev.DriverJobId[26], '\0');
  const int month = std::stoi(id.substr(12, 2), nullptr, 16);
  const int day = std::stoi(id.substr(14, 2), nullptr, 16);
  const int hour = std::stoi(id.substr(16, 2), nullptr, 16);
  // The hour may turn while the identifier is made: it is the time before or after.
  auto sameHour = [&](const SYSTEMTIME& t) { return month == t.wMonth && day == t.wDay && hour == t.wHour; };
  EXPECT_TRUE(sameHour(before) || sameHour(after)) << id;

  // In a process that already holds the NetBIOS library the address is
  // never asked for: the random form, whose number lies below 0x8000.
  HMODULE netapi = LoadLibraryW(L"netapi32.dll");
  ASSERT_NE(netapi, nullptr);
  ASSERT_TRUE(BuildDriverJobId(&pdev));
  FreeLibrary(netapi);
  EXPECT_TRUE(std::regex_match(std::string(pdev.DriverJobId), std::regex("ACDE480[0-7][0-9A-F]{18}")))
      << pdev.DriverJobId;
}

TEST(JobId, NotificationLibraryHearsOfTheJobOnce) {
  const std::wstring record = TempPath(L"zeplor_n_jobid_test.txt");
  DeleteFileW(record.c_str());
  SetEnvironmentVariableW(L"ZEPLOR_N_RECORD", record.c_str());
  Printer printer;
  RENDER_PDEV pdev{};
  strcpy(pdev.DriverJobId, "001A2B3C4D5E03030E050900FA");
  DEVOBJ devobj{};
  devobj.pdevOEM = &pdev;
  devobj.hPrinter = printer.get();
  render::RenderJob job(&devobj);
  job.BeginStreamStart();  // the printer's name, as the start of the stream finds it
  EXPECT_EQ(NotifyPrintJob(job), 1);
  job.EndStreamStart();
  SetEnvironmentVariableW(L"ZEPLOR_N_RECORD", nullptr);
  EXPECT_EQ(ReadText(record), std::string("001A2B3C4D5E03030E050900FA\t") + kPrinterA + "\n");
  DeleteFileW(record.c_str());
  // The library is held for the call only: none is left for the plug-in's
  // detach to free under the loader lock.
  EXPECT_EQ(GetModuleHandleW(L"ZEPLOR_N.DLL"), nullptr);

  // The library is looked for beside the plug-in only; without it nothing
  // is called and nothing fails.
  WCHAR path[MAX_PATH];
  ASSERT_TRUE(NotifyLibraryPath(path, MAX_PATH));
  WCHAR own[MAX_PATH];
  GetModuleFileNameW(nullptr, own, MAX_PATH);
  *(wcsrchr(own, L'\\') + 1) = L'\0';
  EXPECT_EQ(std::wstring(path), std::wstring(own) + L"ZEPLOR_N.DLL");
  EXPECT_EQ(NotifyPrintJobWith((std::wstring(own) + L"missing\\ZEPLOR_N.DLL").c_str(), kJobIdentityPrinter, pdev.DriverJobId), 0);
  EXPECT_EQ(NotifyPrintJobWith(path, nullptr, pdev.DriverJobId), 0) << "no printer name";
  EXPECT_EQ(NotifyPrintJobWith(path, L"", pdev.DriverJobId), 0) << "no printer name";
}

TEST(JobAuth, StoredSettingsBecomeTheJobsOwn) {
  Printer printer;
  auto stored = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(stored.get());
  stored->nUserAuthType = 1;
  wcscpy(stored->szRecipientUserName, L"alice");
  memcpy(stored->szRecipientPassword, "\x11\x22\x33\x44\x55\x66\x77\x88\x99\xAA\xBB\xCC\xDD\xEE\xFF\x01", 16);
  stored->nRecipientPasswordLen = 16;
  strcpy(stored->szDepartmentName, "4711");
  stored->nServerSetting = 3;
  // Stored passwords are kept only while a cipher is configured.
  const ENCRYPTSETTING before = GetEncryptSetting();
  SetEncryptSetting({ENCRYPT_AES, 1, 0});
  EXPECT_TRUE(SaveAuthenticationSettings(printer.get(), stored.get()));
  SetEncryptSetting(before);

  auto job = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(job.get());
  DEVOBJ devobj{};
  devobj.hPrinter = printer.get();
  devobj.pOEMDM = job.get();
  EXPECT_EQ(LoadUserAuthSettings(render::RenderJob(&devobj)), 0);
  EXPECT_EQ(job->nUserAuthType, 1);
  EXPECT_STREQ(job->szRecipientUserName, L"alice");
  EXPECT_EQ(job->nRecipientPasswordLen, 16);
  EXPECT_EQ(memcmp(job->szRecipientPassword, stored->szRecipientPassword, 16), 0);
  EXPECT_STREQ(job->szDepartmentName, "4711");
  EXPECT_EQ(job->nServerSetting, 3);
  EXPECT_EQ(LoadUserAuthSettings(render::RenderJob(nullptr)), 0);
}

TEST(JobAuth, EntriesBelongToOnePdev) {
  RENDER_PDEV first{}, second{};
  JOBAUTHENTRIES* a = JobAuthEntries(&first);
  JOBAUTHENTRIES* b = JobAuthEntries(&second);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(JobAuthEntries(&first), a);
  a->bEntriesRead = TRUE;
  memcpy(a->userAuth, "first job", 9);
  b->bEntriesRead = TRUE;
  memcpy(b->userAuth, "second job", 10);
  ClearJobAuthEntries(&first);
  EXPECT_FALSE(a->bEntriesRead);
  EXPECT_EQ(a->userAuth[0], 0);
  EXPECT_TRUE(b->bEntriesRead) << "clearing one job's entries leaves the other's";
  EXPECT_EQ(memcmp(b->userAuth, "second job", 10), 0);
  ReleaseJobAuthEntries(&first);
  ReleaseJobAuthEntries(&second);
  EXPECT_EQ(JobAuthEntries(nullptr), nullptr);
}

TEST(JobNames, HostAndAccountNumberFitTheirFields) {
  Printer printer;
  printer.SetText(L"Host", L"HOST-1234567890A");  // 16 characters
  printer.SetText(L"ChargeNumber", L"12345");     // one too many
  WCHAR host[kHostNameChars];
  ASSERT_TRUE(GetHostPrinterData(host, PrinterDataReader(printer.get())));
  EXPECT_STREQ(host, L"HOST-1234567890A");
  char text[8];
  ASSERT_TRUE(GetHostNameText(PrinterDataReader(printer.get()), sizeof text, text, 1));
  EXPECT_STREQ(text, "HOST-12");
  EXPECT_FALSE(GetHostNameText(PrinterDataReader(printer.get()), sizeof text, text, 3));

  SEPARATORJOBINFO info;
  EXPECT_FALSE(GetSeparatorJobInfo(&info, PrinterDataReader(printer.get()), 0, CP_ACP));
  EXPECT_STREQ(info.szAccountNumber, "");
  EXPECT_STREQ(info.szHostName, "HOST-1234567890A");
  EXPECT_NE(info.szUserName[0], '\0');

  printer.SetText(L"ChargeNumber", L"1234");
  EXPECT_TRUE(GetSeparatorJobInfo(&info, PrinterDataReader(printer.get()), 0, CP_ACP));
  EXPECT_STREQ(info.szAccountNumber, "1234");

  printer.SetText(L"Host", L"HOST-1234567890AB");  // 17 characters: absent
  EXPECT_FALSE(GetHostPrinterData(host, PrinterDataReader(printer.get())));
  EXPECT_STREQ(host, L"");
}

TEST(JobNames, UserNameOfTheJob) {
  Printer printer;
  const std::wstring output = TempPath(L"zeplor_jobid_job.prn");
  DOC_INFO_1W doc{const_cast<WCHAR*>(L"owner test"), const_cast<WCHAR*>(output.c_str()), nullptr};
  const DWORD jobId = StartDocPrinterW(printer.get(), 1, reinterpret_cast<BYTE*>(&doc));
  ASSERT_NE(jobId, 0u) << GetLastError();
  WCHAR self[kJobUserNameChars];
  DWORD chars = kJobUserNameChars;
  ASSERT_TRUE(GetUserNameW(self, &chars));
  // Not the system account: the caller's own name, converted whole.
  char utf8[kJobUserNameChars * 3];
  EXPECT_TRUE(GetJobUserNameUtf8(printer.get(), jobId, utf8, sizeof utf8));
  char expected[kJobUserNameChars * 3];
  WideCharToMultiByte(CP_UTF8, 0, self, -1, expected, sizeof expected, nullptr, nullptr);
  EXPECT_STREQ(utf8, expected);
  // Wine's spooler keeps no owner of a job, so only the refusal of an
  // unknown job shows here: nothing copied, the output zero-filled.
  WCHAR owner[kJobUserNameChars];
  wcscpy(owner, L"stale");
  EXPECT_FALSE(GetJobUserNameW(printer.get(), jobId + 1000, owner));
  EXPECT_STREQ(owner, L"");
  AbortPrinter(printer.get());
  DeleteFileW(output.c_str());
}

}  // namespace
