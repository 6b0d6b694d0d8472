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
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/presets/dialogs/edit_dialog.h"
#include "dproc/uni/presets/detail/detail_view.h"
#include "dproc/uni/presets/detail/model_detail_source.h"
#include "dproc/uni/presets/dialogs/edit_dialog_open.h"
#include "dproc/uni/presets/dialogs/option_dialog_open.h"
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "dproc/uni/presets/dialogs/preset_file.h"
#include "dproc/uni/presets/dialogs/preset_file_dialog.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "dproc/uni/model/settings/life_cycle.h"
#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/presets/store/preset_session.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

constexpr const WCHAR* kRowsProp = L"ZeplorEditEasySetRows";

EditEasySetRows* RowsOf(HWND dialog) { return static_cast<EditEasySetRows*>(GetPropW(dialog, kRowsProp)); }

void OnOk(HWND dialog, Win32DlgView& view, EditEasySetRows& rows) {
  auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER));
  SessionPrinterNames names;
  PresetStoreTarget target{};
  if (!SessionStoreTarget(context, &names, &target)) return;
  if (OnEditEasySetOk(view, rows, SessionEasySets(context), target) == IDOK) EndDialog(dialog, IDOK);
}

constexpr int kSettingListButton = 1914;
constexpr WCHAR kShowSettingText[] = L"Setting &List >>";
constexpr WCHAR kHideSettingText[] = L"<< Setting &List";

// The detail view shows the current row's settings on the chosen tab.
void RefreshDetail(HWND dialog, const EditEasySetRows& rows) {
  const ModelDetailSource source(UiLibrary().devDesc,
                                 reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER)));
  ShowEasySetDetail(GetDlgItem(dialog, kDetailTabControl), GetDlgItem(dialog, kDetailListView),
                    CurrentEditRowDetail(rows), source);
}

RECT ScreenRect(HWND dialog, int id) {
  RECT r{};
  GetWindowRect(id == 0 ? dialog : GetDlgItem(dialog, id), &r);
  return r;
}

// Setting List: collapses the dialog below its button, or expands it to
// show the detail view; OK and Cancel follow the dialog's lower edge.
void ToggleSettingList(HWND dialog) {
  const RECT frame = ScreenRect(dialog, 0), tab = ScreenRect(dialog, kDetailTabControl);
  const RECT button = ScreenRect(dialog, kSettingListButton), ok = ScreenRect(dialog, IDOK);
  const bool expanded = tab.bottom < frame.bottom;
  const int height = expanded ? button.bottom - frame.top + 12 : tab.bottom + (ok.bottom - ok.top) - frame.top + 17;
  const int buttonsTop = expanded ? button.top : tab.bottom + 5;
  for (int id : {IDOK, IDCANCEL}) {
    HWND control = GetDlgItem(dialog, id);
    RECT r = ScreenRect(dialog, id);
    POINT at{r.left, buttonsTop};
    ScreenToClient(dialog, &at);
    SetWindowPos(control, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (int id : {kDetailTabControl, kDetailListView}) {
    ShowWindow(GetDlgItem(dialog, id), expanded ? SW_HIDE : SW_SHOW);
    EnableWindow(GetDlgItem(dialog, id), !expanded);
  }
  SetDlgItemTextW(dialog, kSettingListButton, expanded ? kShowSettingText : kHideSettingText);
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A "MessageStr" row in a warning box under the dialog's own title.
void Warn(HWND dialog, int row) {
  WCHAR title[260] = {}, text[290] = {};
  GetWindowTextW(dialog, title, 260);
  LoadMessageString(row, text, 290);
  MessageBoxW(dialog, text, title, MB_ICONWARNING);
}

constexpr int kImportFailedRow = 242, kExportFailedRow = 243;

void OnImport(HWND dialog, Win32DlgView& view, EditEasySetRows& rows) {
  if (!CommitEditRow(view, rows)) return;
  auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER));
  SessionPrinterNames names;
  PresetStoreTarget target{};
  if (!SessionStoreTarget(context, &names, &target)) return;
  const std::wstring language = GetLanguageTag();
  EasySetFileRequest request;
  request.mode = 1;
  request.owner = dialog;
  request.personalNames = EditRowPersonalNames(rows);
  request.driver = {names.driver, IsMonoDriverPrinter(GetCurPrinter(context), names.printer) != FALSE,
                    language.c_str(), GetVersionText(VersionText::Driver)};
  if (!ShowEasySetFileDialog(&request)) return;
  if (!AddImportedEditRow(view, rows, ImportPresetFromFile(request.path, request.name, request.comment))) {
    Warn(dialog, kImportFailedRow);
    return;
  }
  BuildEditRowDetail(rows.rows.back(), GetCurPrinter(context), *GetCurOEMDev(context));
  RefreshDetail(dialog, rows);
}

void OnExport(HWND dialog, Win32DlgView& view, EditEasySetRows& rows) {
  if (rows.current < 0 || !CommitEditRow(view, rows)) return;
  const EasySetEntry& entry = *rows.rows[rows.current].entry;
  EasySetFileRequest request;
  request.mode = 0;
  request.owner = dialog;
  wcsncpy(request.name, entry.header.name, 31);
  wcsncpy(request.comment, entry.header.comment, 255);
  if (!ShowEasySetFileDialog(&request)) return;
  if (!ExportPresetToFile(entry, request.path)) Warn(dialog, kExportFailedRow);
}

void OnOption(HWND dialog, EditEasySetRows& rows) {
  if (rows.current < 0) return;
  auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(dialog, DWLP_USER));
  RunEasySetOptionDialog(dialog, context, rows.rows[rows.current].entry->header.restoreFlags);
}

INT_PTR CALLBACK EditEasySetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32DlgView view(dialog);
  EditEasySetRows* rows = RowsOf(dialog);
  switch (message) {
    case WM_INITDIALOG: {
      auto* context = reinterpret_cast<PAGECONTEXT*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      ReplaceDlgDispString(dialog, g_DispEditEasySet);
      auto owned = std::make_unique<EditEasySetRows>();
      if (!InitEditEasySet(view, *owned, SessionEasySets(context), IsSessionPrinterAdmin(context))) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      const OEMDEV* current = GetCurOEMDev(context);
      if (current != nullptr) {
        for (EditRow& row : owned->rows) BuildEditRowDetail(row, GetCurPrinter(context), *current);
      }
      InitEasySetDetailTabs(GetDlgItem(dialog, kDetailTabControl));
      InitEasySetDetailList(GetDlgItem(dialog, kDetailListView), UiLibrary().imageModule);
      ToggleSettingList(dialog);  // the dialog opens collapsed
      SetPropW(dialog, kRowsProp, owned.release());
      RefreshDetail(dialog, *RowsOf(dialog));
      return TRUE;
    }
    case WM_COMMAND:
      if (rows == nullptr) return FALSE;
      switch (LOWORD(wParam)) {
        case kEditList:
          if (HIWORD(wParam) == LBN_SELCHANGE) OnEditRowSelected(view, *rows);
          RefreshDetail(dialog, *rows);
          return TRUE;
        case kEditUp:
        case kEditDown:
          MoveEditRow(view, *rows, LOWORD(wParam) == kEditUp ? -1 : 1);
          return TRUE;
        case kEditDelete:
          DeleteEditRow(view, *rows);
          RefreshDetail(dialog, *rows);
          return TRUE;
        case kSettingListButton:
          ToggleSettingList(dialog);
          return TRUE;
        case kEditImport:
          OnImport(dialog, view, *rows);
          return TRUE;
        case kEditExport:
          OnExport(dialog, view, *rows);
          return TRUE;
        case kEditOption:
          OnOption(dialog, *rows);
          return TRUE;
        case kSaveName:
          if (HIWORD(wParam) == EN_CHANGE) UpdateEditControls(view, *rows);
          return TRUE;
        case IDOK:
          OnOk(dialog, view, *rows);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_NOTIFY: {
      const auto* note = reinterpret_cast<const NMHDR*>(lParam);
      if (rows != nullptr && note->idFrom == kDetailTabControl && note->code == TCN_SELCHANGE) RefreshDetail(dialog, *rows);
      return FALSE;
    }
    case WM_DESTROY:
      delete static_cast<EditEasySetRows*>(RemovePropW(dialog, kRowsProp));
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR RunEditEasySetDialog(HWND page, PAGECONTEXT* context) {
  return MyDialogBox(DialogModule(), page, IDD_EDIT_EASY_SET, &EditEasySetDlgProc,
                     reinterpret_cast<LPARAM>(context));
}
