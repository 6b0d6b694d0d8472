/*
 * Runs the system's open or save dialog with a form-name field added, either to pick a form file
 * for import or to name a new one. GetFormFileName passes the request along in lCustData; at
 * WM_INITDIALOG the hook stores the OPENFILENAMEW address in the part's DWLP_USER, and later
 * messages reach the request through it. In mode 1 the field is disabled and follows the selected
 * file. In mode 0 OK first tries the path, then copies the field into the request. A confirmed
 * choice leaves its folder under the printer's key for the next request that brings no folder.
 */
#include "dproc/uni/marks/forms/form_file_dialog.h"

#include <commdlg.h>

#include <cwchar>
#include <string>

#include "common/cliptest/clip_test.h"
#include "common/cliptest/clip_test_dialog.h"
#include "common/contracts/dproc_funcs.h"
#include "common/controls/window_text.h"
#include "common/facts/printer_reg_path.h"
#include "common/handles/handles.h"
#include "common/handles/printer_by_name.h"
#include "common/resid/control_ids.h"
#include "common/resid/dialog_ids.h"
#include "common/trace/barrier.h"
#include "dproc/uni/marks/forms/form_file_read.h"
#include "dproc/uni/marks/forms/form_file_texts.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/sheet/filedialog/file_dialog_part.h"
#include "common/help/dialog_help.h"

namespace {

constexpr WCHAR kInitialDirValue[] = L"FormInitialDir";
constexpr WCHAR kFilter[] = L"Form file(*.VFO)|*.VFO||";
constexpr WCHAR kExtension[] = L"VFO";
// The form name a new form file gets (the header holds 63 characters; the
// field offers 31).
constexpr int kFormNameChars = 31;

// clang-format off
const DWORD kCreateHelpIds[] = {
    IDC_FORM_NAME_LABEL, 4180,
    IDC_FORM_NAME, 4180,
    0, 0};
const DWORD kImportHelpIds[] = {
    IDC_FORM_NAME_LABEL, 4170,
    IDC_FORM_NAME, 4170,
    0, 0};
// clang-format on

const OPENFILENAMEW* OfnOf(HWND part) {
  // Null until WM_INITDIALOG has stored the address. The structure is a local of GetFormFileName,
  // so it is valid only while the dialog runs.
  return reinterpret_cast<const OPENFILENAMEW*>(GetWindowLongPtrW(part, DWLP_USER));
}

FORMFILEREQUEST* RequestOf(HWND part) {
  const OPENFILENAMEW* ofn = OfnOf(part);
  return ofn != nullptr ? reinterpret_cast<FORMFILEREQUEST*>(ofn->lCustData) : nullptr;
}

// A dialog without an owner comes up centred in the work area, in front.
void CentreOwnerless(HWND part) {
  // The hook is handed the child window made from the template; the file dialog proper is its
  // parent.
  HWND fileDialog = GetParent(part);
  RECT work{}, dialog{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(fileDialog, &dialog);
  const int x = ((work.right - work.left) - (dialog.right - dialog.left)) / 2;
  const int y = ((work.bottom - work.top) - (dialog.bottom - dialog.top)) / 2;
  SetWindowPos(fileDialog, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE);
}

void ShowSelectedFormName(HWND part) {
  WCHAR path[MAX_PATH] = {};
  if (SendMessageW(GetParent(part), CDM_GETFILEPATH, MAX_PATH, reinterpret_cast<LPARAM>(path)) <= 0) return;
  path[MAX_PATH - 1] = L'\0';
  FORMFILEHEADER header{};
  // A file that is not a form leaves the field as it was.
  if (ReadFormFileHeader(path, &header) == FormFileCheck::Form)
    SetDlgItemTextW(part, IDC_FORM_NAME, FormFileDisplayName(header).c_str());
}

// Whether a new form file can be made at the chosen path: a file there is
// opened (one that was not there is made and removed again). When it cannot
// be, the user is told and false returned.
bool CanMakeFormFile(HWND part, const OPENFILENAMEW* ofn) {
  if (ofn == nullptr || ofn->lpstrFile == nullptr) return true;
  const std::wstring path(ofn->lpstrFile, wcsnlen(ofn->lpstrFile, ofn->nMaxFile));
  // OPEN_ALWAYS opens an existing file without emptying it, so the trial does not damage a form
  // the user may still decide to keep.
  FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file) {
    // CreateFileW succeeds whether or not the file was there and tells the cases apart only by the
    // last error, which must be read before another call changes it.
    const bool made = GetLastError() != ERROR_ALREADY_EXISTS;
    // The handle does not share deletion, so DeleteFileW would fail while it is open.
    file.reset();
    if (made) DeleteFileW(path.c_str());
    return true;
  }
  const MESSAGEARG args[2] = {{true, 0, path.c_str()}, {true, 0, L""}};
  const std::wstring text = FormatMessageArgs(g_OverlayTexts.cannotMake, args);
  MessageBoxW(GetParent(part), text.c_str(), WindowText(GetParent(part)).c_str(), MB_OK | MB_ICONWARNING);
  return false;
}

// The part has no caption of its own: its texts are reported under the
// file dialog's title.
bool ClipTestPart(HWND part, HANDLE printer) {
  const int mode = IsClipTestMode(part, printer);
  if (mode == 0) return false;
  ClipTestDialog(part, WindowText(GetParent(part)).c_str(), mode);
  return true;
}

UINT_PTR FormFileNameHookProcWork(HWND part, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // For an Explorer-style hook lParam is the OPENFILENAMEW. It has to be stored first:
      // RequestOf and OfnOf below read it back.
      SetWindowLongPtrW(part, DWLP_USER, lParam);
      const FORMFILEREQUEST* request = RequestOf(part);
      ReplaceDlgDispString(part, g_DispProperty0);
      ReplaceDlgDispString(part, g_DispCreateOvlForm);
      const int labels[] = {IDC_FORM_NAME_LABEL};
      const int fields[] = {IDC_FORM_NAME};
      AlignPartWithFileType(part, labels, 1, fields, 1);
      // The field stops at 31 characters although the request's buffer takes 63 and a terminator.
      SendDlgItemMessageW(part, IDC_FORM_NAME, EM_LIMITTEXT, kFormNameChars, 0);
      RefuseLongFileDialogPaths(part, g_OverlayTexts.pathTooLong, kExtension);
      // On import the name comes from the selected file, so the field only shows it. WM_HELP later
      // reads this disabled state to choose between the two help tables.
      if (request != nullptr && request->mode == 1) EnableWindow(GetDlgItem(part, IDC_FORM_NAME), FALSE);
      if (OfnOf(part)->hwndOwner == nullptr) CentreOwnerless(part);
      return TRUE;
    }
    case WM_SHOWWINDOW: {
      const OPENFILENAMEW* ofn = OfnOf(part);
      if (ofn != nullptr && ofn->hwndOwner == nullptr && wParam != FALSE) {
        // Topmost only until it is shown: then an ordinary window in front.
        SetWindowPos(GetParent(part), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        BringOwnerlessFileDialogForward(part, wParam, nullptr);
      }
      return 0;
    }
    case WM_NOTIFY: {
      const auto* note = reinterpret_cast<const OFNOTIFYW*>(lParam);
      FORMFILEREQUEST* request = RequestOf(part);
      if (note == nullptr || request == nullptr) return 0;
      if (note->hdr.code == CDN_FILEOK && request->mode == 0) {
        // The job makes the file once the dialog has closed: a place where
        // it cannot be made is refused while the user can still choose.
        if (!CanMakeFormFile(part, note->lpOFN)) {
          // The dialog stays open only when DWLP_MSGRESULT is nonzero and the hook also returns
          // nonzero.
          SetWindowLongPtrW(part, DWLP_MSGRESULT, 1);
          return TRUE;
        }
        // Reached only after the path has passed the trial, so a refused OK leaves the request's
        // name untouched.
        GetDlgItemTextW(part, IDC_FORM_NAME, request->formName, 64);
        request->formName[63] = L'\0';
      } else if (note->hdr.code == CDN_SELCHANGE && request->mode == 1) {
        ShowSelectedFormName(part);
      }
      return 0;
    }
    case WM_HELP:
    case WM_CONTEXTMENU: {
      const bool create = IsWindowEnabled(GetDlgItem(part, IDC_FORM_NAME)) != FALSE;
      // F1 in the part (its field has the focus) with the clip test asked
      // for on the request's printer measures the part's texts.
      const FORMFILEREQUEST* request = RequestOf(part);
      PrinterByName printer(request != nullptr ? request->printerName : nullptr);
      return AnswerDialogHelp(part, printer.get(), message, wParam, lParam, create ? kCreateHelpIds : kImportHelpIds,
                              0, &ClipTestPart)
                 ? TRUE
                 : FALSE;
    }
    default:
      return 0;
  }
}

UINT_PTR CALLBACK FormFileNameHookProc(HWND part, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("FormFileNameHookProc", 0, [&] { return FormFileNameHookProcWork(part, message, wParam, lParam); });
}

// Gives an empty key when a name is null or the key cannot be opened, so callers need a single
// test. Reading passes create as false, storing a folder as true.
RegKey PrinterKey(const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName, bool create) {
  RegKey key;
  if (vendor == nullptr || printerName == nullptr || driverName == nullptr ||
      OpenUserPrinterKey(vendor, driverName, printerName, nullptr, create, key.out()) != ERROR_SUCCESS)
    key.reset();
  return key;
}

}  // namespace

std::wstring FolderOfPath(const WCHAR* path) {
  if (path == nullptr) return {};
  const std::wstring text(path, wcsnlen(path, MAX_PATH));
  // The separator stays in the result: in "C:\Forms\a.vfo" the last one is at index 8, which gives
  // the first 9 characters. "C:a.vfo" has none and gives "C:".
  const size_t slash = text.find_last_of(L"\\/");
  if (slash != std::wstring::npos) return text.substr(0, slash + 1);
  // "C:name" keeps its drive.
  return text.size() >= 2 && text[1] == L':' ? text.substr(0, 2) : std::wstring();
}

std::wstring ReadFormInitialDir(const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName) {
  if (RegKey key = PrinterKey(vendor, printerName, driverName, false)) {
    WCHAR folder[261] = {};
    // One character less than the zeroed buffer is offered: a registry string may be stored
    // without a terminator, and the last element then still ends it.
    DWORD size = sizeof folder - sizeof(WCHAR);
    DWORD type = 0;
    if (RegQueryValueExW(key.get(), kInitialDirValue, nullptr, &type, reinterpret_cast<BYTE*>(folder), &size) ==
            ERROR_SUCCESS &&
        type == REG_SZ && folder[0] != L'\0')
      return folder;
  }
  WCHAR windows[MAX_PATH] = {};
  const UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
  // Three characters of "C:\Windows" make the root "C:\". A failed call returns 0 and a path too
  // long for the buffer returns at least MAX_PATH; both take the fixed root instead.
  return n >= 3 && n < MAX_PATH ? std::wstring(windows, 3) : std::wstring(L"C:\\");
}

void WriteFormInitialDir(const WCHAR* vendor, const WCHAR* printerName, const WCHAR* driverName,
                         const std::wstring& folder) {
  // At most 259 characters are stored; with the terminator that is 520 bytes, exactly what
  // ReadFormInitialDir offers. An empty folder leaves the earlier value in place.
  if (folder.empty() || folder.size() >= 260) return;
  if (RegKey key = PrinterKey(vendor, printerName, driverName, true)) {
    RegSetValueExW(key.get(), kInitialDirValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>((folder.size() + 1) * sizeof(WCHAR)));
  }
}

std::wstring FormDialogStartFolder(const FORMFILEREQUEST& request) {
  const std::wstring folder = request.path[0] != L'\0' ? FolderOfPath(request.path) : std::wstring();
  return !folder.empty() ? folder : ReadFormInitialDir(request.vendor, request.printerName, request.driverName);
}

extern "C" BOOL WINAPI GetFormFileName(FORMFILEREQUEST* request) {
  return Barrier("GetFormFileName", FALSE, [&]() -> BOOL {
    if (request == nullptr) return FALSE;
    // The path is input as well: it is searched for the start folder and is the file name the
    // dialog first shows, so it must end inside its 260 characters.
    request->path[259] = L'\0';
    const bool import = request->mode == 1;
    // The OPENFILENAMEW keeps bare pointers into filter and folder, so both strings must live
    // until the dialog returns.
    const std::wstring filter = FileDialogFilterList(kFilter, 260);
    const std::wstring folder = FormDialogStartFolder(*request);
    const WCHAR* title = import ? g_OverlayTexts.importTitle : g_OverlayTexts.createTitle;
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = request->owner;
    ofn.hInstance = DialogModule();
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = request->path;
    ofn.nMaxFile = 260;
    ofn.lpstrInitialDir = folder.c_str();
    ofn.lpstrTitle = title[0] != L'\0' ? title : nullptr;
    ofn.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY |
                (import ? OFN_PATHMUSTEXIST : OFN_OVERWRITEPROMPT);
    ofn.lpstrDefExt = kExtension;
    ofn.lCustData = reinterpret_cast<LPARAM>(request);
    ofn.lpfnHook = &FormFileNameHookProc;
    ofn.lpTemplateName = MAKEINTRESOURCEW(IDD_FORM_FILE_NAME_PART);
    const BOOL chosen = import ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
    // Once confirmed, request->path holds the chosen file; a cancelled dialog leaves the
    // remembered folder alone.
    if (chosen) WriteFormInitialDir(request->vendor, request->printerName, request->driverName, FolderOfPath(request->path));
    return chosen;
  });
}
