#include "cps/umode/pjl/pjl_job.h"

#include <cstring>

#include "cps/umode/data/macro_tables.h"
#include "cps/umode/data/render_device.h"
#include "common/devoption/devoption_list.h"
#include "common/features/option_keywords.h"
#include "cps/umode/macro/macro_job.h"
#include "cps/umode/macro/macro_line.h"
#include "cps/umode/pjl/header_rules.h"
#include "cps/umode/pjl/stored_entries.h"

namespace {

// Whether the entry has rows for the header (those not of the page set-up's
// "BP_" entries).
bool HasHeaderRows(const COLORSETTINGENTRY* entry) {
  if (entry == nullptr || entry->rows == nullptr) return false;
  for (const COLORSETTINGROW* row = entry->rows; row->key[0] != '\0'; ++row) {
    if (std::strncmp(row->key, "BP_", 3) != 0) return true;
  }
  return false;
}

// The colour-setting entry whose rows the header's colour lines follow: the
// job's own colour match's entry when it has rows for the header, so that the
// header names what the page set-up takes from the same entry; otherwise
// Photo's or Presentation's for those two matches and Auto's for any other.
const COLORSETTINGENTRY* CurrentColorSetting(const OEMDEV* oem) {
  if (oem == nullptr) return FindColorSettingEntry("Color_Auto");
  const COLORSETTINGENTRY* own = FindColorSettingEntry(FeatureOptionKeyword("ColorSetting", oem->nColorMatch));
  if (HasHeaderRows(own)) return own;
  if (oem->nColorMatch == 2) return FindColorSettingEntry("Color_Photo");
  if (oem->nColorMatch == 3) return FindColorSettingEntry("Color_Presen");
  return FindColorSettingEntry("Color_Auto");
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
