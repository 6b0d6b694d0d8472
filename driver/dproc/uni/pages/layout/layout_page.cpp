#include "dproc/uni/pages/layout/layout_page.h"

#include <cstddef>

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "dproc/uni/pages/layout/layout_tables.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_defaults.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/controls/nup_table.h"

namespace {

constexpr int kPermissionList[] = {IDC_LAYOUT_NUP, IDC_LAYOUT_NUP_OP, IDC_LAYOUT_NUP_STYLE,
                                   IDC_LAYOUT_DOUBLE_SIDES_LABEL, IDC_LAYOUT_DOUBLE_SIDES, IDC_LAYOUT_ROTATE180,
                                   IDC_LAYOUT_DEFAULT};

const DWORD kHelpIds[] = {IDC_LAYOUT_NUP, 2010, IDC_LAYOUT_NUP_OP, 2010, IDC_LAYOUT_NUP_STYLE, 2020,
                          IDC_LAYOUT_DOUBLE_SIDES_LABEL, 2050, IDC_LAYOUT_DOUBLE_SIDES, 2050, IDC_LAYOUT_ROTATE180,
                          2030, IDC_LAYOUT_DEFAULT, 9510, 0, 0};

int CheckState(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

std::wstring DuplexText(int32_t value) {
  for (const OPTIONITEM144* row = g_opt_DoubleSides_Display; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == value && row->name[0] != L'\0') return row->name;
  }
  return value == 1 ? L"1-sided" : value == 2 ? L"2-sided" : L"Booklet";
}

// Page orders of a layout class: 0 two pages on portrait paper, 1 two pages
// on landscape paper, 2 four pages and more (-1, no N-up, takes class 0).
bool OrderInClass(int32_t order, int layoutClass) {
  switch (layoutClass) {
    case 1:
      return order == 2 || order == 3;
    case 2:
      return order >= 4 && order <= 7;
    default:
      return order == 0 || order == 1;
  }
}

}  // namespace

std::unique_ptr<DocPage> MakeLayoutPage(PAGEENV& env) { return std::make_unique<LayoutPage>(env); }
const DWORD* LayoutPageHelpIds() { return kHelpIds; }

void LayoutPage::Init() {
  if (!IsDocPermitted(env_.context)) {
    for (int id : kPermissionList) env_.view.Enable(id, false);
  }
}

void LayoutPage::FillLists() {
  DlgView& v = env_.view;
  v.ClearItems(IDC_LAYOUT_NUP_OP);
  const bool posters = env_.desc->sw(DevSwitch::Poster) != 0;
  for (const OPTIONITEM146* row = GetNupTable(env_.context); row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value >= 7 && !posters) continue;
    std::wstring text(row->name, wcsnlen(row->name, kOptionNameChars));
    if (text.empty()) text.assign(row->head.keyword, row->head.keyword + strnlen(row->head.keyword, 32));
    v.AddItem(IDC_LAYOUT_NUP_OP, text, reinterpret_cast<LPARAM>(&row->head));
  }
  v.ClearItems(IDC_LAYOUT_DOUBLE_SIDES);
  const bool booklets = env_.desc->sw(DevSwitch::BookletPrint) != 0;
  for (OPTIONITEM53* row = g_opt_DoubleSides; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == 3 && !booklets) continue;
    v.AddItem(IDC_LAYOUT_DOUBLE_SIDES, DuplexText(row->head.value), reinterpret_cast<LPARAM>(&row->head));
  }
}

void LayoutPage::SetControls() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  v.SetCheck(IDC_LAYOUT_NUP, CheckState(oem.bNup != 0));
  SelectByValue(v, IDC_LAYOUT_NUP_OP, oem.nNup);
  SelectByValue(v, IDC_LAYOUT_DOUBLE_SIDES, oem.nDuplex);
  v.SetCheck(IDC_LAYOUT_ROTATE180, CheckState(oem.bRotate180 != 0));
}

void LayoutPage::UpdateStates() {
  DlgView& v = env_.view;
  const bool nup = env_.oem->bNup != 0;
  v.Enable(IDC_LAYOUT_NUP_OP, nup && v.IsVisible(IDC_LAYOUT_NUP_OP));
  v.Enable(IDC_LAYOUT_NUP_STYLE, nup && v.IsVisible(IDC_LAYOUT_NUP_STYLE));
  if (!IsDocPermitted(env_.context)) {
    for (int id : kPermissionList) v.Enable(id, false);
  }
}

void LayoutPage::Refresh() {
  FillLists();
  SetControls();
  if (NormalizeNupStyle(env_.oem) != 0) ReportChange(env_, true);
  UpdateStates();
}

INT_PTR LayoutPage::OnCheck(int id) {
  OEMDEV& oem = *env_.oem;
  const auto value = static_cast<uint8_t>(env_.view.GetCheck(id) == BST_CHECKED ? 1 : 0);
  if (id == IDC_LAYOUT_NUP) {
    ChangeField(env_, &OEMDEV::bNup, value, id, [&] { env_.view.SetCheck(id, CheckState(oem.bNup != 0)); });
  } else {
    ChangeField(env_, &OEMDEV::bRotate180, value, id,
                [&] { env_.view.SetCheck(id, CheckState(oem.bRotate180 != 0)); });
  }
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnNup() {
  LPARAM value = 0;
  if (!SelectedValue(env_.view, IDC_LAYOUT_NUP_OP, &value)) return 1;
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work != nullptr) work->viewHold.nupOp = {1, oem.nNup};
  const int answer = ChangeField(env_, &OEMDEV::nNup, static_cast<uint8_t>(value), IDC_LAYOUT_NUP_OP,
                                 [&] { SelectByValue(env_.view, IDC_LAYOUT_NUP_OP, oem.nNup); });
  if (work != nullptr) work->viewHold.nupOp = {0, 0};
  // A new number of pages may need another page order.
  if (!RulesUndo(answer) && NormalizeNupStyle(&oem) != 0) ReportChange(env_, true);
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnDuplex() {
  LPARAM value = 0;
  if (!SelectedValue(env_.view, IDC_LAYOUT_DOUBLE_SIDES, &value)) return 1;
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work != nullptr) work->viewHold.doubleSides = {1, oem.nDuplex};
  ChangeField(env_, &OEMDEV::nDuplex, static_cast<uint8_t>(value), IDC_LAYOUT_DOUBLE_SIDES,
              [&] { SelectByValue(env_.view, IDC_LAYOUT_DOUBLE_SIDES, oem.nDuplex); });
  if (work != nullptr) work->viewHold.doubleSides = {0, 0};
  if (DEVMODEW* dm = GetCurPublicDM(env_.context)) {
    dm->dmDuplex = static_cast<short>(oem.nDuplex == 2 ? DMDUP_VERTICAL : DMDUP_SIMPLEX);
  }
  env_.services.SetHostItemByName(DMPUB_DUPLEX, MAKEINTRESOURCEW(oem.nDuplex == 2 ? 9016 : 9015));
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR LayoutPage::OnDefault() {
  DlgView& v = env_.view;
  v.Focus(IDC_LAYOUT_DEFAULT);
  OEMDEV& oem = *env_.oem;
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return 1;
  const bool changed = CopyDefaultFields(oem, *d,
                                         {{offsetof(OEMDEV, bNup), 1}, {offsetof(OEMDEV, nNup), 1},
                                          {offsetof(OEMDEV, nPageLayout), 1}, {offsetof(OEMDEV, bNupBorder_ui), 1},
                                          {offsetof(OEMDEV, nDuplex), 1}, {offsetof(OEMDEV, bRotate180), 1}});
  SetControls();
  ReportDefaults(env_, changed);
  UpdateStates();
  v.Invalidate();
  return 1;
}

INT_PTR LayoutPage::Command(WORD code, WORD id, bool*) {
  switch (id) {
    case IDC_LAYOUT_NUP:
    case IDC_LAYOUT_ROTATE180:
      return code == BN_CLICKED ? OnCheck(id) : 0;
    case IDC_LAYOUT_NUP_OP:
      return code == CBN_SELENDOK ? OnNup() : 0;
    case IDC_LAYOUT_DOUBLE_SIDES:
      return code == CBN_SELENDOK ? OnDuplex() : 0;
    case IDC_LAYOUT_NUP_STYLE:
      if (code != BN_CLICKED) return 0;
      OpenSubDialog(env_, kStyleSettingDialog);
      Refresh();
      env_.view.Invalidate();
      return 1;
    case IDC_LAYOUT_DEFAULT:
      return code == BN_CLICKED ? OnDefault() : 0;
    default:
      return 0;
  }
}

int LayoutPage::Validate() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  LPARAM value = 0;
  oem.bNup = static_cast<uint8_t>(v.GetCheck(IDC_LAYOUT_NUP) == BST_CHECKED ? 1 : 0);
  // A list the page does not show, or one without entries, holds no choice
  // to check: the page can always be left past it.
  auto required = [&v](int id) { return v.IsVisible(id) && v.ItemCount(id) > 0; };
  if (SelectedValue(v, IDC_LAYOUT_NUP_OP, &value)) {
    oem.nNup = static_cast<uint8_t>(value);
  } else if (required(IDC_LAYOUT_NUP_OP) && oem.bNup != 0) {
    return IDC_LAYOUT_NUP_OP;
  }
  if (SelectedValue(v, IDC_LAYOUT_DOUBLE_SIDES, &value)) {
    oem.nDuplex = static_cast<uint8_t>(value);
  } else if (required(IDC_LAYOUT_DOUBLE_SIDES)) {
    return IDC_LAYOUT_DOUBLE_SIDES;
  }
  oem.bRotate180 = static_cast<uint8_t>(v.GetCheck(IDC_LAYOUT_ROTATE180) == BST_CHECKED ? 1 : 0);
  DeriveNupDetails();
  return 0;
}

void LayoutPage::DeriveNupDetails() {
  OEMDEV& oem = *env_.oem;
  oem.bNupBorder = 0;
  oem.byNupPages = 1;
  oem.byBookletOrder = 1;
  oem.bPosterBorder = 0;
  if (oem.bNup != 0 && oem.nNup >= 1 && oem.nNup <= 5 && oem.bNupBorder_ui != 0) oem.bNupBorder = 1;
  if (oem.nDuplex == 3 && env_.desc->sw(DevSwitch::BookletPrint) != 0) {
    oem.byNupPages = 0;
    oem.byBookletOrder = oem.nBookletOrder;
    if (oem.bBookletBorder != 0) oem.bNupBorder = 1;
  }
  if (oem.bNup != 0 && oem.nNup >= 7 && oem.nNup <= 9) {
    const bool line = oem.nPosterMarginLine != 0;
    oem.bPosterBorder = line ? 1 : 0;
    oem.bNupBorder = line ? 2 : 0;
  }
}

void StyleSettingDialog::Init() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  const int layoutClass = GetNupLayoutClass(oem);
  v.ClearItems(IDC_STYLE_PAGE_ORDER);
  for (OPTIONITEM144* row = g_opt_NupStyle; row->head.keyword[0] != '\0'; ++row) {
    if (!OrderInClass(row->head.value, layoutClass)) continue;
    std::wstring text(row->name, wcsnlen(row->name, kOptionNameChars));
    if (text.empty()) text.assign(row->head.keyword, row->head.keyword + strnlen(row->head.keyword, 32));
    v.AddItem(IDC_STYLE_PAGE_ORDER, text, reinterpret_cast<LPARAM>(&row->head));
  }
  if (SelectByValue(v, IDC_STYLE_PAGE_ORDER, oem.nPageLayout) == kNoItem && v.ItemCount(IDC_STYLE_PAGE_ORDER) > 0) {
    v.SetSel(IDC_STYLE_PAGE_ORDER, 0);
  }
  v.SetCheck(IDC_STYLE_BORDER, CheckState(oem.bNupBorder_ui != 0));
}

bool StyleSettingDialog::Ok() {
  OEMDEV& oem = *env_.oem;
  LPARAM value = 0;
  if (SelectedValue(env_.view, IDC_STYLE_PAGE_ORDER, &value)) oem.nPageLayout = static_cast<uint8_t>(value);
  oem.bNupBorder_ui = static_cast<uint8_t>(env_.view.GetCheck(IDC_STYLE_BORDER) == BST_CHECKED ? 1 : 0);
  if (oem.bNupBorder_ui != 0 && oem.bPageBorder == 0) oem.bPageBorder = 1;
  return true;
}
