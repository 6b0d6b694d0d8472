/*
 * Runs the page on which a watermark is switched on and picked, and keeps the settings' WmkInfo in
 * step with the picked list row. A list position leads through the session's watermarkOrder to a
 * record in the shared or the personal array, and that record is copied into the settings. A click
 * takes the selection, runs the change rules with an undo, and then checks the size against the
 * resolutions, which may open the edit dialog. Init creates the session's font list and preview,
 * so it comes before the steps that use them. Overlay and stamp controls are passed on to their
 * own groups.
 */
#include "dproc/uni/pages/watermarks/watermark_page.h"

#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>

#include "common/handles/handles.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/paper_geometry.h"
#include "dproc/uni/marks/watermark/font_name_list.h"
#include "dproc/uni/marks/watermark/resolution_fit.h"
#include "dproc/uni/marks/watermark/watermark_preview.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/marks/watermark/watermark_texts.h"
#include "dproc/uni/pages/overlays/overlay_group.h"
#include "dproc/uni/pages/protocol/page_defaults.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/watermarks/watermark_dialog.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/prologue/view_proc.h"

namespace {

// UpdateStates disables these as its last word on them when IsDocPermitted says no, whatever the
// switches would allow.
constexpr int kWmkPermissions[] = {IDC_PREVIEW,     IDC_SUMMARY,      IDC_VIEW_TOGGLE, 1131, 1132, 1133, 1134,
                                   IDC_WO_FORMS,    IDC_WO_CREATE_FORM, IDC_WO_OVERLAY, IDC_WO_DEFAULT,
                                   IDC_WO_WATERMARK, IDC_WO_WATERMARK_LIST};

// Each control opens its own topic; the overlay rows name the controls of the
// Overlay Information dialog as well, and 1054, 1056 and 1234 the switches
// of the Edit Watermark dialog.
const DWORD kWmkHelpIds[] = {IDC_WO_WATERMARK,       5010, IDC_WO_WATERMARK_LIST,        5010, IDC_WO_WATERMARK_EDIT, 5350,
                          1056,                   5030, 1054,                         5040, 1234,                  5050,
                          IDC_WO_HEADER_FOOTER,   5360, IDC_WO_HEADER_FOOTER_SETTING, 5362,
                          IDC_WO_HEADER_FOOTER_DEVICE, 5360, IDC_WO_COPY_PROTECT,     5370,
                          IDC_WO_COPY_PROTECT_SETTING, 5372, IDC_WO_COPY_PROTECT_STOP, 5370,
                          IDC_WO_DATE_TIME,       5390, IDC_WO_PAGE_NUMBER,           5392,
                          IDC_WO_DATE_TIME_SETTING, 5394, IDC_WO_OVERLAY,             5380, IDC_WO_OVERLAY_STOP,   4020,
                          IDC_WO_FORMS,           4020, IDC_WO_CREATE_FORM,           4050, 1277,                  4060,
                          1143,                   4060, 1278,                         4070, IDC_WO_OVERLAY_INFO,   4080,
                          1210,                   4080, 1271,                         4030, 1272,                  4030,
                          1274,                   4040, 1275,                         4040, IDC_WO_DEFAULT,        9510,
                          DOC_PAGE_SHARED_HELP_IDS};

// "MessageStr" rows of the resolution fit warning.
constexpr int kWatermarkPageWarningCaption = 7;
constexpr int kPageFitFirstLine = 251;
constexpr int kPageFitRow = 252;

// Guards each lookup by position: a missing order array, a position at or past the count, and the
// negative index of a list with no selection all give null.
const WMORDER* RowAt(const SESSIONWORK* work, int position) {
  if (work == nullptr || work->watermarkOrder == nullptr || position < 0 || position >= work->watermarkOrderCount)
    return nullptr;
  return &work->watermarkOrder[position];
}

// bPublic picks the array and the first record that IsSameWatermark accepts wins. The pointer
// leads into the session's own array, so writing through it, as OnDefault does, changes the
// session. A null array or no match gives null.
WMKINFO* RecordNamedBy(SESSIONWORK* work, const WMORDER& row) {
  WMKINFO* list = row.bPublic != 0 ? work->sharedWatermarks : work->personalWatermarks;
  const int count = row.bPublic != 0 ? work->sharedWatermarkCount : work->personalWatermarkCount;
  for (int i = 0; list != nullptr && i < count; ++i) {
    if (IsSameWatermark(row, list[i])) return &list[i];
  }
  return nullptr;
}

// Only title and text count: a record that differs just in size, angle or position is still the
// same here. Both comparisons stop at the array's length, so a text that fills its array without a
// terminator is not read past the end.
bool SameTexts(const WMKINFO& a, const WMKINFO& b) {
  return std::wcsncmp(a.szWmkTitle, b.szWmkTitle, std::size(a.szWmkTitle)) == 0 &&
         std::wcsncmp(a.szWmkStr, b.szWmkStr, std::size(a.szWmkStr)) == 0;
}

}  // namespace

const WMKINFO* WatermarkAtPosition(const SESSIONWORK* work, int position) {
  const WMORDER* row = RowAt(work, position);
  // The cast only lets the lookup be shared with OnDefault, which needs a writable record; nothing
  // is written here and the result is const again.
  return row != nullptr ? RecordNamedBy(const_cast<SESSIONWORK*>(work), *row) : nullptr;
}

std::unique_ptr<DocPage> MakeWatermarkPage(PAGEENV& env) { return std::make_unique<WatermarkPage>(env); }
const DWORD* WatermarkPageHelpIds() { return kWmkHelpIds; }

void WatermarkPage::Init() {
  DlgView& v = env_.view;
  if (v.Window() != nullptr) ReplaceDlgDispString(v.Window(), g_DispProperty4);
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work != nullptr) {
    // Both objects hang on the session and are made only when absent, so a later Init finds and
    // reuses them. Without a window the font list stays empty but is stored all the same.
    if (work->fontNames == nullptr) {
      auto* fonts = new FontNameList;
      if (v.Window() != nullptr) {
        const WindowDc dc(v.Window());
        if (dc) fonts->FillFrom(dc.get());
      }
      work->fontNames = fonts;
    }
    if (work->watermarkPreview == nullptr) work->watermarkPreview = new WMKPREVIEW{};
  }
  InitOverlayGroup(env_);
  stamps_.Init();
}

// Items are added in the order of the rows and none is skipped, because TakeSelection uses the
// selected index directly as a position in watermarkOrder. Each item's data is the address of its
// row, so the list has to be filled again whenever that array is replaced.
void WatermarkPage::FillWatermarkList() {
  DlgView& v = env_.view;
  v.ClearItems(IDC_WO_WATERMARK_LIST);
  const SESSIONWORK* work = GetSessionWork(env_.context);
  for (int i = 0; work != nullptr && work->watermarkOrder != nullptr && i < work->watermarkOrderCount; ++i) {
    const WMORDER& row = work->watermarkOrder[i];
    // The name is cut at 32 characters in case it has no terminator.
    v.AddItem(IDC_WO_WATERMARK_LIST, std::wstring(row.szName, wcsnlen(row.szName, 32)),
              reinterpret_cast<LPARAM>(&row));
  }
}

void WatermarkPage::ReportChanged() { ReportChange(env_, true); }

// Settles the stored position against the filled list, then the record against the position, and
// only then selects. FillWatermarkList must have run, since the item count is taken from the
// control.
void WatermarkPage::SelectListPosition() {
  DlgView& v = env_.view;
  OEMDEV* oem = env_.oem;
  const int count = v.ItemCount(IDC_WO_WATERMARK_LIST);
  // The record follows the list; while the watermark is off that changes
  // nothing the job prints, so the sheet is not marked changed by it (a
  // first visit to the page would otherwise offer Apply for nothing).
  const bool printed = oem->bWmk != 0;
  // With 3 items a stored position of 3 or more falls back to 0. Position 0 is exempt, so an empty
  // list does not count as a change each time.
  if (oem->wWmkListPos != 0 && oem->wWmkListPos >= count) {
    oem->wWmkListPos = 0;
    if (printed) ReportChanged();
  }
  const WMKINFO* record = WatermarkAtPosition(GetSessionWork(env_.context), oem->wWmkListPos);
  // The texts decide whether the record is stale, but then the whole record is copied. When the
  // position finds no record, the settings keep the one they have.
  if (record != nullptr && !SameTexts(*record, oem->WmkInfo)) {
    oem->WmkInfo = *record;
    if (printed) ReportChanged();
  }
  UpdateStates();
  v.SetSel(IDC_WO_WATERMARK_LIST, count > 0 ? oem->wWmkListPos : kNoItem);
}

// Position and record change together or not at all: with nothing selected, or a row that names no
// record, both stay. A record found also means the index is not negative, so the cast keeps its
// value.
void WatermarkPage::TakeSelection() {
  const int selected = env_.view.GetSel(IDC_WO_WATERMARK_LIST);
  const WMKINFO* record = WatermarkAtPosition(GetSessionWork(env_.context), selected);
  if (record == nullptr) return;
  env_.oem->wWmkListPos = static_cast<uint16_t>(selected);
  env_.oem->WmkInfo = *record;
}

void WatermarkPage::Refresh() {
  DlgView& v = env_.view;
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work != nullptr) {
    SetPreviewFromSettings(static_cast<WMKPREVIEW*>(work->watermarkPreview), env_.desc, *env_.oem);
  }
  // The list is filled before SelectListPosition, which counts and selects its items.
  FillWatermarkList();
  v.SetCheck(IDC_WO_WATERMARK, CheckState(env_.oem->bWmk != 0));
  SelectListPosition();
  RefreshOverlayGroup(env_);
  stamps_.Refresh();
  UpdateStates();
}

void WatermarkPage::UpdateStates() {
  DlgView& v = env_.view;
  // A hidden control is disabled even when `on` is true, so it cannot be reached by keyboard.
  auto enable = [&v](int id, bool on) { v.Enable(id, on && v.IsVisible(id)); };
  EnableWebPageButton(v.Window(), env_.context);
  const bool on = env_.oem->bWmk != 0;
  enable(IDC_WO_WATERMARK_LIST, on);
  // A shared watermark of the printer's own (not one of the model's) is
  // edited only by those who administer the printer (icon 2215 says so).
  const SESSIONWORK* work = GetSessionWork(env_.context);
  const int selected = env_.oem->wWmkListPos;
  const WMORDER* row = work != nullptr && work->watermarkOrder != nullptr && selected >= 0 &&
                               selected < work->watermarkOrderCount
                           ? &work->watermarkOrder[selected]
                           : nullptr;
  // A personal row, a model's row and a position outside the order all leave this false, and
  // editing then depends on the watermark switch alone.
  const bool othersShared = row != nullptr && row->bPublic != 0 && row->szKey[0] == '\0';
  // The spooler is asked only then.
  enable(IDC_WO_WATERMARK_EDIT, on && (!othersShared || g_WatermarkSharedEditable(env_.context)));
  UpdateOverlayStates(env_);
  // Comes after the enabling above and after the overlay group's, so that it overrules both.
  if (!IsDocPermitted(env_.context)) {
    for (int id : kWmkPermissions) v.Enable(id, false);
  }
  stamps_.UpdateStates();
}

// Has two separate results: the warning is shown when any text comes back from the fits, but true,
// which makes the callers open the edit dialog, is returned only when the current resolution is
// the limited one. A size that fails at another resolution alone gives a warning and false.
bool WatermarkPage::FitCheck() {
  if (IsEmptySession(env_.context)) return false;
  const WMKINFO& w = env_.oem->WmkInfo;
  const std::vector<RESOLUTIONFIT> fits = FitWatermarkSizesOnScreen(env_.desc.ResolutionRows, w);
  const std::wstring text = FitWarningText(fits, w.wSize, TooltipText(MessageRow(MsgBlock::Message, kPageFitFirstLine).c_str()).c_str(),
                                           TooltipText(MessageRow(MsgBlock::Message, kPageFitRow).c_str()).c_str());
  if (text.empty()) return false;
  env_.view.ShowMessage(text, MessageRow(MsgBlock::Message, kWatermarkPageWarningCaption), MB_ICONWARNING);
  return CurrentResolutionLimited(fits, w.wSize, env_.oem->nResoV);
}

// The rules run first because they may still change the settings; the list, selection, states and
// preview are then rebuilt from the outcome. The list is refilled because the dialog may have
// renamed, added or removed watermarks.
void WatermarkPage::AfterDialog() {
  env_.services.RunConstraints(IDC_WO_WATERMARK_EDIT);
  FillWatermarkList();
  SelectListPosition();
  UpdateStates();
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work != nullptr) SetWatermarkPreview(static_cast<WMKPREVIEW*>(work->watermarkPreview), env_.oem->WmkInfo);
  env_.view.Invalidate();
  ReportChanged();
}

INT_PTR WatermarkPage::OnWatermarkCheck() {
  DlgView& v = env_.view;
  OEMDEV* oem = env_.oem;
  const uint8_t old = oem->bWmk;
  const WMKINFO oldInfo = oem->WmkInfo;
  const uint16_t oldPos = oem->wWmkListPos;
  oem->bWmk = v.GetCheck(IDC_WO_WATERMARK) == BST_CHECKED ? 1 : 0;
  // Switching on takes the selected row's record, so that what is printed is what the list shows.
  // Switching off leaves position and record alone.
  if (oem->bWmk != 0) TakeSelection();
  // The undo puts back switch, position and record together, and the check box with them. If the
  // box is ticked from off and the undo runs, bWmk is 0 again, so neither the fit check nor the
  // change report below follows.
  const int answer = RunChangeRules(env_, IDC_WO_WATERMARK, [&] {
    oem->bWmk = old;
    oem->WmkInfo = oldInfo;
    oem->wWmkListPos = oldPos;
    v.SetCheck(IDC_WO_WATERMARK, CheckState(old != 0));
  });
  (void)answer;
  const bool open = oem->bWmk != 0 && FitCheck();
  if (oem->bWmk != old) {
    ReportChanged();
    SESSIONWORK* work = GetSessionWork(env_.context);
    if (work != nullptr) SetWatermarkPreview(static_cast<WMKPREVIEW*>(work->watermarkPreview), oem->WmkInfo);
    v.Invalidate();
  }
  UpdateStates();
  if (open) {
    // Leaving the dialog without OK takes the switch back to its earlier state, and AfterDialog
    // then redraws the page from that.
    if (env_.services.RunSubDialog(kWatermarkDialog) != IDOK) {
      oem->bWmk = old;
      v.SetCheck(IDC_WO_WATERMARK, CheckState(old != 0));
    }
    AfterDialog();
  }
  return 1;
}

INT_PTR WatermarkPage::OnWatermarkChosen() {
  DlgView& v = env_.view;
  OEMDEV* oem = env_.oem;
  const uint16_t old = oem->wWmkListPos;
  const WMKINFO oldInfo = oem->WmkInfo;
  if (WatermarkAtPosition(GetSessionWork(env_.context), v.GetSel(IDC_WO_WATERMARK_LIST)) == nullptr) {
    // The item's record is gone: the list again, from its first item.
    FillWatermarkList();
    oem->wWmkListPos = 0;
    SelectListPosition();
  }
  // After the refill above, the selection is the first item, or none when the list is empty; in
  // that case TakeSelection changes nothing.
  TakeSelection();
  RunChangeRules(env_, IDC_WO_WATERMARK_LIST, [&] {
    oem->wWmkListPos = old;
    oem->WmkInfo = oldInfo;
    // The list has to be set back by hand, since no refill follows the rules on this path.
    v.SetSel(IDC_WO_WATERMARK_LIST, old);
  });
  const bool open = FitCheck();
  // Compared only after the rules, so a choice they undid, or the same item chosen again, is not
  // reported as a change.
  if (oem->wWmkListPos != old) ReportChanged();
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work != nullptr) SetWatermarkPreview(static_cast<WMKPREVIEW*>(work->watermarkPreview), oem->WmkInfo);
  v.Invalidate();
  UpdateStates();
  if (open) {
    if (env_.services.RunSubDialog(kWatermarkDialog) != IDOK) {
      // No SetSel is needed here: AfterDialog refills the list and selects the restored position.
      oem->wWmkListPos = old;
      oem->WmkInfo = oldInfo;
    }
    AfterDialog();
  }
  return 1;
}

INT_PTR WatermarkPage::OnEdit() {
  // Unlike the two paths that open the dialog after a fit warning, a cancelled edit skips
  // AfterDialog, so the page is not marked changed.
  if (OpenSubDialog(env_, kWatermarkDialog) == IDOK) AfterDialog();
  return 1;
}

INT_PTR WatermarkPage::OnDefault() {
  DlgView& v = env_.view;
  OEMDEV* oem = env_.oem;
  const OEMDEV* defaults = GetDefaultOEMDev(env_.context);
  if (defaults == nullptr) return 1;
  bool changed = false;
  if (oem->bWmk != defaults->bWmk) {
    oem->bWmk = defaults->bWmk;
    changed = true;
  }
  // Position and record are taken over together. If the position already is the default one,
  // SelectListPosition below still renews the record when its texts differ from the row's.
  if (oem->wWmkListPos != defaults->wWmkListPos) {
    oem->wWmkListPos = defaults->wWmkListPos;
    oem->WmkInfo = defaults->WmkInfo;
    changed = true;
  }
  // The model's default watermarks of the shared list back to their content.
  SESSIONWORK* work = GetSessionWork(env_.context);
  // Personal rows are passed over, and so are shared records whose key finds no default watermark;
  // those keep their content.
  for (int i = 0; work != nullptr && work->watermarkOrder != nullptr && i < work->watermarkOrderCount; ++i) {
    WMORDER& row = work->watermarkOrder[i];
    if (row.bPublic == 0) continue;
    WMKINFO* record = RecordNamedBy(work, row);
    const WMKINFO* builtin = record != nullptr ? FindDefaultWatermark(record->szKey) : nullptr;
    if (builtin == nullptr) continue;
    *record = *builtin;
    // The row must follow its record, because rows find their records by comparison and
    // FillWatermarkList below takes the shown names from the rows.
    CopyWatermarkName(&row, *record, row.bPublic);
  }
  FillWatermarkList();
  v.SetCheck(IDC_WO_WATERMARK, CheckState(oem->bWmk != 0));
  SelectListPosition();
  // The call stands in the condition by itself, not behind a test of `changed`, so the group is
  // reset even when something has changed already. The same goes for the stamps.
  if (DefaultOverlayGroup(env_, *defaults)) changed = true;
  if (stamps_.Default(*defaults)) changed = true;
  if (changed) {
    env_.services.RunConstraints(0);
    env_.services.ShowHints();
    ReportChanged();
  }
  UpdateStates();
  if (work != nullptr) SetWatermarkPreview(static_cast<WMKPREVIEW*>(work->watermarkPreview), oem->WmkInfo);
  v.Invalidate();
  return 1;
}

INT_PTR WatermarkPage::Command(WORD code, WORD id, bool*) {
  switch (id) {
    case IDC_WO_WATERMARK:
      return code == BN_CLICKED ? OnWatermarkCheck() : 0;
    case IDC_WO_WATERMARK_LIST:
      // LBN_SELCHANGE and CBN_SELCHANGE have the same value, 1, so this test holds for a list box
      // and for a combo box.
      return code == LBN_SELCHANGE ? OnWatermarkChosen() : 0;
    case IDC_WO_WATERMARK_EDIT:
      return code == BN_CLICKED ? OnEdit() : 0;
    case IDC_WO_DEFAULT:
      return code == BN_CLICKED ? OnDefault() : 0;
    // Answered without any action, so these ids do not reach the overlay and stamp groups.
    case 1054:
    case 1056:
    case 1234:
      return 1;
    default:
      // The overlay group is asked first, and a nonzero answer ends the search. The states are
      // renewed then because its switches can change what may be enabled; anything it declines
      // goes to the stamps.
      if (const INT_PTR answer = OverlayGroupCommand(env_, code, id)) {
        UpdateStates();
        return answer;
      }
      return stamps_.Command(code, id);
  }
}
