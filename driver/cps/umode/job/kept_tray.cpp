#include "cps/umode/job/kept_tray.h"

#include <iterator>
#include <string>

#include "common/devdesc/tray_name.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/record_facts.h"
#include "common/plugin_devmode/printer_values.h"
#include "common/trace/trace.h"
#include "cps/umode/data/render_device.h"

namespace {

// The tray's name as the printing preferences list it.
std::wstring TrayName(const DEVDESC& desc, int16_t tray) {
  std::wstring name = InTrayName(desc, tray);
  return name.empty() ? L"a tray" : name;
}

constexpr const WCHAR* kUseNames[] = {L"the job's tray", L"the front cover's tray", L"the back cover's tray",
                                      L"the separator pages' tray", L"the transparency interleaves' tray"};
static_assert(std::size(kUseNames) == kTrayUseCount);

}  // namespace

DROPPEDTRAYS FollowFittedTray(render::RenderJob& job) {
  if (job.oem == nullptr) return {};
  // The printer's own record, as the preferences read it: the per-user copy
  // of the options that a document event stores may belong to an earlier job.
  DEVOPTION options = RenderModel().defaultDevOption;
  GetDevOptionPrinterData(&options, job.data());
  const DROPPEDTRAYS dropped = DropTraysNotFitted(job.desc, &options, RenderModel().optionList, job.oem);
  if (!dropped.Any()) return dropped;
  UpdateOEMDevChecksum(job.oem);
  const int16_t tray = dropped[TrayUse::Job];
  if (DEVMODEW* dm = job.publicDm(); tray != 0 && dm != nullptr && dm->dmDefaultSource == tray)
    dm->dmDefaultSource = kTrayAuto;
  for (int use = 0; use < kTrayUseCount; ++use) {
    const int16_t gone = dropped.tray[use];
    if (gone == 0) continue;
    TraceNote(L"%ls, %ls (bin %d), is not installed on the printer: %ls", kUseNames[use],
              TrayName(job.desc, gone).c_str(), gone,
              use == 0 ? L"the paper comes from Auto Select, as the printing preferences show"
                       : L"it takes the paper from the document's tray");
  }
  return dropped;
}
