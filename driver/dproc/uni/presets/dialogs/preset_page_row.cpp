// The preset dialogs' part of the stop icons and the hint area: the dialogs
// count their presets themselves.
#include "dproc/uni/presets/dialogs/preset_page_row.h"

#include <iterator>

#include "common/resid/dialog_ids.h"

#include "dproc/uni/presets/dialogs/preset_dialog_facts.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

// For an administrator the count that matters is that of the opposite kind: a personal preset
// meets a full shared list (22), a shared one a full personal list (21), and the built-in preset
// gets neither. Without administer access a personal preset gets 20, whatever the counts.
void SelectedPreset(const PRESETSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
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

// Needs a selection as well as the count, which takes effect from the twentieth personal preset
// on.
void PersonalPresetsFull(const PRESETSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.presetSelected && f.presetListHasEntries && f.personalPresets > 19) r.Add(4);
}

// Adds at most one reason, with missing rights first: when both lists are full, an administrator
// sees 22 and not 21.
void SavePreset(const PRESETSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!f.adminAccess) {
    r.Add(20);
  } else if (f.sharedPresets >= kSharedLimit) {
    r.Add(22);
  } else if (f.personalPresets >= kPersonalLimit) {
    r.Add(21);
  }
}

constexpr STOPICONRULEOF<PRESETSTOPFACTS> kRules[] = {
    {1927, &SelectedPreset},
    {1929, &PersonalPresetsFull},
    {1995, &SavePreset},
};

void StopIconsOnPage(HWND page, PAGECONTEXT* context, const STOPICONFACTS& shared, const STOPICONPAGE& icons,
                     STOPICONEFFECTS& effects) {
  // Starts from a copy of the facts shared by the pages. When the page is no preset dialog, the
  // added fields keep their defaults, so the two rules that ask for a selection add nothing.
  PRESETSTOPFACTS f{shared};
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
  ApplyPresetStopIcons(f, icons, effects);
}

int HintOnPage(int pageId, HWND page, PAGECONTEXT* context, const HINTFACTS& shared, HINTLINES& lines) {
  const PRESETDIALOGFACTS presets = CollectPresetDialogFacts(page, context);
  PRESETHINTFACTS f{shared};
  f.presetSelected = presets.presetSelected;
  f.presetIsDefault = presets.selectedDefault;
  f.presetIsProtected = presets.selectedProtected;
  f.presetIsShared = presets.selectedShared;
  f.adminAccess = presets.adminAccess;
  // The name is read from the field itself, so the hint follows what is typed at the moment and
  // not the stored preset.
  f.presetNameEmpty = Win32DlgView(page).GetText(1901).empty();
  return PresetHintText(pageId, f, lines);
}

}  // namespace

// The header's extern declaration has to come before this definition: a namespace-scope const is
// otherwise local to its source file and the sheet could not link to it.
const PAGEROW kPresetPageRow = {
    .area = "presets/dialogs",
    .stopIcons = &StopIconsOnPage,
    .hintPages = {IDD_EDIT_EASY_SET},
    .hintText = &HintOnPage,
    .hintAreaPages = {IDD_EDIT_EASY_SET},
};

void ApplyPresetStopIcons(const PRESETSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects) {
  ApplyStopIconRules(kRules, facts, icons, effects);
}

// Returns 0 when nothing applies, otherwise the answer of the last line added. A shared preset
// that the printer came with gives an administrator 36, but a user without those rights 34,
// because the first test already takes it.
int PresetHintText(int pageId, const PRESETHINTFACTS& f, HINTLINES& lines) {
  if (pageId != IDD_EDIT_EASY_SET || !f.presetSelected) return 0;
  int answer = 0;
  // Every row whose fields are grey says why: the built-in preset, one the
  // printer came with, or (without administer access) any shared one.
  if (f.adminAccess ? f.presetIsDefault : (f.presetIsDefault || f.presetIsShared)) {
    answer = lines.Add(f.adminAccess ? 33 : 34);
  } else if (f.presetIsProtected) {
    answer = lines.Add(36);
  }
  // Stands outside the chain above, so the empty name can add a second line, such as 34 followed
  // by 35.
  if (f.presetNameEmpty) answer = lines.Add(35);
  return answer;
}
