// The preset dialogs' part of the stop icons and the hint area: the dialogs
// count their presets themselves.
#include "dproc/uni/presets/dialogs/preset_page_row.h"

#include <iterator>

#include "dproc/uni/presets/dialogs/preset_dialog_facts.h"

namespace {

void SelectedPreset(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!f.presetSelected) return;
  if (f.adminAccess) {
    if (f.selectedPresetPersonal && f.sharedPresets >= kSharedLimit) {
      r.Add(22);
    } else if (!f.selectedPresetPersonal && !f.selectedPresetDefault && f.personalPresets >= kPersonalLimit) {
      r.Add(21);
    }
  } else if (f.selectedPresetPersonal) {
    r.Add(20);
  }
}

void PersonalPresetsFull(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.presetSelected && f.presetListHasEntries && f.personalPresets > 19) r.Add(4);
}

void SavePreset(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!f.adminAccess) {
    r.Add(20);
  } else if (f.sharedPresets >= kSharedLimit) {
    r.Add(22);
  } else if (f.personalPresets >= kPersonalLimit) {
    r.Add(21);
  }
}

constexpr STOPICONRULE kRules[] = {
    {1927, &SelectedPreset},
    {1929, &PersonalPresetsFull},
    {1995, &SavePreset},
};

void AddStopIconFacts(HWND page, PAGECONTEXT* context, STOPICONFACTS& f) {
  const PRESETDIALOGFACTS presets = CollectPresetDialogFacts(page, context);
  if (presets.presetDialog) {
    f.adminAccess = presets.adminAccess;
    f.presetSelected = presets.presetSelected;
    f.selectedPresetPersonal = presets.selectedPersonal;
    f.selectedPresetDefault = presets.selectedDefault;
    f.presetListHasEntries = presets.listHasEntries;
    f.sharedPresets = presets.shared;
    f.personalPresets = presets.personal;
  }
}

void AddHintFacts(HWND page, PAGECONTEXT* context, HINTFACTS& f) {
  const PRESETDIALOGFACTS presets = CollectPresetDialogFacts(page, context);
  f.presetSelected = presets.presetSelected;
  f.presetIsDefault = presets.selectedDefault;
  f.presetIsShared = presets.selectedShared;
  f.adminAccess = presets.adminAccess;
}

}  // namespace

const PAGEROW kPresetPageRow = {
    "presets/dialogs", kRules, std::size(kRules), &AddStopIconFacts, &AddHintFacts, {}, nullptr};
