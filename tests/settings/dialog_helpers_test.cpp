// Helpers of the management dialogs and lists: the name checks over real
// list views, the check-state image list from the image library, and the
// printer's driver name from Wine's spooler.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <initializer_list>
#include <utility>

#include "common/devoption/devoption_list.h"
#include "common/features/option_tables.h"
#include "dproc/uni/sheet/controls/check_images.h"
#include "dproc/uni/sheet/controls/list_selections.h"
#include "dproc/uni/sheet/controls/name_checks.h"
#include "dproc/uni/pages/layout/nup_table.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/controls/value_text.h"
#include "common/resid/control_ids.h"
#include "support/test_printers.h"

namespace {

constexpr const WCHAR* kDialogHelpersPrinter = L"zeplor-dialog-helpers";
// The variable exists only so that the registration runs during static initialisation, before main
// starts any test.
[[maybe_unused]] const bool g_dialogHelpersPrinters = RegisterTestPrinters({{kDialogHelpersPrinter, 0}});

// A management dialog stand-in: two report list views (name, size,
// location) and the name field, as the dialogs' templates lay them out.
class ManagementDialog {
 public:
  // The ids must be those the checked function looks for, since it is given only the dialog. An
  // otherId of 0 builds a dialog without a second list. The common controls are initialised first
  // because the list view class has to be registered before a list can be created.
  ManagementDialog(int listId, int nameId, int otherId) {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&init);
    dialog_ = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
    list_ = MakeList(listId);
    if (otherId != 0) other_ = MakeList(otherId);
    // The handle is not kept: Type reaches the field by its id, and the parent destroys it along
    // with the lists.
    CreateWindowW(L"EDIT", L"", WS_CHILD, 0, 0, 50, 20, dialog_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(nameId)),
                  nullptr, nullptr);
    nameId_ = nameId;
  }
  ~ManagementDialog() { DestroyWindow(dialog_); }
  HWND dialog() const { return dialog_; }
  // Appends a row: the item count is the next free index, and the name goes in column 0. The
  // location follows in column 2, and column 1, the size, stays empty.
  void Add(bool other, const WCHAR* name, const WCHAR* location) {
    HWND list = other ? other_ : list_;
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = const_cast<WCHAR*>(name);
    int at = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    // Set only after the insert, which accepts a row only with subitem 0.
    item.iSubItem = 2;
    item.pszText = const_cast<WCHAR*>(location);
    SendMessageW(list, LVM_SETITEMTEXTW, at, reinterpret_cast<LPARAM>(&item));
  }
  // Adds to the selection and does not replace it, because the lists are created without the
  // single-selection style. Only the first list can be selected in.
  void Select(int index) {
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED;
    state.state = LVIS_SELECTED;
    SendMessageW(list_, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&state));
  }
  void Type(const WCHAR* name) { SetDlgItemTextW(dialog_, nameId_, name); }

 private:
  HWND MakeList(int id) {
    HWND list = CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 200, 100, dialog_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 50;
    // Three columns, so that index 2 exists for the location Add writes.
    for (int i = 0; i < 3; ++i) SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    return list;
  }
  HWND dialog_ = nullptr;
  HWND list_ = nullptr;
  HWND other_ = nullptr;
  int nameId_ = 0;
};

// The selected row sets the location that names are compared in and is itself exempt, so a form
// may keep its own name. With Invoice selected, only Printer rows can clash.
TEST(NameChecks, OverlayFormNameTakenOnlyInTheSameLocation) {
  ManagementDialog d(IDC_OVERLAY_FORM_LIST, IDC_OVERLAY_FORM_NAME, IDC_OVERLAY_FORM_OTHER_LIST);
  d.Add(false, L"Letterhead", L"Printer");
  d.Add(false, L"Invoice", L"Printer");
  d.Add(false, L"Memo", L"PC");
  d.Add(true, L"Receipt", L"Printer");
  d.Type(L"letterhead");
  EXPECT_TRUE(IsNewOverlayFormName(d.dialog()));   // nothing selected: any name may be used
  d.Select(1);                                     // Invoice, on the printer
  EXPECT_FALSE(IsNewOverlayFormName(d.dialog()));  // another printer form, case ignored
  d.Type(L"Memo");
  EXPECT_TRUE(IsNewOverlayFormName(d.dialog()));  // same name, other location
  d.Type(L"RECEIPT");
  EXPECT_FALSE(IsNewOverlayFormName(d.dialog()));  // the other list counts too
  d.Type(L"Invoice");
  EXPECT_TRUE(IsNewOverlayFormName(d.dialog()));  // its own name
}

// With Soft selected, VIVID clashes with Vivid because case is ignored. Vivid2 is one letter
// longer and Viv is only its beginning, so both count as new.
TEST(NameChecks, ProfileNamesOfTheSameListNeedEqualLength) {
  ManagementDialog d(IDC_PROFILE_LIST, IDC_PROFILE_NAME, 0);  // no second list in this dialog
  d.Add(false, L"Vivid", L"Printer");
  d.Add(false, L"Soft", L"Printer");
  d.Select(1);
  d.Type(L"VIVID");
  EXPECT_FALSE(IsNewProfileName(d.dialog()));
  d.Type(L"Vivid2");
  EXPECT_TRUE(IsNewProfileName(d.dialog()));
  d.Type(L"Viv");
  EXPECT_TRUE(IsNewProfileName(d.dialog()));
}

// A dialog with one list box of the given id, rows carrying item data.
class ListDialog {
 public:
  // The item data is what the helpers read; the row text is the same everywhere. The box has no
  // sort style, so rows keep the order of the data and Select can use their position.
  ListDialog(int id, std::initializer_list<LPARAM> data) {
    dialog_ = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
    list_ = CreateWindowW(L"LISTBOX", L"", WS_CHILD, 0, 0, 100, 100, dialog_,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    for (LPARAM d : data) {
      LRESULT at = SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"row"));
      SendMessageW(list_, LB_SETITEMDATA, at, d);
    }
  }
  ~ListDialog() { DestroyWindow(dialog_); }
  HWND dialog() const { return dialog_; }
  void Select(int row) { SendMessageW(list_, LB_SETCURSEL, row, 0); }

 private:
  HWND dialog_ = nullptr;
  HWND list_ = nullptr;
};

TEST(ListSelections, AuthenticationOptionSelected) {
  DEVOPTITEM options[4]{};
  SetOptionRow(&options[0], sizeof(DEVOPTITEM), "OpHDD", 0, L"");
  SetOptionRow(&options[1], sizeof(DEVOPTITEM), "devuserauthentication", 1, L"");
  SetOptionRow(&options[2], sizeof(DEVOPTITEM), "DevAccountTrack", 2, L"");
  // The first three rows carry the numbers given to the options above, so the helper has to go
  // from selected row to item data to option.
  ListDialog d(IDC_DEVICE_OPTION_LIST, {0, 1, 2, 7});
  EXPECT_FALSE(IsAuthDevOptionSel(d.dialog(), options));  // nothing selected
  const int expected[] = {FALSE, TRUE, TRUE, FALSE};      // row 3 names option 7, which does not exist
  for (int row = 0; row < 4; ++row) {
    d.Select(row);
    EXPECT_EQ(IsAuthDevOptionSel(d.dialog(), options), expected[row]) << row;
  }
}

TEST(ListSelections, RememberedCustomPaperRowMustBeInTheList) {
  // Only the addresses matter: they serve as two distinct item data values and are never read
  // through.
  int first = 0, second = 0;
  ListDialog d(IDC_CUSTOM_PAPER_LIST, {reinterpret_cast<LPARAM>(&first), reinterpret_cast<LPARAM>(&second)});
  // The remembered row belongs to no dialog, so it lasts from one to the next; -1 means none. The
  // test starts and ends with it so that other tests are not affected.
  SetSelPerPageRow(-1);
  EXPECT_EQ(GetSelPerPageItem(d.dialog()), nullptr);
  SetSelPerPageRow(1);
  EXPECT_EQ(GetSelPerPageItem(d.dialog()), &second);
  SetSelPerPageRow(5);  // left from a dialog that had more rows
  // For a missing row the list box answers LB_ERR, which is -1 and would look like a non-null
  // pointer if passed on as item data.
  EXPECT_EQ(GetSelPerPageItem(d.dialog()), nullptr);
  ListDialog other(IDC_DEVICE_OPTION_LIST, {});
  // Row 0 would be an ordinary choice, so the null answer comes from the dialog having no list
  // with the paper list's id.
  SetSelPerPageRow(0);
  EXPECT_EQ(GetSelPerPageItem(other.dialog()), nullptr);  // no paper list
  SetSelPerPageRow(-1);
}

}  // namespace

// The Layout page's copy, which only Windows NT 4.0 sessions are offered.
OPTIONITEM146 g_layoutCopy[1];
// Stands outside the unnamed namespace so that code in other source files can link to it. Its
// table is a different object from the feature rows, so a wrong choice shows as a different
// pointer.
OPTIONITEM146* GetLayoutNupTable() { return g_layoutCopy; }

namespace {

// A missing context gets no table at all, while the empty session and a document session get the
// same feature rows.
TEST(NupTable, FeatureRowsForEverySessionOnThisSystem) {
  EXPECT_EQ(GetNupTable(nullptr), nullptr);
  EXPECT_EQ(GetNupTable(GetEmptyPageContext()), g_opt_Nup_op);
  DOCSESSION doc{};
  doc.head = {1, kSessionKindDocument};
  PAGECONTEXT context{};
  context.lParam = reinterpret_cast<LPARAM>(&doc);
  EXPECT_EQ(GetNupTable(&context), g_opt_Nup_op);
}

TEST(CheckImages, ThreeImagesFromTheImageLibrary) {
  // Loaded as a data file: its resources can be read, but none of its code runs.
  HMODULE images = LoadLibraryExW(L"ZEPLOR_R.DLL", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(images, nullptr);
  HIMAGELIST list = CreateCheckImageList(images);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(list), 3);
  int cx = 0, cy = 0;
  ImageList_GetIconSize(list, &cx, &cy);
  EXPECT_EQ(cx, 15);
  EXPECT_EQ(cy, 15);
  // The caller owns the list and destroys it; freeing the library is a separate step, as the list
  // holds its own copies of the images.
  ImageList_Destroy(list);
  FreeLibrary(images);

  HIMAGELIST empty = CreateCheckImageList(nullptr);  // no library: a list without images
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(empty), 0);
  ImageList_Destroy(empty);
}

TEST(PrinterDriverName, FromTheSpoolerOrEmpty) {
  HANDLE printer = OpenTestPrinter(kDialogHelpersPrinter);
  EXPECT_STREQ(GetPrinterDriverName(printer), kTestDriver);
  ClosePrinter(printer);
  // The answer for no printer is an empty string and not null; EXPECT_STREQ tells the two apart,
  // so callers can use the result without a null check.
  EXPECT_STREQ(GetPrinterDriverName(nullptr), L"");
}

}  // namespace
