#include "cps/umode/pjl/pjl_job.h"

#include <cstring>

#include "cps/umode/data/macro_tables.h"
#include "cps/umode/data/render_device.h"
#include "common/devoption/devoption_list.h"
#include "cps/umode/macro/macro_job.h"
#include "cps/umode/macro/macro_line.h"
#include "cps/umode/pjl/header_rules.h"
#include "cps/umode/pjl/stored_entries.h"

namespace {

const COLORSETTINGENTRY* CurrentColorSetting(const OEMDEV* oem) {
  const char* name = "Color_Auto";
  if (oem != nullptr && oem->nColorMatch == 2) name = "Color_Photo";
  if (oem != nullptr && oem->nColorMatch == 3) name = "Color_Presen";
  for (const COLORSETTINGENTRY* entry = ColorSettingCommandTable(); entry != nullptr && entry->name[0] != 0; ++entry)
    if (std::strncmp(entry->name, name, sizeof entry->name) == 0) return entry;
  return nullptr;
}

}  // namespace

void WritePJLJobStart(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const MACRO_ENTRY* entries = PjlStartCommandTable();
  if (entries == nullptr || job.oem == nullptr) return;
  ReadStoredAuthEntries(job);
  HeaderWriter header;
  header.owner = &job;
  header.driver = driver;
  BeginMacroJob(job, &header.job);
  header.color = CurrentColorSetting(header.job.oem);
  for (const MACRO_ENTRY* entry = entries; entry->name[0] != 0; ++entry) {
    header.lines = entry->lines;
    ApplyHeaderRule(header, entry->name);
  }
}

void WritePJLJobEnd(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const MACRO_ENTRY* entries = PjlEndCommandTable();
  if (entries == nullptr) return;
  for (const MACRO_ENTRY* entry = entries; entry->name[0] != 0; ++entry)
    if (std::strncmp(entry->name, "Trailer", sizeof entry->name) == 0)
      WriteMacroLine(job, driver, entry->lines, "EndJob", nullptr);
}
