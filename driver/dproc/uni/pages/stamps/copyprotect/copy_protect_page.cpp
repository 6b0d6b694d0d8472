/*
 * Resets one page's share of the record to the defaults; without a default record it returns
 * before touching focus, fields or controls.
 */
#include "dproc/uni/pages/stamps/copyprotect/copy_protect_page.h"

#include "common/resid/stamp_number_ids.h"
#include "common/session/session_accessors.h"

void CopyProtectPage::RestoreDefaults(void (*take)(OEMDEV& current, const OEMDEV& defaults)) {
  const OEMDEV* defaults = GetDefaultOEMDev(env_.context);
  if (defaults == nullptr) return;
  env_.view.Focus(IDC_STAMP_DEFAULT);
  take(*env_.oem, *defaults);
  ShowAll();
  env_.services.RunConstraints(0);
  Refresh();
}
