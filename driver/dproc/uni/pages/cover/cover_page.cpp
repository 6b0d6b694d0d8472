/*
 * Edits four settings of the print record, front cover, back cover, separator page and
 * transparency interleave, each a check box with a kind list and a tray list. Refresh carries the
 * record to the controls: it fills the lists, selects from the record, then sets what is enabled.
 * A user action goes the other way: Command passes it to OnCheck or OnCombo, which write the
 * record, run the change rules that may take the value back, report the outcome and update the
 * states. OnDefault copies the default record's fields instead. UpdateStates reads the check
 * boxes, not the record, so they must be set before it runs.
 */
#include "dproc/uni/pages/cover/cover_page.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <vector>

#include "common/features/option_tables.h"
#include "common/oemdev/record_facts.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/cover/cover_texts.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_defaults.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/prologue/view_proc.h"
#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"

namespace {

// Switched off as a block when the document may not be changed. Both Init and UpdateStates apply
// it, because UpdateStates enables lists by their check boxes and would otherwise bring some of
// them back.
constexpr int kCoverPermissions[] = {
    IDC_PREVIEW,           IDC_SUMMARY,          IDC_VIEW_TOGGLE,        1131, 1132, 1133, 1134,
    IDC_COVER_FRONT_KIND,  IDC_COVER_FRONT_TRAY_LABEL, IDC_COVER_FRONT_TRAY, IDC_COVER_BACK_KIND,
    IDC_COVER_BACK_TRAY_LABEL, IDC_COVER_BACK_TRAY, IDC_COVER_SEPARATOR_KIND, IDC_COVER_SEPARATOR_TRAY_LABEL,
    IDC_COVER_SEPARATOR_TRAY, IDC_COVER_OHP_KIND, IDC_COVER_OHP_TRAY_LABEL, IDC_COVER_OHP_TRAY,
    IDC_COVER_DEFAULT};

// Pairs of control id and help number. The parts of one setting share a number: the front cover's
// check box, stop icon and kind list give 3010, its tray controls 3020.
const DWORD kCoverHelpIds[] = {IDC_COVER_FRONT,      3010, IDC_COVER_FRONT_STOP,      3010, IDC_COVER_FRONT_KIND,      3010,
                          IDC_COVER_FRONT_TRAY_LABEL, 3020, IDC_COVER_FRONT_TRAY_STOP, 3020, IDC_COVER_FRONT_TRAY, 3020,
                          IDC_COVER_BACK,       3030, IDC_COVER_BACK_STOP,       3030, IDC_COVER_BACK_KIND,       3030,
                          IDC_COVER_BACK_TRAY_LABEL, 3040, IDC_COVER_BACK_TRAY_STOP, 3040, IDC_COVER_BACK_TRAY,   3040,
                          IDC_COVER_SEPARATOR,  3050, IDC_COVER_SEPARATOR_STOP,  3050, IDC_COVER_SEPARATOR_KIND,  3050,
                          IDC_COVER_SEPARATOR_TRAY_LABEL, 3060, IDC_COVER_SEPARATOR_TRAY_STOP, 3060,
                          IDC_COVER_SEPARATOR_TRAY, 3060,
                          IDC_COVER_OHP,        3070, IDC_COVER_OHP_STOP,        3070, IDC_COVER_OHP_KIND,        3070,
                          IDC_COVER_OHP_TRAY_LABEL, 3080, IDC_COVER_OHP_TRAY_STOP, 3080, IDC_COVER_OHP_TRAY,     3080,
                          IDC_COVER_DEFAULT,    9510, DOC_PAGE_SHARED_HELP_IDS};

// The controls of the transparency interleave, hidden on a model without it.
constexpr int kOhpControls[] = {IDC_COVER_OHP_STOP,       IDC_COVER_OHP,      IDC_COVER_OHP_KIND_LABEL,
                                IDC_COVER_OHP_KIND,       IDC_COVER_OHP_TRAY_STOP, IDC_COVER_OHP_TRAY_LABEL,
                                IDC_COVER_OHP_TRAY};

uint8_t& SeparatorOn(OEMDEV& oem) { return oem.CoverPrinter.bSeparator; }

// Only BST_UNCHECKED counts as off; an indeterminate box counts as on.
bool Checked(const DlgView& v, int id) { return v.GetCheck(id) != BST_UNCHECKED; }

// The rows of a kind table that the list shows.
template <typename Row, typename Listed>
void FillKinds(DlgView& v, int id, const Row* rows, bool emptySession, Listed listed) {
  // A null table gives an empty list, and a row with an empty keyword ends the table.
  std::vector<ListItem> items;
  for (const Row* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (!listed(row->head.value, emptySession)) continue;
    // The name is measured within its array, so one that fills the array without a terminator is
    // not read past its end.
    std::wstring text(row->name, wcsnlen(row->name, sizeof(row->name) / sizeof(WCHAR)));
    // A row without a name shows its keyword instead, widened character by character and cut at
    // 32.
    if (text.empty()) text.assign(row->head.keyword, row->head.keyword + strnlen(row->head.keyword, 32));
    // The item carries the address of the row's head, not its value, and the drawing code reads
    // the kind back through it. The table must therefore live as long as the list.
    items.push_back({std::move(text), reinterpret_cast<LPARAM>(&row->head)});
  }
  ReplaceItems(v, id, items);
}

}  // namespace

// Used as the filter of FillKinds: with a document, kind 3 is left out and kind 4 stays, while the
// empty session keeps both.
bool CoverKindListed(int value, bool emptySession) { return emptySession || (value != 2 && value != 3); }
bool SeparatorKindListed(int value, bool emptySession) { return emptySession || value != 1; }

// With the list's top at 100 and trays at 130, 128 and 126, the highest is 126 and all rise by 26,
// which keeps their offsets to each other. With trays at 104 and 98 the highest is already above
// the list, so the answer is 0.
LONG InterleaveTrayRise(LONG kindTop, const LONG* trayTops, size_t count) {
  if (count == 0) return 0;
  const LONG highest = *std::min_element(trayTops, trayTops + count);
  return highest > kindTop ? highest - kindTop : 0;
}

// The page keeps a reference to `env`, so `env` must outlive it.
std::unique_ptr<DocPage> MakeCoverPage(PAGEENV& env) { return std::make_unique<CoverPage>(env); }
const DWORD* CoverPageHelpIds() { return kCoverHelpIds; }

bool CoverPage::HasOhp() const { return env_.desc.sw(DevSwitch::OHP_Interleave) != 0; }

// Implies HasOhp, so callers need not test both. When the interleave exists but its kind cannot be
// chosen, Init hides the kind list.
bool CoverPage::OhpKindChoosable() const { return HasOhp() && env_.desc.sw(DevSwitch::OHP_Interleave_op) != 0; }

// True only when the model has booklet printing and both covers and the record asks for a booklet.
// In that case the back cover's tray follows the front's and cannot be chosen by itself.
bool CoverPage::BookletCovers() const {
  const DEVDESC& d = env_.desc;
  return d.sw(DevSwitch::BookletPrint) != 0 && d.sw(DevSwitch::FCoverPrint) != 0 &&
         d.sw(DevSwitch::BCoverPrint) != 0 && IsBooklet(*env_.oem);
}

// Settles what depends on the model alone, before Refresh fills anything. Running it again moves
// nothing further: the highest tray control then stands level with the hidden kind list, so the
// rise is 0.
void CoverPage::Init() {
  DlgView& v = env_.view;
  if (v.Window() != nullptr) ReplaceDlgDispString(v.Window(), g_DispProperty3);
  if (!HasOhp()) {
    for (int id : kOhpControls) {
      if (id == IDC_COVER_OHP_STOP) continue;  // the stop icons come and go with their rules
      v.Show(id, false);
      v.Enable(id, false);
    }
  } else if (!OhpKindChoosable()) {
    // The tray controls take the place of the kind list.
    if (HWND page = v.Window()) {
      auto topLeft = [page](int id, POINT* at) {
        HWND control = GetDlgItem(page, id);
        if (control == nullptr) return false;
        RECT r{};
        GetWindowRect(control, &r);
        // GetWindowRect answers in screen coordinates, while SetWindowPos places a child in its
        // parent's client coordinates. Mapping two points converts both corners of the rectangle.
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
        *at = {r.left, r.top};
        return true;
      };
      const int trays[] = {IDC_COVER_OHP_TRAY_STOP, IDC_COVER_OHP_TRAY_LABEL, IDC_COVER_OHP_TRAY};
      POINT kind{}, at[3]{};
      bool found[3]{};
      LONG trayTops[3]{};
      size_t count = 0;
      for (size_t i = 0; i < 3; ++i) {
        found[i] = topLeft(trays[i], &at[i]);
        // Tops are packed by `count`, while `at` and `found` stay indexed by control. A control
        // absent from the template thus adds no top of 0, which would pass for the highest and
        // stop the rise.
        if (found[i]) trayTops[count++] = at[i].y;
      }
      // Without the kind list there is no row to move up to, so the trays stay.
      const LONG up = topLeft(IDC_COVER_OHP_KIND, &kind) ? InterleaveTrayRise(kind.y, trayTops, count) : 0;
      for (size_t i = 0; i < 3 && up != 0; ++i) {
        if (!found[i]) continue;
        SetWindowPos(GetDlgItem(page, trays[i]), nullptr, at[i].x, at[i].y - up, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
    }
    v.Show(IDC_COVER_OHP_KIND_LABEL, false);
    v.Show(IDC_COVER_OHP_KIND, false);
  }
  if (!IsDocPermitted(env_.context)) {
    for (int id : kCoverPermissions) v.Enable(id, false);
  }
}

// Runs before SetControls, which selects among the items put in here. Besides filling the lists it
// can change the record, in the uncollated case below.
void CoverPage::FillLists() {
  DlgView& v = env_.view;
  const DEVDESC& d = env_.desc;
  const bool empty = IsEmptySession(env_.context) != FALSE;
  // The model's front cover switch picks which of two kind tables is offered; the back cover makes
  // the same choice with its own switch.
  if (d.sw(DevSwitch::FCoverPrint) != 0) {
    FillKinds(v, IDC_COVER_FRONT_KIND, g_opt_FrontCover_op, empty, &CoverKindListed);
  } else {
    FillKinds(v, IDC_COVER_FRONT_KIND, g_opt_FrontCover_op_PJL, empty, &CoverKindListed);
  }
  FillFromRows(v, IDC_COVER_FRONT_TRAY, d.FCoverTrayRows);
  if (d.sw(DevSwitch::BCoverPrint) != 0) {
    FillKinds(v, IDC_COVER_BACK_KIND, g_opt_BackCover_op, empty, &CoverKindListed);
  } else {
    FillKinds(v, IDC_COVER_BACK_KIND, g_opt_BackCover_op_PJL, empty, &CoverKindListed);
  }
  FillFromRows(v, IDC_COVER_BACK_TRAY, d.BCoverTrayRows);
  FillKinds(v, IDC_COVER_SEPARATOR_KIND, g_opt_SeparatePage_op, empty, &SeparatorKindListed);
  FillFromRows(v, IDC_COVER_SEPARATOR_TRAY, d.SeparatePageTrayRows);
  if (!HasOhp()) return;
  FillFromRows(v, IDC_COVER_OHP_KIND, d.OHPInterleaveRows);
  if (!empty) {
    v.Enable(IDC_COVER_OHP_KIND, v.IsVisible(IDC_COVER_OHP_KIND));
    OEMDEV& oem = *env_.oem;
    // Interleaved sheets cannot follow transparencies through uncollated
    // copies: the switch goes off, and the sheet and the preset bar know.
    if (oem.nCopies >= 2 && oem.bCollate == 0) {
      // With two uncollated copies and the interleave on, the field goes to 0 here. SetControls
      // then clears the check box and UpdateStates turns the lists off. The report is made only
      // when the field really changes, so a second Refresh does not report again.
      if (oem.bOHP != 0) {
        oem.bOHP = 0;
        ReportChange(env_, true);
      }
      v.Enable(IDC_COVER_OHP_KIND, false);
    }
  }
  FillFromRows(v, IDC_COVER_OHP_TRAY, d.OHPIntTrayRows);
}

// Only reads the record. Refresh and OnDefault share it, and both call UpdateStates afterwards
// because the check boxes may have changed.
void CoverPage::SetControls() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  v.SetCheck(IDC_COVER_FRONT, CheckState(oem.bFrontCover != 0));
  SelectByValue(v, IDC_COVER_FRONT_KIND, oem.nFrontCoverMode);
  SelectByValue(v, IDC_COVER_FRONT_TRAY, oem.nFrontCoverTray);
  v.SetCheck(IDC_COVER_BACK, CheckState(oem.bBackCover != 0));
  SelectByValue(v, IDC_COVER_BACK_KIND, oem.nBackCoverMode);
  SelectByValue(v, IDC_COVER_BACK_TRAY, oem.nBackCoverTray);
  v.SetCheck(IDC_COVER_SEPARATOR, CheckState(oem.CoverPrinter.bSeparator != 0));
  SelectByValue(v, IDC_COVER_SEPARATOR_KIND, oem.CoverPrinter.nSeparatorMode);
  SelectByValue(v, IDC_COVER_SEPARATOR_TRAY, oem.CoverPrinter.nSeparatorTray);
  if (!HasOhp()) return;
  v.SetCheck(IDC_COVER_OHP, CheckState(oem.bOHP != 0));
  SelectByValue(v, IDC_COVER_OHP_KIND, oem.nOHPMode);
  SelectByValue(v, IDC_COVER_OHP_TRAY, oem.nOHPTray);
}

// The order matters: filling may clear the interleave field, selecting needs the filled lists, and
// the states are worked out from the check boxes just set.
void CoverPage::Refresh() {
  FillLists();
  SetControls();
  ReportSpoolFixes(env_);
  UpdateStates();
}

void CoverPage::UpdateStates() {
  DlgView& v = env_.view;
  // Keeps a hidden control disabled whatever its check box says, such as the interleave's kind
  // list where the kind cannot be chosen.
  auto enable = [&v](int id, bool on) { v.Enable(id, on && v.IsVisible(id)); };
  const bool front = Checked(v, IDC_COVER_FRONT);
  enable(IDC_COVER_FRONT_KIND, front);
  enable(IDC_COVER_FRONT_TRAY, front);
  // A disabled back cover box counts as off even when it is checked, so its kind and tray lists go
  // off with it.
  const bool back = v.IsEnabled(IDC_COVER_BACK) && Checked(v, IDC_COVER_BACK);
  enable(IDC_COVER_BACK_KIND, back);
  enable(IDC_COVER_BACK_TRAY, back);
  // A booklet's back cover is the other half of its front cover's sheet.
  if (BookletCovers() && front && back) v.Enable(IDC_COVER_BACK_TRAY, false);
  const bool separator = Checked(v, IDC_COVER_SEPARATOR);
  enable(IDC_COVER_SEPARATOR_KIND, separator);
  enable(IDC_COVER_SEPARATOR_TRAY, separator);
  if (HasOhp()) {
    // Comes before the interleave lists are set. Without OHPPrint the check box keeps the state it
    // has.
    if (env_.desc.sw(DevSwitch::OHPPrint) != 0) enable(IDC_COVER_OHP, IsOhpInterleaveAllowed());
    const bool ohp = Checked(v, IDC_COVER_OHP);
    if (OhpKindChoosable()) enable(IDC_COVER_OHP_KIND, ohp);
    enable(IDC_COVER_OHP_TRAY, ohp);
  }
  EnableWebPageButton(v.Window(), env_.context);
  // Has to stay last, since it overrides the enabling done above.
  if (!IsDocPermitted(env_.context)) {
    for (int id : kCoverPermissions) v.Enable(id, false);
  }
}

// Writes the record and the list but runs no rules and reports nothing. Callers compare the back
// tray with the value they saved beforehand and include the difference in their own report.
void CoverPage::FollowFrontTray() {
  OEMDEV& oem = *env_.oem;
  oem.nBackCoverTray = oem.nFrontCoverTray;
  SelectByValue(env_.view, IDC_COVER_BACK_TRAY, oem.nBackCoverTray);
}

// Stores the box's new state first, so the rules judge the record as it would become. If they
// refuse, the callback restores both the field and the box.
INT_PTR CoverPage::OnCheck(int id) {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  // The last branch takes any other id as the interleave; Command passes only the four check
  // boxes.
  uint8_t* field = id == IDC_COVER_FRONT       ? &oem.bFrontCover
                   : id == IDC_COVER_BACK      ? &oem.bBackCover
                   : id == IDC_COVER_SEPARATOR ? &SeparatorOn(oem)
                                               : &oem.bOHP;
  const uint8_t old = *field;
  const int16_t oldBackTray = oem.nBackCoverTray;
  *field = static_cast<uint8_t>(Checked(v, id) ? 1 : 0);
  RunChangeRules(env_, id, [&] {
    *field = old;
    v.SetCheck(id, CheckState(old != 0));
  });
  // Tests the field after the rules have run, so a front cover that was refused does not pull the
  // back tray along.
  if (id == IDC_COVER_FRONT && BookletCovers() && oem.bFrontCover != 0) FollowFrontTray();
  // A refused click leaves the field equal to `old` and counts as no change. Turning on a
  // booklet's front cover with front tray 3 and back tray 1 changes the back tray as well.
  ReportChange(env_, *field != old || oem.nBackCoverTray != oldBackTray);
  UpdateStates();
  v.Invalidate();
  return 1;
}

namespace {

// The list's chosen row value written into `field` (kept when nothing is
// chosen), through the rules; the old value and selection back when they
// refuse it. Answers the old value.
template <typename T>
T ChangeListField(PAGEENV& env, int id, T& field) {
  const T old = field;
  LPARAM value = 0;
  // The item value is narrowed to the field's own type, so the values in a list must fit its
  // field.
  if (SelectedValue(env.view, id, &value)) field = static_cast<T>(value);
  RunChangeRules(env, id, [&] {
    field = old;
    SelectByValue(env.view, id, old);
  });
  return old;
}

}  // namespace

// Stores the chosen row's value in the field that belongs to the list. Answers 0 for an id that is
// not one of the eight lists, leaving the record alone.
INT_PTR CoverPage::OnCombo(int id) {
  OEMDEV& oem = *env_.oem;
  const int16_t oldBackTray = oem.nBackCoverTray;
  bool changed = false;
  // Generic because the fields differ in width. The comparison follows the rules: if a tray goes
  // from 1 to 4 and is refused, the field is 1 again and `changed` is false.
  auto change = [&](auto& field) {
    const auto old = ChangeListField(env_, id, field);
    changed = old != field;
  };
  switch (id) {
    case IDC_COVER_FRONT_KIND: change(oem.nFrontCoverMode); break;
    case IDC_COVER_BACK_KIND: change(oem.nBackCoverMode); break;
    case IDC_COVER_BACK_TRAY: change(oem.nBackCoverTray); break;
    case IDC_COVER_SEPARATOR_KIND: change(oem.CoverPrinter.nSeparatorMode); break;
    case IDC_COVER_SEPARATOR_TRAY: change(oem.CoverPrinter.nSeparatorTray); break;
    case IDC_COVER_OHP_KIND: change(oem.nOHPMode); break;
    case IDC_COVER_OHP_TRAY: change(oem.nOHPTray); break;
    case IDC_COVER_FRONT_TRAY:
      change(oem.nFrontCoverTray);
      // A booklet's back cover comes from the front cover's tray.
      if (changed && IsBooklet(oem)) FollowFrontTray();
      break;
    default:
      return 0;
  }
  ReportChange(env_, changed || oem.nBackCoverTray != oldBackTray);
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

// Does nothing when there is no default record. Each entry of the copy list is a field's offset
// and its size in bytes, 2 for the trays and 1 for switches and kinds; a size must change with its
// field's type, or part of the value is lost or a neighbour is overwritten.
INT_PTR CoverPage::OnDefault() {
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return 0;
  env_.view.Focus(IDC_COVER_DEFAULT);
  const bool changed = CopyDefaultFields(
      *env_.oem, *d,
      {{offsetof(OEMDEV, bFrontCover), 1}, {offsetof(OEMDEV, nFrontCoverMode), 1},
       {offsetof(OEMDEV, nFrontCoverTray), 2}, {offsetof(OEMDEV, bBackCover), 1},
       {offsetof(OEMDEV, nBackCoverMode), 1}, {offsetof(OEMDEV, nBackCoverTray), 2},
       {offsetof(OEMDEV, CoverPrinter.bSeparator), 1}, {offsetof(OEMDEV, CoverPrinter.nSeparatorMode), 1},
       {offsetof(OEMDEV, CoverPrinter.nSeparatorTray), 2}, {offsetof(OEMDEV, bOHP), 1},
       {offsetof(OEMDEV, nOHPMode), 1}, {offsetof(OEMDEV, nOHPTray), 2}});
  // The lists keep their items; only the selections and check boxes are brought in line with the
  // copied fields.
  SetControls();
  ReportDefaults(env_, changed);
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

// Lists act on CBN_SELENDOK, which comes when the user accepts an item, so a cancelled drop-down
// stores nothing. Other notifications answer 0, and the third argument is left as the caller set
// it.
INT_PTR CoverPage::Command(WORD code, WORD id, bool*) {
  switch (id) {
    case IDC_COVER_FRONT:
    case IDC_COVER_BACK:
    case IDC_COVER_SEPARATOR:
    case IDC_COVER_OHP:
      return code == BN_CLICKED ? OnCheck(id) : 0;
    case IDC_COVER_FRONT_KIND:
    case IDC_COVER_FRONT_TRAY:
    case IDC_COVER_BACK_KIND:
    case IDC_COVER_BACK_TRAY:
    case IDC_COVER_SEPARATOR_KIND:
    case IDC_COVER_SEPARATOR_TRAY:
    case IDC_COVER_OHP_KIND:
    case IDC_COVER_OHP_TRAY:
      return code == CBN_SELENDOK ? OnCombo(id) : 0;
    case IDC_COVER_DEFAULT:
      return code == BN_CLICKED ? OnDefault() : 0;
    default:
      return 0;
  }
}
