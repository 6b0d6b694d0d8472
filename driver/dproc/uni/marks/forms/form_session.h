// The session's copy of the user's overlay-form list, of the model's kind:
// loaded when a page of the sheet opens, written back when the sheet applies,
// freed when the first page goes. It lives in the session work area's
// overlay record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/session/ui_session.h"
#include "dproc/uni/marks/forms/form_info_list.h"
#include "dproc/uni/marks/forms/form_path_list.h"

struct SessionForms {
  std::unique_ptr<FormPathList> paths;  // the soft-overlay kind
  std::unique_ptr<FormInfoList> infos;  // the printer-overlay kind
  bool deviceForms = false;             // the model's kind is the printer-overlay one (its list may not have opened)
  // The form the Overlay Information dialog works on (an entry of the list,
  // a FormPathEntry* or a FormInfoEntry*; 0 for none).
  LPARAM dialogEntry = 0;
  // Set by each import, delete and management run of that dialog.
  bool dialogChanged = false;
  // The path of the recorded form the settings chose when the dialog opened.
  std::wstring dialogChosenPath;
  // The forms a user can choose: the paths, or the listed device forms.
  int Count() const;
};

// What names a form of the session's list whatever becomes of the list
// around it (a list rebuilt whole frees every entry): a recorded form's path,
// a device form's file name (without regard to case) and location.
struct FormIdentity {
  std::wstring path;
  std::string fileName;
  int32_t location = 0;
};
// The identity of `entry`, an entry of the session's list (a FormPathEntry*
// or a FormInfoEntry*); an empty one for 0.
FormIdentity IdentityOfForm(const SessionForms& forms, LPARAM entry);
// The place, among the forms a user can choose (the rows of the forms'
// lists, SessionFormRows), of the form `identity` names; -1 when the list
// holds no such form.
int FindFormByIdentity(const SessionForms& forms, const FormIdentity& identity);

// The session's list; null until it is loaded (and on the empty session).
SessionForms* GetSessionForms(PAGECONTEXT* context);
// Opens the list when it is not open yet. With no form to choose, an overlay
// the settings ask for is switched off (for the printer-overlay kind its
// form name is cleared too and the host told to apply).
void LoadSessionForms(PAGECONTEXT* context);
// Puts an opened list into the session (the list is kept whatever it holds)
// and switches off an overlay the settings ask for when it offers no form;
// true when the host must be told to apply (the printer-overlay kind's form
// name was cleared).
bool AdoptSessionForms(SESSIONWORK* work, OEMDEV* oem, std::unique_ptr<SessionForms> forms);
// Writes the list; false when a write failed (traced).
bool SaveSessionForms(PAGECONTEXT* context);
void FreeSessionForms(SESSIONWORK* work);

// The form the settings choose, checked as a page opens (recorded forms
// only, and only when a form is chosen): the stored value Form<pos+1> must
// name a form file the list holds; the choice follows that file to its
// place in the list. A file that is gone or is no form moves the choice to
// the first form, or switches the overlay off when the list is empty. The
// list is written back (without the forms that are gone). True when the
// settings changed.
bool CheckChosenForm(SessionForms& forms, OEMDEV& oem);
