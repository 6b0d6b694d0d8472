// The page prologue's call order per kind of page, the hook's say, the
// commit of imported settings, the page table and the stub exports.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/host/oem_records.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/forms/form_file_texts.h"
#include "dproc/uni/marks/stamps/stamp_texts.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/sheet/prologue/imported_settings.h"
#include "dproc/uni/sheet/prologue/page_ids.h"
#include "dproc/uni/sheet/prologue/page_prologue.h"
#include "dproc/uni/sheet/prologue/view_proc.h"

namespace {

// Checks the page prologue by filling its step table with functions that only write their name to
// g_calls. RunPrologue clears that log, sends one message and returns the log, so a test compares
// the whole order of calls at once. The hook reports g_hookTakes as its answer; the value stays
// between tests, so a test that runs the prologue sets it first. The remaining tests call the page
// table, the commit of imported settings, the web address builder and the stub exports directly.
std::vector<std::string> g_calls;
int32_t g_hookTakes = 0;

PROLOGUESTEPS Recorders(bool withHook) {
  PROLOGUESTEPS s{};
  // The lambdas capture nothing, so the log and the hook's answer have to be globals.
  s.commitImported = [](HWND, WPARAM, PAGECONTEXT*) { g_calls.push_back("commit"); };
  s.createTabTips = [](HWND) { g_calls.push_back("tabtips"); };
  s.easySetBar = [](HWND, UINT, WPARAM, LPARAM) { g_calls.push_back("presetbar"); };
  s.viewProc = [](int, HWND, UINT, WPARAM, LPARAM) { g_calls.push_back("view"); };
  s.initPaperList = [](PAGECONTEXT*) { g_calls.push_back("initpapers"); };
  s.freePaperList = [](HWND) { g_calls.push_back("freepapers"); };
  PFN_DDProc_DlgProc hook = [](int pageId, HWND, UINT, WPARAM, LPARAM, int32_t* handled) -> INT_PTR {
    g_calls.push_back("hook " + std::to_string(pageId));
    *handled = g_hookTakes;
    // A number that no other step produces, so a test can tell that the prologue passed the hook's
    // own result on.
    return 77;
  };
  s.hook = withHook ? hook : nullptr;
  s.comboTips = [](HWND, UINT, WPARAM, LPARAM) { g_calls.push_back("combotips"); };
  s.checkAuthentication = [](HWND, WPARAM, LPARAM) { g_calls.push_back("auth"); };
  return s;
}

std::vector<std::string> RunPrologue(PrologueShape shape, int pageId, UINT message, bool withHook = true,
                             bool* handled = nullptr, INT_PTR* result = nullptr) {
  g_calls.clear();
  PROLOGUESTEPS steps = Recorders(withHook);
  INT_PTR answer = 0;
  // A null window and zero parameters are enough, because the recorders ignore them.
  const bool took = RunPagePrologue(steps, shape, pageId, nullptr, message, 0, 0, &answer);
  if (handled != nullptr) *handled = took;
  if (result != nullptr) *result = answer;
  return g_calls;
}

using Calls = std::vector<std::string>;

TEST(PagePrologue, OrderOnInitialisationByKindOfPage) {
  // The hook declines here, so the steps that follow it show up in the log as well.
  g_hookTakes = 0;
  EXPECT_EQ(RunPrologue(PrologueShape::DocViewFirst, 100, WM_INITDIALOG),
            (Calls{"commit", "tabtips", "presetbar", "view", "initpapers", "hook 100", "combotips", "auth"}));
  EXPECT_EQ(RunPrologue(PrologueShape::DocPaperListFirst, 101, WM_INITDIALOG),
            (Calls{"commit", "tabtips", "presetbar", "initpapers", "view", "hook 101", "combotips", "auth"}));
  EXPECT_EQ(RunPrologue(PrologueShape::DocInitialize, 161, WM_INITDIALOG),
            (Calls{"commit", "tabtips", "presetbar", "initpapers", "view", "hook 161", "auth"}));
  EXPECT_EQ(RunPrologue(PrologueShape::PrinterConfigure, 102, WM_INITDIALOG), (Calls{"commit", "hook 102", "combotips"}));
  EXPECT_EQ(RunPrologue(PrologueShape::PrinterSettings, 107, WM_INITDIALOG), (Calls{"commit", "hook 107"}));
  EXPECT_EQ(RunPrologue(PrologueShape::Version, 106, WM_INITDIALOG), (Calls{"tabtips", "hook 106", "auth"}));
  EXPECT_EQ(RunPrologue(PrologueShape::SubDialog, 131, WM_INITDIALOG), (Calls{"hook 131"}));
}

TEST(PagePrologue, OtherMessagesAndDestroy) {
  g_hookTakes = 0;
  // Commit, tab tips, paper list and authentication belong to initialisation and are absent from
  // an ordinary command.
  EXPECT_EQ(RunPrologue(PrologueShape::DocViewFirst, 187, WM_COMMAND), (Calls{"presetbar", "view", "hook 187", "combotips"}));
  // The paper list is freed at the place where this kind of page fills it, before the view runs.
  EXPECT_EQ(RunPrologue(PrologueShape::DocPaperListFirst, 110, WM_DESTROY),
            (Calls{"presetbar", "freepapers", "view", "hook 110", "combotips"}));
  EXPECT_EQ(RunPrologue(PrologueShape::Version, 106, WM_COMMAND), (Calls{"hook 106"}));
}

TEST(PagePrologue, TheHookEndsTheMessageWhenItTakesIt) {
  g_hookTakes = 1;
  bool handled = false;
  INT_PTR result = 0;
  // Combo tips and authentication would come after the hook; once it takes the message they no
  // longer run.
  EXPECT_EQ(RunPrologue(PrologueShape::DocViewFirst, 100, WM_INITDIALOG, true, &handled, &result),
            (Calls{"commit", "tabtips", "presetbar", "view", "initpapers", "hook 100"}));
  EXPECT_TRUE(handled);
  EXPECT_EQ(result, 77);
  g_hookTakes = 0;
  // The variable still holds true from the run above, so the check below proves that the prologue
  // reports false itself.
  EXPECT_EQ(RunPrologue(PrologueShape::PrinterConfigure, 102, WM_COMMAND, false, &handled), (Calls{"combotips"}))
      << "an unbound hook is skipped";
  EXPECT_FALSE(handled);
}

TEST(PageIds, TableAndRunTimeIds) {
  // Rows are found by page id, not by template id: page 104 uses template 190, yet looking up 190
  // finds no row.
  const PAGEIDROW* wo = FindPageRow(104);
  ASSERT_NE(wo, nullptr);
  EXPECT_EQ(wo->templateId, 190);
  EXPECT_STREQ(wo->procedure, "Prc_DocWOProc");
  EXPECT_EQ(FindPageRow(2531)->preview, PreviewKind::Quality);
  EXPECT_EQ(FindPageRow(106)->logo, 0);
  EXPECT_EQ(FindPageRow(110)->helpTopic, 12001);
  EXPECT_EQ(FindPageRow(190), nullptr);
  EXPECT_EQ(OverlayInfoDialogId(true), 119);
  EXPECT_EQ(OverlayInfoDialogId(false), 195);
  EXPECT_EQ(DateTimePageDialogId(2), 191);
  EXPECT_EQ(DateTimePageDialogId(1), 2055);
}

TEST(ImportedSettings, CommittedOnceByClosingTheShrunkSheetWithOk) {
  auto sheet = std::make_unique<DOCSESSION>();
  auto oem = std::make_unique<OEMDEV>();
  OEMUIPSPARAM host{};
  host.pOEMDM = oem.get();
  sheet->head = {1, kSessionKindDocument};
  sheet->uipsParam = &host;
  PAGECONTEXT page{};
  // The page reaches the settings record in steps: lParam holds the session, its uipsParam the
  // host parameters, and their pOEMDM the record.
  page.lParam = reinterpret_cast<LPARAM>(sheet.get());
  OEMDEV* dev = GetCurOEMDev(&page);
  ASSERT_NE(dev, nullptr);
  dev->bSettingsImported = 1;
  RecordingDlgView view;
  CommitImportedSettings(view, &page);
  // The sheet is marked changed before OK (button 3) is pressed, since a property sheet applies
  // only pages marked as changed. Shrinking it to 1 by 1 in between keeps it out of sight.
  EXPECT_EQ(view.Calls(), (std::vector<std::string>{"SheetChanged", "MoveSheet 0 0 1 1", "PressSheetButton 3"}));
  EXPECT_EQ(dev->bSettingsImported, 0);
  view.ClearCalls();
  // The first commit cleared the flag, so a second call must not touch the sheet.
  CommitImportedSettings(view, &page);
  EXPECT_TRUE(view.Calls().empty()) << "the next opening shows the sheet";
  sheet->head.kind = kSessionKindPrinter;
  // The flag is set again so that only the session kind can be what holds the commit back.
  dev->bSettingsImported = 1;
  CommitImportedSettings(view, &page);
  EXPECT_TRUE(view.Calls().empty()) << "nothing on the printer sheet";
  CommitImportedSettings(view, nullptr);
  EXPECT_TRUE(view.Calls().empty());
}

TEST(DlgContext, NeverNull) {
  PAGECONTEXT* empty = GetDlgContext(nullptr);
  ASSERT_NE(empty, nullptr);
  // Without a window the same fallback context comes back each time, so callers may use the
  // pointer unchecked.
  EXPECT_EQ(GetDlgContext(nullptr), empty);
}

TEST(WebPage, OnlyForAValidHost) {
  char host[kDeviceHostChars] = {};
  EXPECT_EQ(WebPageUrlOfHost(host, sizeof(host)), L"");
  strcpy(host, "printer.example.com");
  EXPECT_EQ(WebPageUrlOfHost(host, sizeof(host)), L"http://printer.example.com/");
  strcpy(host, "192.0.2.7");
  EXPECT_EQ(WebPageUrlOfHost(host, sizeof(host)), L"http://192.0.2.7/");
  // A slash, a question mark or an @ would change which part of the address is the host, so such a
  // field gives no address at all.
  strcpy(host, "evil.example/x?y");
  EXPECT_EQ(WebPageUrlOfHost(host, sizeof(host)), L"");
  strcpy(host, "user@host");
  EXPECT_EQ(WebPageUrlOfHost(host, sizeof(host)), L"");
  // 63 characters and the terminator: the longest name that ends inside a field of 64.
  std::string longest(63, 'a');
  strcpy(host, longest.c_str());
  EXPECT_EQ(WebPageUrlOfHost(host, sizeof(host)), L"http://" + std::wstring(63, L'a') + L"/");
  memset(host, 'b', sizeof(host));  // no terminator in the field
  const std::wstring url = WebPageUrlOfHost(host, sizeof(host));
  // Either answer will do, no address or one of exactly 64 characters; a longer one would mean
  // reading past the array.
  EXPECT_TRUE(url.empty() || url == L"http://" + std::wstring(64, L'b') + L"/") << "read within the field";
}

TEST(StubPages, AnswerNothingAndCancel) {
  for (DLGPROC proc : {Prc_DocCoverPageProc_T2, Prc_DocCoverPageProc_T3, Prc_DocFaxProc, Prc_DocFinishingProc_T1,
                       Prc_DocQualityMonoProc}) {
    // Zero tells the dialog manager that the message was not handled, for initialisation and for
    // OK alike.
    EXPECT_EQ(proc(nullptr, WM_INITDIALOG, 0, 0), 0);
    EXPECT_EQ(proc(nullptr, WM_COMMAND, IDOK, 0), 0);
  }
  EXPECT_EQ(Popup_FaxSendToDlg(nullptr, 0), IDCANCEL);
  EXPECT_EQ(FaxCoverSheet_PopupDialog(), -1);
}

}  // namespace
