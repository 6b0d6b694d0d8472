/*
 * Keeps the overlay controls of a page in step with the settings in env.oem. Click handlers write
 * the new value, let the change rules undo it, then report what stayed changed and recompute the
 * enable states. The list rows carry pointers to the session's form entries, so the list is filled
 * again after a dialog may have altered them. Filling comes before choosing, because the stored
 * position is checked against the number of rows. DeviceKind decides whether the file name and
 * location are stored beside the position.
 */
#include "dproc/uni/pages/overlays/overlay_group.h"

#include <cstring>
#include <string>

#include "common/facts/printer_facts.h"
#include "common/facts/system_facts.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/forms/form_list_rows.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/pages/protocol/setting_change.h"

namespace {

constexpr size_t kDeviceFileChars = 40;

// Switch value 0 means device forms, whose rows point to FormInfoEntry; TakeFormSelection casts
// the item data only for this kind.
bool DeviceKind(const PAGEENV& env) { return env.desc.sw(DevSwitch::Overlay_DlgType) == 0; }

const WIDECMDROW* Locations(const PAGEENV& env) { return env.desc.OvlFormLocationRows; }

// A hidden control is always disabled here, so what InitOverlayGroup hides cannot come back
// through UpdateOverlayStates.
void EnableIfVisible(DlgView& v, int id, bool on) { v.Enable(id, on && v.IsVisible(id)); }

OVERLAYFACTS CurrentFacts(const PAGEENV& env) {
  OVERLAYFACTS f;
  f.emptySession = IsEmptySession(env.context) != FALSE;
  f.nt6OrLater = IsNT6OrLater() != FALSE;
  HANDLE printer = GetCurPrinter(env.context);
  // Both null and INVALID_HANDLE_VALUE count as no printer, and then the connection fact is false.
  f.connection = printer != nullptr && printer != INVALID_HANDLE_VALUE && IsPrinterKeyMissing(printer) != FALSE;
  f.emfSpoolFeature = env.desc.sw(DevSwitch::EMFSpool) != 0;
  const DEVOPTION* option = GetCurDevOption(env.context);
  f.emfSpoolOn = option != nullptr && option->EMFSpool == 1;
  f.watermarkOn = env.oem->bWmk != 0;
  f.separatorOn = env.oem->CoverPrinter.bSeparator != 0;
  return f;
}

void FillFormList(PAGEENV& env) {
  DlgView& v = env.view;
  v.ClearItems(IDC_WO_FORMS);
  const SessionForms* forms = GetSessionForms(env.context);
  if (forms == nullptr) return;
  // The item data is the entry pointer itself, so a row is good only as long as its entry stays in
  // the session's list.
  for (const FormListRow& row : SessionFormRows(*forms, Locations(env))) v.AddItem(IDC_WO_FORMS, row.text, row.entry);
}

// The choice inside the list (the first form, or none for an empty list),
// then shown.
void SelectFormPosition(PAGEENV& env) {
  DlgView& v = env.view;
  const int count = v.ItemCount(IDC_WO_FORMS);
  int16_t& pos = env.oem->nFormListPos;
  // Position -1 means no choice and is left alone even when there are forms. With 3 rows a stored
  // 3 becomes 0; with no rows a stored 0 becomes -1. Only such a correction is reported as a
  // change.
  if (pos >= count || pos < -1) {
    pos = count == 0 ? -1 : 0;
    ReportChange(env, true);
    UpdateOverlayStates(env);
    v.Invalidate();
  }
  v.SetSel(IDC_WO_FORMS, pos >= 0 ? pos : kNoItem);
}

// The list's selection into the settings; false when nothing is selected.
bool TakeFormSelection(PAGEENV& env) {
  const int selected = env.view.GetSel(IDC_WO_FORMS);
  if (selected < 0) return false;
  OEMDEV& oem = *env.oem;
  oem.nFormListPos = static_cast<int16_t>(selected);
  if (!DeviceKind(env)) return true;
  // The whole field is cleared first, so no tail of a longer old name stays behind a shorter new
  // one. The copy then stops at the first zero or after 40 bytes.
  std::memset(oem.szOvlFname_PS, 0, sizeof oem.szOvlFname_PS);
  if (const auto* entry = reinterpret_cast<const FormInfoEntry*>(env.view.ItemData(IDC_WO_FORMS, selected))) {
    std::memcpy(oem.szOvlFname_PS, entry->fileName, strnlen(entry->fileName, kDeviceFileChars));
    oem.dwOvlSrcType = entry->location;
  } else if (const OEMDEV* defaults = GetDefaultOEMDev(env.context)) {
    // A row without an entry leaves the name empty and takes the location from the defaults, if
    // there are any.
    oem.dwOvlSrcType = defaults->dwOvlSrcType;
  }
  return true;
}

// What the form choice is made of: the position, and for device forms the
// file name and location that travel with the job.
struct FormChoice {
  int16_t pos;
  char name[41];
  int32_t location;
};

FormChoice KeepChoice(const OEMDEV& oem) {
  FormChoice c{oem.nFormListPos, {}, oem.dwOvlSrcType};
  // Copies the raw field with its 41 bytes, not a string, so PutChoiceBack restores it exactly;
  // szOvlFname_PS must be at least that long.
  std::memcpy(c.name, oem.szOvlFname_PS, sizeof c.name);
  return c;
}

void PutChoiceBack(OEMDEV& oem, const FormChoice& c) {
  oem.nFormListPos = c.pos;
  std::memcpy(oem.szOvlFname_PS, c.name, sizeof c.name);
  oem.dwOvlSrcType = c.location;
}

bool ChoiceChanged(const OEMDEV& oem, const FormChoice& old) {
  // Names are compared without regard to case, and each is cut at 40 bytes because the field need
  // not end in a zero within them.
  return oem.nFormListPos != old.pos ||
         lstrcmpiA(std::string(oem.szOvlFname_PS, strnlen(oem.szOvlFname_PS, kDeviceFileChars)).c_str(),
                   std::string(old.name, strnlen(old.name, kDeviceFileChars)).c_str()) != 0;
}

INT_PTR OnOverlayCheck(PAGEENV& env) {
  DlgView& v = env.view;
  OEMDEV& oem = *env.oem;
  const uint8_t old = oem.bOverlay;
  oem.bOverlay = v.GetCheck(IDC_WO_OVERLAY) == BST_CHECKED ? 1 : 0;
  // The new value is already in the settings when the rules run. The callback puts back both the
  // setting and the box, so comparing with the old value afterwards tells whether the change
  // stood.
  RunChangeRules(env, IDC_WO_OVERLAY, [&] {
    oem.bOverlay = old;
    v.SetCheck(IDC_WO_OVERLAY, CheckState(old != 0));
  });
  if (oem.bOverlay != old) {
    if (oem.bOverlay != 0 && v.ItemCount(IDC_WO_FORMS) > 0) {
      // Switching the overlay on needs a form: with no choice yet the first row is taken, and
      // TakeFormSelection then copies its name for device forms.
      if (oem.nFormListPos == -1) {
        oem.nFormListPos = 0;
        v.SetSel(IDC_WO_FORMS, 0);
      }
      TakeFormSelection(env);
    }
    ReportChange(env, true);
  }
  UpdateOverlayStates(env);
  v.Invalidate();
  return 1;
}

INT_PTR OnCreateFormCheck(PAGEENV& env) {
  DlgView& v = env.view;
  const uint8_t value = v.GetCheck(IDC_WO_CREATE_FORM) == BST_CHECKED ? 1 : 0;
  // The callback shows whatever the setting holds when it runs, instead of a saved copy.
  ChangeField<uint8_t>(env, &OEMDEV::bCreateForm, value, IDC_WO_CREATE_FORM,
                       [&] { v.SetCheck(IDC_WO_CREATE_FORM, CheckState(env.oem->bCreateForm != 0)); });
  UpdateOverlayStates(env);
  v.Invalidate();
  return 1;
}

INT_PTR OnFormChosen(PAGEENV& env) {
  DlgView& v = env.view;
  OEMDEV& oem = *env.oem;
  // Kept before TakeFormSelection overwrites it, since position, name and location must go back
  // together if the rules undo the choice.
  const FormChoice old = KeepChoice(oem);
  TakeFormSelection(env);
  RunChangeRules(env, IDC_WO_FORMS, [&] {
    PutChoiceBack(oem, old);
    v.SetSel(IDC_WO_FORMS, old.pos >= 0 ? old.pos : kNoItem);
  });
  ReportChange(env, ChoiceChanged(oem, old));
  UpdateOverlayStates(env);
  v.Invalidate();
  return 1;
}

INT_PTR OnOverlayInformation(PAGEENV& env) {
  DlgView& v = env.view;
  SessionForms* forms = GetSessionForms(env.context);
  if (forms != nullptr) {
    const int selected = v.GetSel(IDC_WO_FORMS);
    // The dialog starts on the selected form, or on the first row when none is selected.
    forms->dialogEntry = selected >= 0 ? v.ItemData(IDC_WO_FORMS, selected) : v.ItemData(IDC_WO_FORMS, 0);
  }
  const bool device = DeviceKind(env);
  if (OpenSubDialog(env, device ? kOverlayInfoDeviceDialog : kOverlayInfoSoftDialog) != IDOK) return 1;
  // After OK the entries may be different ones, so the rows are rebuilt before anything reads
  // their count or pointers.
  FillFormList(env);
  if (v.ItemCount(IDC_WO_FORMS) == 0) {
    // Without forms there is nothing to lay, so the overlay is switched off in both the box and
    // the setting before the states are computed.
    v.SetCheck(IDC_WO_OVERLAY, BST_UNCHECKED);
    env.oem->bOverlay = 0;
  }
  SelectFormPosition(env);
  if (device) {
    // The same position may now hold another device form, so its name and location are copied
    // again.
    TakeFormSelection(env);
  } else {
    UpdateOverlayStates(env);
  }
  env.services.RunConstraints(0);
  env.services.ShowHints();
  ReportChange(env, true);
  UpdateOverlayStates(env);
  return 1;
}

}  // namespace

OVERLAYAVAILABILITY OverlayAvailability(const OVERLAYFACTS& f) {
  // EMF counts only when the model offers it and the printer's options have it on.
  const bool emf = f.emfSpoolFeature && f.emfSpoolOn;
  // Example: a connection on the empty session with EMF on and nt6OrLater true gives createForm
  // true but overlay false. Without EMF, a watermark or separator blocks the overlay there, and
  // creating stays possible.
  const bool createBlocked = f.emptySession && !f.nt6OrLater && f.connection && emf;
  const bool overlayBlocked =
      f.connection && f.emptySession && (emf || (f.nt6OrLater && (f.watermarkOn || f.separatorOn)));
  return {!createBlocked, !overlayBlocked};
}

void InitOverlayGroup(PAGEENV& env) {
  DlgView& v = env.view;
  const bool overlays = env.desc.sw(DevSwitch::Overlay) != 0;
  if (overlays && !DeviceKind(env)) {
    // CheckChosenForm may alter the settings, so its true result is reported as a change.
    if (SessionForms* forms = GetSessionForms(env.context); forms != nullptr && CheckChosenForm(*forms, *env.oem))
      ReportChange(env, true);
  }
  // Only a model with overlays shows the group, and only one whose forms are
  // recorded on this computer offers a new one.
  for (int id : {IDC_WO_CREATE_FORM, IDC_WO_CREATE_FORM_STOP}) {
    if (!overlays || DeviceKind(env)) {
      v.Show(id, false);
      v.Enable(id, false);
    }
  }
  if (!overlays) {
    for (int id : {IDC_WO_OVERLAY, IDC_WO_OVERLAY_STOP, IDC_WO_FORMS, IDC_WO_OVERLAY_INFO}) {
      v.Show(id, false);
      v.Enable(id, false);
    }
  }
}

void RefreshOverlayGroup(PAGEENV& env) {
  // The order matters: SelectFormPosition needs the row count, and if it corrects the position it
  // calls UpdateOverlayStates, which reads the overlay box. Otherwise the enable states are left
  // to the caller.
  FillFormList(env);
  env.view.SetCheck(IDC_WO_OVERLAY, CheckState(env.oem->bOverlay != 0));
  SelectFormPosition(env);
  env.view.SetCheck(IDC_WO_CREATE_FORM, CheckState(env.oem->bCreateForm != 0));
}

// Works from the check boxes, not from the settings, so a handler must bring the boxes in line
// before calling it.
void UpdateOverlayStates(PAGEENV& env) {
  DlgView& v = env.view;
  const OVERLAYAVAILABILITY a = OverlayAvailability(CurrentFacts(env));
  const bool overlayChecked = v.GetCheck(IDC_WO_OVERLAY) == BST_CHECKED;
  const bool createChecked = v.GetCheck(IDC_WO_CREATE_FORM) == BST_CHECKED;
  const bool empty = v.ItemCount(IDC_WO_FORMS) == 0;
  // Recording and laying exclude each other: while one box is checked the other is disabled. With
  // three forms and both boxes clear, both may be used, if available, but the list is disabled
  // until the overlay is checked.
  EnableIfVisible(v, IDC_WO_CREATE_FORM, a.createForm && !overlayChecked);
  EnableIfVisible(v, IDC_WO_OVERLAY, a.overlay && !createChecked && !empty);
  // An empty list stays enabled, so the user sees that it holds nothing.
  EnableIfVisible(v, IDC_WO_FORMS, overlayChecked || empty);
  EnableIfVisible(v, IDC_WO_OVERLAY_INFO, !createChecked);
}

// A handled click or selection returns 1 even if the rules undid it; other notifications return 0.
INT_PTR OverlayGroupCommand(PAGEENV& env, WORD code, WORD id) {
  switch (id) {
    case IDC_WO_OVERLAY:
      return code == BN_CLICKED ? OnOverlayCheck(env) : 0;
    case IDC_WO_CREATE_FORM:
      return code == BN_CLICKED ? OnCreateFormCheck(env) : 0;
    case IDC_WO_FORMS:
      return code == LBN_SELCHANGE ? OnFormChosen(env) : 0;
    case IDC_WO_OVERLAY_INFO:
      return code == BN_CLICKED ? OnOverlayInformation(env) : 0;
    default:
      return 0;
  }
}

bool DefaultOverlayGroup(PAGEENV& env, const OEMDEV& d) {
  DlgView& v = env.view;
  OEMDEV& oem = *env.oem;
  // Compared before the settings are overwritten. A default position outside the list is corrected
  // later by SelectFormPosition, which reports that itself, so the result covers only the
  // comparison with the defaults.
  bool changed = oem.bOverlay != d.bOverlay || oem.nFormListPos != d.nFormListPos || oem.nOverlay != d.nOverlay;
  oem.bOverlay = d.bOverlay;
  oem.nFormListPos = d.nFormListPos;
  oem.nOverlay = d.nOverlay;
  if (DeviceKind(env)) {
    // The location of a device form stays as it is. The device's form names
    // are the same in any case.
    changed = changed || _strnicmp(oem.szOvlFname_PS, d.szOvlFname_PS, sizeof oem.szOvlFname_PS) != 0;
    std::memcpy(oem.szOvlFname_PS, d.szOvlFname_PS, sizeof oem.szOvlFname_PS);
  } else {
    changed = changed || oem.nFormLaying != d.nFormLaying || oem.bCreateForm != d.bCreateForm;
    oem.nFormLaying = d.nFormLaying;
    oem.bCreateForm = d.bCreateForm;
    v.SetCheck(IDC_WO_CREATE_FORM, CheckState(oem.bCreateForm != 0));
  }
  v.SetCheck(IDC_WO_OVERLAY, CheckState(oem.bOverlay != 0));
  SelectFormPosition(env);
  return changed;
}
