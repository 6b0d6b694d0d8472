/*
 * Runs the Default button for a page: the page's callback copies its fields and says whether one
 * changed, and the controls are shown again either way.
 */
#include "dproc/uni/pages/coladjust/coladjust_default.h"

#include "common/session/session_accessors.h"
#include "dproc/uni/pages/coladjust/coladjust_view.h"
#include "dproc/uni/pages/protocol/setting_change.h"

namespace {

constexpr int kColadjustDefault = 1032;

}  // namespace

void RestoreColAdjDefaults(PAGEENV& env, const ColAdjRestore& restore, const std::function<void()>& show) {
  env.view.Focus(kColadjustDefault);
  OEMDEV* defaults = GetDefaultOEMDev(env.context);
  int object = -1;
  if (!SelectedColAdjObject(env.context, &object)) object = -1;
  // Without a default record nothing is copied, and that counts as no change.
  const bool changed =
      defaults != nullptr && restore(*env.oem, *defaults, env.oem->ColorAdjustMFP.nMatchSettings, object);
  ShowColAdjObjectChoice(env.context);
  show();
  if (changed) {
    // Follows the copy, so the rules judge the restored values.
    env.services.RunConstraints(0);
    env.services.ShowHints();
    ReportChange(env, true);
  }
  UpdateColAdjView(env.context);
  env.view.Invalidate();
}
