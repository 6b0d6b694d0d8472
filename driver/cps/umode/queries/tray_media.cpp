/*
 * Looks up what the job's settings record for a tray and matches the job's media to a device row.
 * The lookups share TrayEntry, which hands out a pointer into the caller's OEMDEV, so the entry is
 * valid only as long as that record.
 */
#include "cps/umode/queries/tray_media.h"

#include "common/settings/sheet_rules.h"

namespace {

// The entry of the tray: PTInfoAuto for the automatic tray, null when no
// per-tray entry has the value.
const PTINFO* TrayEntry(int tray, const OEMDEV& oem) {
  // Replaced before the automatic test, so a default source of kTrayAuto also ends at PTInfoAuto.
  if (tray == kTrayDefaultSource) tray = oem.nDefaultSource;
  if (tray == kTrayAuto) return &oem.PTInfoAuto;
  for (const PTINFO& entry : oem.PTInfoEach)
    if (entry.nValue == tray) return &entry;
  return nullptr;
}

}  // namespace

int GetTrayPaperWeight(int tray, const OEMDEV& oem) {
  const PTINFO* entry = TrayEntry(tray, oem);
  return entry != nullptr ? entry->nPaperWeight : 0;
}

int GetTrayPaperColor(int tray, const OEMDEV& oem) {
  const PTINFO* entry = TrayEntry(tray, oem);
  return entry != nullptr ? entry->nPaperColor : 0;
}

int GetTrayPaperPrePunched(int tray, const OEMDEV& oem) {
  const PTINFO* entry = TrayEntry(tray, oem);
  return entry != nullptr ? entry->nPaperPrePunched : 0;
}

BOOL GetMediaTypeIndex(const DEVDESC& desc, const OEMDEV& oem, int* index) {
  if (index == nullptr) return FALSE;
  int media = oem.nMediaType;
  if (desc.sw(DevSwitch::MediaTypeDetail) != 0) {
    const PTINFO* entry = TrayEntry(kTrayDefaultSource, oem);
    if (entry == nullptr) return FALSE;
    media = entry->nPaperType2;
  }
  if (desc.MediaTypeRows == nullptr) return FALSE;
  // The table has no count: a row with an empty keyword ends it. `index` is written only on a
  // match.
  for (int i = 0; desc.MediaTypeRows[i].head.keyword[0] != '\0'; ++i) {
    if (desc.MediaTypeRows[i].head.value == media) {
      *index = i;
      return TRUE;
    }
  }
  return FALSE;
}
