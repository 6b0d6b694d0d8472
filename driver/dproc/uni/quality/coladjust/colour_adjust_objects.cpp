/*
 * Keeps the colour-adjust view's controls and visible page in step with the record. The profile
 * switch, the match settings and the match type decide whether tabs are used and which page a tab
 * stands for. UpdateColAdjObjectControls applies both answers to the host and to the page windows
 * recorded in the view's state, while the radio and list routines only copy the record's choice
 * into their controls.
 */
#include "dproc/uni/quality/coladjust/colour_adjust_objects.h"

#include "dproc/uni/sheet/dlgview/view_states.h"

namespace {

constexpr int kGraphicsObject = 2;
constexpr int kObject2Page = 162;

// The index also addresses state.pages, so the two arrays must keep the same order; -1 means an
// unknown page.
int PageIndex(int pageId) {
  for (size_t i = 0; i < kColAdjPageCount; ++i) {
    if (kColAdjPages[i] == pageId) return static_cast<int>(i);
  }
  return -1;
}

bool HasProfiles(const DEVDESC& desc) { return desc.sw(DevSwitch::ColorAdjustIccProf) != 0; }

void ShowEnable(DlgView& v, int id, bool on) {
  v.Show(id, on);
  v.Enable(id, on);
}

}  // namespace

void SetColAdjObjectRadios(DlgView& host, const OEMDEV& oem) {
  const uint8_t settings = oem.ColorAdjustMFP.nMatchSettings;
  if (settings > 1) return;
  host.SetCheck(kColAdjAllObjects, settings == 0 ? BST_CHECKED : BST_UNCHECKED);
  host.SetCheck(kColAdjEachObject, settings == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void SelectColAdjObjectRow(DlgView& host, const OEMDEV& oem) {
  for (int i = 0; i < host.ItemCount(kColAdjObjectList); ++i) {
    const auto* row = reinterpret_cast<const OPTIONITEM*>(host.ItemData(kColAdjObjectList, i));
    if (row != nullptr && row->value == oem.ColorAdjustMFP.nMatchType) {
      host.SetSel(kColAdjObjectList, i);
      return;
    }
  }
}

bool UsesColAdjTabs(const DEVDESC& desc, const OEMDEV& oem) {
  return HasProfiles(desc) || oem.ColorAdjustMFP.nMatchSettings != 1 ||
         oem.ColorAdjustMFP.nMatchType != kGraphicsObject;
}

int ColAdjCurrentPage(bool emptySession, const DEVDESC& desc, const OEMDEV& oem, int tab) {
  // Rows: the page of tabs 0, 1 and 2; any other tab shows the first.
  static constexpr int kEmpty[] = {147, 148, 149};
  static constexpr int kNoProfiles[] = {147, 149, 147};
  static constexpr int kObject2[] = {189, 162, 189};
  static constexpr int kProfiles[] = {147, 189, 149};
  const bool object2 =
      oem.ColorAdjustMFP.nMatchSettings == 1 && oem.ColorAdjustMFP.nMatchType == kGraphicsObject;
  // An empty session outranks the profile switch, and the object matters only with profiles. For
  // example, with profiles, settings 1 and type 2, tab 1 gives page 162, and tab 5 falls back to
  // 189.
  const int* row = emptySession ? kEmpty : !HasProfiles(desc) ? kNoProfiles : object2 ? kObject2 : kProfiles;
  return tab >= 0 && tab <= 2 ? row[tab] : row[0];
}

void UpdateColAdjObjectControls(const COLADJVIEW& view, const DEVDESC& desc, const OEMDEV& oem) {
  // Without a recorded host the routines act on no window.
  if (view.state.host == nullptr) return;
  DlgView& v = view.host;
  EnableIfVisible(v, kColAdjObjectList, oem.ColorAdjustMFP.nMatchSettings == 1);
  const bool profiles = HasProfiles(desc);
  ShowEnable(v, kColAdjManageProfiles, profiles && desc.sw(DevSwitch::ColAdj_MngProf) != 0);
  ShowEnable(v, kColAdjDownloadManager, profiles && desc.sw(DevSwitch::ColAdj_DLMgr) != 0);
  // Must follow ShowEnable, which has just enabled the button by the switches alone.
  if (v.IsVisible(kColAdjDownloadManager)) v.Enable(kColAdjDownloadManager, view.dlManagerInstalled);
  const bool tabs = UsesColAdjTabs(desc, oem);
  ShowEnable(v, kColAdjTabs, tabs);
  auto showPage = [&](int pageId, bool show) {
    const int i = PageIndex(pageId);
    HWND page = i >= 0 ? view.state.pages[i] : nullptr;
    if (page == nullptr) return;  // not recorded: skipped
    if (view.showPage != nullptr) view.showPage(page, show);
    ColAdjPageEnable enable = view.enableOf != nullptr ? view.enableOf(pageId) : nullptr;
    // Runs after the window itself is switched, and is skipped for a page without an enable
    // routine.
    if (enable != nullptr) enable(page, show ? SW_SHOW : SW_HIDE);
  };
  // Only this page is touched; a page left by a tab change is not hidden here.
  showPage(ColAdjCurrentPage(view.emptySession, desc, oem, view.state.tab), tabs);
  v.Show(kColAdjFrame, !tabs);
  // Without profiles no tab leads to page 162, so it is switched opposite to the tabs: settings 1
  // with type 2 hides the current tab page and shows 162.
  if (!profiles) showPage(kObject2Page, !tabs);
  // The frame stays disabled even while it is shown.
  v.Enable(kColAdjFrame, false);
}
