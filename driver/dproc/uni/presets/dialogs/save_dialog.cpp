/*
 * Fills the Save Easy Set dialog and, on OK, turns its fields and the session's settings into a
 * new preset. The fields are checked first, in an order that gives the user one reason at a time;
 * then the entry is built, appended to the list in memory and stored. If storing fails, the list
 * gets back its earlier entries and current preset, so memory does not show a preset that was not
 * kept.
 */
#include "dproc/uni/presets/dialogs/save_dialog.h"

#include <cwchar>
#include <string>
#include <vector>

#include "common/session/session_accessors.h"
#include "dproc/uni/pages/perpage/per_page_session.h"
#include "dproc/uni/presets/dialogs/preset_messages.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/fields/edit_text_filter.h"

namespace {

constexpr int kSaveEmptyNameRow = 3, kEmptyNameExtra = 100;
constexpr int kSaveTakenNameRow = 4, kSaveTakenNameExtra = 160, kNotStoredExtra = 162, kSaveBadNameExtra = 164;
constexpr int kUnkeptCharExtra = 165;

// Cuts by length only; spaces at either end stay part of the text.
std::wstring Trimmed(std::wstring text, size_t chars) {
  if (text.size() > chars) text.resize(chars);
  return text;
}

}  // namespace

// Sets the sharing box from the rights and both counts. It can be changed only by an administrator
// while neither list is full, or when there is no list to count.
void InitSaveEasySet(DlgView& view, const EasySetList* list, bool admin, int iconCount) {
  LimitEditFieldText(view, kSaveName, kPresetNameChars);
  LimitEditFieldText(view, kSaveComment, kSaveCommentChars);
  bool shared = false;
  bool choice = false;
  if (admin) {
    if (list == nullptr) {
      shared = choice = true;
    } else if (CountEasySets(list, kPresetShared) >= kMaxSharedPresets) {
      // Tested before the personal count, so with both lists full the box ends up unticked and
      // locked.
      shared = false;
    } else if (CountEasySets(list, kPresetPersonal) >= kMaxPersonalPresets) {
      shared = true;
    } else {
      shared = choice = true;
    }
  }
  view.SetCheck(kSaveSharing, shared ? BST_CHECKED : BST_UNCHECKED);
  view.Enable(kSaveSharing, choice);
  view.ClearItems(kSaveIconCombo);
  for (int i = 0; i < iconCount; ++i) {
    // The text is padded to three digits, 7 becoming "007", while the item's value stays the plain
    // index that is later stored as the icon.
    WCHAR text[8];
    swprintf(text, 8, L"%03d", i);
    view.AddItem(kSaveIconCombo, text, i);
  }
  if (iconCount > 0) {
    // The default icon 56 exists only from 57 icons on; with fewer, the first one is selected.
    view.SetSel(kSaveIconCombo, iconCount > kDefaultPresetIcon ? kDefaultPresetIcon : 0);
    view.SetCheck(kSaveIconCheck, BST_CHECKED);
  } else {
    view.SetCheck(kSaveIconCheck, BST_UNCHECKED);
    view.Enable(kSaveIconCheck, false);
  }
  view.Enable(kSaveIconCombo, view.GetCheck(kSaveIconCheck) == BST_CHECKED);
}

// A hidden icon list stays disabled even when the box is ticked.
void OnSaveIconChecked(DlgView& view) {
  view.Enable(kSaveIconCombo, view.GetCheck(kSaveIconCheck) == BST_CHECKED && view.IsVisible(kSaveIconCombo));
}

int OnSaveEasySetOk(DlgView& view, PAGECONTEXT* context, EasySetList* list, const PresetStoreTarget& target) {
  // A name the field's character rules would shorten is refused as typed,
  // not stored without those characters.
  const EDITFIELDDEF* nameRules = FindEditFieldDef(kSaveName);
  const std::wstring typed = view.GetText(kSaveName);
  if (nameRules != nullptr && nameRules->checkKind == kCheckFilter && WouldFilterRemove(*nameRules, typed)) {
    ShowPresetMessage(view, kSaveEmptyNameRow, kUnkeptCharExtra, MB_ICONWARNING, typed.c_str());
    view.Focus(kSaveName);
    return 0;
  }
  // A field the model's rules refuse says why itself.
  if (ValidateEditField(view, kSaveName, false, 0, 0, kPresetNameChars) == 0 ||
      ValidateEditField(view, kSaveComment, false, 0, 0, kSaveCommentChars) == 0)
    return 0;
  const std::wstring name = Trimmed(view.GetText(kSaveName), 31);
  if (name.empty()) {
    ShowPresetMessage(view, kSaveEmptyNameRow, kEmptyNameExtra, MB_ICONWARNING);
    view.Focus(kSaveName);
    return 0;
  }
  if (!IsAcceptablePresetName(name.c_str())) {
    ShowPresetMessage(view, kSaveEmptyNameRow, kSaveBadNameExtra, MB_ICONWARNING);
    view.Focus(kSaveName);
    return 0;
  }
  // The kind limits the search for a taken name, so a personal and a shared preset may carry the
  // same one.
  const uint32_t kind = view.GetCheck(kSaveSharing) == BST_CHECKED ? kPresetShared : kPresetPersonal;
  if (FindEasySet(list, name.c_str(), kind) != nullptr) {
    ShowPresetMessage(view, kSaveTakenNameRow, kSaveTakenNameExtra, MB_ICONWARNING, name.c_str());
    view.Focus(kSaveName);
    return 0;
  }
  const std::wstring comment = Trimmed(view.GetText(kSaveComment), kSaveCommentChars);
  const bool iconShown = view.GetCheck(kSaveIconCheck) == BST_CHECKED;
  const int icon = view.GetSel(kSaveIconCombo);
  // A ticked box without a chosen icon only moves the focus; no message is shown. With the box
  // unticked, a missing choice is stored as icon 0.
  if (iconShown && icon == kNoItem) {
    view.Focus(kSaveIconCombo);
    return 0;
  }
  OEMDEV* oem = GetCurOEMDev(context);
  if (list == nullptr || oem == nullptr) return 0;
  const uint8_t flags[kRestoreFlagCount] = {};
  // The preset carries the per-page lists the person has now.
  SessionPerPageListsOf(context);
  EasySetEntry* entry = BuildPresetEntry(name.c_str(), comment.c_str(), flags, 0, iconShown ? 1 : 0,
                                         static_cast<uint16_t>(icon == kNoItem ? 0 : icon), GetCurPrinter(context), oem,
                                         GetSessionWork(context));
  if (entry == nullptr) return 0;
  // Collected before the append, so the new name is not among those passed to the store as already
  // known.
  const std::vector<std::wstring> known = EasySetNamesOf(list, kind);
  // Until the append succeeds the entry belongs to this function, which therefore frees it here
  // without unlinking.
  if (!AppendEasySet(list, entry, kind)) {
    FreePresetEntry(entry);
    return 0;
  }
  EasySetEntry* previous = list->current;
  list->current = entry;
  if (!StoreEasySetsMerged(list, kind, known, target.vendor, target.printerName, target.driverName)) {
    // The store switches to a new list only once it is whole: a failed save
    // left the stored list as it was.
    const bool taken = GetLastError() == ERROR_ALREADY_EXISTS;
    // The error code is read before this cleanup, whose calls could replace it. Unlinking comes
    // before freeing, or the list would hold a pointer to freed memory; the current preset is put
    // back because it pointed to the same entry.
    UnlinkEasySet(list, entry);
    FreePresetEntry(entry);
    list->current = previous;
    // The name was free in this list, yet the store reports it as existing. Another name can solve
    // that, so the focus returns to the field; for other failures it stays where it is.
    if (taken) {
      ShowPresetMessage(view, kSaveTakenNameRow, kSaveTakenNameExtra, MB_ICONWARNING, name.c_str());
      view.Focus(kSaveName);
    } else {
      ShowPresetMessage(view, kSaveTakenNameRow, kNotStoredExtra, MB_ICONWARNING, name.c_str());
    }
    return 0;
  }
  return IDOK;
}
