/*
 * Runs the dialog in which a user takes profiles the device reports into the driver's lists and
 * edits those lists. Two dialog procedures share RunProfileManageProc and differ in the template
 * id, which decides whether the device is asked. WM_INITDIALOG prepares the controls and attaches
 * a DialogState to the window; later notifications and commands find it there and become calls on
 * its ProfileManager, which holds the working lists. The edited lists reach the session and the
 * registry only when OK runs Keep, and WM_DESTROY frees the state.
 */
#include "dproc/uni/quality/profiles/profile_manage_dialog.h"

#include <commctrl.h>

#include <memory>
#include <string>

#include "common/cliptest/clip_test_dialog.h"
#include "common/contracts/dproc_funcs.h"
#include "common/facts/printer_facts.h"
#include "common/handles/handles.h"
#include "common/help/dialog_help.h"
#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "common/trace/trace.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/model/settings/ui_settings_model.h"
#include "dproc/uni/quality/profiles/device_query.h"
#include "dproc/uni/quality/profiles/profile_session.h"
#include "dproc/uni/quality/profiles/profile_texts.h"
#include "dproc/uni/sheet/combotips/combo_tips.h"
#include "dproc/uni/sheet/controls/list_row_draw.h"
#include "dproc/uni/sheet/dialogs/dialog_template_id.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/hint_area.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"
#include "dproc/uni/sheet/prologue/page_prologue.h"

using namespace profile_ids;

namespace {

constexpr WCHAR kStateProp[] = L"ZeplorProfileManager";
constexpr DWORD kHelpTopic = 6900;
constexpr DWORD kNoHelp = static_cast<DWORD>(-1);
constexpr int kReducedColourSetting = 2;
constexpr int kNoDestinationColourSetting = 5;
// Rows of the message block. The question row and the profile row are joined into one text in
// ProfileManagerSetupFor.
constexpr int kRemoveCaptionRow = 5;
constexpr int kRemoveQuestionRow = 6;
constexpr int kRemoveProfileRow = 325;

// Pairs of control id and help id, ended by 0, 0. A caption shares the id of its control: 6910
// answers for both kAvailableCaption and kAvailable.
const DWORD kHelpIds[] = {kAvailableCaption, 6910, kAvailable, 6910, kAddSelected, 6920, kAddAll, 6925,
                          kRemove, 6930, kDriverCaption, 6915, kDriver, 6915, kNew, 6935,
                          kEditGroup, kNoHelp, kFileLabel, 6945, kFileName, 6945,
                          kProfileLabel, 6950, kProfileName, 6950, kLocationLabel, 6955,
                          kLocationStop, 6955, kLocation, 6955, 1015, kNoHelp,
                          1016, kNoHelp, kTabs, kNoHelp, 0, 0};

// The manager is built from `view` and `lists`, and members are initialised in the order they are
// declared, so it must stay the last of the three.
struct DialogState {
  DialogState(HWND dialog, ProfileManagerSetup setup, const ProfileLists& session, DeviceProfileLists device)
      : view(dialog), lists(dialog), manager(view, lists, std::move(setup), session, std::move(device)) {}
  Win32DlgView view;
  Win32ReportList lists;
  ProfileManager manager;
};

// Null until Init has set the property and again after WM_DESTROY; callers must check.
DialogState* StateOf(HWND dialog) { return static_cast<DialogState*>(GetPropW(dialog, kStateProp)); }

// Null until WM_INITDIALOG has stored the pointer, so messages sent while the dialog is being
// created get no context.
PAGECONTEXT* ContextOf(HWND dialog) { return reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

// Copies the session's lists so the dialog edits its own. A list the session does not have stays
// empty.
ProfileLists SessionLists(PAGECONTEXT* context) {
  ProfileLists lists;
  const SESSIONWORK* work = GetSessionWork(context);
  for (int i = 0; i < kProfileListCount; ++i) {
    const PROFILEENTRYLIST* copy = SessionProfileList(work, static_cast<ProfileList>(i));
    if (copy == nullptr || copy->rows == nullptr) continue;
    // Keeps the copy within the 12-entry buffer: a count of -1 becomes 0 and one of 15 becomes 12.
    const int n = copy->count < 0 ? 0 : (copy->count > kProfileListCapacity ? kProfileListCapacity : copy->count);
    lists[static_cast<size_t>(i)].assign(copy->rows, copy->rows + n);
  }
  return lists;
}

std::wstring MessageText(int row) { return MessageRow(MsgBlock::Message, row); }

void InsertTabs(HWND dialog, int tabs) {
  HWND tab = GetDlgItem(dialog, kTabs);
  if (tab == nullptr) return;
  // In the order of ProfileList, so a tab's index is also its list's kind. `tabs` must not exceed
  // 3; with 2 the destination tab is left out.
  const char* keys[] = {"Prof_RGBColor", "Prof_Simulation", "Prof_Destination"};
  for (int i = 0; i < tabs; ++i) {
    // TCITEMW takes a writable pointer, hence the local string; it has to live until SendMessageW
    // returns.
    std::wstring text = ProfileManagementText(keys[i]);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
}

// Plain headings, and an image list of the row height so the rows are 16
// pixels high and the fitted first column leaves the icon its room.
void PrepareList(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  if (list == nullptr) return;
  if (HWND header = ListView_GetHeader(list)) {
    // Without HDS_BUTTONS the headings no longer act as buttons that can be clicked.
    SetWindowLongPtrW(header, GWL_STYLE, GetWindowLongPtrW(header, GWL_STYLE) & ~static_cast<LONG_PTR>(HDS_BUTTONS));
  }
  HIMAGELIST images = ImageList_Create(kListRowHeight, kListRowHeight, ILC_COLOR4, 0, 1);
  // Setting an image list returns the one it replaces, which the handle takes over.
  ImageListHandle old(ListView_SetImageList(list, images, LVSIL_SMALL));
}

// Takes back the image list PrepareList set. A template without the control is passed over, so
// this can be called for both lists in either dialog.
void ReleaseList(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  if (list == nullptr) return;
  ImageListHandle images(ListView_SetImageList(list, nullptr, LVSIL_SMALL));
}

void Init(HWND dialog, PAGECONTEXT* context, WORD templateId) {
  ReplaceDlgDispStringCmnItem(dialog, g_DispProperty0);
  ReplaceDlgDispString(dialog, g_DispDlgManageProfile);
  CreateStopIconToolWnds(dialog);
  HWND tooltip = CreateToolTipWnd(dialog);
  StoreStopIconRect(dialog);
  ProfileManagerSetup setup = ProfileManagerSetupFor(templateId, context);
  // Set before DoConstraints, so the constraints see the location that new entries will be given.
  if (OEMDEV* record = GetCurOEMDev(context)) record->dwProfSrcType = setup.newLocation;
  DoConstraints(0, dialog, tooltip, 0, -1);
  // Read only after DoConstraints has run: a stop icon showing beside the location means it may
  // not be changed.
  setup.locationLocked = IsStopIconHidden(kLocationStop) == 0;
  InsertTabs(dialog, setup.tabs);
  PrepareList(dialog, kDriver);
  DeviceProfileLists device;
  if (setup.withDevice) {
    PrepareList(dialog, kAvailable);
    device = AskDeviceProfiles(dialog, context, UiDevDesc());
  }
  // `setup` is moved from here, so anything needed from it has to be read above this line.
  auto state = std::make_unique<DialogState>(dialog, std::move(setup), SessionLists(context), std::move(device));
  state->manager.hint = [dialog, context](int id) { DispHintControl(dialog, context, id); };
  SetPropW(dialog, kStateProp, state.get());
  // The location's selection field and items are as tall as the list rows.
  SendDlgItemMessageW(dialog, kLocation, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), kListRowHeight);
  SendDlgItemMessageW(dialog, kLocation, CB_SETITEMHEIGHT, 0, kListRowHeight);
  // Ownership passes to the window property before Open runs; from here on WM_DESTROY is what
  // deletes the state.
  state.release()->manager.Open();
  DispHintControl(dialog, context, kProfileHintOpening);
}

// OK: the lists of the dialog into the session and the user's stored lists.
void Keep(PAGECONTEXT* context, const ProfileManager& manager, int tabs) {
  SESSIONWORK* work = GetSessionWork(context);
  WCHAR printer[260] = {};
  WCHAR driver[kDriverNameChars] = {};
  HANDLE handle = GetCurPrinter(context);
  // Without both names the lists still go into the session; only the registry part is skipped.
  const bool named = QueryPrinterName(handle, printer, 260) && QueryDriverName(handle, driver);
  // Only lists that have a tab are replaced. With two tabs the destination list stays as it was,
  // both in the session and in the registry.
  for (int i = 0; i < tabs; ++i) {
    const ProfileList list = static_cast<ProfileList>(i);
    const std::vector<PROFILEENTRY> entries = manager.Result(list);
    ReplaceSessionProfileList(work, list, entries.data(), entries.size());
    // A failed write is traced and the loop goes on, so one list's failure does not keep the
    // others from being saved.
    if (named && !SaveUserProfileList(printer, driver, list, entries.data(), entries.size())) {
      Trace(L"profile management: list %d of \"%ls\" was not written", i, printer);
    }
  }
}

INT_PTR Notify(HWND dialog, DialogState& state, const NMHDR* header) {
  if (header->idFrom == static_cast<UINT_PTR>(kTabs)) {
    if (header->code == TCN_SELCHANGING) {
      // A dialog procedure hands its answer back through DWLP_MSGRESULT. TRUE forbids the change
      // of tab, so the manager's answer is inverted.
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, state.manager.MayLeaveTab() ? FALSE : TRUE);
      return TRUE;
    }
    if (header->code == TCN_SELCHANGE) {
      state.manager.ShowTab(TabCtrl_GetCurSel(GetDlgItem(dialog, kTabs)));
      SetFocus(dialog);
      return TRUE;
    }
    return FALSE;
  }
  if (header->code != LVN_ITEMCHANGED) return FALSE;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  // Lets through only a flip of the selected bit. From focused (1) to focused and selected (3) the
  // XOR is 2 and passes; from 0 to focused (1) it is 1 and is dropped.
  if ((change->uChanged & LVIF_STATE) == 0 || ((change->uNewState ^ change->uOldState) & LVIS_SELECTED) == 0) {
    return FALSE;
  }
  if (header->idFrom == static_cast<UINT_PTR>(kDriver)) state.manager.DriverSelectionChanged();
  if (header->idFrom == static_cast<UINT_PTR>(kAvailable)) state.manager.AvailableSelectionChanged();
  return FALSE;
}

INT_PTR Command(HWND dialog, DialogState& state, PAGECONTEXT* context, WORD templateId, WORD code, WORD id) {
  ProfileManager& m = state.manager;
  switch (id) {
    case kAddSelected:
      if (code == BN_CLICKED) m.AddSelected();
      return 1;
    case kAddAll:
      if (code == BN_CLICKED) m.AddAll();
      return 1;
    case kRemove:
      if (code == BN_CLICKED) m.Remove();
      return 1;
    case kNew:
      if (code == BN_CLICKED) m.New();
      return 1;
    case kFileName:
      // EN_UPDATE is sent before the altered text is drawn and EN_CHANGE afterwards, so NameTyped
      // sees each edit ahead of FileNameChanged.
      if (code == EN_UPDATE) m.NameTyped(id);
      if (code == EN_CHANGE) m.FileNameChanged();
      return code == EN_KILLFOCUS ? 1 : 0;
    case kProfileName:
      if (code == EN_UPDATE) m.NameTyped(id);
      if (code == EN_CHANGE) m.ProfileNameChanged();
      return 0;
    case kLocation:
      // CBN_SELENDOK is sent when the user accepts an item, not when the dropped list is
      // cancelled.
      if (code == CBN_SELENDOK) m.LocationChosen();
      return 0;
    case IDOK:
      // An entry that is not valid keeps the dialog open with nothing stored.
      if (!m.EntryValid()) return 1;
      // The setup is worked out again because Init moved its own into the manager; the number of
      // tabs follows from the template and the model.
      Keep(context, m, ProfileManagerSetupFor(templateId, context).tabs);
      EndDialog(dialog, IDOK);
      return 1;
    case IDCANCEL:
      EndDialog(dialog, IDCANCEL);
      return 1;
    default:
      return 0;
  }
}

// False for a control not drawn here; the caller then returns FALSE and leaves the message
// unhandled.
bool DrawItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  switch (item->CtlID) {
    case kLocation:
      DrawLocationItem(item);
      return true;
    case kAvailable:
      DrawListRow(item, 3, true);
      return true;
    case kDriver:
      DrawListRow(item, 3, item->itemData == 1);
      return true;
    case 1015:
      DrawHintIcon(item);
      return true;
    case kLocationStop:
      ReqDrawStopInfoIcon(dialog, kLocationStop, item);
      return true;
    default:
      return false;
  }
}

INT_PTR RunProfileManageProc(WORD templateId, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("profile management", INT_PTR{0}, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) SetDialogTemplateId(dialog, templateId);
    // Windows can send WM_MEASUREITEM while the controls are being created, before WM_INITDIALOG,
    // so it is answered here, ahead of everything that needs the context or the state.
    if (message == WM_MEASUREITEM && lParam != 0) {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (measure->CtlID == static_cast<UINT>(kAvailable) || measure->CtlID == static_cast<UINT>(kDriver) ||
          measure->CtlID == static_cast<UINT>(kLocation)) {
        measure->itemHeight = kListRowHeight;
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
    }
    // At WM_INITDIALOG the context arrives in lParam, as DWLP_USER is filled only further down.
    PAGECONTEXT* context = message == WM_INITDIALOG ? reinterpret_cast<PAGECONTEXT*>(lParam) : ContextOf(dialog);
    // The clip test gets the first look at a help request; ordinary help follows below only when
    // it declines.
    if ((message == WM_HELP || (message == WM_COMMAND && LOWORD(wParam) == IDHELP)) &&
        RunClipTestIfAsked(dialog, GetCurPrinter(context))) {
      return 1;
    }
    INT_PTR result = 0;
    // The prologue common to the pages may settle a message by itself; its result is then final
    // and nothing below runs.
    if (RunPagePrologue(LibraryPrologueSteps(), PrologueShape::SubDialog, templateId, dialog, message, wParam, lParam,
                        &result)) {
      return result;
    }
    // The location combo tells why a location is unavailable while its list is dropped.
    CmnDlgComboTipProc(dialog, message, wParam, lParam);
    if (message == WM_INITDIALOG) {
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      // Closes before Init, so no state is ever attached; the messages that follow find a null
      // StateOf and are ignored.
      if (context == nullptr || IsEmptyDevDesc(UiDevDesc())) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      Init(dialog, context, templateId);
      return TRUE;
    }
    if (message == WM_HELP || message == WM_CONTEXTMENU || (message == WM_COMMAND && LOWORD(wParam) == IDHELP)) {
      return AnswerDialogHelp(dialog, HelpPrinter(context).get(), message, wParam, lParam, kHelpIds, kHelpTopic) ? TRUE
                                                                                                             : FALSE;
    }
    if (message == WM_DESTROY) {
      // Deleting null is harmless, which covers a dialog closed before Init.
      delete StateOf(dialog);
      RemovePropW(dialog, kStateProp);
      // A parent gets WM_DESTROY before its child windows are destroyed, so the list controls can
      // still be reached here.
      ReleaseList(dialog, kDriver);
      ReleaseList(dialog, kAvailable);
      ClearDialogTemplateId(dialog);
      return 0;
    }
    if (message == WM_DRAWITEM && lParam != 0) {
      if (!DrawItem(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return FALSE;
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    DialogState* state = StateOf(dialog);
    // Notifications raised by the controls while Init is still setting them up, before the
    // property exists, end here.
    if (state == nullptr) return 0;
    if (message == WM_NOTIFY && lParam != 0) return Notify(dialog, *state, reinterpret_cast<const NMHDR*>(lParam));
    if (message == WM_COMMAND) return Command(dialog, *state, context, templateId, HIWORD(wParam), LOWORD(wParam));
    return 0;
  });
}

}  // namespace

ProfileManagerSetup ProfileManagerSetupFor(WORD templateId, PAGECONTEXT* context) {
  ProfileManagerSetup setup;
  const DEVDESC& desc = UiDevDesc();
  setup.withDevice = templateId == kProfileManageTemplate;
  // A model without data takes the first kind of the dialog.
  const int type = IsEmptyDevDesc(desc) ? 1 : desc.sw(DevSwitch::Dlg_ColorSetting);
  // The condition covers the whole `||` chain: the driver-only template has 2 tabs for every
  // model, while the device template has 2 for types 2 and 5 and 3 for any other, such as 1.
  setup.tabs = !setup.withDevice || type == kReducedColourSetting || type == kNoDestinationColourSetting ? 2 : 3;
  if (desc.ProfLocationRows != nullptr) {
    // The table ends at a row with an empty keyword. The name is read for at most 48 characters,
    // so it need not be terminated.
    for (const WIDECMDROW* row = desc.ProfLocationRows; row->head.keyword[0] != '\0'; ++row) {
      setup.locations.push_back({row->head.value, std::wstring(row->name, wcsnlen(row->name, 48))});
    }
  }
  // New entries take the location the device data names as the default
  // (the built-in record's), else the first one offered.
  const OEMDEV* builtin = UiSettingsModel().builtinDefault;
  // With neither a built-in record nor any location the id is 0.
  setup.newLocation = builtin != nullptr ? static_cast<int>(builtin->dwProfSrcType)
                      : setup.locations.empty() ? 0
                                                : setup.locations.front().id;
  setup.permitted = context == nullptr || IsDocPermitted(context) != FALSE;
  setup.headers = {ProfileManagementText("Prof_FileNameList"), ProfileManagementText("Prof_ProfNameList"),
                   ProfileManagementText("Prof_LocationList")};
  setup.removeCaption = MessageText(kRemoveCaptionRow);
  // The temporary strings live until the end of the statement, so the pointer from c_str() stays
  // valid during the call.
  setup.removeText = TooltipText((MessageText(kRemoveQuestionRow) + MessageText(kRemoveProfileRow)).c_str());
  return setup;
}

// The pointer is borrowed: the manager is deleted at the dialog's WM_DESTROY. Null for a null
// window or one without a state.
const ProfileManager* OpenProfileManager(HWND dialog) {
  const DialogState* state = dialog != nullptr ? StateOf(dialog) : nullptr;
  return state != nullptr ? &state->manager : nullptr;
}

INT_PTR CALLBACK ProfileManageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ProfileManageDlgProc", 0, [&]() -> INT_PTR {
    return RunProfileManageProc(kProfileManageTemplate, dialog, message, wParam, lParam);
  });
}

// With this template `withDevice` is false: the device is not asked and the destination tab is
// absent.
INT_PTR CALLBACK DriverProfileManageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("DriverProfileManageDlgProc", 0, [&]() -> INT_PTR {
    return RunProfileManageProc(kDriverProfileManageTemplate, dialog, message, wParam, lParam);
  });
}
