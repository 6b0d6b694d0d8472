/*
 * Maps a small feature index to a switch of the device description, and combines two such switches
 * with the job's own setting to tell whether separator pages are due.
 */
#include "cps/umode/queries/feature_flags.h"

#include <iterator>

#include "cps/umode/data/render_device.h"
#include "common/render_pdev/render_pdev.h"

namespace {

// The order must match DevDescFlagIndex: index 5 reads SeparatePageByDriver and index 8 reads
// SeparatePagePrint.
constexpr DevSwitch kFlagSwitches[] = {
    DevSwitch::BookletPrint,        DevSwitch::ImageShiftPrint,    DevSwitch::FCoverPrint,
    DevSwitch::BCoverPrint,         DevSwitch::OHPPrint,           DevSwitch::SeparatePageByDriver,
    DevSwitch::AccountTrackSetting, DevSwitch::MultiDepartmentMng, DevSwitch::SeparatePagePrint,
};

}  // namespace

int GetDevDescFlag(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kFlagSwitches))) return 1;
  return RenderDevDesc().sw(kFlagSwitches[index]);
}

BOOL IsSeparatorPageEnabled(const render::RenderJob& job) {
  const OEMDEV* oem = job.oem;
  if (oem == nullptr) return FALSE;
  return GetDevDescFlag(kFlagSeparatorSupported) != 0 && oem->CoverPrinter.bSeparator != 0 &&
         GetDevDescFlag(kFlagSeparatorByDriver) != 0;
}
