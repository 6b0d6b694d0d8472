#include "dproc/uni/presets/bar/bar_logic.h"

#include <cwchar>
#include <iterator>
#include <memory>

#include "common/session/session_accessors.h"

#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/presets/store/session_lists_kept.h"

namespace {
std::wstring EntryName(const EasySetEntry* e) { return std::wstring(e->header.name, wcsnlen(e->header.name, 32)); }

// True when the combo box already lists exactly the list's entries, in
// order and by their names, and at most the untitled item after them while
// no entry is chosen (the item the choice would add again): every page
// turn refreshes the bar, and refilling an unchanged list costs a redraw.
bool ComboHolds(const DlgView& view, const EasySetList* list) {
  const int count = view.ItemCount(kBarCombo);
  int i = 0;
  for (const EasySetEntry* e = list != nullptr ? list->first : nullptr; e != nullptr; e = e->next, ++i) {
    if (i >= count || view.ItemData(kBarCombo, i) != reinterpret_cast<LPARAM>(e) ||
        view.ItemText(kBarCombo, i) != EntryName(e)) {
      return false;
    }
  }
  if (i == count) return true;
  const bool noChoice = list == nullptr || list->current == nullptr;
  return noChoice && i + 1 == count && view.ItemData(kBarCombo, i) == 0 && view.ItemText(kBarCombo, i) == UntitledPresetName();
}
}  // namespace

void FillEasySetCombo(DlgView& view, const EasySetList* list) {
  if (ComboHolds(view, list)) return;
  view.ClearItems(kBarCombo);
  for (const EasySetEntry* e = list != nullptr ? list->first : nullptr; e != nullptr; e = e->next) {
    view.AddItem(kBarCombo, EntryName(e), reinterpret_cast<LPARAM>(e));
  }
}

void SelectEasySetComboItem(DlgView& view, const EasySetList* list) {
  const LPARAM current = list != nullptr ? reinterpret_cast<LPARAM>(list->current) : 0;
  const int count = view.ItemCount(kBarCombo);
  for (int i = 0; current != 0 && i < count; ++i) {
    if (view.ItemData(kBarCombo, i) == current) {
      view.SetSel(kBarCombo, i);
      return;
    }
  }
  // The untitled item, once, at the end.
  if (count == 0 || view.ItemData(kBarCombo, count - 1) != 0) {
    view.SetSel(kBarCombo, view.AddItem(kBarCombo, UntitledPresetName(), 0));
  } else {
    view.SetSel(kBarCombo, count - 1);
  }
}

EasySetEntry* SelectedEasySet(const DlgView& view) {
  const int sel = view.GetSel(kBarCombo);
  return sel == kNoItem ? nullptr : reinterpret_cast<EasySetEntry*>(view.ItemData(kBarCombo, sel));
}

void UpdateEasySetButtons(DlgView& view, const EasySetList* list, const BarRights& rights) {
  bool canSave = SelectedEasySet(view) == nullptr && view.GetSel(kBarCombo) != kNoItem;
  if (rights.admin) {
    canSave = canSave && CountEasySets(list, kPresetShared) + CountEasySets(list, kPresetPersonal) < kMaxPresets;
  } else {
    canSave = canSave && CountEasySets(list, kPresetPersonal) < kMaxPersonalPresets;
  }
  if (rights.jobOnConnection) {
    canSave = false;
    view.Enable(kBarEdit, false);
  }
  view.Enable(kBarSave, canSave && view.IsVisible(kBarSave));
}

void RefreshEasySetBar(DlgView& view, const EasySetList* list, const BarRights& rights) {
  FillEasySetCombo(view, list);
  SelectEasySetComboItem(view, list);
  UpdateEasySetButtons(view, list, rights);
}

bool SyncEasySetState(const EasySetList* list, OEMDEV* oem) {
  if (oem == nullptr) return false;
  const EasySetEntry* current = list != nullptr ? list->current : nullptr;
  const uint8_t state = PresetStateOf(current);
  WCHAR name[32] = {};
  if (current != nullptr && current->isDefault == 0) wcsncpy(name, current->header.name, 31);
  if (oem->nPresetKind == state &&
      (state == kPresetStateUntitled || wcsncmp(oem->szPresetName, name, std::size(oem->szPresetName)) == 0))
    return false;
  oem->nPresetKind = state;
  wmemcpy(oem->szPresetName, name, std::size(oem->szPresetName));
  return true;
}

void ResetEasySetSelection(DlgView& view, EasySetList* list, OEMDEV* oem, const BarRights& rights) {
  if (list == nullptr || oem == nullptr) return;
  oem->nPresetKind = kPresetStateUntitled;
  wmemset(oem->szPresetName, L'\0', std::size(oem->szPresetName));
  list->current = nullptr;
  SelectEasySetComboItem(view, list);
  UpdateEasySetButtons(view, list, rights);
}

bool AutomaticChangeResetsPreset(const EasySetList* list) {
  return list != nullptr && list->current != nullptr && list->current->header.restoreFlags[kRestorePaper] != 0;
}

BOOL OnEasySetChosen(DlgView& view, PAGECONTEXT* context, EasySetList* list, const BarRights& rights,
                     int (*runConstraints)(HWND page)) {
  EasySetEntry* chosen = SelectedEasySet(view);
  EasySetEntry* before = list != nullptr ? list->current : nullptr;
  BOOL applied = TRUE;
  if (list != nullptr) list->current = chosen;
  if (chosen != nullptr) {
    OEMDEV* oem = GetCurOEMDev(context);
    const std::unique_ptr<OEMDEV> kept = oem != nullptr ? std::make_unique<OEMDEV>(*oem) : nullptr;
    SessionListsKept keptLists(context);
    applied = ApplyEasySet(*chosen, context);
    const int pass = applied && runConstraints != nullptr ? runConstraints(view.Window()) : 0;
    if (pass == kPassDeclined || pass == kPassRefused) {
      // No to the rules' question, or a refusal: nothing of the preset stays,
      // neither its settings nor the lists it brought.
      *oem = *kept;
      keptLists.PutBack();
      RestorePublicSettings(context, oem);
      applied = FALSE;
      if (list != nullptr) list->current = before;
    } else if (applied) {
      // Yes to the rules' question: what they changed stays, and the bar goes
      // on naming the preset chosen. Only a change by hand makes the settings
      // untitled; a later opening of the sheet finds the preset again only
      // while the settings still equal it.
      view.SheetChanged();
    } else if (list != nullptr) {
      list->current = nullptr;
    }
  }
  RefreshEasySetBar(view, list, rights);
  view.Invalidate();
  return applied;
}
