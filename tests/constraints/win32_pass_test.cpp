// DoConstraints on a real dialog under Wine, with the library's core
// attached from the built ZEPLOR_U.DLL and its data files: the Win32
// backing reads the page id, finds controls, writes checks and disables.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <cwchar>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/resid/control_ids.h"
#include "common/resid/dialog_ids.h"
#include "common/contracts/dproc_funcs.h"
#include "common/contracts/rule_answers.h"
#include "common/devoption/devoption_list.h"
#include "common/devoption/library_defaults.h"
#include "common/host/oem_records.h"
#include "common/session/ui_session.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "dproc/uni/constraints/constraint_engine.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/constraints/win32/enable_feature_control.h"
#include "dproc/uni/constraints/win32/return_pass.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/hints/kept_pass_tables.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"
#include "common/features/option_tables.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/layout/list_drawing.h"
#include "dproc/uni/constraints/constraints_attach.h"

// The next allocation of this program fails once when set: memory that
// runs out at that moment.
namespace {
std::atomic<bool> g_failNextAllocation{false};
}  // namespace

void* operator new(std::size_t size) {
  if (g_failNextAllocation.exchange(false)) throw std::bad_alloc();
  if (void* memory = HeapAlloc(GetProcessHeap(), 0, size != 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  if (memory != nullptr) HeapFree(GetProcessHeap(), 0, memory);
}
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace {

constexpr int kStapleCheck = IDC_FINISH_STAPLE;  // the Finish page's staple check box

// An in-memory dialog template with one control: its style, place, id,
// predefined class (0x0080 button, 0x0085 combo box) and text.
std::vector<WORD> OneControlDialog(DWORD style, std::initializer_list<int> place, int id, WORD controlClass,
                                   const wchar_t* text) {
  std::vector<WORD> t;
  auto put32 = [&](DWORD v) {
    t.push_back(LOWORD(v));
    t.push_back(HIWORD(v));
  };
  put32(WS_POPUP | DS_MODALFRAME);
  put32(0);
  t.push_back(1);  // one control
  for (int v : {0, 0, 200, 100}) t.push_back(static_cast<WORD>(v));
  t.push_back(0);  // no menu
  t.push_back(0);  // default class
  t.push_back(0);  // no title
  if (t.size() % 2 != 0) t.push_back(0);
  put32(WS_CHILD | WS_VISIBLE | style);
  put32(0);
  for (int v : place) t.push_back(static_cast<WORD>(v));
  t.push_back(static_cast<WORD>(id));
  t.push_back(0xFFFF);
  t.push_back(controlClass);
  for (const wchar_t* c = text; *c != 0; ++c) t.push_back(static_cast<WORD>(*c));
  t.push_back(0);
  t.push_back(0);  // no creation data
  return t;
}

std::vector<WORD> CheckBoxDialog(int id) {
  return OneControlDialog(BS_AUTOCHECKBOX, {10, 10, 100, 12}, id, 0x0080, L"Staple");
}

INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// An in-memory dialog template with the Layout page's two-sided drop-down list.
std::vector<WORD> DoubleSidesDialog() {
  return OneControlDialog(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, {10, 10, 120, 80},
                          IDC_LAYOUT_DOUBLE_SIDES, 0x0085, L"");
}

// One sheet: a document session on its settings, a Layout page holding it.
struct LayoutSheet {
  explicit LayoutSheet(const char* duplexUnit) {
    doc->head = {1, kSessionKindDocument};
    doc->uipsParam = &sheet;
    doc->cuipParam = &host;  // the host spools EMF: the driver can make booklets
    sheet.pOEMDM = oem.get();
    // The model's default settings and options, but for the duplex unit.
    *oem = LibraryDefaults().oemDev;
    oem->nDuplex = 1;
    doc->devOption = LibraryDefaults().devOption;
    context.lParam = reinterpret_cast<LPARAM>(doc.get());
    SetDevOptionValue(&doc->devOption, GetLibraryDevOptionList(), "OpDuplex", duplexUnit);
    page = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(dialog.data()), nullptr,
                                      &Quiet, 0);
    SetWindowLongPtrW(page, GWLP_ID, 101);  // the Layout page
    SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(&context));
    for (OPTIONITEM53* row = g_opt_DoubleSides; row->head.keyword[0] != '\0'; ++row) {
      const LRESULT at = SendDlgItemMessageW(page, IDC_LAYOUT_DOUBLE_SIDES, CB_ADDSTRING, 0,
                                             reinterpret_cast<LPARAM>(L"item"));
      SendDlgItemMessageW(page, IDC_LAYOUT_DOUBLE_SIDES, CB_SETITEMDATA, static_cast<WPARAM>(at),
                          reinterpret_cast<LPARAM>(&row->head));
    }
  }
  ~LayoutSheet() {
    if (page != nullptr) DestroyWindow(page);
    FreeSessionConstraintMarks(&doc->work);
  }
  // The booklet item drawn as the page draws it, into a bitmap of its own.
  std::vector<COLORREF> DrawBooklet() {
    std::vector<COLORREF> pixels;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 160, 40);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 160, 40};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = IDC_LAYOUT_DOUBLE_SIDES;
    item.itemID = 2;
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = GetDlgItem(page, IDC_LAYOUT_DOUBLE_SIDES);
    item.hDC = dc;
    item.rcItem = all;
    item.itemData = reinterpret_cast<ULONG_PTR>(&g_opt_DoubleSides[2].head);
    if (DrawLayoutPageItem(page, &item)) {
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 160; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
  }

  std::unique_ptr<DOCSESSION> doc = std::make_unique<DOCSESSION>();
  std::unique_ptr<OEMDEV> oem = std::make_unique<OEMDEV>();
  OEMUIPSPARAM sheet{};
  OEMCUIPPARAM host{};
  PROPSHEETPAGEW context{};
  std::vector<WORD> dialog = DoubleSidesDialog();
  HWND page = nullptr;
};

// One sheet's Finish page with its staple check box, over a document
// session; the page holds the session once Hold() is called.
struct FinishSheet {
  FinishSheet() {
    sheet.pOEMDM = oem.get();
    doc->head = {1, kSessionKindDocument};
    doc->uipsParam = &sheet;
    context.lParam = reinterpret_cast<LPARAM>(doc.get());
    page = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(dialog.data()), nullptr,
                                      &Quiet, 0);
    SetWindowLongPtrW(page, GWLP_ID, 110);  // the Finish page
  }
  ~FinishSheet() {
    if (page != nullptr) DestroyWindow(page);
    FreeSessionConstraintMarks(&doc->work);
  }
  void Hold() { SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(&context)); }

  std::unique_ptr<DOCSESSION> doc = std::make_unique<DOCSESSION>();
  std::unique_ptr<OEMDEV> oem = std::make_unique<OEMDEV>();
  OEMUIPSPARAM sheet{};
  PROPSHEETPAGEW context{};
  std::vector<WORD> dialog = CheckBoxDialog(kStapleCheck);
  HWND page = nullptr;
};

}  // namespace

TEST(Win32Pass, ForcedValueReachesTheRecordAndTheCheckBox) {
  HMODULE image = LoadLibraryExW(L"ZEPLOR_U.DLL", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(image, nullptr);
  AttachUiLibrary(image);
  ASSERT_GT(LibraryConstraintEngine().db.RuleCount(), 50);
  // The rule set's revision is the data version's fifth part.
  EXPECT_STREQ(GetVersionText(VersionText::Constraint), L"3");

  auto finish = std::make_unique<FinishSheet>();
  DOCSESSION* doc = finish->doc.get();
  OEMDEV* oem = finish->oem.get();
  HWND page = finish->page;
  const DEVOPTITEM* list = GetLibraryDevOptionList();
  ASSERT_EQ(SetDevOptionValue(&doc->devOption, list, "OpStaplerUnit", "DisOpStaplerUnit"), 1);
  oem->bStaple = 1;
  ASSERT_NE(page, nullptr);
  CheckDlgButton(page, kStapleCheck, BST_CHECKED);

  // Without a page context the pass does nothing.
  EXPECT_EQ(DoConstraints(0, page, nullptr, 0, -1), 0);
  EXPECT_EQ(oem->bStaple, 1);

  finish->Hold();
  EXPECT_EQ(DoConstraints(1, page, nullptr, 0, -1), 0);  // binding only
  EXPECT_EQ(oem->bStaple, 1);
  EXPECT_EQ(DoConstraints(0, page, nullptr, 0, -1), 199);
  EXPECT_EQ(oem->bStaple, 0);
  EXPECT_EQ(IsDlgButtonChecked(page, kStapleCheck), static_cast<UINT>(BST_UNCHECKED));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, kStapleCheck)));
  // A page that enables its controls keeps what the rules disabled.
  ShowWindow(page, SW_SHOWNA);
  EXPECT_EQ(EnableFeatureControl(page, 110, kStapleCheck, 1), 0);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, kStapleCheck)));
  EXPECT_EQ(EnableFeatureControl(page, 0, kStapleCheck, 1), 0);  // any page
  EXPECT_EQ(EnableFeatureControl(page, 110, 999, 1), 1);          // no row: enabled

  // With the finisher installed the control is free again.
  ASSERT_EQ(SetDevOptionValue(&doc->devOption, list, "OpStaplerUnit", "EnaOpStaplerUnit"), 1);
  EXPECT_EQ(DoConstraints(0, page, nullptr, 0, -1), 199);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, kStapleCheck)));
  EXPECT_EQ(EnableFeatureControl(page, 110, kStapleCheck, 0), 0);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, kStapleCheck)));
  EXPECT_EQ(EnableFeatureControl(page, 110, kStapleCheck, 1), 1);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, kStapleCheck)));

  finish.reset();
  DetachUiLibrary(false);
  FreeLibrary(image);
}

// Memory that runs out while DoConstraints sets the pass up (the page's
// controls gathered before the rules run) leaves a changed control
// unchecked: the change is refused, so that the page puts the choice back,
// as a pass that ran out of memory itself answers; a whole-page pass is
// done.
TEST(Win32Pass, AChangeNoRuleCouldCheckIsRefused) {
  HMODULE image = LoadLibraryExW(L"ZEPLOR_U.DLL", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(image, nullptr);
  AttachUiLibrary(image);
  {
    FinishSheet finish;
    ASSERT_NE(finish.page, nullptr);
    finish.Hold();
    DoConstraints(0, finish.page, nullptr, 0, -1);  // what is made once is made
    for (const auto& [changed, answer] : {std::pair{kStapleCheck, kPassRefused}, std::pair{0, kPassDone}}) {
      g_failNextAllocation = true;
      const int got = DoConstraints(0, finish.page, nullptr, static_cast<WORD>(changed), -1);
      const bool failed = !g_failNextAllocation;
      g_failNextAllocation = false;
      EXPECT_TRUE(failed) << changed;
      EXPECT_EQ(got, answer) << changed;
    }
  }
  DetachUiLibrary(false);
  FreeLibrary(image);
}

// The marks a pass leaves are the sheet's own, read after the pass by
// whatever asks or draws: a sheet whose printer lacks the duplex unit shows
// its booklet unavailable, another sheet in the same process does not, and
// the shared option row is never marked.
TEST(Win32Pass, UnavailableMarksAreReadFromTheSheetAfterThePass) {
  HMODULE image = LoadLibraryExW(L"ZEPLOR_U.DLL", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(image, nullptr);
  AttachUiLibrary(image);
  const OPTIONITEM* booklet = &g_opt_DoubleSides[2].head;
  ASSERT_STREQ(booklet->keyword, "Booklet");
  {
    LayoutSheet without("DisOpDuplex");
    LayoutSheet with("EnaOpDuplex");
    ASSERT_NE(without.page, nullptr);
    ASSERT_NE(with.page, nullptr);
    const std::vector<COLORREF> before = without.DrawBooklet();
    EXPECT_EQ(DoConstraints(0, without.page, nullptr, 0, -1), 199);
    EXPECT_EQ(DoConstraints(0, with.page, nullptr, 0, -1), 199);

    EXPECT_EQ(SheetRowConstrained(&without.doc->work, booklet), 1);
    EXPECT_EQ(IsBookletAvailable(&without.doc->work), 0) << "asked outside the pass";
    EXPECT_EQ(SheetRowConstrained(&with.doc->work, booklet), 0);
    EXPECT_EQ(IsBookletAvailable(&with.doc->work), 1) << "the other sheet's printer has the unit";
    EXPECT_EQ(booklet->constrained, 0) << "the shared row carries no sheet's mark";

    const std::vector<COLORREF> after = without.DrawBooklet();
    const std::vector<COLORREF> other = with.DrawBooklet();
    ASSERT_FALSE(after.empty());
    EXPECT_NE(after, before) << "the booklet item is drawn unavailable after the pass";
    EXPECT_EQ(other, before) << "and only on its own sheet";
  }
  DetachUiLibrary(false);
  FreeLibrary(image);
}

namespace {

// What the library's shared tables hold after a pass, in a comparable form.
std::string SharedTables(HWND page) {
  const KEPTPASSTABLES kept = KeepPassTables(page);
  std::ostringstream text;
  for (const auto& hint : kept.hints) {
    text << "hint " << hint.rowCount << ":";
    for (int i = 0; i < hint.rowCount && i < static_cast<int>(hint.rows.size()); ++i)
      text << " " << hint.rows[static_cast<size_t>(i)];
    text << "\n";
  }
  for (const auto& icon : kept.icons) text << "icon " << icon.id << " " << icon.shown << " " << icon.reason.size() << "\n";
  for (const auto& reason : kept.reasons)
    text << "reason " << reason.controlId << " " << reason.value << " " << reason.text.size() << "\n";
  text << (kept.ohpInterleaveAllowed ? "ohp allowed\n" : "ohp refused\n");
  return text.str();
}

}  // namespace

// Turned to again with nothing changed, a page puts back what its last pass
// left instead of running it; a change made elsewhere, or a pass about one of
// its controls, makes the next return run the pass. Whether the last pass
// still holds is answered the same way.
TEST(Win32Pass, AReturnRepeatsThePassOnlyWhenWhatItReadsChanged) {
  HMODULE image = LoadLibraryExW(L"ZEPLOR_U.DLL", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(image, nullptr);
  AttachUiLibrary(image);
  {
    LayoutSheet sheet("DisOpDuplex");  // no duplex unit: the Layout page has rules that hold
    std::vector<WORD> other = CheckBoxDialog(kStapleCheck);
    HWND finish = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(other.data()),
                                             nullptr, &Quiet, 0);
    ASSERT_NE(finish, nullptr);
    SetWindowLongPtrW(finish, GWLP_ID, 110);
    SetWindowLongPtrW(finish, DWLP_USER, reinterpret_cast<LONG_PTR>(&sheet.context));
    HWND layout = sheet.page;

    // The first passes of the two pages still force values and mark rows.
    for (int round = 0; round < 3; ++round)
      for (HWND page : {finish, layout}) DoConstraints(0, page, nullptr, 0, -1);
    const std::string left = SharedTables(layout);
    EXPECT_NE(left.find("reason"), std::string::npos);  // the tables hold something to put back
    // Another page's pass, then the shared tables as another pass may leave them.
    DoConstraints(0, finish, nullptr, 0, -1);
    FreeItemReasons();
    ResetStopIconReasons();
    for (HINTPAGEINFO* row = HintTable(); row->pageId != 0; ++row) ClearHintRows(row->pageId);
    SetOhpInterleaveAllowed(false);
    EXPECT_FALSE(RunPageConstraintsOnReturn(layout));
    EXPECT_EQ(SharedTables(layout), left);
    DoConstraints(0, layout, nullptr, 0, -1);  // a pass run anyway decides the same
    EXPECT_EQ(SharedTables(layout), left);

    EXPECT_TRUE(PagePassStillHolds(layout));

    // A change on another page: the settings record or the device options.
    sheet.oem->nCopies = static_cast<uint16_t>(sheet.oem->nCopies + 1);
    EXPECT_FALSE(PagePassStillHolds(layout));
    EXPECT_TRUE(RunPageConstraintsOnReturn(layout));
    EXPECT_FALSE(RunPageConstraintsOnReturn(layout));
    ASSERT_EQ(SetDevOptionValue(&sheet.doc->devOption, GetLibraryDevOptionList(), "OpDuplex", "EnaOpDuplex"), 1);
    EXPECT_TRUE(RunPageConstraintsOnReturn(layout));
    RunPageConstraintsOnReturn(layout);  // the duplex unit frees values: the pass after settles
    EXPECT_FALSE(RunPageConstraintsOnReturn(layout));
    // What only pages keep in the work area is not read by the pass; what it reads is.
    sheet.doc->work.resolutionFitMarks ^= 1u;
    EXPECT_FALSE(RunPageConstraintsOnReturn(layout));
    sheet.doc->work.paperListsBuilt = 1;
    EXPECT_TRUE(RunPageConstraintsOnReturn(layout));
    // A pass about one of the page's controls leaves tables of its own.
    DoConstraints(0, layout, nullptr, IDC_LAYOUT_DOUBLE_SIDES, -1);
    EXPECT_FALSE(PagePassStillHolds(layout));
    EXPECT_TRUE(RunPageConstraintsOnReturn(layout));
    // Another sheet's page at the same handle is not taken for this one.
    EXPECT_FALSE(RunPageConstraintsOnReturn(layout));
    PROPSHEETPAGEW otherContext = sheet.context;
    SetWindowLongPtrW(layout, DWLP_USER, reinterpret_cast<LONG_PTR>(&otherContext));
    EXPECT_TRUE(RunPageConstraintsOnReturn(layout));
    SetWindowLongPtrW(layout, DWLP_USER, reinterpret_cast<LONG_PTR>(&sheet.context));
    DestroyWindow(finish);
  }
  DetachUiLibrary(false);
  FreeLibrary(image);
}

// The marks a whole-page pass sets are its own output: its first pass on a
// fresh sheet, which only marks rows, holds at once; a mark some other pass
// changed makes it run again.
TEST(Win32Pass, APassThatOnlyMarkedRowsHolds) {
  HMODULE image = LoadLibraryExW(L"ZEPLOR_U.DLL", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(image, nullptr);
  AttachUiLibrary(image);
  {
    LayoutSheet sheet("EnaOpDuplex");
    DoConstraints(0, sheet.page, nullptr, 0, -1);  // the duplex unit frees values
    FreeSessionConstraintMarks(&sheet.doc->work);
    const OEMDEV settled = *sheet.oem;
    DoConstraints(0, sheet.page, nullptr, 0, -1);
    const auto marks = SessionConstraintMarks(&sheet.doc->work);
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(std::memcmp(&settled, sheet.oem.get(), sizeof(OEMDEV)), 0);
    EXPECT_TRUE(PagePassStillHolds(sheet.page));
    EXPECT_FALSE(RunPageConstraintsOnReturn(sheet.page));

    {
      ActiveConstraintMarks active(&sheet.doc->work);
      SetRowConstrained(const_cast<OPTIONITEM*>(marks.front().first), 0);
    }
    EXPECT_FALSE(PagePassStillHolds(sheet.page));
    EXPECT_TRUE(RunPageConstraintsOnReturn(sheet.page));
    EXPECT_EQ(SessionConstraintMarks(&sheet.doc->work), marks);
  }
  DetachUiLibrary(false);
  FreeLibrary(image);
}

// A dialog's pass decides the icons of the dialog alone: the page it was
// opened from keeps its shown icons and their reasons, and draws them again
// as they were when the dialog closes.
TEST(Win32Pass, ADialogsPassLeavesThePagesStopIcons) {
  HMODULE image = LoadLibraryExW(L"ZEPLOR_U.DLL", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(image, nullptr);
  AttachUiLibrary(image);
  {
    auto doc = std::make_unique<DOCSESSION>();
    auto oem = std::make_unique<OEMDEV>();
    OEMUIPSPARAM sheet{};
    sheet.pOEMDM = oem.get();
    doc->head = {1, kSessionKindDocument};
    doc->uipsParam = &sheet;
    ASSERT_EQ(SetDevOptionValue(&doc->devOption, GetLibraryDevOptionList(), "OpStaplerUnit", "DisOpStaplerUnit"), 1);
    PROPSHEETPAGEW context{};
    context.lParam = reinterpret_cast<LPARAM>(doc.get());
    auto open = [&](int id, std::vector<WORD>& dialog) {
      HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                               reinterpret_cast<DLGTEMPLATE*>(dialog.data()), nullptr, &Quiet, 0);
      SetWindowLongPtrW(window, GWLP_ID, id);
      SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(&context));
      return window;
    };
    // The Finish page with its staple box and the box's stop icon; a dialog
    // of the Layout page (Print Position) with a control of its own.
    std::vector<WORD> finishTemplate = CheckBoxDialog(kStapleCheck);
    std::vector<WORD> dialogTemplate = CheckBoxDialog(IDC_LAYOUT_DOUBLE_SIDES);
    HWND finish = open(110, finishTemplate);
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, 120, 10, 16, 16, finish,
                              reinterpret_cast<HMENU>(IDC_FINISH_STAPLE_STOP), nullptr, nullptr),
              nullptr);
    ASSERT_EQ(DoConstraints(0, finish, nullptr, 0, -1), 199);
    ASSERT_EQ(IsStopIconHidden(IDC_FINISH_STAPLE_STOP), 0) << "without the stapler unit the rules mark stapling";
    const std::wstring reason = [] {
      for (const STOPICONINFO* row = StopIconTable(); row->id != 0; ++row)
        if (row->id == IDC_FINISH_STAPLE_STOP) return std::wstring(row->reason);
      return std::wstring();
    }();
    EXPECT_FALSE(reason.empty());

    HWND dialog = open(IDD_PRINT_POSITION_SETTING, dialogTemplate);
    ASSERT_NE(dialog, nullptr);
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(DoConstraints(0, dialog, nullptr, 0, -1), 199);
    DestroyWindow(dialog);
    EXPECT_EQ(IsStopIconHidden(IDC_FINISH_STAPLE_STOP), 0) << "the page's icon stays shown under the dialog";
    for (const STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
      if (row->id == IDC_FINISH_STAPLE_STOP) {
        EXPECT_EQ(std::wstring(row->reason), reason);
      }
    }

    // The page's own next pass decides its icon afresh.
    ASSERT_EQ(SetDevOptionValue(&doc->devOption, GetLibraryDevOptionList(), "OpStaplerUnit", "EnaOpStaplerUnit"), 1);
    EXPECT_EQ(DoConstraints(0, finish, nullptr, 0, -1), 199);
    EXPECT_EQ(IsStopIconHidden(IDC_FINISH_STAPLE_STOP), 1);
    DestroyWindow(finish);
    FreeSessionConstraintMarks(&doc->work);
  }
  DetachUiLibrary(false);
  FreeLibrary(image);
}
