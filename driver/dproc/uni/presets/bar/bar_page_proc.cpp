// The preset bar's share of every document page's messages, on the page's
// real controls: the session's list is built when the first page opens and
// freed when it closes; the combo is refilled whenever a page becomes active;
// a chosen preset is applied and checked by the constraint pass; the first
// page that applies the sheet saves the user's order, the session's lists
// and the user's authentication values.
#include "dproc/uni/presets/bar/bar_page_proc.h"

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "common/cliptest/clip_test_dialog.h"
#include "common/contracts/dproc_funcs.h"
#include "common/facts/printer_facts.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/marks/watermark/watermark_session.h"
#include "dproc/uni/pages/hostpush/host_record_push.h"
#include "dproc/uni/pages/protocol/apply_refusal.h"
#include "dproc/uni/pages/watermarks/watermark_dialog.h"
#include "dproc/uni/pages/perpage/per_page_session.h"
#include "dproc/uni/presets/bar/bar_logic.h"
#include "dproc/uni/presets/bar/bar_tips.h"
#include "dproc/uni/presets/bar/preset_item_draw.h"
#include "dproc/uni/presets/dialogs/edit_dialog_open.h"
#include "dproc/uni/presets/dialogs/preset_messages.h"
#include "dproc/uni/presets/dialogs/save_dialog_open.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/presets/store/preset_store_lock.h"
#include "dproc/uni/presets/store/session_auth.h"
#include "dproc/uni/quality/profiles/profile_session.h"
#include "dproc/uni/presets/store/session_store_target.h"
#include "dproc/uni/constraints/rule_eval.h"
#include "dproc/uni/constraints/win32/win32_platform.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

// The sheet's page that saves at apply: a property of the sheet window.
constexpr const WCHAR* kApplyPageProp = L"ZeplorPresetApplyPage";

// "MessageStr" rows of an authentication store that failed at apply.
constexpr int kUnusableRow = 4, kAuthenticationNotStoredExtra = 166;

PAGECONTEXT* ContextOf(HWND page) { return reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER)); }

// From the facts the sheet's session keeps: every page turn refreshes the
// bar, and asking the spooler again would open the printer each time.
BarRights RightsOf(PAGECONTEXT* context) {
  const PRINTERFACTS facts = SessionPrinterFacts(context);
  BarRights rights;
  rights.admin = facts.adminAccess;
  rights.jobOnConnection = IsJobSettingsMode(context) && facts.connection;
  return rights;
}

// The pass runs as after a change by hand of every setting the preset may
// have changed, so the rules ask before they change what the preset set.
int RunConstraints(HWND page) { return DoConstraints(0, page, nullptr, kPresetChosenControl, -1); }

void OnInit(HWND page, PAGECONTEXT* context) {
  if (ContextOf(page) == nullptr) SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(context));
  // The clip test measures the presets' names where they are drawn.
  SetClipTestItemRoom(GetDlgItem(page, kBarCombo), PresetItemTextLeft());
  LoadSessionForms(context);
  LoadSessionWatermarks(context);
  LoadSessionProfiles(context);
  LoadSessionAuthentication(context);
  // The presets come after the session's own lists: the current preset,
  // applied again when the settings still equal it, brings its lists into
  // those, and is compared with the settings as the job will have them.
  SESSIONWORK* work = GetSessionWork(context);
  if (work != nullptr && work->presetList == nullptr) work->presetList = LoadEasySetList(context);
}

void OnDestroy(HWND page, PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  if (work != nullptr && work->presetList != nullptr) {
    FreeEasySetTipState(static_cast<EasySetList*>(work->presetList));
    EasySetListFree{}(static_cast<EasySetList*>(work->presetList));
    work->presetList = nullptr;
  }
  FreeSessionForms(work);
  FreeSessionWatermarks(work);
  FreeSessionProfiles(work);
  FreeSessionPerPageLists(work);
  HWND sheet = GetParent(page);
  if (sheet != nullptr && GetPropW(sheet, kApplyPageProp) == page) RemovePropW(sheet, kApplyPageProp);
}

void OnApply(HWND page, PAGECONTEXT* context) {
  HWND sheet = GetParent(page);
  if (sheet == nullptr) return;
  HANDLE first = GetPropW(sheet, kApplyPageProp);
  if (first == nullptr) SetPropW(sheet, kApplyPageProp, page);
  else if (first != page) return;
  // The watermarks first: a title another process took meanwhile refuses
  // the whole Apply before anything is written, and the sheet stays open.
  const WatermarkSave marks = SaveSessionWatermarks(context);
  if (!marks.takenTitle.empty()) {
    Win32DlgView view(page);
    ShowWatermarkTitleTaken(view, marks.takenTitle);
    MarkApplyRefused(page);
    return;
  }
  SessionPrinterNames names;
  PresetStoreTarget target{};
  EasySetList* list = SessionEasySets(context);
  if (list != nullptr && SessionStoreTarget(context, &names, &target)) {
    PresetStoreLock lock(target.printerName);
    if (lock.Held()) SaveEasySetOrderOf(list, target.vendor, target.printerName, target.driverName);
  }
  SaveSessionForms(context);
  SaveSessionProfiles(context);
  // Only lists a preset changed since the last apply are written.
  SaveSessionPerPageLists(context);
  // The job starts from the stored authentication values: what the user
  // entered in this sheet goes there. When it cannot, the sheet stays open
  // with the entries, and says so: an Apply that went on would print the
  // next job with the old values.
  if (!SaveSessionAuthentication(context)) {
    Win32DlgView view(page);
    ShowPresetMessage(view, kUnusableRow, kAuthenticationNotStoredExtra, MB_ICONWARNING);
    MarkApplyRefused(page);
  }
}

// The combo refilled from the list: its comment tips start anew.
void Refresh(DlgView& view, EasySetList* list, PAGECONTEXT* context) {
  RefreshEasySetBar(view, list, RightsOf(context));
  FitEasySetDropWidth(GetDlgItem(view.Window(), kBarCombo));
  RebuildEasySetTips(list);
}

// Save: only when the page's own values are valid; the settings are kept
// while the dialog runs; a stored preset becomes the bar's choice.
void OnSave(HWND page, PAGECONTEXT* context, DlgView& view) {
  NMHDR leave{GetParent(page), 0, static_cast<UINT>(PSN_KILLACTIVE)};
  if (SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&leave)) != 0) return;
  SetApplyFlag(context, 1);
  const INT_PTR answer = RunSaveEasySetDialog(page, context);
  SetApplyFlag(context, 0);
  if (answer != IDOK) return;
  EasySetList* list = SessionEasySets(context);
  if (SyncEasySetState(list, GetCurOEMDev(context))) view.SheetChanged();
  Refresh(view, list, context);
  SetFocus(page);
}

// Edit: the edited list becomes the bar's, the settings' preset follows it.
void OnEdit(HWND page, PAGECONTEXT* context, DlgView& view) {
  SetApplyFlag(context, 1);
  const INT_PTR answer = RunEditEasySetDialog(page, context);
  SetApplyFlag(context, 0);
  if (answer != IDOK) return;
  EasySetList* list = SessionEasySets(context);
  if (SyncEasySetState(list, GetCurOEMDev(context))) view.SheetChanged();
  SelectCurrentEasySet(context, list, false);
  Refresh(view, list, context);
}

}  // namespace

void ResetPresetBar(HWND page, PAGECONTEXT* context, bool onlyWhenPresetRestoresPaper) {
  EasySetList* list = SessionEasySets(context);
  if (page == nullptr || list == nullptr) return;
  if (onlyWhenPresetRestoresPaper && !AutomaticChangeResetsPreset(list)) return;
  Win32DlgView view(page);
  ResetEasySetSelection(view, list, GetCurOEMDev(context), RightsOf(context));
}

void EasySetBar_PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  // The combo asks its items' height while it is made, before the page knows its session.
  if (message == WM_MEASUREITEM && lParam != 0) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (measure->CtlType == ODT_COMBOBOX && measure->CtlID == static_cast<UINT>(kBarCombo)) MeasureEasySetItem(measure);
    return;
  }
  if (GetDlgItem(page, kBarCombo) == nullptr) return;  // a page without the bar
  if (message == WM_DRAWITEM && lParam != 0) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item->CtlID == static_cast<UINT>(kBarCombo)) DrawEasySetItem(page, item, kItemDataIsEntry);
    return;
  }
  PAGECONTEXT* context = message == WM_INITDIALOG ? reinterpret_cast<PAGECONTEXT*>(lParam) : ContextOf(page);
  if (context == nullptr) return;
  // After an apply the record the host keeps holds no credentials; what the
  // user does next (a page turned to, a button pressed, a choice made) reads
  // them from the store again. The focus messages of a closing sheet never
  // bring them back.
  const WORD code = HIWORD(wParam);
  if ((message == WM_COMMAND && (code == BN_CLICKED || code == CBN_SELCHANGE || code == CBN_SELENDOK)) ||
      (message == WM_NOTIFY && lParam != 0 &&
       reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE)))
    LoadSessionAuthentication(context);
  Win32DlgView view(page);
  switch (message) {
    case WM_INITDIALOG:
      OnInit(page, context);
      return;
    case WM_DESTROY:
      OnDestroy(page, context);
      return;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header == nullptr) return;
      if (header->code == static_cast<UINT>(PSN_SETACTIVE)) Refresh(view, SessionEasySets(context), context);
      if (header->code == static_cast<UINT>(PSN_APPLY)) OnApply(page, context);
      return;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == kBarCombo)
        EasySetComboNotify(SessionEasySets(context), page, reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      if (LOWORD(wParam) == kBarSave && HIWORD(wParam) == BN_CLICKED) OnSave(page, context, view);
      if (LOWORD(wParam) == kBarEdit && HIWORD(wParam) == BN_CLICKED) OnEdit(page, context, view);
      if (LOWORD(wParam) == kBarCombo && HIWORD(wParam) == CBN_SELENDOK) {
        if (OnEasySetChosen(view, context, SessionEasySets(context), RightsOf(context), &RunConstraints))
          PushSettingsToHostItems(page, context);
        NMHDR activate{nullptr, 0, static_cast<UINT>(PSN_SETACTIVE)};
        SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&activate));
      }
      return;
    default:
      return;
  }
}
