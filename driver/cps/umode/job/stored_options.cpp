/*
 * Compares the job's settings with the printer's stored options and gives up what needs a missing
 * tray or unit. The tray and unit rules first change the private settings; then the checksum is
 * renewed, the public DEVMODE adjusted and each change traced. When nothing was dropped, checksum
 * and DEVMODE stay untouched.
 */
#include "cps/umode/job/stored_options.h"

#include "common/devoption/devoption_list.h"
#include "common/devoption/unit_fitted.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/record_facts.h"
#include "common/plugin_devmode/printer_values.h"
#include "common/trace/trace.h"
#include "cps/umode/data/render_device.h"

namespace {

// The unit's name as the Configure page lists it.
const WCHAR* OptionName(const DEVOPTITEM* list, const char* option) {
  const int row = list != nullptr ? FindDevOption(list, option) : -1;
  return row >= 0 && list[row].name[0] != L'\0' ? list[row].name : L"the unit it needs";
}

void NoteDropped(const render::RenderJob& job, const DEVOPTITEM* list, const DROPPEDOPTIONS& dropped) {
  for (int use = 0; use < kTrayUseCount; ++use) {
    const int16_t gone = dropped.trays.tray[use];
    // Zero marks a use that gave up no tray.
    if (gone != 0) NoteTrayGivenUp(job.desc, static_cast<TrayUse>(use), gone, kStoredOptionsRecord);
  }
  for (int u = 0; u < kJobUnitCount; ++u) {
    // Bit u stands for the JobUnit of value u: units == 3 traces units 0 and 1.
    if ((dropped.units & (1u << u)) == 0) continue;
    const auto unit = static_cast<JobUnit>(u);
    TraceNote(L"%ls needs the %ls, which is not installed on the printer, %ls: %ls", JobUnitSetting(unit),
              OptionName(list, JobUnitOption(unit)), kStoredOptionsRecord, JobUnitInstead(unit));
  }
}

}  // namespace

DROPPEDOPTIONS FollowStoredOptions(render::RenderJob& job) {
  DROPPEDOPTIONS dropped;
  if (job.oem == nullptr) return dropped;
  // The printer's own record, as the printer properties store it: the
  // per-user copy of the options that a document event stores may belong to
  // an earlier job.
  DEVOPTION options = RenderModel().defaultDevOption;
  GetDevOptionPrinterData(&options, job.data());
  const DEVOPTITEM* list = RenderModel().optionList;
  dropped.trays = DropTraysNotFitted(job.desc, &options, list, job.oem);
  dropped.units = DropUnitsNotFitted(job.desc, &options, list, job.oem);
  if (!dropped.trays.Any() && dropped.units == 0) return dropped;
  // Renewed after both rules have run, because either may have altered the settings.
  UpdateOEMDevChecksum(job.oem);
  if (DEVMODEW* dm = job.publicDm(); dm != nullptr) {
    const int16_t tray = dropped.trays[TrayUse::Job];
    if (tray != 0 && dm->dmDefaultSource == tray) dm->dmDefaultSource = kTrayAuto;
    constexpr uint32_t kSides = 1u << static_cast<int>(JobUnit::TwoSided) | 1u << static_cast<int>(JobUnit::Booklet);
    // Losing either two-sided printing or booklet makes the public record one-sided, but only when
    // DM_DUPLEX marks dmDuplex as in use.
    if ((dropped.units & kSides) != 0 && (dm->dmFields & DM_DUPLEX) != 0) dm->dmDuplex = DMDUP_SIMPLEX;
  }
  NoteDropped(job, list, dropped);
  return dropped;
}
