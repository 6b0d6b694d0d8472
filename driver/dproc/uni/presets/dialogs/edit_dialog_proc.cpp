// Edit Easy Set on its real window (template 168), opened from the bar's
// Edit button with the page context.
#include <windows.h>
#include <commctrl.h>

#include <cwchar>
#include <memory>
#include <string>

#include "common/contracts/dproc_funcs.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/presets/dialogs/edit_dialog.h"
#include "dproc/uni/presets/detail/detail_view.h"
#include "dproc/uni/presets/detail/model_detail_source.h"
#include "dproc/uni/presets/dialogs/edit_dialog_open.h"
#include "dproc/uni/presets/dialogs/option_dialog_open.h"
#include "dproc/uni/presets/bar/preset_item_draw.h"
#include "dproc/uni/presets/dialogs/preset_dialog_frame.h"
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "dproc/uni/presets/dialogs/preset_help.h"
#include "dproc/uni/sheet/views/paper_view.h"
#include "common/ownerdraw/owner_draw.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/fields/field_limit_notice.h"
#include "dproc/uni/presets/dialogs/preset_file.h"
#include "dproc/uni/presets/dialogs/preset_file_dialog.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "dproc/uni/model/settings/life_cycle.h"
#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/presets/dialogs/preset_messages.h"

namespace {

// The row state hangs on the window under this name. Until OnInit sets the property, RowsOf gives
// null and the dialog procedure drops commands, so the notifications raised while the controls are
// first filled change nothing.
constexpr const WCHAR* kRowsProp = L"ZeplorEditEasySetRows";
constexpr int kSettingListButton = 1914;
constexpr int kPreviewFrame = 1199;

EditEasySetRows* RowsOf(HWND dialog) { return static_cast<EditEasySetRows*>(GetPropW(dialog, kRowsProp)); }
// Valid once OnInit has stored the context, which is its first step.
PAGECONTEXT* EditContext(HWND dialog) { return reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

void Repaint(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  if (control != nullptr) InvalidateRect(control, nullptr, TRUE);
}

// The detail view shows the current row's settings on the chosen tab.
void RefreshDetail(HWND dialog, const EditEasySetRows& rows) {
  const ModelDetailSource source(UiDevDesc(),
                                 reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER)));
  const bool current = rows.current >= 0 && rows.current < static_cast<int>(rows.rows.size());
  // Without a current row both the record and the flags are null. The index is checked first
  // because the last row can be deleted, which leaves no entry to take flags from.
  ShowEasySetDetail(GetDlgItem(dialog, kDetailTabControl), GetDlgItem(dialog, kDetailListView),
                    CurrentEditRowDetail(rows), source,
                    current ? rows.rows[rows.current].entry->header.restoreFlags : nullptr);
}

// The preview pictures the current row's preset: the session's settings as
// they were when the dialog opened, with the preset read over them under
// its restore flags. Without a current row the settings are put back.
void Preview(HWND dialog, const EditEasySetRows& rows) {
  PAGECONTEXT* context = EditContext(dialog);
  OEMDEV* current = GetCurOEMDev(context);
  // The whole snapshot goes in before the preset: settings this preset does not bring back would
  // otherwise keep the values of the row previewed before it.
  if (current != nullptr && rows.snapshot != nullptr) {
    *current = *rows.snapshot;
    if (rows.current >= 0) ReadEasySetOemDev(context, *rows.rows[rows.current].entry, current);
  }
  Repaint(dialog, kEditPreview);
}

void DrawPreview(HWND dialog, const DRAWITEMSTRUCT* item) {
  const EditEasySetRows* rows = RowsOf(dialog);
  if (rows != nullptr && rows->current >= 0) {
    // The row itself is not passed. The picture relies on Preview having written the row's
    // settings into the session's, so a change of row has to go through Preview and not just a
    // repaint.
    DrawPaperView(item->hDC, &item->rcItem, EditContext(dialog), FALSE);
    return;
  }
  FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
}

// A move button that was pressed to the list's end and is now disabled
// gives the focus to the list, without its default-button look.
void KeepFocusOffDisabledMove(HWND dialog) {
  for (int id : {kEditUp, kEditDown}) {
    HWND button = GetDlgItem(dialog, id);
    // Only a button that holds the focus and was disabled by the move matters, since a disabled
    // window gets no keyboard input.
    if (button == nullptr || IsWindowEnabled(button) || GetFocus() != button) continue;
    SendMessageW(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    // WM_NEXTDLGCTL, unlike a bare SetFocus, lets the dialog manager keep its default button in
    // step with the focus.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, kEditList)), TRUE);
  }
}

// After a change of the current row or of what it may do: the stop icons,
// the hint area, the preview and the detail view follow.
void AfterRowChange(HWND dialog, const EditEasySetRows& rows, WORD changedControl) {
  // The detail view shows the record already read for the row, so a new row needs
  // BuildEditRowDetail before this call.
  RefreshPresetDialogMarks(dialog, changedControl, IDD_EDIT_EASY_SET);
  Preview(dialog, rows);
  RefreshDetail(dialog, rows);
  Repaint(dialog, kEditList);
}

RECT ScreenRect(HWND dialog, int id) {
  // Id 0 stands for the dialog itself. The coordinates are screen ones, so rectangles of the frame
  // and of its controls can be compared and subtracted.
  RECT r{};
  GetWindowRect(id == 0 ? dialog : GetDlgItem(dialog, id), &r);
  return r;
}

const WCHAR* SettingListText(bool show) {
  const WCHAR* text = DispRowText(g_DispEditEasySet, show ? "EditEasy_ShowSetting" : "EditEasy_HideSetting");
  return text != nullptr ? text : (show ? L"Setting &List >>" : L"Setting &List <<");
}

// Setting List: collapses the dialog below its button, or expands it to
// show the detail view; OK, Cancel and Help follow the dialog's lower edge.
void ToggleSettingList(HWND dialog) {
  // All four rectangles are taken before anything moves, as both the state and the new layout are
  // worked out from them.
  const RECT frame = ScreenRect(dialog, 0), tab = ScreenRect(dialog, kDetailTabControl);
  const RECT button = ScreenRect(dialog, kSettingListButton), ok = ScreenRect(dialog, IDOK);
  // No flag records the state: the dialog counts as expanded while its lower edge lies below the
  // tab control.
  const bool expanded = tab.bottom < frame.bottom;
  // With the frame's top at 100 and the button's bottom at 400, collapsing gives 400 - 100 + 12 =
  // 312. With the tab's bottom at 600 and OK 23 high, expanding gives 600 + 23 - 100 + 17 = 540:
  // the buttons run from 605 to 628 and the frame ends at 640, 12 below them.
  const int height = expanded ? button.bottom - frame.top + 12 : tab.bottom + (ok.bottom - ok.top) - frame.top + 17;
  const int buttonsTop = expanded ? button.top : tab.bottom + 5;
  for (int id : {static_cast<int>(IDOK), static_cast<int>(IDCANCEL), static_cast<int>(IDHELP)}) {
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) continue;
    RECT r = ScreenRect(dialog, id);
    // Only the height on the screen changes; each button keeps its left edge. SetWindowPos places
    // a child in its parent's client coordinates, hence the conversion.
    POINT at{r.left, buttonsTop};
    ScreenToClient(dialog, &at);
    SetWindowPos(control, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (int id : {kDetailTabControl, kDetailListView}) {
    ShowWindow(GetDlgItem(dialog, id), expanded ? SW_HIDE : SW_SHOW);
    EnableWindow(GetDlgItem(dialog, id), !expanded);
  }
  // `expanded` is still the state before the click, so a dialog that has just collapsed gets the
  // "show" text.
  SetDlgItemTextW(dialog, kSettingListButton, SettingListText(expanded));
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A "MessageStr" row in a warning box under the dialog's own title, with
// where and why a file was refused after it.
void Warn(HWND dialog, int row) {
  WCHAR text[290] = {};
  LoadMessageString(row, text, 290);
  MessageBoxW(dialog, WithRefusalNote(text).c_str(), WindowTitle(dialog).c_str(), MB_ICONWARNING);
}

void OnOk(HWND dialog, Win32DlgView& view, EditEasySetRows& rows) {
  SessionPrinterNames names;
  PresetStoreTarget target{};
  // Without a store target the dialog stays open and the rows are kept.
  if (!SessionStoreTarget(EditContext(dialog), &names, &target)) return;
  // Any result but IDOK also leaves the dialog open, so the user can correct the row or try again.
  if (OnEditEasySetOk(view, rows, SessionEasySets(EditContext(dialog)), target) == IDOK) EndDialog(dialog, IDOK);
}

void OnImport(HWND dialog, Win32DlgView& view, EditEasySetRows& rows) {
  // The import makes another row current, so the typed name and comment must be in their row
  // first. The name lists below then hold the names as just typed.
  if (!CommitEditRow(view, rows)) return;
  PAGECONTEXT* context = EditContext(dialog);
  SessionPrinterNames names;
  PresetStoreTarget target{};
  if (!SessionStoreTarget(context, &names, &target)) return;
  const std::wstring language = GetLanguageTag();
  EasySetFileRequest request;
  // Mode 1 goes with reading a preset file here, mode 0 with writing one in OnExport.
  request.mode = 1;
  request.owner = dialog;
  request.personalNames = EditRowNames(rows, kPresetPersonal);
  request.sharedNames = EditRowNames(rows, kPresetShared);
  request.driver = {names.driver, IsMonoDriverPrinter(GetCurPrinter(context), names.printer) != FALSE, language.c_str(),
                    GetVersionText(VersionText::Driver)};
  if (!ShowEasySetFileDialog(&request)) return;
  // Started before the file is read, so that Warn can add the reason to its message if the import
  // fails.
  BeginRefusalNote(request.path);
  // The entry belongs to the rows from this call on, even when it fails, so nothing is freed here.
  if (!AddImportedEditRow(view, rows, ImportPresetFromFile(request.path, request.name, request.comment))) {
    Warn(dialog, kPresetImportFailedRow);
    return;
  }
  // The imported row is the last one. Its detail is read now because AfterRowChange shows it next.
  if (rows.snapshot != nullptr) BuildEditRowDetail(rows.rows.back(), GetCurPrinter(context), *rows.snapshot);
  AfterRowChange(dialog, rows, kEditList);
}

void OnExport(HWND dialog, Win32DlgView& view, EditEasySetRows& rows) {
  // The commit runs only when there is a current row. It puts the typed texts into the copy, so
  // the file gets the row as edited, even if the dialog is cancelled later.
  if (rows.current < 0 || !CommitEditRow(view, rows)) return;
  const EasySetEntry& entry = *rows.rows[rows.current].entry;
  EasySetFileRequest request;
  request.mode = 0;
  request.owner = dialog;
  wcsncpy(request.name, entry.header.name, 31);
  wcsncpy(request.comment, entry.header.comment, 255);
  if (!ShowEasySetFileDialog(&request)) return;
  if (!ExportPresetToFile(entry, request.path)) Warn(dialog, kPresetExportFailedRow);
}

void OnOption(HWND dialog, EditEasySetRows& rows) {
  if (rows.current < 0) return;
  // The option dialog works directly on the flags of the row's copy, so they reach the store only
  // with this dialog's own OK.
  if (RunEasySetOptionDialog(dialog, EditContext(dialog), rows.rows[rows.current].entry->header.restoreFlags) == IDOK) {
    Preview(dialog, rows);
    RefreshDetail(dialog, rows);  // the marks of the parts a pick keeps follow the new options
  }
}

BOOL OnInit(HWND dialog, Win32DlgView& view, PAGECONTEXT* context) {
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(context));
  auto owned = std::make_unique<EditEasySetRows>();
  // Copied before the first Preview, which overwrites the session's settings. Without current
  // settings there is no snapshot, and previews, details and the final restore are skipped.
  if (const OEMDEV* current = GetCurOEMDev(context)) owned->snapshot = std::make_unique<OEMDEV>(*current);
  ApplyPresetDialogTexts(dialog, g_DispEditEasySet);
  if (const WCHAR* format = DispRowText(g_DispEditEasySet, "EditEasy_Num")) owned->remainingFormat = format;
  // The template shows the detail view; the dialog opens without it.
  EnableWindow(dialog, FALSE);
  ToggleSettingList(dialog);
  EnableWindow(dialog, TRUE);
  InitEasySetDetailTabs(GetDlgItem(dialog, kDetailTabControl));
  InitEasySetDetailList(GetDlgItem(dialog, kDetailListView), UiLibrary().imageModule);
  InitPresetDialogFrame(dialog);
  // Drawing is held back while the list is filled; AfterRowChange repaints it at the end.
  SendDlgItemMessageW(dialog, kEditList, WM_SETREDRAW, FALSE, 0);
  const bool made = InitEditEasySet(view, *owned, SessionEasySets(context), IsSessionPrinterAdmin(context),
                                    GetPresetIconCount(ImageModule()));
  SendDlgItemMessageW(dialog, kEditList, WM_SETREDRAW, TRUE, 0);
  // The rows are still owned here and are freed on return. The property was not set, so OnDestroy
  // finds nothing to restore.
  if (!made) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  if (owned->snapshot != nullptr) {
    for (EditRow& row : owned->rows) BuildEditRowDetail(row, GetCurPrinter(context), *owned->snapshot);
  }
  // From here the window property owns the rows, until OnDestroy takes them back. The open-rows
  // pointer is set before AfterRowChange because the stop icons and the hint area read it.
  EditEasySetRows* rows = owned.release();
  SetPropW(dialog, kRowsProp, rows);
  SetOpenEditEasySetRows(rows);
  AfterRowChange(dialog, *rows, 0);
  // Posted, because the dialog manager sets the first focus itself after this function returns
  // TRUE and would override a change made now.
  PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, kPreviewFrame)), TRUE);
  return TRUE;
}

// Puts the session's settings back and frees the rows (OK and Cancel alike).
void OnDestroy(HWND dialog) {
  std::unique_ptr<EditEasySetRows> rows(static_cast<EditEasySetRows*>(RemovePropW(dialog, kRowsProp)));
  // Cleared before the rows are freed at the end of this function, so that no reader is left with
  // a dangling pointer.
  SetOpenEditEasySetRows(nullptr);
  if (rows == nullptr) return;
  OEMDEV* current = GetCurOEMDev(EditContext(dialog));
  if (current != nullptr && rows->snapshot != nullptr) *current = *rows->snapshot;
}

INT_PTR OnCommand(HWND dialog, Win32DlgView& view, EditEasySetRows& rows, WORD id, WORD code) {
  switch (id) {
    case kEditList:
      // The newly drawn selection posts the row change; a selection that is
      // not drawn yet (the list hidden or not painted) changes it at once.
      if (code == LBN_SELCHANGE) SendMessageW(dialog, kEditRowSelectedMessage, 0, 0);
      return TRUE;
    case kEditUp:
    case kEditDown:
      MoveEditRow(view, rows, id == kEditUp ? -1 : 1);
      // Runs after the move, which may have disabled the pressed button. The same preset stays
      // current, so the preview and the detail view need no refresh.
      KeepFocusOffDisabledMove(dialog);
      Repaint(dialog, kEditList);
      return TRUE;
    case kEditDelete:
      DeleteEditRow(view, rows);
      AfterRowChange(dialog, rows, kEditList);
      return TRUE;
    case kSettingListButton:
      ToggleSettingList(dialog);
      return TRUE;
    case kEditImport:
      OnImport(dialog, view, rows);
      return TRUE;
    case kEditExport:
      OnExport(dialog, view, rows);
      return TRUE;
    case kEditOption:
      OnOption(dialog, rows);
      return TRUE;
    case kSaveName:
      if (code == EN_CHANGE) {
        OnEditNameChanged(view, rows);
        RefreshPresetDialogMarks(dialog, 0, IDD_EDIT_EASY_SET);
        Repaint(dialog, kEditList);
      }
      CheckTypedText(view, code, kSaveName, kPresetNameChars, rows.nameLimit);
      return TRUE;
    case kSaveComment:
      CheckTypedText(view, code, kSaveComment, kSaveCommentChars, rows.commentLimit);
      return TRUE;
    case kSaveIconCheck:
      OnEditIconChecked(view, rows);
      Repaint(dialog, kEditList);
      return TRUE;
    case kSaveIconCombo:
      // Sent when the user accepts a choice, not when the list is closed without one.
      if (code == CBN_SELENDOK) {
        OnEditIconChosen(view, rows);
        Repaint(dialog, kEditList);
      }
      return TRUE;
    case kSaveSharing:
      OnEditSharingChanged(view, rows);
      RefreshPresetDialogMarks(dialog, kEditList, IDD_EDIT_EASY_SET);
      Repaint(dialog, kEditList);
      return TRUE;
    case IDOK:
      OnOk(dialog, view, rows);
      return TRUE;
    case IDCANCEL:
      // The rows are not freed here but in OnDestroy, as for OK.
      EndDialog(dialog, OnEditEasySetCancel(rows));
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR OnDrawItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  if (item == nullptr) return FALSE;
  if (item->CtlID == static_cast<UINT>(kEditList)) {
    DrawEasySetItem(dialog, item, kItemDataIsRow);
    const EditEasySetRows* rows = RowsOf(dialog);
    // True for a row that gains the selection, not for one that loses it or only changes focus.
    // Going from row 2 to row 3 draws both, but only 3 is selected and differs from the current 2,
    // so one message is posted.
    const bool newlySelected = (item->itemAction & ODA_SELECT) != 0 && (item->itemState & ODS_SELECTED) != 0;
    if (rows != nullptr && newlySelected && static_cast<int>(item->itemID) != rows->current)
      PostMessageW(dialog, kEditRowSelectedMessage, 0, 0);
    return TRUE;
  }
  if (item->CtlID == static_cast<UINT>(kEditPreview)) {
    DrawPreview(dialog, item);
    return TRUE;
  }
  return DrawPresetDialogItem(dialog, item) ? TRUE : FALSE;
}

INT_PTR CALLBACK EditEasySetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("EditEasySetDlgProc", FALSE, [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) {
      Win32DlgView view(dialog);
      return OnInit(dialog, view, reinterpret_cast<PAGECONTEXT*>(lParam));
    }
    // Owner-drawn controls can ask for their size before WM_INITDIALOG, so measuring and drawing
    // are answered ahead of the check for rows.
    if (message == WM_MEASUREITEM) return MeasurePresetDialogItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    if (message == WM_DRAWITEM) return OnDrawItem(dialog, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    if (message == WM_DESTROY) {
      OnDestroy(dialog);
      return FALSE;
    }
    if (AnswerPresetDialogHelp(dialog, message, wParam, lParam, EditEasySetHelpIds(), kEditEasySetHelpTopic))
      return TRUE;
    EditEasySetRows* rows = RowsOf(dialog);
    if (rows == nullptr) return FALSE;
    Win32DlgView view(dialog);
    if (message == kEditRowSelectedMessage) {
      const int before = rows->current;
      OnEditRowSelected(view, *rows);
      // The index stays the same when the commit is refused or the selection was already taken
      // over by an earlier message, and then nothing is refreshed.
      if (rows->current != before) AfterRowChange(dialog, *rows, kEditList);
      return TRUE;
    }
    if (message == WM_COMMAND) return OnCommand(dialog, view, *rows, LOWORD(wParam), HIWORD(wParam));
    if (message == WM_NOTIFY) {
      const auto* note = reinterpret_cast<const NMHDR*>(lParam);
      if (note->idFrom == kDetailTabControl && note->code == TCN_SELCHANGE) RefreshDetail(dialog, *rows);
    }
    return FALSE;
  });
}

}  // namespace

// Modal: returns the value given to EndDialog. The context reaches OnInit as the lParam of
// WM_INITDIALOG.
INT_PTR RunEditEasySetDialog(HWND page, PAGECONTEXT* context) {
  return MyDialogBox(DialogModule(), page, IDD_EDIT_EASY_SET, &EditEasySetDlgProc, reinterpret_cast<LPARAM>(context));
}
