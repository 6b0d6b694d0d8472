/*
 * Edits the matching type and three adjustments of the active group, and paints a preview for each
 * adjustment. Edits and sliders write to the session's record at once, and the previews are
 * painted from that record, so each store is followed by a repaint. A new type takes a longer
 * path: the edits are checked first, then the rules run and may alter or undo the choice, and only
 * then are the hints, the change report and the view brought up to date. Page objects live for one
 * message, and a missing group turns most steps into no-ops.
 */
#include "dproc/uni/pages/coladjust/brightness_page.h"

#include <string>

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/coladjust/coladjust_default.h"
#include "dproc/uni/pages/coladjust/coladjust_page_proc.h"
#include "dproc/uni/pages/coladjust/coladjust_texts.h"
#include "dproc/uni/pages/coladjust/coladjust_view.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/quality/coladjust/colour_adjust_sets.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

// Each row ties its controls to one field of the group; Draw compares that field pointer to decide
// which adjustment a preview shows.
const ADJUSTROW kAdjustRows[3] = {
    {1452, 1733, 1456, 1457, 1453, 1454, 1455, 2231, 2024, &COLORMATCH::nBrightness, 80,
     L"\\nEnter a brightness from %d to %d.", kBrightnessPreview},
    {1458, 1734, 1462, 1463, 1459, 1460, 1461, 2232, 2025, &COLORMATCH::nContrast, 81,
     L"\\nEnter a contrast from %d to %d.", kContrastPreview},
    {1470, 1472, 1474, 1476, 1478, 1479, 1480, 2233, 2026, &COLORMATCH::nSaturation, 82,
     L"\\nEnter a chroma from %d to %d.", kChromaPreview},
};

namespace {

constexpr int kTypeLabel = IDC_CAV_MATCHING_LABEL, kTypeList = IDC_CAV_MATCHING, kTypeStop = IDC_CAV_MATCHING_STOP, kBrightDefault = 1032;

const DWORD kBrightnessPageHelpIds[] = {
    1742, 6180, 1744, 6180, 2281, 6180,                                                          //
    1452, 6190, 1733, 6190, 1456, 6190, 1457, 6190, 1453, 6190, 1454, 6190, 1455, 6190, 2024, 6190,  //
    1458, 6310, 1734, 6310, 1462, 6310, 1463, 6310, 1459, 6310, 1460, 6310, 1461, 6310, 2025, 6310,  //
    1470, 6320, 1472, 6320, 1474, 6320, 1476, 6320, 1478, 6320, 1479, 6320, 2026, 6320,              //
    1032, 9510, 0,    0};

// Controls disabled without the right to change document settings.
constexpr int kPermissionList[] = {1742, 1744, 1452, 1733, 1456, 1457, 1453, 1454, 1458, 1734, 1462,
                                   1463, 1459, 1460, 1470, 1472, 1474, 1476, 1478, 1479, 1032};

// Leaves the unit texts, stop icons and previews alone, since kPermissionList does not name them.
// Nothing is enabled here when the right exists.
void WithholdBrightnessWithoutPermission(DlgView& view, PAGECONTEXT* context) {
  if (IsDocPermitted(context)) return;
  for (int id : kPermissionList) view.Enable(id, false);
}

void InvalidateControl(DlgView& view, int id) {
  // FALSE skips erasing the background, as the control is about to be painted over anyway.
  if (HWND page = view.Window()) InvalidateRect(GetDlgItem(page, id), nullptr, FALSE);
}

}  // namespace

COLORMATCH* BrightnessPage::Active() const { return ActiveColAdjMatch(*env_.oem); }

void BrightnessPage::Init() {
  // Passes 0 because no control was changed; OnType passes the list's id instead.
  env_.services.RunConstraints(0);
  if (IsColAdjFullView(env_.context)) return;
  // Inside the document sheets the page offers the type only.
  for (const ADJUSTROW& r : kAdjustRows) {
    for (int id : {r.preview, r.stop, r.label, r.slider, r.minLabel, r.maxLabel, r.edit, r.spin, r.unit}) {
      // Hidden rows are still filled by Refresh, so Validate, which makes no exception for the
      // document sheets, finds numbers in them.
      env_.view.Show(id, false);
    }
  }
}

void BrightnessPage::ShowValues() {
  const COLORMATCH* m = Active();
  if (m == nullptr) return;
  for (const ADJUSTROW& r : kAdjustRows) ShowSliderValue(env_, r.Slider(), m->*(r.field));
}

void BrightnessPage::Refresh() {
  DlgView& v = env_.view;
  if (HWND page = v.Window()) ReplaceDlgDispString(page, g_DispColAdjMatch);
  env_.services.ShowHints();
  for (const ADJUSTROW& r : kAdjustRows) SetUpSliderRow(env_, r.Slider());
  // Refresh can run many times on one page, so the old items go first or the types would pile up.
  v.ClearItems(kTypeList);
  FillFromRows(v, kTypeList, g_opt_ColAdj_ColorMatchType);
  const COLORMATCH* m = Active();
  // A type that the list does not offer leaves the list without a selection instead of showing a
  // wrong one; Validate then keeps the stored type.
  if (m == nullptr || SelectByValue(v, kTypeList, m->nType) == kNoItem) v.SetSel(kTypeList, kNoItem);
  ShowValues();
}

// Text that does not read as -9 to 9 leaves record, slider and preview as they were.
void BrightnessPage::OnEdit(const ADJUSTROW& row) {
  COLORMATCH* m = Active();
  int value = 0;
  if (m == nullptr || !ReadTypedSliderEdit(env_.view, row.edit, &value)) return;
  m->*(row.field) = static_cast<int8_t>(value);
  MoveSlider(env_, row.Slider(), value);
  // Comes after the store, because Draw takes the preview's value from the record and not from the
  // edit.
  InvalidateControl(env_.view, row.preview);
}

void BrightnessPage::OnSlider(HWND slider) {
  for (const ADJUSTROW& r : kAdjustRows) {
    if (slider == nullptr || GetDlgCtrlID(slider) != r.slider) continue;
    // The edit must have the new position before OnEdit reads it.
    FollowSlider(env_, r.Slider());
    OnEdit(r);
  }
}

bool BrightnessPage::Validate() {
  COLORMATCH* m = Active();
  if (m == nullptr) return true;  // no group: nothing to check or store
  int values[3] = {};
  for (int i = 0; i < 3; ++i) {
    const ADJUSTROW& r = kAdjustRows[i];
    if (ReadSliderEdit(env_.view, r.edit, &values[i])) {
      // Stored row by row: with a wrong contrast, the brightness is already in the record, while
      // chroma and type are untouched.
      m->*(r.field) = static_cast<int8_t>(values[i]);
      continue;
    }
    const BOXTEXTS box = RangeWarning(r.messageRow, r.messageFallback, {kColAdjMin, kColAdjMax});
    env_.view.ShowMessage(box.text, box.caption, MB_ICONWARNING);
    env_.view.Focus(r.edit);
    return false;
  }
  LPARAM type = 0;
  // Without a selection the stored type stays.
  if (SelectedValue(env_.view, kTypeList, &type)) m->nType = static_cast<uint8_t>(type);
  return true;
}

// Answers false only when an edit failed the check; a choice that the rules undo still counts as
// handled.
bool BrightnessPage::OnType() {
  COLORMATCH* m = Active();
  if (m == nullptr) {
    UpdateColAdjView(env_.context);
    return true;
  }
  // Must be read before Validate, which on success already writes the list's new choice to nType.
  const uint8_t old = m->nType;
  auto selectOld = [&] { SelectByValue(env_.view, kTypeList, old); };
  if (!Validate()) {
    m->nType = old;
    selectOld();
    return false;
  }
  // Starts from the old type, so a list without a selection changes nothing.
  LPARAM chosen = old;
  SelectedValue(env_.view, kTypeList, &chosen);
  m->nType = static_cast<uint8_t>(chosen);
  // The rules know the type by the all-objects field: a per-object type is
  // put there for their pass, and that field gets its own value back.
  COLORMATCH& all = env_.oem->ColorAdjustMFP.MatchAll;
  const uint8_t allType = all.nType;
  // Say the object has type 2 and all objects type 1: the rules see 2, and if they leave 0, the
  // object gets 0 and the all-objects field goes back to 1.
  all.nType = m->nType;
  const int answer = env_.services.RunConstraints(kTypeList);
  // When the group is the all-objects one, allType holds the newly chosen type, and putting it
  // back would discard what the rules left.
  if (m != &all) {
    m->nType = all.nType;  // what the rules left
    all.nType = allType;
  }
  // Done after the all-objects field has its own value back, so only the active group returns to
  // the old type.
  if (PassUndoesChange(answer)) {
    m->nType = old;
    selectOld();
  }
  env_.services.ShowHints();
  // Compares the final type with the old one, so a choice that was undone is reported as no
  // change.
  ReportChange(env_, m->nType != old);
  UpdateColAdjView(env_.context);
  return true;
}

void BrightnessPage::OnDefault() {
  RestoreColAdjDefaults(
      env_,
      [](OEMDEV& record, OEMDEV& defaults, int settings, int object) {
        COLORMATCH* m = ColAdjMatchOf(record, settings, object);
        const COLORMATCH* d = ColAdjMatchOf(defaults, settings, object);
        if (m == nullptr || d == nullptr) return false;
        // The comparison has to come first, since the copy below makes the two groups equal.
        const bool changed = m->nType != d->nType || m->nBrightness != d->nBrightness ||
                             m->nContrast != d->nContrast || m->nSaturation != d->nSaturation;
        *m = *d;
        return changed;
      },
      [&] {
        if (const COLORMATCH* active = Active()) SelectByValue(env_.view, kTypeList, active->nType);
        // The previews need no call of their own: RestoreColAdjDefaults invalidates the view at
        // its end.
        ShowValues();
      });
}

INT_PTR BrightnessPage::Command(WORD code, WORD id) {
  if (code == EN_CHANGE) {
    for (const ADJUSTROW& r : kAdjustRows) {
      if (r.edit == id) {
        OnEdit(r);
        return 1;
      }
    }
    return 0;
  }
  // CBN_SELENDOK is sent when the user confirms a choice, not when the list is cancelled, so the
  // rules do not run while the user is only browsing.
  if (id == kTypeList && code == CBN_SELENDOK) return OnType() ? 1 : 0;
  if (id == kBrightDefault && code == BN_CLICKED) {
    OnDefault();
    return 1;
  }
  return 0;
}

bool BrightnessPage::Draw(const DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID);
  if (id == kTypeList) {
    DrawOptionComboItem(&item);
    return true;
  }
  for (const ADJUSTROW& r : kAdjustRows) {
    if (r.preview == id) {
      const COLORMATCH* m = Active();
      if (m == nullptr) return true;  // no group: no preview
      // Each preview shows its own adjustment alone: with brightness 3, contrast -2 and chroma 5,
      // the contrast row draws with 0, -2, 0.
      const int values[3] = {r.field == &COLORMATCH::nBrightness ? m->nBrightness : 0,
                             r.field == &COLORMATCH::nContrast ? m->nContrast : 0,
                             r.field == &COLORMATCH::nSaturation ? m->nSaturation : 0};
      DrawColorAdjustPreview(item, ImageModule(), r.picture, values[0], values[1], values[2]);
      return true;
    }
    // Without a window the icon is not drawn and the item is answered as not handled.
    if (r.stop == id && env_.view.Window() != nullptr) {
      ReqDrawStopInfoIcon(env_.view.Window(), id, &item);
      return true;
    }
  }
  if (id == kTypeStop && env_.view.Window() != nullptr) {
    ReqDrawStopInfoIcon(env_.view.Window(), id, &item);
    return true;
  }
  return false;
}

void BrightnessPage::Enable(DlgView& view, PAGECONTEXT* context, int show) {
  // The icons follow the page, while the adjustments themselves stay editable unless the
  // permission is missing.
  for (const ADJUSTROW& r : kAdjustRows) view.Show(r.stop, show == SW_SHOW);
  WithholdBrightnessWithoutPermission(view, context);
}

INT_PTR CALLBACK ColAdjBrightnessPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ColAdjBrightnessPageProc", 0, [&]() -> INT_PTR {
    static const COLADJPAGESTEPS steps = {
        147,
        [](PAGEENV& env) { BrightnessPage(env).Init(); },
        [](PAGEENV& env) { BrightnessPage(env).Refresh(); },
        [](PAGEENV& env) { return BrightnessPage(env).Validate(); },
        [](PAGEENV& env, WORD code, WORD id) { return BrightnessPage(env).Command(code, id); },
        [](PAGEENV& env, const DRAWITEMSTRUCT& item) { return BrightnessPage(env).Draw(item); },
        [](int id) { return id == kTypeList; },
        [](PAGEENV& env, UINT msg, WPARAM, LPARAM l) -> INT_PTR {
          if (msg != WM_HSCROLL || l == 0) return 0;
          BrightnessPage(env).OnSlider(reinterpret_cast<HWND>(l));
          return 1;
        },
        kBrightnessPageHelpIds};
    return RunColAdjPageProc(steps, page, message, wParam, lParam);
  });
}

void BrightnessPageEnable(HWND page, int show) {
  Win32DlgView view(page);
  // Relies on the context that WM_INITDIALOG put in DWLP_USER.
  BrightnessPage::Enable(view, reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER)), show);
}
