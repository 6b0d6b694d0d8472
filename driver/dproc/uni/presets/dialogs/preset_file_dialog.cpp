#include "dproc/uni/presets/dialogs/preset_file_dialog.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cwchar>
#include <string>
#include <vector>

#include "common/resid/dialog_ids.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"
#include "dproc/uni/presets/seeding/seed_presets.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/filedialog/file_dialog_part.h"
#include "common/files/file_name_check.h"
#include "common/help/dialog_help.h"
#include "dproc/uni/presets/dialogs/preset_messages.h"

namespace {

constexpr int kNameLabel = 1900, kCommentLabel = 1905;
constexpr int kNameChars = 30, kCommentChars = 255;
constexpr WCHAR kExtension[] = L"VSF";
// The file buffer the system's dialog fills: longer than any path a file
// may have, so a path too long reaches the check below instead of closing
// the dialog as if it had been cancelled.
constexpr DWORD kDialogPathChars = 1024;

// Help topics of the driver's part: import, and export (its edits read-only).
// clang-format off
const DWORD kImportHelpIds[] = {
    1900, 9930,
    1901, 9930,
    1905, 9935,
    1906, 9935,
    0, 0};
const DWORD kExportHelpIds[] = {
    1900, 9940,
    1901, 9940,
    1905, 9945,
    1906, 9945,
    0, 0};
// clang-format on

bool IsExportPart(HWND hook) {
  return (GetWindowLongPtrW(GetDlgItem(hook, kFilePartName), GWL_STYLE) & ES_READONLY) != 0;
}

EasySetFileRequest* RequestOf(HWND hook) {
  auto* ofn = reinterpret_cast<OPENFILENAMEW*>(GetWindowLongPtrW(hook, DWLP_USER));
  return ofn != nullptr ? reinterpret_cast<EasySetFileRequest*>(ofn->lCustData) : nullptr;
}

// The path the file dialog has chosen, tried again with ".VSF" when the file
// as typed does not exist; empty when there is none.
std::wstring SelectedPath(HWND hook) {
  WCHAR path[MAX_PATH] = {};
  if (SendMessageW(GetParent(hook), CDM_GETFILEPATH, MAX_PATH, reinterpret_cast<LPARAM>(path)) <= 0) return {};
  path[MAX_PATH - 1] = L'\0';
  if (EasySetFileExists(path)) return path;
  const std::wstring withExtension = std::wstring(path) + L"." + kExtension;
  if (withExtension.size() < MAX_PATH && EasySetFileExists(withExtension.c_str())) return withExtension;
  return path;
}

// A "MessageStr" row as a box over the file dialog, under the file dialog's
// own title; the file's texts are only ever arguments of the row.
int Box(HWND hook, int row, UINT style, const std::wstring& a = {}, const std::wstring& b = {},
        const std::wstring& note = {}) {
  WCHAR format[290] = {};
  LoadMessageString(row, format, 290);
  const MESSAGEARG args[2] = {{true, 0, a.c_str()}, {true, 0, b.c_str()}};
  std::wstring text = FormatMessageArgs(format, args);
  // Rows written to follow a first line begin with a line break of their own.
  while (!text.empty() && (text[0] == L'\n' || text[0] == L'\r')) text.erase(0, 1);
  if (!note.empty()) text += L"\r\n" + note;
  return MessageBoxW(hook, text.c_str(), WindowTitle(GetParent(hook)).c_str(), style);
}

// The path the dialog confirmed: its file buffer, else the selection.
std::wstring ConfirmedPath(HWND hook) {
  auto* ofn = reinterpret_cast<OPENFILENAMEW*>(GetWindowLongPtrW(hook, DWLP_USER));
  return ofn != nullptr && ofn->lpstrFile != nullptr && ofn->lpstrFile[0] != L'\0'
             ? std::wstring(ofn->lpstrFile, wcsnlen(ofn->lpstrFile, ofn->nMaxFile))
             : SelectedPath(hook);
}

// False, after saying why, when the confirmed path is longer than a file's
// path may be: the dialog stays open for another.
bool AcceptPathLength(HWND hook, const EasySetFileRequest& request) {
  if (CheckFileName(ConfirmedPath(hook).c_str()) != FileNameFault::TooLong) return true;
  Box(hook, request.mode == 1 ? kPresetFileUnreadableRow : kPresetExportFailedRow, MB_ICONWARNING, {}, {},
      FileNameFaultText(FileNameFault::TooLong));
  return false;
}

// True when the chosen file may be imported under the typed name.
bool AcceptImport(HWND hook, EasySetFileRequest* request) {
  GetDlgItemTextW(hook, kFilePartName, request->name, 32);
  GetDlgItemTextW(hook, kFilePartComment, request->comment, 256);
  const std::wstring path = ConfirmedPath(hook);
  EASYSETHEADER header{};
  const bool readable = !path.empty() && ReadPresetFileHeaderNamed(path.c_str(), &header);
  // A path typed in the file name box chooses the file as a click in the
  // list does: an empty name part takes the file's name and comment.
  if (readable && request->name[0] == L'\0') {
    wcsncpy(request->name, header.name, 31);
    request->name[31] = L'\0';
    if (request->comment[0] == L'\0') {
      wcsncpy(request->comment, header.comment, 255);
      request->comment[255] = L'\0';
    }
    SetDlgItemTextW(hook, kFilePartName, request->name);
    SetDlgItemTextW(hook, kFilePartComment, request->comment);
  }
  const PresetFileVerdict verdict =
      CheckPresetFileImport(readable ? &header : nullptr, request->name, request->personalNames, request->driver);
  bool accepted = verdict.kind == PresetFileVerdict::Accept;
  if (verdict.kind == PresetFileVerdict::AskVersion) {
    accepted = Box(hook, verdict.messageRow, MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2, verdict.arguments[0],
                   verdict.arguments[1]) == IDYES;
  }
  if (verdict.kind == PresetFileVerdict::Accept || verdict.kind == PresetFileVerdict::AskVersion) {
    if (!accepted) return false;
    // No keeps the file dialog open for another name.
    const PresetFileVerdict shared = SharedNameQuestion(request->name, request->sharedNames);
    return shared.kind == PresetFileVerdict::Accept ||
           Box(hook, shared.messageRow, MB_ICONQUESTION | MB_YESNO, shared.arguments[0]) == IDYES;
  }
  // A file that could not be read says where and why.
  Box(hook, verdict.messageRow, MB_ICONWARNING, verdict.arguments[0], verdict.arguments[1],
      readable ? std::wstring() : RefusalNote());
  return false;
}

UINT_PTR EasySetFileHookProcWork(HWND hook, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(hook, DWLP_USER, lParam);
      EasySetFileRequest* request = RequestOf(hook);
      ReplaceDlgDispString(hook, g_DispProperty0);
      if (request != nullptr) ReplaceDlgDispString(hook, EasySetFileTexts(request->mode));
      const int labels[] = {kNameLabel, kCommentLabel};
      const int fields[] = {kFilePartName, kFilePartComment};
      AlignPartWithFileType(hook, labels, 2, fields, 2);
      if (request != nullptr && request->mode == 0) {
        SendDlgItemMessageW(hook, kFilePartName, EM_SETREADONLY, TRUE, 0);
        SendDlgItemMessageW(hook, kFilePartComment, EM_SETREADONLY, TRUE, 0);
        SetDlgItemTextW(hook, kFilePartName, request->name);
        SetDlgItemTextW(hook, kFilePartComment, request->comment);
      }
      SendDlgItemMessageW(hook, kFilePartName, EM_LIMITTEXT, kNameChars, 0);
      SendDlgItemMessageW(hook, kFilePartComment, EM_LIMITTEXT, kCommentChars, 0);
      return TRUE;
    }
    case WM_SHOWWINDOW: {
      // A file dialog without an owner window comes to the front itself.
      const auto* ofn = reinterpret_cast<const OPENFILENAMEW*>(GetWindowLongPtrW(hook, DWLP_USER));
      if (ofn != nullptr) BringOwnerlessFileDialogForward(hook, wParam, ofn->hwndOwner);
      return 0;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (HIWORD(wParam) == EN_UPDATE && (id == kFilePartName || id == kFilePartComment)) {
        Win32DlgView view(hook);
        ValidateIntEditField(view, id, id == kFilePartName ? kNameChars : kCommentChars);
      }
      return 0;
    }
    case WM_HELP:
    case WM_CONTEXTMENU:
      return AnswerDialogHelp(hook, nullptr, message, wParam, lParam,
                              IsExportPart(hook) ? kExportHelpIds : kImportHelpIds, 0)
                 ? TRUE
                 : FALSE;
    case WM_NOTIFY: {
      const auto* note = reinterpret_cast<const OFNOTIFYW*>(lParam);
      EasySetFileRequest* request = RequestOf(hook);
      if (request == nullptr) return 0;
      if (note->hdr.code == CDN_FILEOK && !AcceptPathLength(hook, *request)) {
        SetWindowLongPtrW(hook, DWLP_MSGRESULT, 1);
        return 1;
      }
      if (request->mode != 1) return 0;
      if (note->hdr.code == CDN_SELCHANGE) {
        const std::wstring path = SelectedPath(hook);
        EASYSETHEADER header{};
        const bool read = EasySetFileExists(path.c_str()) && ReadPresetFileHeaderNamed(path.c_str(), &header);
        SetDlgItemTextW(hook, kFilePartName, read ? header.name : L"");
        SetDlgItemTextW(hook, kFilePartComment, read ? header.comment : L"");
        return 0;
      }
      if (note->hdr.code == CDN_FILEOK && !AcceptImport(hook, request)) {
        SetWindowLongPtrW(hook, DWLP_MSGRESULT, 1);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

UINT_PTR CALLBACK EasySetFileHookProc(HWND hook, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("EasySetFileHookProc", 0, [&] { return EasySetFileHookProcWork(hook, message, wParam, lParam); });
}

}  // namespace

bool EasySetFileExists(const WCHAR* path) {
  if (path == nullptr || path[0] == L'\0') return false;
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring EasySetFileFilterList(int mode) {
  return FileDialogFilterList(EasySetFileFilter(mode), kEasySetFilterChars);
}

std::wstring OfferedExportName(const WCHAR* presetName) {
  std::wstring name(presetName != nullptr ? presetName : L"", presetName != nullptr ? wcsnlen(presetName, 31) : 0);
  for (WCHAR& c : name) {
    if (c < 0x20 || wcschr(L"\\/:*?\"<>|", c) != nullptr) c = L'_';
  }
  while (!name.empty() && (name.back() == L' ' || name.back() == L'.')) name.pop_back();
  if (name.empty()) return {};
  return name + L"." + kExtension;
}

namespace {

// The folder the dialog opens in when the request names none: the user's
// documents, not whatever folder the process happens to work in.
std::wstring DocumentsFolder() {
  WCHAR folder[MAX_PATH] = {};
  return SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder)) ? folder : L"";
}

}  // namespace

bool ShowEasySetFileDialog(EasySetFileRequest* request) {
  const bool import = request->mode == 1;
  if (!import && request->path[0] == L'\0') {
    const std::wstring offered = OfferedExportName(request->name);
    wcsncpy(request->path, offered.c_str(), MAX_PATH - 1);
  }
  const std::wstring filter = EasySetFileFilterList(request->mode);
  const WCHAR* title = EasySetFileTexts(request->mode)[0].text;
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = request->owner;
  ofn.hInstance = UiLibrary().dialogModule;
  ofn.lpTemplateName = MAKEINTRESOURCEW(IDD_EASY_SET_FILE_PART);
  ofn.lpfnHook = &EasySetFileHookProc;
  ofn.lCustData = reinterpret_cast<LPARAM>(request);
  ofn.lpstrFilter = filter[0] != L'\0' ? filter.c_str() : nullptr;
  ofn.nFilterIndex = 1;
  std::vector<WCHAR> file(kDialogPathChars, L'\0');
  wcsncpy(file.data(), request->path, MAX_PATH - 1);
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = kDialogPathChars;
  const std::wstring start = wcspbrk(request->path, L"\\/:") == nullptr ? DocumentsFolder() : std::wstring();
  ofn.lpstrInitialDir = start.empty() ? nullptr : start.c_str();
  ofn.lpstrTitle = title[0] != L'\0' ? title : nullptr;  // none: the system's own title
  ofn.lpstrDefExt = kExtension;
  ofn.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY |
              (import ? OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
  if ((import ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn)) == FALSE) return false;
  // The hook let only a path of at most 259 characters go.
  if (wcsnlen(file.data(), kDialogPathChars) >= MAX_PATH) return false;
  wcsncpy(request->path, file.data(), MAX_PATH - 1);
  request->path[MAX_PATH - 1] = L'\0';
  return true;
}
