/*
 * Edits the date stamp and page-number stamp settings through one class that serves a long and a
 * short template. Tables tie the option lists and number edits to their settings fields, so
 * filling, showing and storing are loops or lookups that skip what the short template lacks. Init
 * runs the rules, fills the lists, shows the settings and then decides which controls are enabled;
 * the handlers store what they take and then refresh those states. Some choices stay in the
 * controls alone until Ok reads them, and Ok stops at the first one it can't accept.
 */
#include "dproc/uni/pages/stamps/date_time_page_dialog.h"

#include <cstdio>
#include <cwchar>
#include <iterator>
#include <string>

#include "common/features/option_tables.h"
#include "common/resid/stamp_dialog_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/constraints/win32/enable_feature_control.h"
#include "dproc/uni/marks/stamps/datetime/date_time_text.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/marks/stamps/stamp_texts.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/stamps/date_time_format_dialog.h"
#include "dproc/uni/pages/stamps/stamp_controls.h"

namespace {

constexpr int kNumberChars = 5;

constexpr int kDateTimePageDialogPermissionList[] = {
    IDC_DPE_DATE_GROUP,       IDC_DPE_DATE,           IDC_DPE_FORMAT_LABEL,    IDC_DPE_FORMAT,
    IDC_DPE_DATE_PAGES_LABEL, IDC_DPE_DATE_PAGES,     IDC_DPE_DATE_COLOR_LABEL, IDC_DPE_DATE_COLOR,
    IDC_DPE_DATE_POS_LABEL,   IDC_DPE_DATE_POS,       IDC_DPE_PAGE_GROUP,      IDC_DPE_PAGE,
    IDC_DPE_START_PAGE_LABEL, IDC_DPE_START_PAGE,     IDC_DPE_START_PAGE_SPIN, IDC_DPE_START_PAGE_RANGE,
    IDC_DPE_START_NUM_LABEL,  IDC_DPE_START_NUM,      IDC_DPE_START_NUM_SPIN,  IDC_DPE_START_NUM_RANGE,
    IDC_DPE_COVER,            IDC_DPE_COVER_LIST,     IDC_DPE_NUM_COLOR_LABEL, IDC_DPE_NUM_COLOR,
    IDC_DPE_NUM_POS_LABEL,    IDC_DPE_NUM_POS,        1032};

// The dialog itself answers under either template's id.
const DWORD kDateTimePageDialogHelpIds[] = {
    2055,                     4400, 191,                      4400, IDC_DPE_DATE,             4410,
    IDC_DPE_DATE_GROUP,       kNoHelpTopic, IDC_DPE_FORMAT_LABEL, 4420, IDC_DPE_FORMAT_EDIT,  4430,
    IDC_DPE_DATE_PAGES_LABEL, 4440, IDC_DPE_DATE_PAGES,       4440, IDC_DPE_DATE_COLOR_LABEL, 4450,
    IDC_DPE_DATE_COLOR,       4450, IDC_DPE_DATE_POS_LABEL,   4460, IDC_DPE_DATE_POS,         4460,
    IDC_DPE_PAGE,             4500, IDC_DPE_PAGE_GROUP,       kNoHelpTopic, IDC_DPE_START_PAGE_LABEL, 4510,
    IDC_DPE_START_PAGE,       4510, IDC_DPE_START_PAGE_SPIN,  4510, IDC_DPE_START_PAGE_RANGE, 4510,
    IDC_DPE_START_NUM_LABEL,  4520, IDC_DPE_START_NUM,        4520, IDC_DPE_START_NUM_SPIN,   4520,
    IDC_DPE_START_NUM_RANGE,  4520, IDC_DPE_COVER,            4530, IDC_DPE_COVER_LIST,       4530,
    IDC_DPE_NUM_COLOR_LABEL,  4540, IDC_DPE_NUM_COLOR,        4540, IDC_DPE_NUM_POS_LABEL,    4550,
    IDC_DPE_NUM_POS,          4550, 1032,                     9510, 0,                        0};

// A list of the dialog, its rows and the field it edits; `full` lists are
// on template 2055 only; a `colour` list offers the colours the model names.
struct DPELIST {
  int id;
  const OPTIONITEM144* rows;
  int16_t DATETIMEPAGENO::*field;
  bool full;
  bool colour;
};

const DPELIST kLists[] = {
    {IDC_DPE_DATE_PAGES, g_opt_DPE_DateTimePagetoPrint, &DATETIMEPAGENO::nDT_PagetoPrint, false, false},
    {IDC_DPE_DATE_COLOR, g_opt_DPE_DateTimeColor, &DATETIMEPAGENO::nDT_Color, true, true},
    {IDC_DPE_DATE_POS, g_opt_DPE_DateTimePosition, &DATETIMEPAGENO::nDT_Position, true, false},
    {IDC_DPE_COVER_LIST, g_opt_DPE_PageNumPrintCover, &DATETIMEPAGENO::nPN_PrintCover, false, false},
    {IDC_DPE_NUM_COLOR, g_opt_DPE_PageNumColor, &DATETIMEPAGENO::nPN_PrintNumColor, true, true},
    {IDC_DPE_NUM_POS, g_opt_DPE_PageNumPosition, &DATETIMEPAGENO::nPN_PrintNumPos, true, false},
};

// An id that is not in the table gets the first row, the date's pages list, so a caller must pass
// a listed id or it will touch the wrong field.
const DPELIST& ListOf(int id) {
  for (const DPELIST& l : kLists)
    if (l.id == id) return l;
  return kLists[0];
}

// The number edits and their fields.
struct DPENUMBER {
  int id;
  int spin;
  int range;
  int32_t DATETIMEPAGENO::*field;
};

// NumberOf picks these rows by position, so the start page must stay first and the start number
// second.
constexpr DPENUMBER kNumbers[] = {
    {IDC_DPE_START_PAGE, IDC_DPE_START_PAGE_SPIN, IDC_DPE_START_PAGE_RANGE, &DATETIMEPAGENO::nPN_StartPage},
    {IDC_DPE_START_NUM, IDC_DPE_START_NUM_SPIN, IDC_DPE_START_NUM_RANGE, &DATETIMEPAGENO::nPN_StartNum},
};

const DPENUMBER& NumberOf(int id) { return id == IDC_DPE_START_NUM ? kNumbers[1] : kNumbers[0]; }

// A range label's text: its display text is a format with the two ends.
std::wstring RangeText(const WCHAR* format) {
  // Null gives an empty text, and a text without %d is returned as it is. Otherwise both bounds
  // are put in, low before high, so a format of %d-%d gives 1-99999.
  if (format == nullptr || std::wcsstr(format, L"%d") == nullptr) return format != nullptr ? format : L"";
  WCHAR text[64] = {};
  std::swprintf(text, std::size(text), format, kPageNumberLow, kPageNumberHigh);
  return text;
}

}  // namespace

std::wstring LeadingDigits(const std::wstring& text) {
  size_t n = 0;
  while (n < text.size() && text[n] >= L'0' && text[n] <= L'9') ++n;
  return text.substr(0, n);
}

bool NumberInRange(const std::wstring& text, int32_t low, int32_t high, int32_t* value) {
  const std::wstring digits = LeadingDigits(text);
  // The whole text must be digits, so 12a fails here although it starts with a number. At most
  // nine digits are let through, since 999999999 still fits an int32_t and a ten-digit number
  // might not. Leading zeros count, so 0000000001 is refused too.
  if (digits.empty() || digits.size() != text.size() || digits.size() > 9) return false;
  const int32_t number = static_cast<int32_t>(std::wcstol(digits.c_str(), nullptr, 10));
  if (number < low || number > high) return false;
  if (value != nullptr) *value = number;
  return true;
}

const DWORD* DateTimePageHelpIds() { return kDateTimePageDialogHelpIds; }

void DateTimePageDialog::FillLists() {
  for (const DPELIST& l : kLists) {
    if (l.full && !Full()) continue;
    FillFromRows(env_.view, l.id, l.rows, l.colour);
  }
}

void DateTimePageDialog::ShowControls() {
  DlgView& v = env_.view;
  const DATETIMEPAGENO& d = env_.oem->DateTimePageNo;
  v.SetCheck(IDC_DPE_DATE, CheckState(d.bDateTime != 0));
  v.SetCheck(IDC_DPE_PAGE, CheckState(d.bPageNo != 0));
  v.SetCheck(IDC_DPE_COVER, CheckState(d.bPN_PrintCoverCK != 0));
  for (const DPELIST& l : kLists) {
    if (l.full && !Full()) continue;
    SelectByValue(v, l.id, d.*l.field);
  }
  // If this write raises a change notice, OnNumber finds the edit equal to the field and runs no
  // rules. That holds only because the field is set before its text, as OnDefault does.
  for (const DPENUMBER& n : kNumbers) v.SetText(n.id, std::to_wstring(d.*n.field));
}

void DateTimePageDialog::Refresh() {
  DlgView& v = env_.view;
  const OEMDEV& o = *env_.oem;
  std::wstring format;
  if (Full() && DateTimeRecordText(o.DPE_DateTime, &format)) v.SetText(IDC_DPE_FORMAT, format);
  // Each control and its label follow their stamp's switch and the rules.
  auto follow = [&](int id, int label, bool on) {
    // Three conditions must hold: the stamp is on, the rules do not disable the control on this
    // template, and the control is visible. The label takes the same state, and the result is
    // handed back for the controls that depend on this one.
    const bool enabled = on && !IsDisabledByRules(templateId_, id) && v.IsVisible(id);
    v.Enable(id, enabled);
    if (label != 0) v.Enable(label, enabled);
    return enabled;
  };
  const bool date = o.DateTimePageNo.bDateTime != 0;
  if (Full()) {
    follow(IDC_DPE_FORMAT, IDC_DPE_FORMAT_LABEL, date);
    follow(IDC_DPE_FORMAT_EDIT, 0, date);
    follow(IDC_DPE_DATE_COLOR, IDC_DPE_DATE_COLOR_LABEL, date);
    follow(IDC_DPE_DATE_POS, IDC_DPE_DATE_POS_LABEL, date);
  }
  follow(IDC_DPE_DATE_PAGES, IDC_DPE_DATE_PAGES_LABEL, date);
  const bool page = o.DateTimePageNo.bPageNo != 0;
  for (const DPENUMBER& n : kNumbers) {
    const bool on = follow(n.id, n.id == IDC_DPE_START_PAGE ? IDC_DPE_START_PAGE_LABEL : IDC_DPE_START_NUM_LABEL, page);
    v.Enable(n.spin, on);
    v.Enable(n.range, on);
  }
  const bool cover = follow(IDC_DPE_COVER, 0, page);
  // The list needs its box both enabled and ticked. The tick is read from the control because the
  // setting is not written until Ok.
  v.Enable(IDC_DPE_COVER_LIST, cover && v.GetCheck(IDC_DPE_COVER) == BST_CHECKED);
  if (Full()) {
    follow(IDC_DPE_NUM_COLOR, IDC_DPE_NUM_COLOR_LABEL, page);
    follow(IDC_DPE_NUM_POS, IDC_DPE_NUM_POS_LABEL, page);
  }
  // This comes last because the calls above enable controls by stamp and rule alone and would undo
  // a withholding done earlier.
  if (!IsDocPermitted(env_.context)) {
    // The format button stays as the date part left it.
    for (int id : kDateTimePageDialogPermissionList) v.Enable(id, false);
  }
}

void DateTimePageDialog::Init() {
  DlgView& v = env_.view;
  if (HWND dialog = v.Window()) ReplaceDlgDispString(dialog, g_DispDateTimePageEdit);
  // The rules run before the controls are filled, so that any setting they change is shown as they
  // left it.
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  for (const DPENUMBER& n : kNumbers) {
    v.LimitText(n.id, kNumberChars);
    env_.services.SetSpinRange(n.spin, kPageNumberLow, kPageNumberHigh);
    v.SetText(n.range, RangeText(StampTextOfKey(g_DispDateTimePageEdit, n.id == IDC_DPE_START_PAGE
                                                                              ? "DPE_PageNumStartPageRange"
                                                                              : "DPE_PageNumStartNumRange")));
  }
  FillLists();
  ShowControls();
  Refresh();
}

void DateTimePageDialog::OnSwitch(int id) {
  // The dialog's own rows bind the same settings as the page's switches.
  DATETIMEPAGENO& d = env_.oem->DateTimePageNo;
  TakeCheck(env_, id, id == IDC_DPE_DATE ? d.bDateTime : d.bPageNo);
  // The switch must be stored by now, since Refresh takes both stamps' switches from the settings
  // and not from the boxes.
  Refresh();
}

void DateTimePageDialog::OnColour(int id) {
  TakeListChoice(env_, id, env_.oem->DateTimePageNo.*ListOf(id).field);
  Refresh();
}

// Takes a change in either number edit, whether it was typed or written by code. Text from the
// first non-digit on is dropped, a number in range goes into the field, and the rules run only
// when the value really changed. A number out of range leaves the field alone: with 12 stored and
// 0 typed, the field stays 12 while the edit shows 0, and Ok will refuse it.
void DateTimePageDialog::OnNumber(int id) {
  DlgView& v = env_.view;
  const DPENUMBER& n = NumberOf(id);
  const std::wstring text = v.GetText(id);
  const std::wstring digits = LeadingDigits(text.substr(0, 64));
  if (digits != text) {
    v.SetText(id, digits);
    // Setting an edit's text moves the caret to the start, so it is put behind the last digit to
    // let typing go on.
    v.SetEditSel(id, static_cast<int>(digits.size()), static_cast<int>(digits.size()));
  }
  // The rules wrote the edit themselves: no pass over their own writing.
  // The mark is spent by this change whatever number the rules wrote, so
  // the user's next entry runs its pass.
  SESSIONWORK* work = GetSessionWork(env_.context);
  const bool rulesWrote = work != nullptr && (work->flags & kWorkConstraintEditWrite) != 0;
  if (rulesWrote) work->flags &= ~kWorkConstraintEditWrite;
  int32_t value = 0;
  int32_t& field = env_.oem->DateTimePageNo.*n.field;
  if (NumberInRange(digits, kPageNumberLow, kPageNumberHigh, &value)) {
    const int32_t old = field;
    field = value;
    // With 12 stored and 123 typed, old is 12 and value 123, so the rules run with a callback that
    // can put 12 back.
    if (!rulesWrote && old != value) {
      RunChangeRules(env_, id, [&] {
        // The field goes back before the text, so that a change notice raised by SetText finds
        // both equal and starts no second pass.
        field = old;
        v.SetText(id, std::to_wstring(old));
      });
    }
  }
  Refresh();
}

// Takes the list's choice into the settings when there is one; the box's own state stays in the
// control until Ok.
void DateTimePageDialog::OnCover() {
  LPARAM value = 0;
  if (SelectedValue(env_.view, IDC_DPE_COVER_LIST, &value))
    env_.oem->DateTimePageNo.nPN_PrintCover = static_cast<int16_t>(value);
  Refresh();
}

void DateTimePageDialog::OnFormat() {
  if (RunDateTimeFormat(env_, kDateTimeForDatePage)) Refresh();
}

void DateTimePageDialog::OnDefault() {
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return;
  env_.view.Focus(1032);
  // The date's format stays as the format dialog left it.
  env_.oem->DateTimePageNo = d->DateTimePageNo;
  ShowControls();
  Refresh();
}

INT_PTR DateTimePageDialog::Command(WORD code, WORD id) {
  using D = DateTimePageDialog;
  // The page, position and cover lists have no entry, so choosing in them stores nothing at once;
  // Ok reads them, and OnCover also takes the cover list.
  static const STAMPCOMMAND<D> kCommands[] = {
      {IDC_DPE_DATE, BN_CLICKED, [](D& d, int box) { d.OnSwitch(box); }},
      {IDC_DPE_PAGE, BN_CLICKED, [](D& d, int box) { d.OnSwitch(box); }},
      {IDC_DPE_START_PAGE, EN_CHANGE, [](D& d, int edit) { d.OnNumber(edit); }},
      {IDC_DPE_START_NUM, EN_CHANGE, [](D& d, int edit) { d.OnNumber(edit); }},
      {IDC_DPE_COVER, BN_CLICKED, [](D& d, int) { d.OnCover(); }},
      {1032, BN_CLICKED, [](D& d, int) { d.OnDefault(); }},
  };
  // The controls of the full template only.
  static const STAMPCOMMAND<D> kFullCommands[] = {
      {IDC_DPE_DATE_COLOR, CBN_SELENDOK, [](D& d, int list) { d.OnColour(list); }},
      {IDC_DPE_NUM_COLOR, CBN_SELENDOK, [](D& d, int list) { d.OnColour(list); }},
      {IDC_DPE_FORMAT_EDIT, BN_CLICKED, [](D& d, int) { d.OnFormat(); }},
  };
  if (RunStampCommand(*this, kCommands, code, id) != 0) return 1;
  return Full() ? RunStampCommand(*this, kFullCommands, code, id) : 0;
}

// Fields are stored one by one in this order, and a refusal does not take back those already
// stored: if the start number is bad, the switches, the date lists and the start page have been
// written.
bool DateTimePageDialog::Ok() {
  DlgView& v = env_.view;
  DATETIMEPAGENO& d = env_.oem->DateTimePageNo;
  // A list needs a choice whether or not its stamp is on.
  auto take = [&](int id) { return TakeListForOk(v, id, d.*ListOf(id).field); };
  d.bDateTime = v.GetCheck(IDC_DPE_DATE) == BST_CHECKED ? 1 : 0;
  if (!take(IDC_DPE_DATE_PAGES)) return false;
  if (Full() && (!take(IDC_DPE_DATE_COLOR) || !take(IDC_DPE_DATE_POS))) return false;
  d.bPageNo = v.GetCheck(IDC_DPE_PAGE) == BST_CHECKED ? 1 : 0;
  for (const DPENUMBER& n : kNumbers) {
    int32_t value = 0;
    // The edit's text is read again, since OnNumber leaves the field at its last good value when
    // the text is empty or out of range. The focus then shows the user which number to correct.
    if (!NumberInRange(v.GetText(n.id), kPageNumberLow, kPageNumberHigh, &value)) {
      v.Focus(n.id);
      return false;
    }
    d.*n.field = value;
  }
  d.bPN_PrintCoverCK = v.GetCheck(IDC_DPE_COVER) == BST_CHECKED ? 1 : 0;
  if (!take(IDC_DPE_COVER_LIST)) return false;
  if (Full() && (!take(IDC_DPE_NUM_COLOR) || !take(IDC_DPE_NUM_POS))) return false;
  return true;
}
