/*
 * Edits, straight in the session's DEVOPTION, whether the device is asked automatically and where
 * its address comes from. Init takes a snapshot of the three fields into atOpen_ and shows them.
 * Command then routes clicks to handlers; those for the check box and the two radio buttons write
 * the record at once, run the constraint pass and take the write back if the pass refuses it. A
 * typed name is different: it stays in the edit until Ok checks and stores it. Because the record
 * changes while the dialog is open, Cancel must write the snapshot back, so Init has to run first.
 */
#include "dproc/uni/printer/config/acquisition_setting_dialog.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "common/devoption/library_defaults.h"
#include "common/session/session_accessors.h"
#include "common/session/session_default_devoption.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

constexpr int kAcqCaptionRow = 1;
constexpr int kLeadRow = 3;         // "The entry is not complete."
constexpr int kNameMissingRow = 150;  // "Enter the name of the destination printer."

constexpr BUILTINTEXT kBuiltinRows[] = {
    {MsgBlock::Message, kAcqCaptionRow, L"Printer"},
    {MsgBlock::Message, kLeadRow, L"The entry is not complete."},
    {MsgBlock::Message, kNameMissingRow, L"\nEnter the name of the destination printer."},
};

// Pairs of control id and help topic; the 0, 0 pair ends the table and must stay last.
const DWORD kHelpIds[] = {kAutoAcquisitionBox, 14010, kDestinationGroup, 14020, kDestinationPort, 14030,
                          kDestinationNamed, 14060, kDestinationName, 14070, kAcquisitionDefault, 9510,
                          1015, kNoHelpTopic, 1016, kNoHelpTopic, 0, 0};

// FieldsOf copies by the size of f.name and PutFields by the size of IPAddress, so the two arrays
// must stay equally long.
ACQUISITIONFIELDS FieldsOf(const DEVOPTION& opt) {
  ACQUISITIONFIELDS f{opt.AutoAcquisition, opt.CustomAcquisition, {}};
  std::memcpy(f.name, opt.IPAddress, sizeof f.name);
  return f;
}

void PutFields(const ACQUISITIONFIELDS& f, DEVOPTION* opt) {
  opt->AutoAcquisition = f.autoAcquisition;
  opt->CustomAcquisition = f.destination;
  std::memcpy(opt->IPAddress, f.name, sizeof opt->IPAddress);
}

// The edit's text, at most `chars` characters, into the stored name.
void StoreName(const std::wstring& text, DEVOPTION* opt, size_t chars) {
  // Clearing first supplies the terminator, which the copy below leaves out, and removes the tail
  // of a longer old name: "abc" over "printer" must not leave "abcnter". For the terminator to
  // remain, `chars` has to be below the array's length.
  std::memset(opt->IPAddress, 0, sizeof opt->IPAddress);
  std::wmemcpy(opt->IPAddress, text.c_str(), std::min(text.size(), chars));
}

}  // namespace

const DWORD* AcquisitionSettingHelpIds() { return kHelpIds; }

DEVOPTION DefaultDevOptionOf(HANDLE printer) {
  DEVOPTION opt{};
  DWORD type = 0, needed = 0;
  // GetPrinterDataW also succeeds for a value shorter than the buffer, which would leave the rest
  // of the record zero, so the size is compared as well. A longer value fails with ERROR_MORE_DATA
  // and ends in the library defaults too.
  if (printer != nullptr && printer != INVALID_HANDLE_VALUE &&
      GetPrinterDataW(printer, const_cast<LPWSTR>(L"DefaultDevOption"), &type, reinterpret_cast<BYTE*>(&opt),
                      sizeof opt, &needed) == ERROR_SUCCESS &&
      needed == sizeof opt) {
    return opt;
  }
  return LibraryDefaults().devOption;
}

void AcquisitionSettingDialog::ShowFields() {
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  if (opt == nullptr) return;
  env_.view.SetCheck(kAutoAcquisitionBox, opt->AutoAcquisition != 0 ? BST_CHECKED : BST_UNCHECKED);
  // Another source than the two the dialog offers ticks neither button.
  if (opt->CustomAcquisition == kHostFromPort || opt->CustomAcquisition == kHostStored) {
    env_.view.SetCheck(kDestinationPort, opt->CustomAcquisition == kHostFromPort ? BST_CHECKED : BST_UNCHECKED);
    env_.view.SetCheck(kDestinationNamed, opt->CustomAcquisition == kHostStored ? BST_CHECKED : BST_UNCHECKED);
  }
  // The bound ends the read after 63 characters even if the stored name has no terminator.
  env_.view.SetText(kDestinationName, std::wstring(opt->IPAddress, wcsnlen(opt->IPAddress, 63)));
  env_.view.Enable(kDestinationName, opt->CustomAcquisition == kHostStored);
}

void AcquisitionSettingDialog::Init() {
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  if (opt == nullptr) return;
  // Taken before any control can change the record. atOpen_ refers to storage outside this object,
  // which has to last until Cancel.
  atOpen_ = FieldsOf(*opt);
  ShowFields();
  LimitEditFieldText(env_.view, kDestinationName, kDestinationNameChars);
  env_.services.ShowHints();
}

void AcquisitionSettingDialog::Cancel() {
  if (DEVOPTION* opt = GetCurDevOption(env_.context)) PutFields(atOpen_, opt);
}

bool AcquisitionSettingDialog::Ok() {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  if (opt == nullptr) return true;
  // Both checks come before the first write, so a refused Ok leaves the record as it was. The name
  // is checked even when the port is chosen, since it is stored in either case.
  if (ValidateEditField(env_.view, kDestinationName, false, 0, 0, kDestinationNameChars) == 0) return false;
  const std::wstring name = env_.view.GetText(kDestinationName);
  // With neither button ticked the destination counts as named, and a name is then required.
  const bool named = env_.view.GetCheck(kDestinationPort) != BST_CHECKED;
  if (named && name.empty()) {
    const std::wstring text = TooltipText((MessageRowOr(MsgBlock::Message, kLeadRow, kBuiltinRows) +
                                           MessageRowOr(MsgBlock::Message, kNameMissingRow, kBuiltinRows)).c_str());
    env_.view.ShowMessage(text, MessageRowOr(MsgBlock::Message, kAcqCaptionRow, kBuiltinRows), MB_OK | MB_ICONWARNING);
    env_.view.Focus(kDestinationName);
    return false;
  }
  opt->AutoAcquisition = env_.view.GetCheck(kAutoAcquisitionBox) == BST_CHECKED ? 1 : 0;
  opt->CustomAcquisition = named ? kHostStored : kHostFromPort;
  StoreName(name, opt, 62);
  return true;
}

void AcquisitionSettingDialog::OnAutoAcquisition() {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  // The new value goes into the record before the pass runs; the old one is kept so that a refusal
  // can restore both the record and the box.
  const uint16_t old = opt->AutoAcquisition;
  opt->AutoAcquisition = env_.view.GetCheck(kAutoAcquisitionBox) == BST_CHECKED ? 1 : 0;
  const int answer = env_.services.RunConstraints(kAutoAcquisitionBox);
  if (PassUndoesChange(answer)) {
    opt->AutoAcquisition = old;
    env_.view.SetCheck(kAutoAcquisitionBox, old != 0 ? BST_CHECKED : BST_UNCHECKED);
  }
  env_.services.ShowHints();
  env_.view.Enable(kDestinationName, opt->CustomAcquisition == kHostStored);
}

void AcquisitionSettingDialog::OnDestination(int id) {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  const uint8_t old = opt->CustomAcquisition;
  // Clicks on either button arrive here, and the port button alone decides the value; `id` only
  // tells the pass which control was clicked.
  opt->CustomAcquisition = env_.view.GetCheck(kDestinationPort) == BST_CHECKED ? kHostFromPort : kHostStored;
  const int answer = env_.services.RunConstraints(id);
  if (PassUndoesChange(answer)) {
    opt->CustomAcquisition = old;
    // An old source that is neither of the two clears both buttons.
    env_.view.SetCheck(kDestinationPort, old == kHostFromPort ? BST_CHECKED : BST_UNCHECKED);
    env_.view.SetCheck(kDestinationNamed, old == kHostStored ? BST_CHECKED : BST_UNCHECKED);
  }
  env_.view.Enable(kDestinationName, opt->CustomAcquisition == kHostStored);
}

void AcquisitionSettingDialog::OnDefault() {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  env_.view.Focus(kAcquisitionDefault);
  const DEVOPTION defaults = DefaultDevOptionOf(GetCurPrinter(env_.context));
  if (DEVOPTION* copy = GetSessionDefaultDevOption(env_.context)) *copy = defaults;
  // Only the three fields reach the edited record, while the session's default copy above takes
  // the whole one. The answer of the pass below is not used, so the defaults are not rolled back.
  PutFields(FieldsOf(defaults), opt);
  ShowFields();
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
}

INT_PTR AcquisitionSettingDialog::Command(WORD code, WORD id) {
  // The click handlers use the DEVOPTION without testing it, so this check has to come before
  // them.
  if (GetCurDevOption(env_.context) == nullptr) return 0;
  switch (id) {
    case kAutoAcquisitionBox:
      if (code == BN_CLICKED) OnAutoAcquisition();
      return 0;
    case kDestinationPort:
    case kDestinationNamed:
      if (code == BN_CLICKED) OnDestination(id);
      return 0;
    case kDestinationName:
      // EN_UPDATE arrives before the edit redraws, so the text is filtered before the user sees
      // it.
      if (code == EN_UPDATE) ValidateIntEditField(env_.view, kDestinationName, kDestinationNameChars);
      return 0;
    case kAcquisitionDefault:
      if (code == BN_CLICKED) OnDefault();
      return 0;
    default:
      return 0;
  }
}
