/*
 * Runs the numbering dialog on the record in `env_.oem`, with one table tying each list to its
 * rows and its field. `Init` fills the controls and shows the record in them. After that `Command`
 * writes a list choice into the record at once, while a typed start number stays in the edit until
 * `Ok` has checked it against the model's range. `Refresh` follows these steps and settles what is
 * shown and enabled. The procedure builds a new `NumberingDialog` for each step, so anything that
 * must last between messages has to live in `PAGEENV`, not in the class.
 */
#include "dproc/uni/pages/stamps/numbering/numbering_dialog.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>

#include "common/ownerdraw/owner_draw.h"
#include "common/resid/dialog_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/marks/stamps/stamp_number_texts.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/layout/shift_values.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/dlgview/view_states.h"

namespace {

// Pairs of control and help topic, closed by a pair of zeros. A label and its field carry the same
// topic, so a new control needs its pair before the closing zeros.
const DWORD kNumberingDialogHelpIds[] = {IDC_NME_TYPE_LABEL,  5440, IDC_NME_TYPE,       5440, IDC_NME_PAGES_LABEL, 5420,
                          IDC_NME_PAGES,       5420, IDC_NME_COLOR_LABEL, 5450, IDC_NME_COLOR,      5450,
                          IDC_NME_START_LABEL, 5430, IDC_NME_START,      5430, IDC_NME_START_SPIN,  5430,
                          IDC_NME_RANGE,       5430, IDC_STAMP_DEFAULT,  9510, 1015,                kNoHelpTopic,
                          1016,                kNoHelpTopic, IDC_STAMP_RULE, kNoHelpTopic, 0, 0};

// The controls `Refresh` first enables and, without the document permission, disables again. The
// density controls stay out because `Refresh` hides them in any case.
constexpr int kOffered[] = {IDC_NME_TYPE_LABEL,  IDC_NME_TYPE,  IDC_NME_PAGES_LABEL, IDC_NME_PAGES,
                            IDC_NME_COLOR_LABEL, IDC_NME_COLOR, IDC_NME_START_LABEL, IDC_NME_START,
                            IDC_NME_START_SPIN,  IDC_NME_RANGE};

// A list, the rows it is filled from and the byte of the record that holds its value. The member
// pointer lets filling, selecting and reading run as loops over one table.
struct NUMBERINGLIST {
  int id;
  const OPTIONITEM144* rows;
  uint8_t OEMDEV::*field;
};
// `Ok` reads the lists in this order, so the first visible one without a choice gets the focus.
// Density has no row here, so it is neither filled nor demanded.
const NUMBERINGLIST kNumberingLists[] = {
    {IDC_NME_TYPE, g_opt_NME_Type, &OEMDEV::nNumberingType},
    {IDC_NME_COLOR, g_opt_NME_Color, &OEMDEV::nNumberingColor},
    {IDC_NME_PAGES, g_opt_NME_PagetoPrint, &OEMDEV::nNumberingMode},
};

bool IsNumberingList(UINT id) {
  return id == IDC_NME_TYPE || id == IDC_NME_PAGES || id == IDC_NME_COLOR || id == IDC_NME_DENSITY;
}

bool MeasureNumberingItem(HWND, MEASUREITEMSTRUCT* item) {
  if (!IsNumberingList(item->CtlID)) return false;
  item->itemHeight = 16;
  return true;
}

bool DrawNumberingItem(HWND, const DRAWITEMSTRUCT* item) {
  if (!IsNumberingList(item->CtlID)) return false;
  DrawOptionComboItem(item);
  return true;
}

constexpr DWORD kNumberingDialogHelpTopic = 5441;

bool SwitchOn(const DEVDESC& desc, DevSwitch which) { return desc.sw(which) != 0; }

}  // namespace

const DWORD* NumberingHelpIds() { return kNumberingDialogHelpIds; }

// Selects by the stored value, not by position, so the order of a list's rows does not matter to
// the record.
void NumberingDialog::SelectLists() {
  for (const NUMBERINGLIST& list : kNumberingLists) SelectByValue(env_.view, list.id, env_.oem->*(list.field));
}

// The spin control gets the same position as the text, so that its arrows count on from the number
// shown. Without a dialog window only the text is set.
void NumberingDialog::ShowStartNumber(int value) {
  env_.view.SetText(IDC_NME_START, std::to_wstring(value));
  if (HWND dialog = env_.view.Window()) SendDlgItemMessageW(dialog, IDC_NME_START_SPIN, UDM_SETPOS32, 0, value);
}

// Enables first and takes away afterwards: what the model lacks, then everything if the document
// permission is missing. The permission must stay last, or an earlier step would win over it.
void NumberingDialog::Refresh() {
  DlgView& v = env_.view;
  for (int id : kOffered) EnableIfVisible(v, id, true);
  // A hidden type list is also what makes `Ok` keep the stored type instead of asking for a
  // choice.
  if (!SwitchOn(env_.desc, DevSwitch::NumberDlg_Type)) {
    for (int id : {IDC_NME_TYPE_LABEL, IDC_NME_TYPE}) {
      v.Show(id, false);
      v.Enable(id, false);
    }
  }
  const bool colour = SwitchOn(env_.desc, DevSwitch::NumberDlg_Color);
  v.Show(IDC_NME_COLOR_LABEL, colour);
  v.Show(IDC_NME_COLOR, colour);
  v.Show(IDC_NME_DENSITY_LABEL, false);
  v.Show(IDC_NME_DENSITY, false);
  if (IsDocPermitted(env_.context)) return;
  for (int id : kOffered) v.Enable(id, false);
  // Default is disabled too, since it would write to the record just as the lists do.
  for (int id : {IDC_NME_DENSITY_LABEL, IDC_NME_DENSITY, IDC_STAMP_DEFAULT}) v.Enable(id, false);
}

void NumberingDialog::Init() {
  DlgView& v = env_.view;
  const DEVDESC& d = env_.desc;
  if (HWND dialog = v.Window()) ReplaceDlgDispString(dialog, g_DispDlgNumbering);
  v.LimitText(IDC_NME_START, GetMaxDigitCount(d.StartNumberMin, d.StartNumberMax));
  env_.services.SetSpinRange(IDC_NME_START_SPIN, d.StartNumberMin, d.StartNumberMax);
  // The model's text is a format with the two numbers; a text of another
  // shape gives way to the built-in one.
  std::wstring range = FormatNumbers(g_DispDlgNumbering[kNumberingRangeRow].text, L"(%d to %d)",
                                     {d.StartNumberMin, d.StartNumberMax});
  // Bounds the text at 47 characters, however long the model's format makes it.
  if (range.size() > 47) range.resize(47);
  v.SetText(IDC_NME_RANGE, range);
  for (const NUMBERINGLIST& list : kNumberingLists) FillFromRows(v, list.id, list.rows);
  // The rules run before the lists and the number are set from the record, so that whatever they
  // change in it is what the user sees.
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  SelectLists();
  ShowStartNumber(env_.oem->nNumberingStartNum);
  Refresh();
}

// Restores the four numbering fields from the default record and does nothing when there is none.
// The density is not among them and keeps its value.
void NumberingDialog::OnDefault() {
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return;
  OEMDEV& o = *env_.oem;
  env_.view.Focus(IDC_STAMP_DEFAULT);
  // The comparison has to come before the copying, since afterwards the two records agree. Only a
  // real change runs the rules again.
  const bool changed = o.nNumberingType != d->nNumberingType || o.nNumberingColor != d->nNumberingColor ||
                       o.nNumberingMode != d->nNumberingMode || o.nNumberingStartNum != d->nNumberingStartNum;
  o.nNumberingType = d->nNumberingType;
  o.nNumberingColor = d->nNumberingColor;
  o.nNumberingMode = d->nNumberingMode;
  o.nNumberingStartNum = d->nNumberingStartNum;
  SelectLists();
  ShowStartNumber(o.nNumberingStartNum);
  if (changed) {
    env_.services.RunConstraints(0);
    env_.services.ShowHints();
  }
  Refresh();
}

// When the rules decline the number, the focus goes back to the edit and the dialog's message
// result is set to 1. The hints are brought up to date only for a number that passes.
void NumberingDialog::OnStartNumberLeft() {
  if (env_.services.RunConstraints(IDC_NME_START) == kPassDeclined) {
    env_.view.Focus(IDC_NME_START);
    if (HWND dialog = env_.view.Window()) SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 1);
    return;
  }
  env_.services.ShowHints();
}

INT_PTR NumberingDialog::Command(WORD code, WORD id) {
  if (code == CBN_SELENDOK) {
    for (const NUMBERINGLIST& list : kNumberingLists) {
      if (list.id != id) continue;
      LPARAM value = 0;
      // A list without a choice leaves the field as it was, yet the command still counts as
      // handled.
      if (SelectedValue(env_.view, id, &value)) env_.oem->*(list.field) = static_cast<uint8_t>(value);
      Refresh();
      return 1;
    }
    if (id == IDC_NME_DENSITY) {
      LPARAM value = 0;
      if (SelectedValue(env_.view, id, &value)) env_.oem->nNumberingDensity = static_cast<uint8_t>(value);
      Refresh();
      return 1;
    }
    return 0;
  }
  if (id == IDC_NME_START && code == EN_CHANGE) {
    const std::wstring text = env_.view.GetText(IDC_NME_START);
    const std::wstring kept = KeepNumeric(text.substr(0, 64), false, false);
    // Written back only when something was dropped, because setting the text raises EN_CHANGE
    // again. Typing a letter after 12 gives back 12, and the second pass finds nothing to drop and
    // ends there.
    if (kept != text) env_.view.SetText(IDC_NME_START, kept);
    Refresh();
    return 1;
  }
  if (id == IDC_NME_START && code == EN_KILLFOCUS) {
    OnStartNumberLeft();
    return 1;
  }
  if (id == IDC_STAMP_DEFAULT && code == BN_CLICKED) {
    OnDefault();
    return 1;
  }
  return 0;
}

// Takes the lists first and the number last, so a refused number leaves the list choices already
// in the record.
bool NumberingDialog::Ok() {
  DlgView& v = env_.view;
  for (const NUMBERINGLIST& list : kNumberingLists) {
    LPARAM value = 0;
    if (SelectedValue(v, list.id, &value)) {
      env_.oem->*(list.field) = static_cast<uint8_t>(value);
      continue;
    }
    // A list the model does not offer keeps the stored value: the user
    // could not choose another one.
    if (!v.IsVisible(list.id)) continue;
    v.Focus(list.id);
    return false;
  }
  const std::wstring text = KeepNumeric(v.GetText(IDC_NME_START), false, false);
  // Nine digits reach at most 999999999, which fits an unsigned long. An empty or longer text
  // becomes 0xFFFFFFFF, above any int maximum, so the range check below refuses it.
  const unsigned long number = text.empty() || text.size() > 9 ? 0xFFFFFFFFul : std::wcstoul(text.c_str(), nullptr, 10);
  const DEVDESC& d = env_.desc;
  // The limits are raised to at least 0 before the cast, since a minimum of -1 would otherwise
  // turn into 4294967295 and refuse every number. With a range of 1 to 9999, 0 is refused and 0012
  // is taken as 12.
  if (text.empty() || number < static_cast<unsigned long>(std::max<int>(d.StartNumberMin, 0)) ||
      number > static_cast<unsigned long>(std::max<int>(d.StartNumberMax, 0))) {
    v.Focus(IDC_NME_START);
    return false;
  }
  env_.oem->nNumberingStartNum = static_cast<int16_t>(number);
  return true;
}

INT_PTR CALLBACK NumberingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("NumberingDlgProc", 0, [&]() -> INT_PTR {
    if (AnswerOwnerItems(dialog, message, lParam, &MeasureNumberingItem, &DrawNumberingItem)) return TRUE;
    static const SUBDIALOGSTEPS steps = {
        [](PAGEENV& env) { NumberingDialog(env).Init(); }, [](PAGEENV& env) { return NumberingDialog(env).Ok(); },
        [](PAGEENV& env, WORD code, WORD id) { return NumberingDialog(env).Command(code, id); },
        nullptr,
        nullptr,
        false};
    static const SUBDIALOGHELP help = {kNumberingDialogHelpIds, kNumberingDialogHelpTopic};
    return RunSubDialogProc(IDD_NUMBERING, steps, dialog, message, wParam, lParam, &help);
  });
}
