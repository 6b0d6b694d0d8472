/*
 * Shows the printer-wide switches as check boxes and stores them back into the session's
 * DEVOPTION. One table pairs each box with its word, and Refresh, Validate and Command all walk
 * it, so a new switch needs a table row as well as its visibility rule. A click goes through
 * OnSwitch, which stores the word, runs the constraint rules and takes the change back if they
 * refuse it. UpdateStates ends each of these visible changes, because visibility and greying
 * depend on the session, the model and the spooling state.
 */
#include "dproc/uni/printer/config/settings_page.h"

#include "common/session/session_accessors.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/printer/config/old_windows_rules.h"
#include "dproc/uni/printer/config/printer_page_texts.h"
#include "dproc/uni/sheet/dlgview/view_states.h"

namespace {


// Controls greyed for a user without permission on the printer. UpdateStates goes through them
// last, so this overrides what it enabled before.
constexpr int kSettingsNoPermission[] = {kEmfSpoolBox,          kConstraintMessageBox, kServerFormBox,
                                 kVerifyAttestationBox, kAttestationPromptBox, kCustomPaperButton};

// Every control answers with the page's topic (see the Configure page).
const DWORD kSettingsHelpIds[] = {1083, 8010, kEmfSpoolBox, 8040, kConstraintMessageBox, 8050, kServerFormBox, 8060,
                          kCustomPaperButton, 8070, 1104, 11100, 1200, 11100, kFirstSheetAllBox, 8075,
                          kHardSecurityBox, 8080, kVerifyAttestationBox, 8082, kAttestationPromptBox, 8084,
                          1015, kNoHelpTopic, 1016, kNoHelpTopic, 0, 0};

bool Has(const DEVDESC& desc, DevSwitch s) { return desc.sw(s) != 0; }

}  // namespace

const SETTINGSWITCH kSettingSwitches[7] = {
    {kEmfSpoolBox, &DEVOPTION::EMFSpool},
    {kConstraintMessageBox, &DEVOPTION::DisplayConstMsg},
    {kServerFormBox, &DEVOPTION::UseServerForm},
    {kFirstSheetAllBox, &DEVOPTION::FirstSheetAll},
    {kHardSecurityBox, &DEVOPTION::HardSecurityMode},
    {kVerifyAttestationBox, &DEVOPTION::AuthVerifyDevice},
    {kAttestationPromptBox, &DEVOPTION::AuthPromptOnPrint},
};

const DWORD* SettingsPageHelpIds() { return kSettingsHelpIds; }

std::unique_ptr<DocPage> MakeSettingsPage(PAGEENV& env) { return std::make_unique<SettingsPage>(env); }

// Without a context or session the answer is -1, which callers treat like any other nonzero kind
// and so not as an outside caller's sheet.
int SessionKindByte(PAGECONTEXT* context) {
  if (context == nullptr || context->lParam == 0) return -1;
  return reinterpret_cast<const SESSIONHEAD*>(context->lParam)->kind;
}

// Guards Validate: a hidden box may not reflect its word, and reading it would overwrite a stored
// setting with an unrelated state.
bool SettingsPage::ShowsWord(const SETTINGSWITCH& s) const {
  if (!env_.view.HasControl(s.box) || !env_.view.IsVisible(s.box)) return false;
  return s.box != kServerFormBox || !IsSessionChanged(env_.context);
}

// Hides what the session or model does not offer, then lets UpdateStates settle the rest. Hiding
// comes first because EnableIfVisible there depends on what is still shown.
void SettingsPage::Init() {
  if (HWND window = env_.view.Window()) ReplaceDlgDispString(window, g_DispSettingsPage);
  if (IsSessionChanged(env_.context)) ShowControl(env_.view, kServerFormBox, false);
  if (SessionKindByte(env_.context) != 0) ShowControl(env_.view, kCustomPaperButton, false);
  if (!Has(env_.desc, DevSwitch::FirstSheetAll)) ShowControl(env_.view, kFirstSheetAllBox, false);
  if (!Has(env_.desc, DevSwitch::HardSecurityMode)) ShowControl(env_.view, kHardSecurityBox, false);
  if (!Has(env_.desc, DevSwitch::VerifyAuthentic)) ShowControl(env_.view, kVerifyAttestationBox, false);
  UpdateStates();
}

void SettingsPage::Refresh() {
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  if (opt == nullptr) return;
  for (const SETTINGSWITCH& s : kSettingSwitches) {
    if (s.box == kServerFormBox && IsSessionChanged(env_.context)) continue;
    // Just the value 1 counts as on; any other stored number shows an unchecked box.
    if (env_.view.HasControl(s.box)) env_.view.SetCheck(s.box, opt->*s.word == 1 ? BST_CHECKED : BST_UNCHECKED);
  }
  UpdateStates();
}

int SettingsPage::Validate() {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  if (opt == nullptr) return 0;
  for (const SETTINGSWITCH& s : kSettingSwitches) {
    if (ShowsWord(s)) opt->*s.word = env_.view.GetCheck(s.box) == BST_CHECKED ? 1 : 0;
  }
  return 0;
}

void SettingsPage::UpdateStates() {
  // The spooling box appears only on an outside caller's sheet, and there only if the model has
  // the EMFSpool switch.
  const bool outside = SessionKindByte(env_.context) == 0;
  if (outside) {
    const bool emf = Has(env_.desc, DevSwitch::EMFSpool);
    ShowControl(env_.view, kEmfSpoolStopIcon, emf);
    ShowControl(env_.view, kEmfSpoolBox, emf);
  } else {
    ShowControl(env_.view, kEmfSpoolBox, false);
  }
  // The attestation switches are greyed while no job prompt could reach
  // the user (old Windows, see old_windows_rules.h).
  const bool prompts =
      !JobPromptsBlockedBySpooling(CurrentOldWindowsFacts(env_.context), env_.desc, GetCurDevOption(env_.context));
  EnableIfVisible(env_.view, kVerifyAttestationBox, prompts);
  EnableIfVisible(env_.view, kAttestationPromptBox, prompts);
  if (!IsPrnPermitted(env_.context)) {
    for (int id : kSettingsNoPermission) env_.view.Enable(id, false);
  }
}

// Stores the new word before the rules run, so that the pass judges the changed setting; the old
// word is kept for taking it back.
INT_PTR SettingsPage::OnSwitch(const SETTINGSWITCH& s) {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  if (opt == nullptr) return 0;
  const int16_t old = opt->*s.word;
  opt->*s.word = env_.view.GetCheck(s.box) == BST_CHECKED ? 1 : 0;
  const int answer = env_.services.RunConstraints(s.box);
  if (PassUndoesChange(answer)) {
    opt->*s.word = old;
    // The box must follow the restored word, except the server-form box on a changed session,
    // which does not show its word.
    if (s.box != kServerFormBox || !IsSessionChanged(env_.context)) {
      env_.view.SetCheck(s.box, old == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
  }
  env_.services.ShowHints();
  // The comparison comes after a possible undo, so a refused click does not mark the sheet as
  // changed.
  if (opt->*s.word != old) env_.view.SheetChanged();
  UpdateStates();
  return 0;
}

INT_PTR SettingsPage::Command(WORD code, WORD id, bool*) {
  if (code != BN_CLICKED) return 0;
  if (id == kCustomPaperButton) {
    env_.services.RunSubDialog(kCustomPaperDialog);
    return 0;
  }
  for (const SETTINGSWITCH& s : kSettingSwitches) {
    if (s.box == id) return OnSwitch(s);
  }
  return 0;
}
