/*
 * Decides from device switches, stored options and job settings whether authentication or a job
 * key applies. A device switch that is off rules its feature out, whatever the options say; a
 * chosen option can then disable it. The job key and the authentication need both build on the two
 * enabled checks.
 */
#include "cpsui/normal/docevents/auth_checks.h"

#include "cpsui/normal/attach/module.h"
#include "common/devoption/devoption_list.h"
#include "common/oemdev/record_facts.h"

namespace {

bool Switch(const DEVDESC& desc, DevSwitch s) { return desc.sw(s) != 0; }

// Missing options or a missing list count as not chosen, which leaves the decision to the device
// switch.
bool Chosen(const DEVOPTION* opt, const DEVOPTITEM* list, const char* option, const char* choice) {
  return opt != nullptr && list != nullptr && IsDevOptionValue(opt, list, option, choice) != 0;
}

}  // namespace

BOOL CUI_IsUserAuthEnabled(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list) {
  if (!Switch(desc, DevSwitch::UserAuthentication)) return FALSE;
  if (Chosen(opt, list, "DevUserAuthentication", "DevUserAuthentic_Dis")) return FALSE;
  // This choice counts as enabled only when the device also has the interim switch.
  if (Chosen(opt, list, "DevUserAuthentication", "DevUserAuthentic_InterSV")) {
    return Switch(desc, DevSwitch::InterimAuthenticSetting) ? TRUE : FALSE;
  }
  return TRUE;
}

BOOL CUI_IsAccountTrackEnabled(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list) {
  return Switch(desc, DevSwitch::AccountTrackSetting) && !Chosen(opt, list, "DevAccountTrack", "DevAccountTrack_Dis")
             ? TRUE
             : FALSE;
}

BOOL CUI_IsJobKeyNeeded(const OEMDEV* oem, const DEVOPTION* opt) {
  const PluginModel& model = CuiModel();
  if (!Switch(CuiDevDesc(), DevSwitch::EncryptionKey)) return FALSE;
  if (CUI_IsUserAuthEnabled(CuiDevDesc(), opt, model.optionList) ||
      CUI_IsAccountTrackEnabled(CuiDevDesc(), opt, model.optionList)) {
    return TRUE;
  }
  // With neither kind of authentication on, only a secure print job needs a key; without job
  // settings the answer is no.
  return oem != nullptr && IsSecurePrint(*oem) ? TRUE : FALSE;
}

bool IsAuthenticationNeeded(const DEVOPTION* opt) {
  const PluginModel& model = CuiModel();
  bool enabled = CUI_IsUserAuthEnabled(CuiDevDesc(), opt, model.optionList) ||
                 CUI_IsAccountTrackEnabled(CuiDevDesc(), opt, model.optionList);
  // Being enabled is not enough: one of these two option fields must be set as well.
  return enabled && (opt->AuthVerifyDevice != 0 || opt->AuthPromptOnPrint != 0);
}

bool IsMiddleServerAuth(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list) {
  return Switch(desc, DevSwitch::InterimAuthenticSetting) &&
         Chosen(opt, list, "DevUserAuthentication", "DevUserAuthentic_InterSV");
}
