/*
 * Moves the colour matching method and intent between the OEM record and the two radio groups,
 * with the tables in the header driving both directions. A click reads its own group into the
 * record, runs the change rules and then shows both groups again from the record, so the user sees
 * what the rules settled on. Default copies the two fields from the default record. OK reads both
 * groups once more and passes the result to the host driver's items.
 */
#include "dproc/uni/pages/quality/icm_setting_dialog.h"

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/quality/quality_texts.h"

namespace {

constexpr int kIcmPermissions[] = {IDC_ICM_METHOD_GROUP, IDC_ICM_HOST,     IDC_ICM_PRINTER, IDC_ICM_PRINTER_CALIB,
                                   IDC_ICM_INTENT_GROUP, IDC_ICM_PICTURES, IDC_ICM_GRAPHICS, IDC_ICM_PROOF,
                                   IDC_ICM_MATCH,        1032};

const DWORD kIcmHelpIds[] = {IDC_ICM_STOP,        6525, IDC_ICM_METHOD_GROUP, 6525, IDC_ICM_HOST,  6530,
                          IDC_ICM_PRINTER,     6535, IDC_ICM_PRINTER_CALIB, 6540, IDC_ICM_INTENT_GROUP, 6545,
                          IDC_ICM_PICTURES,    6550, IDC_ICM_GRAPHICS,     6555, IDC_ICM_PROOF, 6560,
                          IDC_ICM_MATCH,       6565, 1069,                 kNoHelpTopic, 1032, 9510,
                          0,                   0};

// Checks the radio of `value` and clears the others; a value no radio has
// leaves them. Method 1 (no ICM) shows as the host system's.
template <size_t N>
void ShowValue(DlgView& v, const ICMRADIO (&radios)[N], uint8_t value) {
  bool known = false;
  for (const ICMRADIO& r : radios) known = known || r.value == value;
  if (!known) return;
  for (const ICMRADIO& r : radios) v.SetCheck(r.id, r.value == value ? BST_CHECKED : BST_UNCHECKED);
}

// The value of the first checked radio; `value` unchanged when none is.
template <size_t N>
void ReadValue(const DlgView& v, const ICMRADIO (&radios)[N], uint8_t* value) {
  for (const ICMRADIO& r : radios) {
    if (v.GetCheck(r.id) == BST_CHECKED) {
      *value = r.value;
      return;
    }
  }
}

// A range test: it holds only while the ids of the method radios stay consecutive, host first and
// calibration last. The intent test below depends on its own ids in the same way.
bool IsMethodRadio(int id) { return id >= IDC_ICM_HOST && id <= IDC_ICM_PRINTER_CALIB; }
bool IsIntentRadio(int id) { return id >= IDC_ICM_PICTURES && id <= IDC_ICM_MATCH; }

}  // namespace

const DWORD* IcmSettingHelpIds() { return kIcmHelpIds; }

void IcmSettingDialog::ShowRadios() {
  const COLORICM& icm = env_.oem->ColorICM;
  // Only the shown value is changed here. A record with method 1 keeps it until a click in the
  // method group or OK reads the checked radio back, which stores 2.
  ShowValue(env_.view, kIcmMethodRadios, icm.nMethod == 1 ? uint8_t{2} : icm.nMethod);
  ShowValue(env_.view, kIcmIntentRadios, icm.nIntent);
}

void IcmSettingDialog::Init() {
  DlgView& v = env_.view;
  if (HWND dialog = v.Window()) ReplaceDlgDispString(dialog, g_DispDlgIcm);
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  ShowRadios();
  WithholdWithoutPermission(env_, kIcmPermissions);
  // Comes last, so that no earlier step of Init can leave the two printer radios enabled.
  if (!printerMethods_) {
    v.Enable(IDC_ICM_PRINTER, false);
    v.Enable(IDC_ICM_PRINTER_CALIB, false);
  }
}

void IcmSettingDialog::OnRadio(int id) {
  COLORICM& icm = env_.oem->ColorICM;
  // Copied before the radios are read, since the callback given to RunChangeRules puts the whole
  // structure back from it.
  const COLORICM old = icm;
  if (IsMethodRadio(id)) ReadValue(env_.view, kIcmMethodRadios, &icm.nMethod);
  if (IsIntentRadio(id)) ReadValue(env_.view, kIcmIntentRadios, &icm.nIntent);
  RunChangeRules(env_, id, [&] { icm = old; });
  ShowRadios();
}

void IcmSettingDialog::OnDefault() {
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return;
  env_.view.Focus(1032);
  env_.oem->ColorICM.nMethod = d->ColorICM.nMethod;
  env_.oem->ColorICM.nIntent = d->ColorICM.nIntent;
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  ShowRadios();
}

INT_PTR IcmSettingDialog::Command(WORD code, WORD id) {
  if (code != BN_CLICKED) return 0;
  if (IsMethodRadio(id) || IsIntentRadio(id)) {
    OnRadio(id);
    return 1;
  }
  if (id == 1032) {
    OnDefault();
    return 1;
  }
  return 0;
}

bool IcmSettingDialog::Ok() {
  COLORICM& icm = env_.oem->ColorICM;
  ReadValue(env_.view, kIcmMethodRadios, &icm.nMethod);
  ReadValue(env_.view, kIcmIntentRadios, &icm.nIntent);
  // The host's selections count from 0 and the stored values from 1: method 3 becomes selection 2,
  // intent 1 becomes selection 0.
  env_.services.SetHostItemSel(DMPUB_ICMMETHOD, static_cast<LONG>(icm.nMethod) - 1);
  env_.services.SetHostItemSel(DMPUB_ICMINTENT, static_cast<LONG>(icm.nIntent) - 1);
  return true;
}
