/*
 * Runs two pages of option lists from tables whose rows name a list's controls, its options and a
 * function that finds its int8_t setting in the record. Each step of the shared page procedure
 * builds a short-lived ComboPage, so whatever must last between messages is in the record or the
 * controls. A selection is written to the record first, then the change rules run and can take it
 * back, and then the change is reported and the view updated. The enable routines stand apart:
 * they get only the page's window and find the context through it.
 */
#include "dproc/uni/pages/coladjust/combo_pages.h"

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/constraints/win32/enable_feature_control.h"
#include "dproc/uni/pages/coladjust/coladjust_default.h"
#include "dproc/uni/pages/coladjust/coladjust_page_proc.h"
#include "dproc/uni/pages/coladjust/coladjust_texts.h"
#include "dproc/uni/pages/coladjust/coladjust_view.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/quality/coladjust/colour_adjust_sets.h"
#include "dproc/uni/sheet/dlgview/view_states.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

constexpr int kComboDefaultButton = 1032;
constexpr int kSmoothingLabel = IDC_CAV_SMOOTHING_LABEL, kSmoothing = IDC_CAV_SMOOTHING, kSmoothingStop = IDC_CAV_SMOOTHING_STOP;

// The member pointer is a template argument, so each field gets its own plain function to put in a
// COMBOROW. Null when the choice has no group in the record; callers test for that.
template <int8_t COLOROTHERS::*Field>
int8_t* OthersField(OEMDEV& oem, int settings, int object) {
  COLOROTHERS* o = ColAdjOthersOf(oem, settings, object);
  return o != nullptr ? &(o->*Field) : nullptr;
}

// These settings exist once in the record, so the choice is ignored and the result is never null.
template <int8_t COLORADJUSTETC::*Field>
int8_t* EachEtcField(OEMDEV& oem, int, int) {
  return &(oem.ColorAdjustMFP.EachEtc.*Field);
}

const COMBOROW kOthersRows[] = {
    {1776, 1777, 2282, g_opt_ColAdj_PureBlack, &OthersField<&COLOROTHERS::nPureBlack>},
    {1746, 1748, 0, g_opt_ColAdj_Screen, &OthersField<&COLOROTHERS::nScreen>},
    {kSmoothingLabel, kSmoothing, kSmoothingStop, g_opt_ColAdj_Smoothing,
     &OthersField<&COLOROTHERS::nSmoothing>},
};

// The matching/balance and screen/smoothing rows count from 1: a stored 0
// selects nothing.
const COMBOROW kEachEtcRows[] = {
    {1883, 1887, 0, g_opt_ColAdj_MatchBalance, &EachEtcField<&COLORADJUSTETC::nMatchBalance>},
    {1885, 1889, 0, g_opt_ColAdj_ScreenSmooth, &EachEtcField<&COLORADJUSTETC::nScreenSmooth>},
};

// All objects, or the text or photo object chosen in the host's list.
bool OthersDefaultApplies(int settings, int object) {
  // With settings 1 and no selection (-1) this is false, and the default button then copies
  // nothing.
  return settings == 0 || (settings == 1 && (object == 0 || object == 1));
}

// Only the graphics object (another than text and photo) chosen per object.
bool EachEtcDefaultApplies(int settings, int object) {
  // For example (1, 2) applies, while (1, 1), (1, -1) and (0, 2) do not.
  return settings == 1 && object >= 0 && object != 0 && object != 1;
}

// Only ever disables, so it has to run after the steps that may enable the same controls.
void WithholdWithoutPermission(DlgView& view, PAGECONTEXT* context, const COMBOPAGE& spec) {
  if (IsDocPermitted(context)) return;
  for (size_t i = 0; i < spec.count; ++i) {
    view.Enable(spec.rows[i].label, false);
    view.Enable(spec.rows[i].combo, false);
  }
  view.Enable(kComboDefaultButton, false);
}

const DWORD kOthersHelpIds[] = {1776, 6260, 1777, 6260, 2282, 6260, 1746, 6270, 1748, 6270,
                                 1750, 6280, 1752, 6280, 1032, 9510, 0,    0};
const DWORD kEachEtcHelpIds[] = {1883, 6290, 1887, 6290, 1885, 6300, 1889, 6300, 1032, 9510, 0, 0};

}  // namespace

const COMBOPAGE kOthersPage = {149, kOthersRows, std::size(kOthersRows), g_DispColAdjOthers, &OthersDefaultApplies};
const COMBOPAGE kEachEtcPage = {162, kEachEtcRows, std::size(kEachEtcRows), g_DispColAdjEach,
                                &EachEtcDefaultApplies};

// Looked up again for each use, because the object choice in the record can change between two
// messages and the field changes with it.
int8_t* ComboPage::Active(const COMBOROW& row) const {
  return row.field(*env_.oem, env_.oem->ColorAdjustMFP.nMatchSettings, env_.oem->ColorAdjustMFP.nMatchType);
}

void ComboPage::Select(const COMBOROW& row) {
  const int8_t* value = Active(row);
  // A value that no item carries clears the selection; otherwise the list would go on showing an
  // earlier choice that the record does not hold.
  if (value == nullptr || SelectByValue(env_.view, row.combo, *value) == kNoItem) {
    env_.view.SetSel(row.combo, kNoItem);
  }
}

void ComboPage::Init() {
  env_.services.RunConstraints(0);
}

void ComboPage::Refresh() {
  if (HWND page = env_.view.Window()) ReplaceDlgDispString(page, spec_.texts);
  env_.services.ShowHints();
  for (size_t i = 0; i < spec_.count; ++i) {
    const COMBOROW& r = spec_.rows[i];
    env_.view.ClearItems(r.combo);
    FillFromRows(env_.view, r.combo, r.rows);
    // Has to follow the fill, since the stored value is looked for among the items.
    Select(r);
  }
  WithholdWithoutPermission(env_.view, env_.context, spec_);
}

void ComboPage::OnSelect(const COMBOROW& row) {
  int8_t* field = Active(row);
  LPARAM chosen = 0;
  // Nothing can be stored without a field or a selection, but the view is still brought in step.
  if (field == nullptr || !SelectedValue(env_.view, row.combo, &chosen)) {
    UpdateColAdjView(env_.context);
    return;
  }
  // Kept for the undo and for the comparison at the end. With 2 stored and 3 chosen the field
  // becomes 3; if the undo runs it is 2 again, and the change is reported as false.
  const int8_t old = *field;
  *field = static_cast<int8_t>(chosen);
  // The rules see the new value already in the record. The undo restores the list as well as the
  // field, or the list would show a choice that was taken back.
  RunChangeRules(env_, row.combo, [&] {
    *field = old;
    Select(row);
  });
  ReportChange(env_, *field != old);
  UpdateColAdjView(env_.context);
}

// Only copies what the lists show: it runs no rules, reports no change and never refuses.
bool ComboPage::Validate() {
  for (size_t i = 0; i < spec_.count; ++i) {
    int8_t* field = Active(spec_.rows[i]);
    LPARAM chosen = 0;
    if (field != nullptr && SelectedValue(env_.view, spec_.rows[i].combo, &chosen)) *field = static_cast<int8_t>(chosen);
  }
  return true;
}

void ComboPage::OnDefault() {
  // The first callback copies the defaults for the chosen object and answers whether anything
  // differed; the second brings the lists in step with the record.
  RestoreColAdjDefaults(
      env_,
      [&](OEMDEV& record, OEMDEV& defaults, int settings, int object) {
        if (!spec_.defaultApplies(settings, object)) return false;
        bool changed = false;
        for (size_t i = 0; i < spec_.count; ++i) {
          int8_t* field = spec_.rows[i].field(record, settings, object);
          const int8_t* d = spec_.rows[i].field(defaults, settings, object);
          if (field == nullptr || d == nullptr) continue;
          // Compared before the copy, as afterwards the two are equal. Once true it stays true,
          // whatever the later rows hold.
          changed = changed || *field != *d;
          *field = *d;
        }
        return changed;
      },
      [&] {
        for (size_t i = 0; i < spec_.count; ++i) Select(spec_.rows[i]);
      });
}

INT_PTR ComboPage::Command(WORD code, WORD id) {
  if (id == kComboDefaultButton && code == BN_CLICKED) {
    OnDefault();
    return 1;
  }
  // CBN_SELENDOK comes when the user has settled on an item, so moving through an open list or
  // cancelling it stores nothing.
  if (code != CBN_SELENDOK) return 0;
  for (size_t i = 0; i < spec_.count; ++i) {
    if (spec_.rows[i].combo == id) {
      OnSelect(spec_.rows[i]);
      return 1;
    }
  }
  return 0;
}

bool ComboPage::Draw(const DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID);
  for (size_t i = 0; i < spec_.count; ++i) {
    const COMBOROW& r = spec_.rows[i];
    if (r.combo == id) {
      DrawOptionComboItem(&item);
      return true;
    }
    // The test for 0 keeps a row without an icon from matching a control id of 0.
    if (r.stop != 0 && r.stop == id) {
      if (env_.view.Window() != nullptr) ReqDrawStopInfoIcon(env_.view.Window(), id, &item);
      return true;
    }
  }
  return false;
}

bool SmoothingOffered(PAGECONTEXT* context, bool* decided) {
  const OEMDEV* oem = GetCurOEMDev(context);
  *decided = true;
  // Only the value 1 means a setting per object; any other value, or no record at all, offers
  // smoothing.
  if (oem == nullptr || oem->ColorAdjustMFP.nMatchSettings != 1) return true;
  int object = -1;
  if (!SelectedColAdjObject(context, &object)) {
    *decided = false;
    return false;
  }
  return object != kColAdjTextObject;
}

namespace {

bool IsComboOf(const COMBOPAGE& spec, int id) {
  for (size_t i = 0; i < spec.count; ++i) {
    if (spec.rows[i].combo == id) return true;
  }
  return false;
}

// The steps of a page of lists: every one of them its own spec's.
template <const COMBOPAGE& Spec>
const COLADJPAGESTEPS& ComboPageSteps(const DWORD* helpIds) {
  // Each Spec has its own static table, filled on the first call: a different helpIds passed later
  // for the same Spec would be ignored. The lambdas capture nothing, which is what lets them
  // become plain function pointers.
  static const COLADJPAGESTEPS steps = {
      Spec.pageId,
      [](PAGEENV& env) { ComboPage(env, Spec).Init(); },
      [](PAGEENV& env) { ComboPage(env, Spec).Refresh(); },
      [](PAGEENV& env) { return ComboPage(env, Spec).Validate(); },
      [](PAGEENV& env, WORD code, WORD id) { return ComboPage(env, Spec).Command(code, id); },
      [](PAGEENV& env, const DRAWITEMSTRUCT& item) { return ComboPage(env, Spec).Draw(item); },
      [](int id) { return IsComboOf(Spec, id); },
      nullptr,
      helpIds};
  return steps;
}

}  // namespace

INT_PTR CALLBACK ColAdjOthersPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ColAdjOthersPageProc", 0, [&]() -> INT_PTR {
    return RunColAdjPageProc(ComboPageSteps<kOthersPage>(kOthersHelpIds), page, message, wParam, lParam);
  });
}

INT_PTR CALLBACK ColAdjEachEtcPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ColAdjEachEtcPageProc", 0, [&]() -> INT_PTR {
    return RunColAdjPageProc(ComboPageSteps<kEachEtcPage>(kEachEtcHelpIds), page, message, wParam, lParam);
  });
}

void OthersPageEnable(HWND page, int show) {
  // The page's DWLP_USER must already hold the page context when the view calls this.
  auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER));
  Win32DlgView view(page);
  view.Show(kSmoothingStop, show == SW_SHOW);
  if (show == SW_SHOW) {
    bool decided = false;
    const bool offered = SmoothingOffered(context, &decided);
    if (decided) {
      // The label follows the result of this call rather than the offer, so a list that the rules
      // keep disabled does not stand beside an enabled label.
      const bool enabled = EnableFeatureControl(page, 149, kSmoothing, offered ? 1 : 0) != 0;
      EnableIfVisible(view, kSmoothingLabel, enabled);
    }
  }
  WithholdWithoutPermission(view, context, kOthersPage);
}

// The show argument makes no difference here: only the missing right changes anything.
void EachEtcPageEnable(HWND page, int) {
  Win32DlgView view(page);
  WithholdWithoutPermission(view, reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER)), kEachEtcPage);
}
