// DoConstraints on a real dialog under Wine, with the library's core
// attached from the built ZEPLOR_U.DLL and its data files: the Win32
// backing reads the page id, finds controls, writes checks and disables.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/resid/control_ids.h"
#include "common/contracts/dproc_funcs.h"
#include "common/devoption/devoption_list.h"
#include "common/host/oem_records.h"
#include "common/session/ui_session.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "dproc/uni/constraints/constraint_engine.h"
#include "dproc/uni/constraints/win32/enable_feature_control.h"

namespace {

constexpr int kStapleCheck = IDC_FINISH_STAPLE;  // the Finish page's staple check box

// An in-memory dialog template with one auto check box.
std::vector<WORD> CheckBoxDialog(int id) {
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
  put32(WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX);
  put32(0);
  for (int v : {10, 10, 100, 12}) t.push_back(static_cast<WORD>(v));
  t.push_back(static_cast<WORD>(id));
  t.push_back(0xFFFF);
  t.push_back(0x0080);  // button
  for (const wchar_t* c = L"Staple"; *c != 0; ++c) t.push_back(static_cast<WORD>(*c));
  t.push_back(0);
  t.push_back(0);  // no creation data
  return t;
}

INT_PTR CALLBACK Quiet(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

TEST(Win32Pass, ForcedValueReachesTheRecordAndTheCheckBox) {
  HMODULE image = LoadLibraryExW(L"ZEPLOR_U.DLL", nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(image, nullptr);
  AttachUiLibrary(image);
  ASSERT_GT(LibraryConstraintEngine().db.RuleCount(), 50);
  // The rule set's revision is the data version's fifth part.
  EXPECT_STREQ(GetVersionText(VersionText::Constraint), L"1");

  auto doc = std::make_unique<DOCSESSION>();
  auto oem = std::make_unique<OEMDEV>();
  OEMUIPSPARAM sheet{};
  sheet.pOEMDM = oem.get();
  doc->head = {1, kSessionKindDocument};
  doc->uipsParam = &sheet;
  const DEVOPTITEM* list = GetLibraryDevOptionList();
  ASSERT_EQ(SetDevOptionValue(&doc->devOption, list, "OpStaplerUnit", "DisOpStaplerUnit"), 1);
  oem->bStaple = 1;
  PROPSHEETPAGEW context{};
  context.lParam = reinterpret_cast<LPARAM>(doc.get());

  std::vector<WORD> dialog = CheckBoxDialog(kStapleCheck);
  HWND page = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(dialog.data()),
                                         nullptr, &Quiet, 0);
  ASSERT_NE(page, nullptr);
  SetWindowLongPtrW(page, GWLP_ID, 110);  // the Finish page
  CheckDlgButton(page, kStapleCheck, BST_CHECKED);

  // Without a page context the pass does nothing.
  EXPECT_EQ(DoConstraints(0, page, nullptr, 0, -1), 0);
  EXPECT_EQ(oem->bStaple, 1);

  SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(&context));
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

  DestroyWindow(page);
  DetachUiLibrary(false);
  FreeLibrary(image);
}
