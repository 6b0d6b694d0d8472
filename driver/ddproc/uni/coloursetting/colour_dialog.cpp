/*
 * Runs the colour setting dialogs: one message handler serves them all, and a COLOURMEMBER says
 * which controls and behaviour each has. Opening a dialog builds its window state, copies the
 * current OEMDEV to the scratch record and fills the controls. Later messages find that state
 * again and work through a ColourForm and view made afresh for each. OK stores the controls into
 * the current record, while Cancel copies the scratch record back. Constraint checks, hints and
 * stop icons come from optional services, each tested before use.
 */
#include "ddproc/uni/coloursetting/colour_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>

#include "common/controls/dialog_focus.h"
#include "common/controls/window_state.h"
#include "common/devdesc/devdesc.h"
#include "common/help/dialog_help.h"
#include "common/ownerdraw/owner_draw.h"
#include "common/ownerdraw/owner_draw_items.h"
#include "common/profiles/profile_display_name.h"
#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "ddproc/uni/coloursetting/colour_controls.h"
#include "ddproc/uni/coloursetting/colour_form.h"
#include "ddproc/uni/coloursetting/colour_texts.h"
#include "ddproc/uni/coloursetting/win32_colour_view.h"
#include "ddproc/uni/frame/library_state.h"
#include "ddproc/uni/mediatype/ui_services.h"

namespace {

constexpr UINT kRefillMessage = WM_USER + 100;
constexpr int kFullPass = 0;
// Passed to doConstraints in place of a device option, since the change here comes from a colour
// control.
constexpr int kNoDevOption = -1;

// What an open dialog keeps, with its window: made when it opens, gone with
// it, so dialogs of two sheets open at once keep theirs apart.
struct COLOURDIALOG {
  // Also the identity of the dialog: Handle compares this pointer with the member it is called
  // with.
  const COLOURMEMBER* member = nullptr;
  PAGECONTEXT* context = nullptr;
  std::unique_ptr<UiServices> services;
  HWND tooltip = nullptr;
  // Pairs of control id and help topic ended by 0, 0. Kept here because the help calls receive a
  // bare pointer to the data.
  std::vector<DWORD> helpIds;
};

constexpr WindowState<COLOURDIALOG> kDialogState(L"ZeplorColourSettingState");

std::wstring ProfileName(const PROFILEENTRY& profile) {
  return FormatProfileDisplayName(profile, ProfileLocationText(DeviceDescription(), profile.dwSrcType));
}

// The profile lists are borrowed from the session's work area by pointer, not copied, so the
// result is meant for the message at hand. Without a work area the lists stay empty, as on the
// empty session.
COLOURSESSION Session(PAGECONTEXT* context) {
  COLOURSESSION s{GetCurOEMDev(context), IsEmptySession(context) != FALSE, {}, {}, {}};
  if (s.emptySession) return s;  // the empty session offers no profiles
  if (SESSIONWORK* work = GetSessionWork(context)) {
    s.rgb = {&work->rgbProfiles, &ProfileName};
    s.simulation = {&work->simulationProfiles, &ProfileName};
    s.destination = {&work->destinationProfiles, &ProfileName};
  }
  return s;
}

// The constraint pass of the dialog's controls, when the service is bound.
int CheckConstraints(HWND dialog, const COLOURDIALOG& state, WORD changed) {
  // Without the service the answer is 0, the same value a form receives from a real pass that
  // returns 0.
  const UiServices* s = state.services.get();
  if (s == nullptr || s->doConstraints == nullptr) return 0;
  return s->doConstraints(0, dialog, state.tooltip, changed, kNoDevOption);
}

void ShowHints(HWND dialog, const COLOURDIALOG& state) {
  const UiServices* s = state.services.get();
  if (s != nullptr && s->dispHintControl != nullptr) s->dispHintControl(dialog, state.context, state.member->hintId);
}

// The hints come second so that they are worked out after the constraint pass has run.
void FullPassAndHints(HWND dialog, const COLOURDIALOG& state) {
  CheckConstraints(dialog, state, kFullPass);
  ShowHints(dialog, state);
}

// The order matters: the member, context and services must be in the state before the first
// constraint pass, which reads them, and the controls are filled only after that pass.
void Init(const COLOURMEMBER& member, HWND dialog, PAGECONTEXT* context) {
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(context));
  COLOURDIALOG* made = kDialogState.Of(dialog);
  if (made == nullptr) return;
  COLOURDIALOG& state = *made;
  state.member = &member;
  state.context = context;
  const DEVDESC& desc = DeviceDescription();  // also the library's colour tables
  state.helpIds = ColourHelpIds(member);
  state.services = std::make_unique<UiServices>();
  const UiServices& s = *state.services;
  ApplyColourTexts(dialog, DeviceLibrary().self);
  if (s.loaded()) {
    if (s.createToolWnd != nullptr) state.tooltip = s.createToolWnd(dialog);
    if (s.storeStopIconRect != nullptr) s.storeStopIconRect(dialog);
    FullPassAndHints(dialog, state);
  }
  OEMDEV* current = GetCurOEMDev(context);
  OEMDEV* scratch = GetScratchOEMDev(context);
  // This copy is what Cancel returns to. It is taken after the constraint pass, so whatever that
  // pass leaves in the current record stays after a Cancel.
  if (current != nullptr && scratch != nullptr) *scratch = *current;
  Win32ColourView view(dialog);
  if (current != nullptr) ColourForm(member, view, Session(context)).Fill();
  // Only a definite 0 disables the button; when the service is not there to ask, the button is
  // left as it is.
  if (member.asksDownloadTool && s.isInstalledDLManager != nullptr && s.isInstalledDLManager() == 0) {
    view.Enable(kDownloadManager, false);
  }
  // Comes after Fill, so that read-only has the last word over what Fill does to the controls.
  if (!IsDocPermitted(context)) ColourForm(member, view, Session(context)).DisableForReadOnly();
  if (member.manageNeedsFlag && desc.sw(DevSwitch::ColorSetting_MngProf) == 0) {
    for (int id : {kManageProfiles, kManageProfilesIcon}) {
      view.Show(id, false);
      // Hiding alone is not enough: a hidden control that is still enabled can be reached by its
      // keyboard mnemonic.
      view.Enable(id, false);
    }
  }
}

// The answer to a command; *handled stays 0 for the commands the dialog's
// own procedure keeps.
INT_PTR Command(HWND dialog, const COLOURDIALOG& state, WPARAM wParam, int32_t* handled) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  OEMDEV* current = GetCurOEMDev(state.context);
  if (current == nullptr) return 0;
  Win32ColourView view(dialog);
  ColourForm form(*state.member, view, Session(state.context));
  switch (id) {
    case IDOK:
      // The controls are read before EndDialog, while the dialog is still sure to be there.
      form.StoreAll();
      EndDialog(dialog, IDOK);
      *handled = 1;
      return 1;
    case IDCANCEL:
      // The whole record is put back, not just this member's settings, so every change made to it
      // since Init took the copy is undone.
      if (const OEMDEV* scratch = GetScratchOEMDev(state.context)) *current = *scratch;
      EndDialog(dialog, IDCANCEL);
      *handled = 1;
      return 1;
    case kDefaultButton:
      FocusDlgControl(dialog, kDefaultButton);
      // The constraint pass runs on the defaults before SelectAll, so the controls end up showing
      // the values as they stand after the pass.
      if (const OEMDEV* defaults = GetDefaultOEMDev(state.context)) form.ApplyDefaults(*defaults);
      FullPassAndHints(dialog, state);
      form.SelectAll();
      *handled = 1;
      return 0;
    case IDHELP:
      AnswerDialogHelp(dialog, HelpPrinter(state.context).get(), WM_COMMAND, wParam, 0, state.helpIds.data(),
                       state.member->helpContext);
      *handled = 1;
      return 0;
    default:
      break;
  }
  // CBN_SELENDOK arrives when the user accepts a list entry, not while moving through an open list
  // or on leaving it with Escape. Other notifications, such as focus changes, go back unhandled.
  const bool comboChoice = code == CBN_SELENDOK;
  if (!comboChoice && code != BN_CLICKED) return 0;
  if (!form.HasChangeHandler(id, comboChoice)) return 0;
  // The form gets the constraint pass as a callback and decides when to run it and for which
  // control; the hints follow once the change is complete.
  form.Change(id, [&](int control) { return CheckConstraints(dialog, state, static_cast<WORD>(control)); });
  ShowHints(dialog, state);
  *handled = 1;
  return 0;
}

// The download and manage icons belong to no catalogue row, so they are accepted for every member.
bool IsStopIconOfMember(const COLOURDIALOG& state, int id) {
  if (id == kDownloadManagerIcon || id == kManageProfilesIcon) return true;
  for (int control : state.member->controls) {
    const COLOURCONTROL* c = FindColourControl(control);
    if (c != nullptr && c->stopIcon == id) return true;
  }
  return false;
}

// Check boxes and radios are left out because they are buttons; the id must also be among the
// member's own controls, not just in the catalogue.
bool IsOwnerDrawnCombo(const COLOURMEMBER& member, int id) {
  const COLOURCONTROL* c = FindColourControl(id);
  return c != nullptr && c->kind != ColourKind::Check && c->kind != ColourKind::Radios &&
         std::find(member.controls.begin(), member.controls.end(), id) != member.controls.end();
}

// False leaves the message unhandled; true means the item needs no more drawing, even if no face
// was found for it.
bool DrawItem(HWND dialog, const COLOURDIALOG& state, const DRAWITEMSTRUCT* item) {
  const int id = static_cast<int>(item->CtlID);
  if (item->CtlType == ODT_BUTTON && IsStopIconOfMember(state, id)) {
    const UiServices* s = state.services.get();
    if (s == nullptr || s->drawStopIcon == nullptr) return false;
    s->drawStopIcon(dialog, id, item);
    return true;
  }
  if (item->CtlType != ODT_COMBOBOX || !IsOwnerDrawnCombo(*state.member, id)) return false;
  // Windows sends item -1 for a combo with no item to draw, so there is no item data to look up
  // and only the focus is shown.
  if (item->itemID == static_cast<UINT>(-1)) {
    DrawOwnerFocusRect(item);
    return true;
  }
  Win32ColourView view(dialog);
  ColourForm form(*state.member, view, Session(state.context));
  if ((item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
    FillOwnerItemBackground(item);
    int32_t base = 0;
    const PROFILESOURCE* profiles = form.Profiles(id, &base);
    const PROFILESOURCE none{};
    // The item data alone identifies the entry. `base` is set by Profiles and tells ColourItemFace
    // where profile numbers begin; a combo without profiles passes an empty source.
    const COLOURITEMFACE face = ColourItemFace(static_cast<LPARAM>(item->itemData), form.Rows(id),
                                               profiles != nullptr ? *profiles : none, base);
    if (face.found) DrawItemIconText(item, face.iconId, face.text.c_str());
  }
  // Drawn last because the background fill above covers an earlier rectangle. A repaint therefore
  // restores it if the combo really has the focus, even when the action is not ODA_FOCUS.
  if ((item->itemAction & ODA_FOCUS) != 0 || ((item->itemState & ODS_FOCUS) != 0 && GetFocus() == item->hwndItem)) {
    DrawOwnerFocusRect(item);
  }
  return true;
}

INT_PTR Handle(const COLOURMEMBER& member, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, int32_t* handled) {
  if (message == WM_INITDIALOG) {
    Init(member, dialog, reinterpret_cast<PAGECONTEXT*>(lParam));
    *handled = 1;
    return 0;
  }
  // The system measures the owner-drawn combos while it makes them, before
  // WM_INITDIALOG: their height is the member's, state or not.
  if (message == WM_MEASUREITEM) {
    auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (item == nullptr || item->CtlType != ODT_COMBOBOX || !IsOwnerDrawnCombo(member, static_cast<int>(item->CtlID))) {
      return 0;
    }
    item->itemHeight = kOptionComboItemHeight;
    // A dialog procedure's own return value only says that the message was handled; the result the
    // system reads is taken from DWLP_MSGRESULT.
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
    *handled = 1;
    return 1;
  }
  COLOURDIALOG* found = kDialogState.Find(dialog);
  // The comparison is by address, so every call for a dialog must pass the same COLOURMEMBER
  // object, not an equal copy.
  if (found == nullptr || found->member != &member) return 0;  // not a dialog this handler opened
  COLOURDIALOG& state = *found;
  switch (message) {
    case WM_COMMAND:
      return Command(dialog, state, wParam, handled);
    case WM_DRAWITEM:
      if (!DrawItem(dialog, state, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return 0;
      *handled = 1;
      return 1;
    case WM_ACTIVATE: {
      // Only gaining activation counts. The settings may have changed while another window was
      // active, so the constraints run again before the controls are updated.
      if (LOWORD(wParam) == WA_INACTIVE || state.context == nullptr) return 0;
      if (member.activation == ColourActivation::None) return 0;
      FullPassAndHints(dialog, state);
      Win32ColourView view(dialog);
      ColourForm form(member, view, Session(state.context));
      if (member.activation == ColourActivation::Refill) {
        form.Fill();
      } else {
        form.SelectAll();
      }
      *handled = 1;
      return 0;
    }
    case WM_HELP:
    case WM_CONTEXTMENU:
      // F1 runs the clip test instead when the user asks for it (without a
      // sheet, on the printer the caller names).
      AnswerDialogHelp(dialog, HelpPrinter(state.context).get(), message, wParam, lParam, state.helpIds.data(),
                       member.helpContext);
      *handled = 1;
      return 0;
    // Lets other code ask an open dialog to reload its controls. For RefillThenRadios the radios
    // are stored only after Fill, so it is their refilled state that is written.
    case kRefillMessage: {
      if (member.refill == ColourRefill::None) return 0;
      Win32ColourView view(dialog);
      ColourForm form(member, view, Session(state.context));
      form.Fill();
      if (member.refill == ColourRefill::RefillThenRadios) form.StoreRadios();
      *handled = 1;
      return 1;
    }
    case WM_DESTROY:
      // `state` refers to what is dropped here, so nothing may use it afterwards.
      kDialogState.Drop(dialog);
      *handled = 1;
      return 0;
    default:
      return 0;
  }
}

}  // namespace

// Control 1504 adds 1504, 1502 and 1503, each with topic 6650. Check box 2509 is its own label, so
// only 2509 and 2513 are added. Every id in member.controls must have a catalogue row, because the
// lookup is dereferenced directly.
std::vector<DWORD> ColourHelpIds(const COLOURMEMBER& member) {
  std::vector<DWORD> ids;
  auto add = [&](int id, DWORD topic) {
    ids.push_back(static_cast<DWORD>(id));
    ids.push_back(topic);
  };
  for (int control : member.controls) {
    const COLOURCONTROL& c = *FindColourControl(control);
    add(c.id, c.help);
    if (c.label != c.id) add(c.label, c.help);
    if (c.stopIcon != 0) add(c.stopIcon, c.help);
    if (c.kind == ColourKind::Radios) add(kTextRadio, 6790);
  }
  // These ids are added for every member, whether or not its template holds them.
  add(1501, 6640);
  add(1506, 6680);
  add(1473, 6730);
  add(1523, kNoHelp);
  add(1630, kNoHelp);
  add(1069, kNoHelp);
  add(kManageProfiles, 6850);
  add(kManageProfilesIcon, 6850);
  add(kDownloadManager, 6840);
  add(kDownloadManagerIcon, 6840);
  add(kDefaultButton, 9510);
  // The 0, 0 pair ends the list and must stay last, since the help call gets no length.
  add(0, 0);
  return ids;
}

// *handled is only ever set to 1, never cleared, so the caller must set it to 0 beforehand to tell
// the two cases apart. A null pointer is allowed.
INT_PTR ColourSettingHandler(const COLOURMEMBER& member, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                             int32_t* handled) {
  int32_t ignored = 0;
  return Handle(member, dialog, message, wParam, lParam, handled != nullptr ? handled : &ignored);
}
