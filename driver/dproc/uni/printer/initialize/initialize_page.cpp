/*
 * Drives a property page that edits three flags and an access number in the session's current
 * record. Init sets texts, limits and visibility, while Refresh brings in the values. A click on a
 * box goes through OnFlag, where the model's rules can overrule it, so the boxes are redrawn from
 * the record afterwards. UpdateStates then lets each setting button follow its flag. Validate
 * takes the visible controls into the record once more and names the control that stops the user
 * from leaving.
 */
#include "dproc/uni/printer/initialize/initialize_page.h"

#include <cstdlib>
#include <cstring>

#include "common/session/session_accessors.h"
#include "dproc/uni/pages/other/email_address.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/printer/auth/user_auth_entries.h"
#include "dproc/uni/printer/initialize/initialize_texts.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/dlgview/view_states.h"

namespace {

constexpr int kInitializePageCaptionRow = 1;
constexpr int kInitializePageRangeRow = 2;        // "The value is outside the range this setting accepts."
constexpr int kWholeNumberRow = 246;

constexpr int kInitNoPermission[] = {1235, 1123, 1130, 1201, 1132, 1133, 1134, kAttestationBox, kAttestationButton,
                                 kDepartmentBox, kDepartmentButton, kAccessNumber, kEmailNotifyBox, kEmailButton,
                                 kDriverVersionButton, kInitializeDefault};
constexpr int kDepartmentControls[] = {kDepartmentBox, kDepartmentButton, kAccessNumberLabel, kAccessNumber,
                                       kAccessNumberRange};

const DWORD kInitializePageHelpIds[] = {kAttestationBox, 13010, kAttestationButton, 13020, kDepartmentBox, 13030,
                          kDepartmentButton, 13040, kAccessNumberLabel, 13050, kAccessNumber, 13050,
                          kAccessNumberRange, 13050, kEmailNotifyBox, 13060, kEmailButton, 13070,
                          kDriverVersionButton, 13080, kInitializeDefault, 9510, DOC_PAGE_SHARED_HELP_IDS};

bool Enabled(const DEVDESC& desc, DevSwitch s) { return desc.sw(s) != 0; }

// The flag a box of the page stands for.
uint8_t OEMDEV::*FlagOf(int box) {
  // The default case stands for the e-mail box, so another id would silently reach the e-mail
  // flag. Callers pass only ids from kFlagBoxes.
  switch (box) {
    case kAttestationBox: return &OEMDEV::bUserAuthentication;
    case kDepartmentBox: return &OEMDEV::bAccountTracking;
    default: return &OEMDEV::bEmailNotify;
  }
}

constexpr int kFlagBoxes[] = {kAttestationBox, kDepartmentBox, kEmailNotifyBox};

}  // namespace

const DWORD* InitializePageHelpIds() { return kInitializePageHelpIds; }

std::unique_ptr<DocPage> MakeInitializePage(PAGEENV& env) { return std::make_unique<InitializePage>(env); }

// Empty counts as valid, meaning no number is set. Otherwise the length must match exactly, so
// short numbers need leading zeros: "0002" passes, "2" fails on its length and "0001" on its
// value. strtol stops at the first character that is not a digit, so "12ab" is read as 12 and
// passes.
bool IsValidAccessNumber(const std::string& text) {
  if (text.empty()) return true;
  if (text.size() != static_cast<size_t>(kAccessNumberChars)) return false;
  const long value = std::strtol(text.c_str(), nullptr, 10);
  return value >= 2 && value <= 9999;
}

void InitializePage::Init() {
  if (HWND window = env_.view.Window()) ReplaceDlgDispString(window, g_DispInitializePage);
  env_.view.LimitText(kAccessNumber, kAccessNumberChars);
  const bool attestation = Enabled(env_.desc, DevSwitch::UserAuthentication);
  ShowControl(env_.view, kAttestationBox, attestation);
  ShowControl(env_.view, kAttestationButton, attestation);
  // These stay hidden for every model, whatever its switches say. Validate therefore skips the
  // access number and the department box, and both keep their stored values.
  for (int id : kDepartmentControls) ShowControl(env_.view, id, false);
  // The page's Driver Version button has no action of its own (the Other
  // page's opens the Version dialog): a button that does nothing is not shown.
  ShowControl(env_.view, kDriverVersionButton, false);
  const bool email = Enabled(env_.desc, DevSwitch::EmailNotify);
  ShowControl(env_.view, kEmailNotifyBox, email);
  ShowControl(env_.view, kEmailButton, email);
  // No values are filled in here; the edit and the boxes get theirs from ShowFlags.
  UpdateStates();
}

void InitializePage::ShowFlags() {
  const OEMDEV& oem = *env_.oem;
  env_.view.SetText(kAccessNumber, AnsiFieldText(oem.szAccessNumber, kAccessNumberChars));
  ShowFlagBoxes();
}

void InitializePage::ShowFlagBoxes() {
  for (int box : kFlagBoxes) env_.view.SetCheck(box, env_.oem->*FlagOf(box) != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void InitializePage::Refresh() {
  ShowFlags();
  UpdateStates();
}

// Each button, and the access number edit, is usable only while its flag is set. The permission
// check comes last because it must win over the states set before it.
void InitializePage::UpdateStates() {
  const OEMDEV& oem = *env_.oem;
  EnableIfVisible(env_.view, kAttestationButton, oem.bUserAuthentication != 0);
  EnableIfVisible(env_.view, kDepartmentButton, oem.bAccountTracking != 0);
  EnableIfVisible(env_.view, kAccessNumber, oem.bAccountTracking != 0);
  EnableIfVisible(env_.view, kEmailButton, oem.bEmailNotify != 0);
  if (!IsDocPermitted(env_.context)) {
    for (int id : kInitNoPermission) env_.view.Enable(id, false);
  }
}

// The edit goes into the record in both modes, even when the number is then refused. Without
// `validating` there is no message, and the result only tells whether the edit is empty.
bool InitializePage::CheckAccessNumber(bool validating) {
  // Clearing the whole field leaves no old bytes behind a shorter number. Command compares the
  // field in full and would otherwise see differences that are not in the text.
  std::memset(env_.oem->szAccessNumber, 0, sizeof env_.oem->szAccessNumber);
  ReadAnsiText(env_.view, kAccessNumber, env_.oem->szAccessNumber, kAccessNumberChars + 1);
  const std::string text(env_.oem->szAccessNumber, strnlen(env_.oem->szAccessNumber, kAccessNumberChars));
  if (!validating) return text.empty();
  if (IsValidAccessNumber(text)) return true;
  const std::wstring message = TooltipText(MessageRow(MsgBlock::Message, kInitializePageRangeRow).c_str()) +
                               TooltipText(MessageRow(MsgBlock::Message, kWholeNumberRow).c_str());
  env_.view.ShowMessage(message, MessageRow(MsgBlock::Message, kInitializePageCaptionRow), MB_OK | MB_ICONWARNING);
  return false;
}

// Returns 0 when the page may be left, otherwise the id of the control that needs attention. The
// flags are stored before the notification test, because that test reads the flag just taken from
// its box.
int InitializePage::Validate() {
  if (env_.view.HasControl(kAccessNumber) && env_.view.IsVisible(kAccessNumber) && !CheckAccessNumber(true)) {
    return kAccessNumber;
  }
  // A box the page hides was set from its flag and keeps it.
  for (int box : kFlagBoxes) {
    if (env_.view.HasControl(box) && env_.view.IsVisible(box)) {
      env_.oem->*FlagOf(box) = env_.view.GetCheck(box) == BST_CHECKED ? 1 : 0;
    }
  }
  // Notification needs the address its dialog (the button beside the box)
  // takes, as on the Other page.
  if (env_.view.HasControl(kEmailNotifyBox) && env_.view.IsVisible(kEmailNotifyBox) &&
      RefuseNotifyWithoutAddress(env_.view, env_.oem->bEmailNotify != 0,
                                 std::string(env_.oem->szEmailAddress,
                                             strnlen(env_.oem->szEmailAddress, kEmailAddressBytes)))) {
    // The button is named instead of the box because the missing address is entered in the dialog
    // it opens.
    return kEmailButton;
  }
  return 0;
}

INT_PTR InitializePage::OnFlag(int box) {
  // The callback reads the flag when it is called, so it shows what the record holds at that
  // moment and not what the user clicked.
  ChangeField<uint8_t>(env_, FlagOf(box), env_.view.GetCheck(box) == BST_CHECKED ? 1 : 0, box, [&] {
    env_.view.SetCheck(box, env_.oem->*FlagOf(box) != 0 ? BST_CHECKED : BST_UNCHECKED);
  });
  // The model's rules may hold a flag (attestation follows the device's own
  // setting): the box shows what the record keeps.
  ShowFlagBoxes();
  UpdateStates();
  env_.view.Invalidate();
  return 0;
}

INT_PTR InitializePage::OnDefault() {
  env_.view.Focus(kInitializeDefault);
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  // Without a default record the page stays as it is.
  if (d == nullptr) return 0;
  std::memcpy(env_.oem->szAccessNumber, d->szAccessNumber, sizeof env_.oem->szAccessNumber);
  // Forces an end to the number even if the default record fills the field completely.
  env_.oem->szAccessNumber[kAccessNumberChars] = '\0';
  // Only the access number and the three flags are reset here. User name, passwords and e-mail
  // address have their own Default buttons in the setting dialogs.
  for (int box : kFlagBoxes) env_.oem->*FlagOf(box) = d->*FlagOf(box);
  ShowFlags();
  UpdateStates();
  env_.view.Invalidate();
  return 0;
}

INT_PTR InitializePage::Command(WORD code, WORD id, bool*) {
  switch (id) {
    case kAttestationBox:
    case kDepartmentBox:
    case kEmailNotifyBox:
      return code == BN_CLICKED ? OnFlag(id) : 0;
    case kAttestationButton:
      if (code == BN_CLICKED) {
        OpenSubDialog(env_, kAttestationDialog);
        // The dialog's rules may have held attestation off (a device that
        // does not authenticate its users): the page shows it so.
        ShowFlagBoxes();
        UpdateStates();
      }
      return 0;
    case kDepartmentButton:
      if (code == BN_CLICKED) OpenSubDialog(env_, kDepartmentDialog);
      return 0;
    case kEmailButton:
      if (code == BN_CLICKED) OpenSubDialog(env_, kEmailDialog);
      return 0;
    case kAccessNumber: {
      if (code != EN_CHANGE) return 0;
      char old[sizeof env_.oem->szAccessNumber];
      std::memcpy(old, env_.oem->szAccessNumber, sizeof old);
      // The result is ignored on purpose: while the user types, the number is incomplete most of
      // the time, and "12" on the way to "1234" must not raise a message. The range is checked in
      // Validate.
      CheckAccessNumber(false);
      // EN_CHANGE also comes when the program sets the text, so a change is reported only if the
      // stored bytes differ.
      ReportChange(env_, std::memcmp(old, env_.oem->szAccessNumber, sizeof old) != 0);
      return 0;
    }
    case kInitializeDefault:
      return code == BN_CLICKED ? OnDefault() : 0;
    default:
      return 0;
  }
}
