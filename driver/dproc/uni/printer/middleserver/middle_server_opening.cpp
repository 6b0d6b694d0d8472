/*
 * Picks the authentication dialog in two steps: facts are gathered from the model, the printer's
 * options and, if needed, the device, then a decision without side effects is made on them. The
 * device is contacted only when its answer could matter.
 */
#include "dproc/uni/printer/middleserver/middle_server_opening.h"

#include "common/contracts/dproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/netaddr/device_host_resolve.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/config/device_auth_options.h"
#include "dproc/uni/printer/middleserver/middle_server_dialog.h"
#include "common/session/session_accessors.h"

bool MiddleServerDialogAsksDevice(const MSOPENINGFACTS& f) {
  return f.modelOffers && (f.autoAcquisition || f.interveningChoice);
}

bool ChoosesMiddleServerDialog(const MSOPENINGFACTS& f) {
  if (!MiddleServerDialogAsksDevice(f)) return false;
  // Without an answer the printer's own setting decides; automatic acquisition alone leads to user
  // authentication.
  if (!f.deviceAnswered) return f.interveningChoice;
  return f.authType == kAuthTypeMiddleServer;
}

MSOPENINGFACTS GatherMiddleServerFacts(HWND owner, HANDLE printer, const DEVOPTION* opt) {
  const DEVDESC& desc = UiDevDesc();
  MSOPENINGFACTS f{};
  f.modelOffers = desc.sw(DevSwitch::InterimAuthenticSetting) != 0;
  f.autoAcquisition = opt != nullptr && opt->AutoAcquisition != 0;
  f.interveningChoice = IsInterveningServerAuth(opt);
  // Leaves before the host is resolved or a session opened, both pointless here.
  if (!MiddleServerDialogAsksDevice(f)) return f;
  char host[kResolvedHostBytes] = {};
  // deviceAnswered stays false, so authType must not be relied on.
  if (opt == nullptr || !ResolveDeviceHost(owner, printer, opt, host)) return f;
  if (DXLKSESSION* session = DXLK_StartupAndGetAuth(printer, host)) {
    f.deviceAnswered = true;
    f.authType = DXLK_GetAuthType(session);
    // Each session obtained is released here, after its type is read.
    DXLK_Cleanup(session);
  }
  return f;
}

INT_PTR RunAuthenticationChoice(HWND page, PAGECONTEXT* context) {
  HANDLE printer = GetCurPrinter(context);
  DEVOPTION* opt = GetCurDevOption(context);
  if (!ChoosesMiddleServerDialog(GatherMiddleServerFacts(page, printer, opt))) return kRunUserAuthentication;
  // Any result other than 1 counts as Cancel.
  return ShowMiddleServerAuthDialog(page, GetCurOEMDev(context), opt, printer) == 1 ? IDOK : IDCANCEL;
}
