/*
 * Connects the preset list to the settings of an open session. Loading reads the printer's
 * presets, then finds the one named in the current settings and keeps it chosen only if its
 * settings still match. Matching decodes the preset over a copy of the current settings and
 * compares whole records, so both sides must go through the same normalisation. Applying a preset
 * changes the session's lists as well as its record, and finishes by updating the public DEVMODE
 * from that record.
 */
#include "dproc/uni/presets/store/preset_session.h"

#include <cstring>
#include <iterator>
#include <memory>

#include "common/contracts/dproc_funcs.h"
#include "common/facts/printer_facts.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/watermark/watermark_record.h"
#include "dproc/uni/model/settings/sheet_settings.h"
#include "dproc/uni/model/settings/ui_settings_model.h"
#include "dproc/uni/pages/perpage/per_page_session.h"
#include "dproc/uni/presets/exchange/codec/oemdev_codec.h"
#include "dproc/uni/presets/store/preset_session_lists.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/presets/store/session_store_target.h"

namespace {

void NormaliseForSession(PAGECONTEXT* context, OEMDEV* oem) {
  NormalizeSheetSettings(UiSettingsModel(), context, oem);
  SelectWatermarkRecord(context, oem);
  ClampSessionListPositions(context, oem);
}

}  // namespace

EasySetList* SessionEasySets(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  return work != nullptr ? static_cast<EasySetList*>(work->presetList) : nullptr;
}

uint8_t PresetStateOf(const EasySetEntry* entry) {
  if (entry == nullptr) return kPresetStateUntitled;
  if (entry->isDefault != 0) return kPresetStateDefault;
  return entry->kind == kPresetPersonal ? kPresetStatePersonal : kPresetStateShared;
}

EasySetList* LoadEasySetList(PAGECONTEXT* context) {
  const HANDLE printer = GetCurPrinter(context);
  if (printer == nullptr || printer == INVALID_HANDLE_VALUE) return nullptr;
  const OEMDEV* defaults = GetDefaultOEMDev(context);
  if (defaults == nullptr) return nullptr;
  EasySetList* list = LoadPrinterEasySets(printer, *defaults);
  if (list != nullptr) SelectCurrentEasySet(context, list, true);
  return list;
}

void SelectCurrentEasySet(PAGECONTEXT* context, EasySetList* list, bool check) {
  const OEMDEV* oem = GetCurOEMDev(context);
  if (list == nullptr) return;
  // Cleared first, so missing settings, an empty name or a preset no longer in the list all end in
  // the untitled state.
  list->current = nullptr;
  if (oem == nullptr) return;
  switch (oem->nPresetKind) {
    case kPresetStateDefault:
      list->current = FindEasySet(list, BuiltinPresetName(), kPresetShared);
      break;
    case kPresetStateUntitled:
      break;
    default:
      if (oem->szPresetName[0] != L'\0') {
        const uint32_t kind = oem->nPresetKind == kPresetStatePersonal ? kPresetPersonal : kPresetShared;
        list->current = FindEasySet(list, oem->szPresetName, kind);
      }
  }
  if (!check || list->current == nullptr) return;
  if (IsEasySetMatching(context, *list->current)) {
    // A match is applied as well as marked, because the comparison covers only the settings
    // record, while applying also brings in the preset's per-page, overlay and watermark lists.
    ApplyEasySet(*list->current, context);
  } else {
    list->current = nullptr;
  }
}

BOOL ReadEasySetOemDev(PAGECONTEXT* context, const EasySetEntry& entry, OEMDEV* oem) {
  if (oem == nullptr || entry.text == nullptr) return FALSE;
  // The header counts bytes and the parser takes characters, hence the division.
  IniDocPtr doc(IniParseText(entry.text, entry.header.textBytes / sizeof(WCHAR)));
  if (doc == nullptr) return FALSE;
  // Decoding into a copy leaves the caller's record untouched on failure. Fields the codec does
  // not set keep the caller's values.
  auto scratch = std::make_unique<OEMDEV>(*oem);
  if (!CodecOEMDev(kCodecRead, doc.get(), FALSE, scratch.get(), entry.header.restoreFlags)) return FALSE;
  NormaliseForSession(context, scratch.get());
  *oem = *scratch;
  return TRUE;
}

BOOL IsEasySetMatching(PAGECONTEXT* context, const EasySetEntry& entry) {
  const OEMDEV* current = GetCurOEMDev(context);
  if (current == nullptr) return FALSE;
  auto mine = std::make_unique<OEMDEV>(*current);
  // Starting from the same settings as the other side means that a field the preset does not set
  // cannot count as a difference.
  auto preset = std::make_unique<OEMDEV>(*current);
  if (!ReadEasySetOemDev(context, entry, preset.get())) return FALSE;
  // The preset side was normalised while being read; without the same step here, an adjusted value
  // would look like a change made by the user.
  NormaliseForSession(context, mine.get());
  // The preset state and name are not settings.
  preset->nPresetKind = mine->nPresetKind;
  memcpy(preset->szPresetName, mine->szPresetName, sizeof preset->szPresetName);
  // The comparison is bytewise, so a single differing field, whichever it is, makes the preset
  // count as not matching.
  return memcmp(mine.get(), preset.get(), sizeof(OEMDEV)) == 0;
}

BOOL ApplyEasySet(const EasySetEntry& entry, PAGECONTEXT* context) {
  OEMDEV* oem = GetCurOEMDev(context);
  const HANDLE printer = GetCurPrinter(context);
  if (oem == nullptr) return FALSE;
  const std::unique_ptr<SettingsWorkRecord> work = LoadPresetWork(printer, entry, oem);
  // Leaving here keeps the session's lists, preset name and preset state as they were.
  if (work == nullptr) return FALSE;
  // Shared watermarks come too only for those who administer the printer.
  const uint8_t* flags = entry.header.restoreFlags;
  const bool sharedToo = flags[5] != 0 && flags[6] != 0 && IsSessionPrinterAdmin(context);
  if (flags[kRestorePerPage] != 0) ApplyEasySetPerPageLists(*work, SessionPerPageListsOf(context));
  ApplyEasySetOverlayList(*work, GetSessionWork(context));
  ApplyEasySetWatermarks(*work, GetSessionWork(context), sharedToo);
  // The built-in default keeps this empty name, as it is recognised by its state alone; for other
  // presets the zero fill guarantees a terminator after the bounded copy.
  wmemset(oem->szPresetName, L'\0', std::size(oem->szPresetName));
  oem->nPresetKind = PresetStateOf(&entry);
  if (entry.isDefault != 0) {
    const OEMDEV* defaults = GetDefaultOEMDev(context);
    // The output method comes from the printer's default settings here, not from the preset's
    // text.
    if (defaults != nullptr) oem->nOutputMethod = defaults->nOutputMethod;
  } else {
    wcsncpy(oem->szPresetName, entry.header.name, std::size(oem->szPresetName) - 1);
  }
  // Done after the lists are replaced, so that the record is adjusted to the session as it now
  // stands, and before the public settings are derived from it.
  NormaliseForSession(context, oem);
  RestorePublicSettings(context, oem);
  return TRUE;
}

void RestorePublicSettings(PAGECONTEXT* context, OEMDEV* oem) {
  WCHAR printerName[260] = {};
  DEVMODEW* dm = GetCurPublicDM(context);
  // Without a public DEVMODE, a settings record or a printer name, the public settings stay
  // unchanged and the caller is not told.
  if (dm != nullptr && oem != nullptr && QueryPrinterName(GetCurPrinter(context), printerName, 260))
    Prc_UpdateCmnDModeArea(dm, oem, nullptr, nullptr, printerName);
}
