// The Configure page's Acquisition Setting dialog on a recording view.
#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

#include "common/devoption/library_defaults.h"
#include "common/session/session_default_devoption.h"
#include "dproc/uni/printer/config/acquisition_setting_dialog.h"
#include "page_fixture.h"
#include "support/test_printers.h"

namespace {

// Drives the Acquisition Setting dialog through a recording view and checks what it writes to the
// device options and what it puts back. Init shows the current options and saves three of them in
// the ACQUISITIONFIELDS the caller supplies; Default replaces them, Ok stores the user's choice
// and Cancel restores the saved ones. Init therefore has to come before the other calls. The last
// two tests store a default record on a test printer to see when the dialog uses it instead of the
// built-in one.
class AcquisitionSettingTest : public ::testing::Test {
 protected:
  AcquisitionSettingTest()
      : f({kAutoAcquisitionBox, kDestinationGroup, kDestinationPort, kDestinationNamed, kDestinationName,
           kAcquisitionDefault}),
        dialog(*f.env, atOpen) {
    // These values are set after the dialog has been constructed, so it must read the options in
    // Init, not in its constructor.
    DEVOPTION& opt = f.devOption();
    opt.AutoAcquisition = 1;
    opt.CustomAcquisition = kHostStored;
    std::wcscpy(opt.IPAddress, L"printer.example.com");
  }
  void Click(int id) { dialog.Command(BN_CLICKED, static_cast<WORD>(id)); }

  // The order matters: the dialog is constructed from the page's environment and the save area, so
  // both are declared before it.
  PageFixture f;
  ACQUISITIONFIELDS atOpen;
  AcquisitionSettingDialog dialog;
};

TEST_F(AcquisitionSettingTest, CancelAfterDefaultPutsBackWhatTheDialogFound) {
  dialog.Init();
  EXPECT_EQ(f.view.GetCheck(kAutoAcquisitionBox), BST_CHECKED);
  EXPECT_EQ(f.view.GetCheck(kDestinationNamed), BST_CHECKED);
  EXPECT_TRUE(f.view.IsEnabled(kDestinationName));
  // The whole record is kept, so the comparison after Cancel also catches a change outside the
  // three fields.
  const DEVOPTION before = f.devOption();
  Click(kAcquisitionDefault);
  // No printer: the built-in defaults.
  EXPECT_EQ(f.devOption().AutoAcquisition, LibraryDefaults().devOption.AutoAcquisition);
  EXPECT_EQ(f.devOption().CustomAcquisition, LibraryDefaults().devOption.CustomAcquisition);
  dialog.Cancel();
  EXPECT_EQ(std::memcmp(&f.devOption(), &before, sizeof before), 0);
}

// Two dialogs open at once (two sheets in one process): Cancel in one puts
// back what that one found, whatever the other found after it.
TEST_F(AcquisitionSettingTest, TwoOpenDialogsEachPutBackWhatTheyFound) {
  PageFixture g({kAutoAcquisitionBox, kDestinationGroup, kDestinationPort, kDestinationNamed, kDestinationName,
                 kAcquisitionDefault});
  std::wcscpy(g.devOption().IPAddress, L"other.example.com");
  // Address and flag both differ from the first page's, so values put back from the wrong dialog
  // would show.
  g.devOption().AutoAcquisition = 0;
  ACQUISITIONFIELDS otherAtOpen;
  AcquisitionSettingDialog other(*g.env, otherAtOpen);
  dialog.Init();
  // The second Init comes while the first dialog is still open. A save area shared by the two
  // would now hold other.example.com, and the first Cancel would restore that.
  other.Init();
  const DEVOPTION before = f.devOption();
  Click(kAcquisitionDefault);
  // Text typed into the view must not reach the options when the dialog is cancelled.
  f.view.SetText(kDestinationName, L"typed.example.com");
  dialog.Cancel();
  EXPECT_EQ(std::memcmp(&f.devOption(), &before, sizeof before), 0);
  EXPECT_STREQ(f.devOption().IPAddress, L"printer.example.com");
}

TEST_F(AcquisitionSettingTest, OkStoresTheNameAndRefusesANamedDeviceWithoutOne) {
  struct Case {
    uint8_t destination;
    bool port, named;
    const wchar_t* name;
    bool ok;
    uint8_t stored;
  } cases[] = {
      {kHostStored, false, true, L"", false, kHostStored},
      {kHostStored, false, true, L"10.0.0.7", true, kHostStored},
      // With the port, the typed name is still kept for later.
      {kHostStored, true, false, L"10.0.0.8", true, kHostFromPort},
      // A source the dialog does not offer ticks neither button; OK stores the named device.
      {1, false, false, L"10.0.0.9", true, kHostStored},
  };
  for (const Case& c : cases) {
    // The cast makes the destination print as a number; a uint8_t would be streamed as a
    // character.
    SCOPED_TRACE(testing::Message() << int(c.destination) << " " << c.port);
    f.devOption().CustomAcquisition = c.destination;
    // Init ticks neither button for source 1, so a tick left by the row before would pass for the
    // dialog's own.
    f.view.SetCheck(kDestinationPort, BST_UNCHECKED);
    f.view.SetCheck(kDestinationNamed, BST_UNCHECKED);
    dialog.Init();
    if (c.destination == 1) {
      EXPECT_EQ(f.view.GetCheck(kDestinationPort), BST_UNCHECKED);
      EXPECT_EQ(f.view.GetCheck(kDestinationNamed), BST_UNCHECKED);
    } else {
      // Replaces the buttons Init ticked with the user's choice from the table.
      f.view.SetCheck(kDestinationPort, c.port ? BST_CHECKED : BST_UNCHECKED);
      f.view.SetCheck(kDestinationNamed, c.named ? BST_CHECKED : BST_UNCHECKED);
    }
    f.view.SetText(kDestinationName, c.name);
    // A refusal must show exactly one message box and a successful OK none, so the boxes are
    // counted from here; earlier rows may have left some.
    const size_t boxes = f.view.Boxes().size();
    EXPECT_EQ(dialog.Ok(), c.ok);
    EXPECT_EQ(f.view.Boxes().size(), boxes + (c.ok ? 0 : 1));
    if (c.ok) {
      EXPECT_EQ(f.devOption().CustomAcquisition, c.stored);
      EXPECT_STREQ(f.devOption().IPAddress, c.name);
    }
  }
}

constexpr WCHAR kAcquisitionSettingPrinter[] = L"Zeplor Acquisition Defaults";
// Registers the printer while the program's statics are set up, before the tests run. The variable
// exists only for that side effect.
[[maybe_unused]] const bool g_acquisitionSettingPrinters = RegisterTestPrinters({{kAcquisitionSettingPrinter, 0}});

TEST(AcquisitionSettingDefaults, OnlyAWholeRecordIsThePrintersDefault) {
  const DEVOPTION builtin = LibraryDefaults().devOption;
  HANDLE printer = OpenTestPrinterForWrite(kAcquisitionSettingPrinter);
  DEVOPTION stored = builtin;
  // Flipped from the built-in value, so the two records differ whatever the built-in one is.
  stored.AutoAcquisition = builtin.AutoAcquisition != 0 ? 0 : 1;
  std::wcscpy(stored.IPAddress, L"10.1.2.3");
  struct Case {
    DWORD bytes;
    // One byte short is enough for refusal: the result must then equal the built-in record
    // throughout, with no stored bytes mixed in.
    bool taken;
  } cases[] = {{sizeof stored, true}, {sizeof stored - 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    ASSERT_EQ(SetPrinterDataW(printer, const_cast<LPWSTR>(L"DefaultDevOption"), REG_BINARY,
                              reinterpret_cast<BYTE*>(&stored), c.bytes),
              static_cast<DWORD>(ERROR_SUCCESS));
    const DEVOPTION got = DefaultDevOptionOf(printer);
    EXPECT_EQ(std::memcmp(&got, c.taken ? &stored : &builtin, sizeof got), 0);
  }
  ClosePrinter(printer);
}

// On a printer sheet, Default refills the session's default copy with the
// printer's default device options (whole, or the built-in ones) and takes
// the three fields from it; Cancel puts back only the three fields.
TEST(AcquisitionSettingDefaults, DefaultRefillsThePrinterSessionsDefaultCopy) {
  const DEVOPTION builtin = LibraryDefaults().devOption;
  HANDLE printer = OpenTestPrinterForWrite(kAcquisitionSettingPrinter);
  DEVOPTION stored = builtin;
  stored.AutoAcquisition = builtin.AutoAcquisition != 0 ? 0 : 1;
  stored.CustomAcquisition = kHostStored;
  std::wcscpy(stored.IPAddress, L"10.4.5.6");
  stored.Tray[0].nPaperSize = 42;  // beyond the three fields: the copy is whole
  struct Case {
    DWORD bytes;
    const DEVOPTION* copy;
  } cases[] = {{sizeof stored, &stored}, {sizeof stored - 1, &builtin}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    ASSERT_EQ(SetPrinterDataW(printer, const_cast<LPWSTR>(L"DefaultDevOption"), REG_BINARY,
                              reinterpret_cast<BYTE*>(&stored), c.bytes),
              static_cast<DWORD>(ERROR_SUCCESS));
    PageFixture f({kAutoAcquisitionBox, kDestinationGroup, kDestinationPort, kDestinationNamed, kDestinationName,
                   kAcquisitionDefault});
    auto session = std::make_unique<PRNSESSION>();
    session->head = {1, kSessionKindPrinter};
    session->printer = printer;
    // The session starts on values of its own, so that Default and Cancel each have something to
    // change.
    session->devOption.AutoAcquisition = 1;
    session->devOption.CustomAcquisition = kHostFromPort;
    std::wcscpy(session->devOption.IPAddress, L"printer.example.com");
    const DEVOPTION before = session->devOption;
    // The page normally points at the fixture's own document. That pointer is kept and put back at
    // the end of the round, because the session is destroyed before the fixture.
    const LPARAM document = f.page.lParam;
    f.page.lParam = reinterpret_cast<LPARAM>(session.get());
    ACQUISITIONFIELDS atOpen;
    AcquisitionSettingDialog dialog(*f.env, atOpen);
    dialog.Init();
    dialog.Command(BN_CLICKED, kAcquisitionDefault);
    // The pointer leads to the session's own default copy, so the same one can be checked again
    // after Cancel.
    const DEVOPTION* copy = GetSessionDefaultDevOption(&f.page);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::memcmp(copy, c.copy, sizeof *copy), 0);
    EXPECT_EQ(session->devOption.AutoAcquisition, c.copy->AutoAcquisition);
    EXPECT_EQ(session->devOption.CustomAcquisition, c.copy->CustomAcquisition);
    EXPECT_STREQ(session->devOption.IPAddress, c.copy->IPAddress);
    EXPECT_EQ(f.view.GetCheck(kDestinationNamed),
              c.copy->CustomAcquisition == kHostStored ? BST_CHECKED : BST_UNCHECKED);
    EXPECT_EQ(f.view.GetText(kDestinationName), std::wstring(c.copy->IPAddress));
    dialog.Cancel();
    // Equality over the whole record also shows that the tray size 42 stayed in the default copy
    // and never reached the session's options.
    EXPECT_EQ(std::memcmp(&session->devOption, &before, sizeof before), 0);
    // Cancel does not undo the refill: the default copy keeps what Default loaded.
    EXPECT_EQ(std::memcmp(copy, c.copy, sizeof *copy), 0);
    f.page.lParam = document;
  }
  ClosePrinter(printer);
}

}  // namespace
