// The document events of jobs printed from the application's side: what the
// plug-in asks for, what it decides at the device context's creation, the
// private escapes to the renderer, the prompts' outcomes and the form file of
// a recording job.
#include <windows.h>
#include <winddiui.h>
#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "common/devaccess/dxlk_messages.h"
#include "common/devoption/devoption_list.h"
#include "docevents_fixture.h"
#include "host_sheet.h"
#include "common/plugin_devmode/printer_values.h"
#include "common/jobrecords/form_file.h"
#include "common/jobrecords/form_list_values.h"
#include "common/stores/printer_store_lock.h"
#include "signin/dialog_user.h"
#include "common/jobrecords/user_auth.h"
#include "printer_install.h"
#include "common/render_pdev/oem_escapes.h"
#include "support/temp_files.h"
#include "common/xqf/xqf_reader.h"

namespace {

// A printer whose device wants the user's entries at every job.
void AskForEntries(DEVOPTION* opt) {
  opt->AuthPromptOnPrint = 1;
  SetDevOptionValue(opt, nullptr, "DevUserAuthentication", "DevUserAuthentic_Engin");
}

TEST_F(DocEventsTest, FilterAsksForFourEventsWhenThereIsRoom) {
  for (UINT room : {3u, 4u}) {
    BYTE buffer[offsetof(DOCEVENT_FILTER, aDocEventCall) + 4 * sizeof(DWORD)] = {};
    auto* filter = reinterpret_cast<DOCEVENT_FILTER*>(buffer);
    filter->cElementsAllocated = room;
    filter->cElementsNeeded = 77;
    INT result = 0;
    EXPECT_EQ(
        plugin()->DocumentEvent(user_, nullptr, DOCUMENTEVENT_QUERYFILTER, 0, nullptr, sizeof buffer, buffer, &result),
        S_OK);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(filter->cElementsNeeded, 77u);  // never written
    if (room < 4) {
      EXPECT_EQ(filter->cElementsReturned, 0u);
    } else {
      ASSERT_EQ(filter->cElementsReturned, 4u);
      EXPECT_EQ(filter->aDocEventCall[0], static_cast<DWORD>(DOCUMENTEVENT_CREATEDCPRE));
      EXPECT_EQ(filter->aDocEventCall[1], static_cast<DWORD>(DOCUMENTEVENT_STARTDOCPOST));
      EXPECT_EQ(filter->aDocEventCall[2], static_cast<DWORD>(DOCUMENTEVENT_STARTPAGE));
      EXPECT_EQ(filter->aDocEventCall[3], static_cast<DWORD>(DOCUMENTEVENT_RESETDCPRE));
    }
  }
}

TEST_F(DocEventsTest, CreationDeclinesLaterEventsForAPlainJobOnly) {
  SetDevOption([](DEVOPTION* opt) { opt->AuthPromptOnPrint = opt->AuthVerifyDevice = 0; });
  auto create = [&](DEVMODEW* dm, INT* result) {
    DOCEVENT_CREATEDCPRE pre{const_cast<LPWSTR>(kModelDriverName), const_cast<LPWSTR>(kEventsPrinter), dm, FALSE};
    return plugin()->DocumentEvent(user_, nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof pre, &pre, 0, nullptr, result);
  };
  INT result = -5;
  // The model's encryption key goes with authenticated jobs only; a plain job needs nothing later.
  EditJob([](OEMDEV* oem) { oem->nOutputMethod = 0; });
  EXPECT_EQ(create(dm_.dm(), &result), E_NOTIMPL);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(UserValue(L"OptionIdList").size(), 260u);

  EditJob([](OEMDEV* oem) { oem->bCreateForm = 1; });
  EXPECT_EQ(create(dm_.dm(), &result), S_OK);
  EXPECT_EQ(result, 1);

  // Settings that do not check out, or a DEVMODE too short for them: success, nothing decided.
  dm_.oem()->dwCheckSum ^= 1;
  EXPECT_EQ(create(dm_.dm(), &result), S_OK);
  EXPECT_EQ(result, 1);
  Seal();
  dm_.dm()->dmDriverExtra = 200;
  EXPECT_EQ(create(dm_.dm(), &result), S_OK);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(plugin()->DocumentEvent(user_, nullptr, DOCUMENTEVENT_CREATEDCPRE, 0, nullptr, 0, nullptr, &result), S_OK);
}

// The options that hold for the job are stored for the renderer even when
// the application's DEVMODE carries none of the driver's settings: the
// renderer must not read the options an earlier job left there.
TEST_F(DocEventsTest, CreationStoresTheJobsOptionsWhateverItsDevModeCarries) {
  SetDevOption([](DEVOPTION* opt) { opt->AuthPromptOnPrint = opt->AuthVerifyDevice = 0; });
  DEVOPTION printer{};
  ASSERT_TRUE(GetDevOptionPrinterData(&printer, user_));
  for (DWORD extra : {DWORD{0}, DWORD{200}}) {
    SCOPED_TRACE(extra);
    DeleteUserValue(L"OptionIdList");
    dm_.dm()->dmDriverExtra = static_cast<WORD>(extra);
    DOCEVENT_CREATEDCPRE pre{const_cast<LPWSTR>(kModelDriverName), const_cast<LPWSTR>(kEventsPrinter), dm_.dm(), FALSE};
    INT result = -5;
    EXPECT_EQ(plugin()->DocumentEvent(user_, nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof pre, &pre, 0, nullptr, &result),
              S_OK);
    const std::string stored = UserValue(L"OptionIdList");
    ASSERT_EQ(stored.size(), 260u);
    uint32_t count = 0;
    std::memcpy(&count, stored.data(), sizeof count);
    EXPECT_EQ(count, static_cast<uint32_t>(printer.OptionCount));
    EXPECT_EQ(std::memcmp(stored.data() + 4, printer.Option, sizeof printer.Option), 0);
  }
}

TEST_F(DocEventsTest, StartOfDocumentNeedsAJobId) {
  INT result = 0;
  DWORD zero = 0;
  EXPECT_EQ(
      plugin()->DocumentEvent(user_, nullptr, DOCUMENTEVENT_STARTDOCPOST, sizeof zero, &zero, 0, nullptr, &result),
      E_FAIL);
  EXPECT_EQ(result, -1);
  DWORD id = 7;  // a device context the renderer does not know: the escapes fail
  EXPECT_EQ(plugin()->DocumentEvent(user_, reinterpret_cast<HDC>(0x5A0FFFFF), DOCUMENTEVENT_STARTDOCPOST, sizeof id,
                                    &id, 0, nullptr, &result),
            E_FAIL);
  EXPECT_EQ(result, -1);
}

TEST_F(DocEventsTest, ConfirmedEntriesAreStoredForTheRenderer) {
  SetDevOption(AskForEntries);
  SetEnvironmentVariableW(L"ZEPLOR_PROMPT_ANSWER", L"1");
  AppPrintResult run;
  std::string spool = Print(2, &run);
  EXPECT_EQ(run.createDc, S_OK);
  EXPECT_EQ(run.startDoc, S_OK);
  EXPECT_EQ(run.startDocResult, 1);
  EXPECT_NE(spool.find("%page-body 2"), std::string::npos);
  EXPECT_EQ(UserValue(L"ZEPLOR_PROMPT_CALLS").size(), 0u);  // not a registry value: read below
  wchar_t calls[8] = {};
  GetEnvironmentVariableW(L"ZEPLOR_PROMPT_CALLS", calls, 8);
  EXPECT_STREQ(calls, L"1");
  EXPECT_EQ(UserValue(kUserAuthValue).size(), sizeof(USERAUTHENTRIES));
  EXPECT_EQ(UserValue(kUserAuthMiddleServerValue).size(), 4452u);
  EXPECT_EQ(UserDword(kUserAuthSetValue, 9), 1u);
}

TEST_F(DocEventsTest, TheDeviceKeyIsStoredEncipheredForTheRenderer) {
  SetDevOption([](DEVOPTION* opt) {
    AskForEntries(opt);
    opt->AutoAcquisition = 1;
    opt->CustomAcquisition = kHostStored;
    wcscpy(opt->IPAddress, L"192.0.2.10");
  });
  SetEnvironmentVariableW(L"ZEPLOR_PROMPT_ANSWER", L"1");
  SetEnvironmentVariableW(L"ZEPLOR_DEVICE_KEY", L"K3y0001");
  AppPrintResult run;
  Print(1, &run);
  EXPECT_EQ(UserDword(L"EncryptionKeyChk", 9), 1u);   // a key the user defined on the device
  EXPECT_EQ(UserDword(L"EncryptionKeyLen", 0), 16u);  // the model enciphers with AES
  std::string key = UserValue(L"EncryptionKeyData");
  EXPECT_EQ(key.size(), 73u);
  EXPECT_EQ(key.find("K3y0001"), std::string::npos);
}

TEST_F(DocEventsTest, CancelledEntriesSuppressTheJobAndCancelIt) {
  SetDevOption(AskForEntries);
  SetUserDword(kUserAuthSetValue, 1);  // a previous job's entries must not be used
  SetEnvironmentVariableW(L"ZEPLOR_PROMPT_ANSWER", L"2");
  AppPrintResult run;
  std::string spool = Print(2, &run);
  EXPECT_EQ(run.startDocResult, 1);
  EXPECT_EQ(spool.find("%page-body"), std::string::npos) << spool;
  EXPECT_EQ(run.jobControl, static_cast<DWORD>(JOB_CONTROL_CANCEL));
  EXPECT_EQ(UserDword(kUserAuthSetValue, 9), 0u);
}

TEST_F(DocEventsTest, WithoutThePromptTheJobIsCancelled) {
  UseStandIn(false);
  SetDevOption(AskForEntries);
  AppPrintResult run;
  std::string spool = Print(1, &run);
  EXPECT_EQ(spool.find("%page-body"), std::string::npos);
  EXPECT_EQ(UserDword(kUserAuthSetValue, 9), 0u);
}

}  // namespace

namespace {

int Count(const std::vector<int>& escapes, ULONG code) {
  return static_cast<int>(std::count(escapes.begin(), escapes.end(), static_cast<int>(code)));
}

class FormRecordingTest : public DocEventsTest {
 protected:
  void SetUp() override {
    DocEventsTest::SetUp();
    form_ = TempPath(L"docevents-form.vfo");
    other_ = TempPath(L"docevents-other.vfo");
    DeleteFileW(form_.c_str());
    WriteText(other_, "an older form");
    EditJob([](OEMDEV* oem) {
      oem->bCreateForm = 1;
      oem->sizOutPaper = {2100, 2970};
      oem->nOrientation = 2;
    });
  }
  void TearDown() override {
    DeleteFileW(form_.c_str());
    DeleteFileW(other_.c_str());
    DocEventsTest::TearDown();
  }
  std::wstring form_, other_;
};

TEST_F(FormRecordingTest, TheJobIsRecordedIntoTheFormFileItCreated) {
  // The new file is listed first, an older form last: only the new one takes the job.
  SetUserString(L"Form1", form_);
  SetUserString(L"Form2", other_);
  SetUserDword(kFormCountValue, 2);
  SetEnvironmentVariableW(L"ZEPLOR_FORM_PATH", form_.c_str());
  SetEnvironmentVariableW(L"ZEPLOR_FORM_NAME", L"Letterhead");
  AppPrintResult run;
  std::string spool = Print(2, &run);
  ASSERT_TRUE(run.printed);
  // Both ways in one job: the settings and the renderer's record come back,
  // the form file's handle goes over once, at the first page.
  EXPECT_GE(Count(run.escapes, OEMESC_GET_OEMDEV), 3);
  EXPECT_GE(Count(run.escapes, OEMESC_GET_PDEV), 3);
  EXPECT_EQ(Count(run.escapes, OEMESC_SET_FORMFILE), 1);
  EXPECT_EQ(run.startPageResult, (std::vector<INT>{1, 1}));

  std::string form = ReadFileBytes(form_);
  ASSERT_GT(form.size(), sizeof(FORMFILEHEADER));
  FORMFILEHEADER header;
  std::memcpy(&header, form.data(), sizeof header);
  EXPECT_EQ(std::string(header.magic, 4), "VFO2");
  EXPECT_EQ(header.version, 2);
  EXPECT_EQ(header.headerSize, 224);
  EXPECT_STREQ(header.formNameA, "Letterhead");
  EXPECT_EQ(header.formNameW[0], 0);
  EXPECT_EQ(header.paperWidth, 2100);
  EXPECT_EQ(header.paperLength, 2970);
  EXPECT_EQ(header.orientation, 2);
  EXPECT_EQ(header.resolution, static_cast<uint16_t>(dm_.oem()->nResoH));
  EXPECT_NE(form.find("%page-body 2", sizeof header), std::string::npos);
  EXPECT_EQ(spool.find("%page-body"), std::string::npos);  // recorded, not printed
  // The recording ended whole: its head says how much it wrote, so a job
  // that lays the form knows a body cut since.
  EXPECT_EQ(header.recordedBody, form.size() - sizeof header);

  EXPECT_EQ(UserDword(kFormCountValue, 0), 2u);  // already listed
  EXPECT_EQ(ReadFileBytes(other_), "an older form");
}

TEST_F(FormRecordingTest, ANewFormIsAppendedToTheList) {
  SetUserString(L"Form1", other_);
  SetUserDword(kFormCountValue, 1);
  SetEnvironmentVariableW(L"ZEPLOR_FORM_PATH", form_.c_str());
  AppPrintResult run;
  Print(1, &run);
  EXPECT_EQ(UserDword(kFormCountValue, 0), 2u);
  std::string listed = UserValue(L"Form2");
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(listed.data())), form_);
  EXPECT_GT(ReadFileBytes(form_).size(), sizeof(FORMFILEHEADER));
}

TEST_F(FormRecordingTest, CancellingTheDialogHandsNoFileOver) {
  SetUserString(L"Form1", other_);
  SetUserDword(kFormCountValue, 1);
  AppPrintResult run;  // ZEPLOR_FORM_PATH unset: the user cancels
  std::string spool = Print(2, &run);
  EXPECT_EQ(Count(run.escapes, OEMESC_SET_FORMFILE), 0);
  EXPECT_EQ(UserDword(kFormCountValue, 0), 1u);
  EXPECT_EQ(ReadFileBytes(other_), "an older form");  // the newest listed form stays as it was
  // The job printed on paper, and says that it recorded no form.
  EXPECT_NE(spool.find("%page-body 2"), std::string::npos);
  EXPECT_NE(run.notes.find(L"note: the job asks to record an overlay form"), std::wstring::npos) << run.notes;
  EXPECT_NE(run.notes.find(L"no form was recorded"), std::wstring::npos) << run.notes;
}

// A list that cannot take the new form (it holds the most forms a list may):
// the file made for it goes again, the user is told why, and the job is
// cancelled instead of printing the form's pages on paper as a success.
TEST_F(FormRecordingTest, AFormTheListCannotTakeIsDeletedToldAndItsJobCancelled) {
  for (DWORD n = 1; n <= kFormListLimit; ++n) SetUserString((L"Form" + std::to_wstring(n)).c_str(), other_);
  SetUserDword(kFormCountValue, kFormListLimit);
  SetEnvironmentVariableW(L"ZEPLOR_FORM_PATH", form_.c_str());
  AppPrintResult run;
  std::string spool;
  {
    DialogUser user(GetCurrentThreadId(), [](HWND) { return false; });
    spool = Print(2, &run);
    user.Stop();
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_NE(user.messages[0].find(form_), std::wstring::npos) << "the message names the file";
    EXPECT_NE(user.messages[0].find(L"full"), std::wstring::npos) << "and says why";
  }
  EXPECT_EQ(GetFileAttributesW(form_.c_str()), INVALID_FILE_ATTRIBUTES) << "the file made for the form is gone";
  EXPECT_EQ(UserDword(kFormCountValue, 0), kFormListLimit);
  EXPECT_EQ(Count(run.escapes, OEMESC_SET_FORMFILE), 0);
  EXPECT_EQ(run.jobControl, static_cast<DWORD>(JOB_CONTROL_CANCEL));
  EXPECT_EQ(spool.find("%page-body"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(other_), "an older form");
}

// Another program holds the form list's lock all the while a job records a
// form under a path the list names already: the job is cancelled and told,
// and the listed form file stays as it was (nothing is made before the list
// is known to take it, and a listed file is never removed).
TEST_F(FormRecordingTest, AListedFormIsKeptWhenTheListCannotBeHad) {
  WriteText(form_, "a listed form");
  SetUserString(L"Form1", form_);
  SetUserDword(kFormCountValue, 1);
  SetEnvironmentVariableW(L"ZEPLOR_FORM_PATH", form_.c_str());
  HANDLE held = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread other([&] {
    PrinterStoreLock lock(kFormListLock, kEventsPrinter);
    SetEvent(held);
    WaitForSingleObject(done, INFINITE);
  });
  WaitForSingleObject(held, INFINITE);
  AppPrintResult run;
  std::string spool;
  {
    DialogUser user(GetCurrentThreadId(), [](HWND) { return false; });
    spool = Print(1, &run);
    user.Stop();
    ASSERT_EQ(user.messages.size(), 1u);
    EXPECT_NE(user.messages[0].find(form_), std::wstring::npos) << "the message names the file";
    EXPECT_NE(user.messages[0].find(L"another program"), std::wstring::npos) << "and says why";
  }
  SetEvent(done);
  other.join();
  CloseHandle(held);
  CloseHandle(done);
  EXPECT_EQ(ReadFileBytes(form_), "a listed form");
  EXPECT_EQ(UserDword(kFormCountValue, 0), 1u);
  EXPECT_EQ(run.jobControl, static_cast<DWORD>(JOB_CONTROL_CANCEL));
  EXPECT_EQ(spool.find("%page-body"), std::string::npos);
}

// A job whose user signed in but whose form cannot be recorded is
// cancelled: its entries are not kept as those of a printed job.
TEST_F(FormRecordingTest, AJobCancelledForItsFormKeepsNoSignInAsPrinted) {
  SetDevOption(AskForEntries);
  SetEnvironmentVariableW(L"ZEPLOR_PROMPT_ANSWER", L"1");
  for (DWORD n = 1; n <= kFormListLimit; ++n) SetUserString((L"Form" + std::to_wstring(n)).c_str(), other_);
  SetUserDword(kFormCountValue, kFormListLimit);
  SetUserDword(kUserAuthSetValue, 1);  // a previous job's entries
  SetEnvironmentVariableW(L"ZEPLOR_FORM_PATH", form_.c_str());
  AppPrintResult run;
  {
    DialogUser user(GetCurrentThreadId(), [](HWND) { return false; });
    Print(1, &run);
    user.Stop();
  }
  EXPECT_EQ(run.jobControl, static_cast<DWORD>(JOB_CONTROL_CANCEL));
  EXPECT_EQ(UserDword(kUserAuthSetValue, 9), 0u);
}

TEST_F(FormRecordingTest, WithoutTheFormDialogRecordingIsOff) {
  UseStandIn(false);
  SetEnvironmentVariableW(L"ZEPLOR_FORM_PATH", form_.c_str());
  AppPrintResult run;
  Print(1, &run);
  EXPECT_EQ(Count(run.escapes, OEMESC_SET_FORMFILE), 0);
  EXPECT_EQ(GetFileAttributesW(form_.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(UserDword(kFormCountValue, 0), 0u);
}

TEST(FormFileHeader, ANameOutsideTheCodePageTakesTheWideField) {
  OEMDEV oem{};
  oem.nColorMode = 1;
  FORMFILEHEADER header;
  BuildFormFileHeader(oem, L"Form \u4E2D\u6587", &header);
  EXPECT_EQ(header.formNameA[0], 0);
  EXPECT_STREQ(header.formNameW, L"Form \u4E2D\u6587");
  EXPECT_EQ(header.colour, 1);
  EXPECT_EQ(header.orientation, 1);
}

}  // namespace

namespace {

TEST(DeviceMessages, ResultsAndDetailsFindTheirTextsFromTheDataFile) {
  XQFHANDLE* file = XqfOpen((DriverFolder() + L"\\ZEPLOR_D.XQF").c_str());
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(LoadDXLKErrorMessages(file));
  XqfClose(file);
  struct Case {
    int32_t code;
    const char* detail;
    const wchar_t* text;
  } cases[] = {
      {0, nullptr, L"The printer accepted the entries."},
      {6, nullptr, L"The printer cannot be reached."},
      {4, "authillegalpassword", L"The password is not correct."},  // names compare ignoring case
      {4, "AuthServerError", L"The authentication server refused the entries."},
      {4, "AuthSomethingNew", L"The printer could not check the entries."},
      {4, nullptr, L"The printer could not check the entries."},
  };
  for (const Case& c : cases) {
    const wchar_t* text = FindDXLKErrorMessage(c.code, c.detail);
    ASSERT_NE(text, nullptr) << c.code;
    EXPECT_STREQ(text, c.text) << c.code;
  }
  EXPECT_STREQ(GetDXLKMessageText(kDxlkMsgCaption), L"lumero M5X");
  FreeDXLKErrorMessages();
  EXPECT_EQ(FindDXLKErrorMessage(0, nullptr), nullptr);
}

}  // namespace

namespace {

TEST_F(DocEventsTest, PrinterSheetStoresTheDevicesKeyInTheDeviceOptions) {
  SetDevOption([](DEVOPTION* opt) {
    opt->AutoAcquisition = 1;
    opt->CustomAcquisition = kHostStored;
    wcscpy(opt->IPAddress, L"192.0.2.10");
    opt->nKeyState = 0;
    opt->nKeyLength = 0;
  });
  DWORD initialised = 1;  // no first-time set-up in between
  SetPrinterDataW(admin_, const_cast<LPWSTR>(L"InitializeData"), REG_DWORD, reinterpret_cast<BYTE*>(&initialised),
                  sizeof initialised);
  SetEnvironmentVariableW(L"ZEPLOR_DEVICE_KEY", L"K3y0001");
  HRESULT result = E_FAIL;
  auto sheet = HostSheet::Open(plugin(), HostSheet::Kind::Printer, admin_, kEventsPrinter, &dm_, 0, &result);
  ASSERT_EQ(result, S_OK);
  DEVOPTION stored{};
  ASSERT_TRUE(GetDevOptionPrinterData(&stored, admin_));
  EXPECT_EQ(stored.nKeyState, 1);
  EXPECT_EQ(stored.nKeyLength, 16);
  EXPECT_EQ(std::string(stored.szDeviceKey, sizeof stored.szDeviceKey).find("K3y0001"), std::string::npos);
}

}  // namespace
