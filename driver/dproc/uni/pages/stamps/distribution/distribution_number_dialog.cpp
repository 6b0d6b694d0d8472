/*
 * Edits a start number and its digit form in one of two pairs of settings fields, picked by the
 * session's caller mark. State is kept in the settings, the controls and the session, not in the
 * dialog object. Good input goes into the settings as it is typed or clicked, and the preview is
 * then made from the settings, so they must be written before a refresh. Ok reads the controls
 * again and refuses a number out of range.
 */
#include "dproc/uni/pages/stamps/distribution/distribution_number_dialog.h"

#include <windows.h>
#include <commctrl.h>

#include <cwchar>
#include <string>

#include "common/resid/dialog_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/marks/stamps/distribution/distribution_number_text.h"
#include "dproc/uni/marks/stamps/stamp_number_texts.h"
#include "dproc/uni/pages/layout/shift_values.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"

namespace {

constexpr DWORD kNumberHelpTopic = 5940;
const DWORD kNumberHelpIds[] = {IDC_DNE_START_LABEL,   5950, IDC_DNE_START,         5950, IDC_DNE_START_SPIN,    5950,
                          IDC_DNE_RANGE,         5950, IDC_DNE_EIGHT_DIGITS,  5960, IDC_DNE_DIGITS_NEEDED, 5970,
                          IDC_DNE_PREVIEW_LABEL, 5980, IDC_DNE_PREVIEW,       5980, IDC_STAMP_RULE,        kNoHelpTopic,
                          IDC_STAMP_DEFAULT,     9510, 0,                     0};

constexpr int kWithheld[] = {IDC_DNE_START_LABEL,  IDC_DNE_START,         IDC_DNE_START_SPIN,    IDC_DNE_RANGE,
                             IDC_DNE_EIGHT_DIGITS, IDC_DNE_DIGITS_NEEDED, IDC_DNE_PREVIEW_LABEL, IDC_DNE_PREVIEW,
                             IDC_STAMP_DEFAULT};

// The number of an edit's text when it is a distribution number.
bool ReadNumber(const std::wstring& text, int32_t* number) {
  // The text must already be digits only, as wcstoul would accept a sign and stop at the first
  // other character. Eight digits give at most 99999999, which fits a 32-bit unsigned long, so the
  // conversion can't overflow.
  if (text.empty() || text.size() > 8) return false;
  const unsigned long value = std::wcstoul(text.c_str(), nullptr, 10);
  if (value < static_cast<unsigned long>(kDistributionNumberMin) ||
      value > static_cast<unsigned long>(kDistributionNumberMax)) {
    return false;
  }
  *number = static_cast<int32_t>(value);
  return true;
}

}  // namespace

bool DistributionNumberDialog::ForCopyProtect() const {
  const SESSIONWORK* work = GetSessionWork(env_.context);
  return work != nullptr && work->distributionCaller == kDistributionForCopyProtect;
}

// Returns the field itself, so assigning to Number() changes the settings. Without session data it
// is the header and footer's field.
int32_t& DistributionNumberDialog::Number() const {
  return ForCopyProtect() ? env_.oem->dwStartNumber : env_.oem->dwHFE_StartNumber;
}

bool DistributionNumberDialog::DigitsAsNeeded() const {
  return ForCopyProtect() ? env_.oem->bDigit != 0 : env_.oem->bHFE_Digit != 0;
}

void DistributionNumberDialog::SetDigitsAsNeeded(bool asNeeded) {
  if (ForCopyProtect()) {
    env_.oem->bDigit = asNeeded ? 1 : 0;
  } else {
    env_.oem->bHFE_Digit = asNeeded ? 1 : 0;
  }
}

void DistributionNumberDialog::ShowNumber() {
  const int32_t number = Number();
  env_.view.SetText(IDC_DNE_START, std::to_wstring(number));
  // The spin keeps a position of its own. The 32-bit message is used because UDM_SETPOS carries
  // only 16 bits, too few for a number such as 40000.
  if (HWND dialog = env_.view.Window()) SendDlgItemMessageW(dialog, IDC_DNE_START_SPIN, UDM_SETPOS32, 0, number);
}

void DistributionNumberDialog::Refresh() {
  env_.view.SetText(IDC_DNE_PREVIEW, DistributionNumberText(Number(), DigitsAsNeeded()));
  if (IsDocPermitted(env_.context)) return;
  for (int id : kWithheld) env_.view.Enable(id, false);
}

void DistributionNumberDialog::Init() {
  DlgView& v = env_.view;
  if (HWND dialog = v.Window()) ReplaceDlgDispString(dialog, g_DispDlgDistributionNumber);
  v.LimitText(IDC_DNE_START, 8);
  // The range must be set before ShowNumber, because a spin control pulls a position outside its
  // range to the nearest end.
  env_.services.SetSpinRange(IDC_DNE_START_SPIN, kDistributionNumberMin, kDistributionNumberMax);
  ShowNumber();
  v.SetCheck(IDC_DNE_EIGHT_DIGITS, DigitsAsNeeded() ? BST_UNCHECKED : BST_CHECKED);
  v.SetCheck(IDC_DNE_DIGITS_NEEDED, DigitsAsNeeded() ? BST_CHECKED : BST_UNCHECKED);
  Refresh();
}

INT_PTR DistributionNumberDialog::Command(WORD code, WORD id) {
  DlgView& v = env_.view;
  if (id == IDC_DNE_START && code == EN_CHANGE) {
    const std::wstring text = v.GetText(IDC_DNE_START);
    const std::wstring kept = KeepNumeric(text.substr(0, 64), false, false);
    // Writing only when something was dropped ends the exchange: a change notice raised by SetText
    // comes back with text equal to kept.
    if (kept != text) v.SetText(IDC_DNE_START, kept);
    int32_t number = 0;
    // An empty or out-of-range text leaves the last good number in the settings, and the preview
    // goes on showing it.
    if (ReadNumber(kept, &number)) Number() = number;
    Refresh();
    return 1;
  }
  if ((id == IDC_DNE_EIGHT_DIGITS || id == IDC_DNE_DIGITS_NEEDED) && code == BN_CLICKED) {
    // Both buttons come here and only the eight-digit one is read: ticked stores 0, not ticked
    // stores 1.
    SetDigitsAsNeeded(v.GetCheck(IDC_DNE_EIGHT_DIGITS) != BST_CHECKED);
    Refresh();
    return 1;
  }
  if (id == IDC_STAMP_DEFAULT && code == BN_CLICKED) {
    const OEMDEV* d = GetDefaultOEMDev(env_.context);
    if (d == nullptr) return 1;
    v.Focus(IDC_STAMP_DEFAULT);
    if (ForCopyProtect()) {
      env_.oem->dwStartNumber = d->dwStartNumber;
      env_.oem->bDigit = d->bDigit;
    } else {
      env_.oem->dwHFE_StartNumber = d->dwHFE_StartNumber;
      env_.oem->bHFE_Digit = d->bHFE_Digit;
    }
    ShowNumber();
    v.SetCheck(IDC_DNE_EIGHT_DIGITS, DigitsAsNeeded() ? BST_UNCHECKED : BST_CHECKED);
    v.SetCheck(IDC_DNE_DIGITS_NEEDED, DigitsAsNeeded() ? BST_CHECKED : BST_UNCHECKED);
    Refresh();
    return 1;
  }
  return 0;
}

bool DistributionNumberDialog::Ok() {
  int32_t number = 0;
  // Nothing is stored on a refusal, and the focus goes back to the edit. Leading zeros do no harm
  // as long as the text keeps to eight characters: 00000042 is read as 42.
  if (!ReadNumber(KeepNumeric(env_.view.GetText(IDC_DNE_START), false, false), &number)) {
    env_.view.Focus(IDC_DNE_START);
    return false;
  }
  Number() = number;
  SetDigitsAsNeeded(env_.view.GetCheck(IDC_DNE_EIGHT_DIGITS) != BST_CHECKED);
  return true;
}

INT_PTR CALLBACK DistributionNumberDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("DistributionNumberDlgProc", 0, [&]() -> INT_PTR {
    // A new dialog object is built for each step, so a member added to the class would not survive
    // from Init to Command or Ok.
    static const SUBDIALOGSTEPS steps = {
        [](PAGEENV& env) { DistributionNumberDialog(env).Init(); },
        [](PAGEENV& env) { return DistributionNumberDialog(env).Ok(); },
        [](PAGEENV& env, WORD code, WORD id) { return DistributionNumberDialog(env).Command(code, id); },
        nullptr,
        nullptr,
        true};
    static const SUBDIALOGHELP help = {kNumberHelpIds, kNumberHelpTopic};
    return RunSubDialogProc(IDD_SHARE_NUMBER, steps, dialog, message, wParam, lParam, &help);
  });
}
