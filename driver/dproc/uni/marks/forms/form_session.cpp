/*
 * Ties the user's form list to the session and to the overlay settings. LoadSessionForms opens the
 * list of the model's kind, and AdoptSessionForms stores it as a raw pointer in the work area,
 * which owns it until FreeSessionForms or the next adoption deletes it. The other functions ask
 * which of the two lists is there and follow that one. Settings that ask for an overlay are
 * corrected when the list has no form to offer.
 */
#include "dproc/uni/marks/forms/form_session.h"

#include <algorithm>
#include <cstring>

#include "common/devdesc/devdesc.h"
#include "common/facts/printer_facts.h"
#include "common/oemdev/oemdev.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"
#include "common/jobrecords/form_list_values.h"
#include "dproc/uni/model/attach/ui_library.h"

int SessionForms::Count() const {
  if (paths != nullptr) return static_cast<int>(paths->entries.size());
  if (infos == nullptr) return 0;
  return static_cast<int>(
      std::count_if(infos->entries.begin(), infos->entries.end(), [](const FormInfoEntry& e) { return e.listed; }));
}

FormIdentity IdentityOfForm(const SessionForms& forms, LPARAM entry) {
  FormIdentity identity;
  if (entry == 0) return identity;
  // The number does not tell its own type; the list that is present decides the cast, so `entry`
  // must come from this same session list.
  if (forms.paths != nullptr) {
    identity.path = reinterpret_cast<const FormPathEntry*>(entry)->path;
  } else if (forms.infos != nullptr) {
    const auto* info = reinterpret_cast<const FormInfoEntry*>(entry);
    identity.fileName.assign(info->fileName, strnlen(info->fileName, sizeof info->fileName));
    identity.location = info->location;
  }
  return identity;
}

int FindFormByIdentity(const SessionForms& forms, const FormIdentity& identity) {
  int index = 0;
  if (forms.paths != nullptr) {
    if (identity.path.empty()) return -1;
    for (const FormPathEntry& entry : forms.paths->entries) {
      if (lstrcmpiW(entry.path.c_str(), identity.path.c_str()) == 0) return index;
      ++index;
    }
  } else if (forms.infos != nullptr) {
    if (identity.fileName.empty()) return -1;
    // Only listed forms advance the index, to match the rows a user sees. With A listed, B
    // unlisted and C listed, C is at 1.
    for (const FormInfoEntry& entry : forms.infos->entries) {
      if (!entry.listed) continue;
      if (entry.location == identity.location && lstrcmpiA(entry.fileName, identity.fileName.c_str()) == 0)
        return index;
      ++index;
    }
  }
  return -1;
}

SessionForms* GetSessionForms(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  return work != nullptr ? static_cast<SessionForms*>(work->overlayRecord) : nullptr;
}

void LoadSessionForms(PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  HANDLE printer = GetCurPrinter(context);
  const DEVDESC& desc = UiDevDesc();
  // A list already in the session is kept, so repeated calls do not discard unsaved edits.
  if (work == nullptr || work->overlayRecord != nullptr || printer == nullptr || IsEmptyDevDesc(desc)) return;
  WCHAR printerName[260] = {};
  WCHAR driverName[kDriverNameChars] = {};
  if (!QueryPrinterName(printer, printerName, 260) || !QueryDriverName(printer, driverName)) return;
  auto forms = std::make_unique<SessionForms>();
  if (desc.sw(DevSwitch::Overlay_DlgType) != 0) {
    // Either open may give null. The record is adopted even so, and its count of 0 switches the
    // overlay off.
    forms->paths = OpenFormList(printerName, driverName);
  } else {
    forms->deviceForms = true;
    forms->infos = OpenFormInfoList(printerName, driverName, desc.OvlFormLocationRows);
  }
  if (AdoptSessionForms(work, GetCurOEMDev(context), std::move(forms))) SendApplyNow(context);
}

bool AdoptSessionForms(SESSIONWORK* work, OEMDEV* oem, std::unique_ptr<SessionForms> forms) {
  if (work == nullptr || forms == nullptr) return false;
  bool apply = false;
  // Counted while `forms` still owns the list; the release below empties the pointer.
  if (oem != nullptr && oem->bOverlay != 0 && forms->Count() == 0) {
    Trace(L"form list: no form to lay behind the pages; the overlay is switched off");
    oem->bOverlay = 0;
    if (forms->deviceForms) {
      std::memset(oem->szOvlFname_PS, 0, sizeof oem->szOvlFname_PS);
      apply = true;
    }
  }
  // The cast is needed for the destructor to run, as the work area holds an untyped pointer.
  // Pointers to entries of the former list die here.
  delete static_cast<SessionForms*>(work->overlayRecord);
  work->overlayRecord = forms.release();
  return apply;
}

bool SaveSessionForms(PAGECONTEXT* context) {
  SessionForms* forms = GetSessionForms(context);
  // With no list loaded there is nothing to write, which counts as success.
  if (forms == nullptr) return true;
  const bool saved = forms->paths != nullptr ? SaveFormList(*forms->paths)
                     : forms->infos != nullptr ? SaveFormInfoList(*forms->infos)
                                               : true;
  if (!saved) Trace(L"form list: the user's overlay forms were not written");
  return saved;
}

void FreeSessionForms(SESSIONWORK* work) {
  if (work == nullptr) return;
  delete static_cast<SessionForms*>(work->overlayRecord);
  // Cleared so that a second call deletes nothing and LoadSessionForms can open the list again.
  work->overlayRecord = nullptr;
}

// The position in the settings counts stored values, while the entries lack those that could not
// be read. With Form1 to Form3 stored and Form2's file gone, position 2 means Form3, which is
// entry 1, so the position becomes 1. The stored value has to be read before the save below
// renumbers the values.
bool CheckChosenForm(SessionForms& forms, OEMDEV& oem) {
  if (forms.paths == nullptr || oem.nFormListPos < 0) return false;
  FormPathList& list = *forms.paths;
  int found = -1;
  std::wstring stored;
  FORMFILEHEADER head{};
  if (list.store != nullptr &&
      ReadFormText(*list.store, static_cast<uint32_t>(oem.nFormListPos) + 1, kFormPathChars, &stored) &&
      ReadFormFileHeader(stored.c_str(), &head) == FormFileCheck::Form) {
    int index = 0;
    for (const FormPathEntry& entry : list.entries) {
      if (lstrcmpiW(entry.path.c_str(), stored.c_str()) == 0) {
        found = index;
        break;
      }
      ++index;
    }
  }
  // Kept for the result, which tells only whether the settings changed, not how the save went.
  const uint8_t oldOverlay = oem.bOverlay;
  const int16_t oldPos = oem.nFormListPos;
  if (found >= 0) {
    oem.nFormListPos = static_cast<int16_t>(found);
  } else if (list.entries.empty()) {
    Trace(L"form list: the chosen form is gone and no other is listed; the overlay is switched off");
    oem.bOverlay = 0;
    oem.nFormListPos = -1;
  } else {
    Trace(L"form list: the chosen form is gone; the first form is chosen");
    oem.nFormListPos = 0;
  }
  // Writes the entries under new numbers to match the new position. Forms the save takes over from
  // another process go to the end, so the position found above still fits.
  SaveFormList(list);
  return oem.bOverlay != oldOverlay || oem.nFormListPos != oldPos;
}
