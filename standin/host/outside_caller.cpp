/*
 * Shows a page of the driver's dialogs in a property sheet of its own, as a program other than the
 * plug-in would, and drives it by command. ParseOutsideArguments splits the command line between
 * this caller and the drive parser. OutsideCommand then loads the libraries, builds the session
 * record the page procedure expects, opens the sheet, drives it and stores what was edited. The
 * optional hook is passed through file-level variables, since a dialog procedure has no parameter
 * for it, so they must be set before the sheet opens.
 */
#include "outside_caller.h"

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <winspool.h>

#include <memory>
#include <string>
#include <vector>

#include "common/contracts/ddproc_funcs.h"
#include "common/contracts/dproc_funcs.h"
#include "common/handles/handles.h"
#include "common/host/oem_records.h"
#include "common/loader/bind_export.h"
#include "common/plugin_devmode/printer_values.h"
#include "common/session/ui_session.h"
#include "caller_libraries.h"
#include "caller_session.h"
#include "printer_install.h"

namespace {

// A caller that offers its page's messages to the device library's dialog
// hook under the template's id before the page procedure sees them (as the
// hook's larger templates need): the hook, the id and the page procedure.
PFN_DDProc_DlgProc g_hook = nullptr;
int g_hookId = 0;
DLGPROC g_pageProc = nullptr;

// The hook sees each message first. Its answer counts only if it sets handled; as that starts at
// 0, a message the hook leaves alone goes on to the page procedure.
INT_PTR CALLBACK HookedPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  int32_t handled = 0;
  const INT_PTR answer = g_hook(g_hookId, page, message, wParam, lParam, &handled);
  if (handled != 0) return answer;
  return g_pageProc(page, message, wParam, lParam);
}

// Whether the sheet's pages accepted the press: OK closes the sheet (no
// current page any more), Apply leaves it open with every page accepting.
bool Accepted(HWND window, const std::wstring& press) {
  if (press == L"cancel") return false;
  // A modeless sheet is not destroyed by its own OK button: it answers PSM_GETCURRENTPAGEHWND with
  // 0 and leaves the destruction to its owner. Either sign counts as accepted.
  if (press == L"ok") return !IsWindow(window) || SendMessageW(window, PSM_GETCURRENTPAGEHWND, 0, 0) == 0;
  return IsWindow(window);
}

}  // namespace

// Takes the three leading arguments and its own options, and passes the printer and whatever it
// does not know to ParseDriveArguments. With "P1 1200 Prc_X --pages 2 abc", pages becomes 2 and
// the drive parser gets "P1 abc".
bool ParseOutsideArguments(const std::vector<std::wstring>& args, OUTSIDEREQUEST* r, std::wstring* error) {
  if (args.size() < 3) {
    *error = L"outside: give the printer, the template id and the page procedure";
    return false;
  }
  r->templateId = _wtoi(args[1].c_str());
  r->procedure = args[2];
  std::vector<std::wstring> drive{args[0]};
  for (size_t i = 3; i < args.size(); ++i) {
    // An option that needs a value but comes last matches no branch here and ends up with the
    // drive parser.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == L"--session" && hasValue) {
      r->session = args[++i];
      if (r->session != L"document" && r->session != L"printer" && r->session != L"outside" &&
          r->session != L"empty") {
        *error = L"outside: no session kind " + r->session;
        return false;
      }
    } else if (args[i] == L"--devoption" && hasValue) {
      r->devOptionFile = args[++i];
    } else if (args[i] == L"--hook" && hasValue) {
      r->hookId = _wtoi(args[++i].c_str());
    } else if (args[i] == L"--record" && hasValue) {
      r->recordFile = args[++i];
    } else if (args[i] == L"--read-only") {
      r->readOnly = true;
    } else if (args[i] == L"--pages" && hasValue) {
      r->pages = _wtoi(args[++i].c_str());
      if (r->pages < 1 || r->pages > 4) {
        *error = L"outside: --pages takes 1 to 4";
        return false;
      }
    } else if (args[i] == L"--printer-sheet" || args[i] == L"--page" || args[i] == L"--devmode") {
      *error = L"outside: " + args[i] + L" is drive's, the outside caller's sheet has one page";
      return false;
    } else {
      drive.push_back(args[i]);
    }
  }
  // _wtoi gives 0 for text that is not a number, so a mistyped template id is caught here along
  // with negative ones.
  if (r->templateId <= 0 || r->procedure.rfind(L"Prc_", 0) != 0) {
    *error = L"outside: " + args[1] + L" " + args[2] + L" is no template id and page procedure";
    return false;
  }
  return ParseDriveArguments(drive, &r->drive, error);
}

// The caller's own settings kept from an earlier showing (a file `--oemdev`
// wrote): exactly one record, or nothing is taken.
static bool ReadCallerRecord(const std::wstring& path, OEMDEV* record) {
  // The record is read into a local copy and handed over only after both the file's size and the
  // bytes read match, so a failed read leaves the caller's settings as they were.
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  OEMDEV kept{};
  DWORD got = 0;
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart != static_cast<LONGLONG>(sizeof kept) ||
      !ReadFile(file.get(), &kept, sizeof kept, &got, nullptr) || got != sizeof kept)
    return false;
  *record = kept;
  return true;
}

// Returns 1 when a step cannot be carried out or the drive reports failures. A press the sheet did
// not accept is written to the report but does not by itself change the code.
int OutsideCommand(const OUTSIDEREQUEST& request, std::wstring* out) {
  CallerLibraries libs;
  if (!OpenCallerLibraries(request.drive.printer, &libs, out)) return 1;
  // Each wide character is narrowed on its own, which is enough for export names in ASCII.
  const std::string procedureName(request.procedure.begin(), request.procedure.end());
  auto procedure = BindExport<DLGPROC>(libs.ui, procedureName.c_str());
  if (procedure == nullptr) {
    *out += L"ZEPLOR_U exports no " + request.procedure + L"\n";
    return 1;
  }
  if (request.hookId != 0) {
    libs.device = LoadLibraryW((PrinterDriverFolder() + L"\\ZEPLOR_D.DLL").c_str());
    g_hook = BindExport<PFN_DDProc_DlgProc>(libs.device, "DDProc_DlgProc");
    if (g_hook == nullptr) {
      *out += L"ZEPLOR_D exports no DDProc_DlgProc\n";
      return 1;
    }
    g_hookId = request.hookId;
    g_pageProc = procedure;
    // Swapped only after the real procedure is stored in g_pageProc, which HookedPageProc calls.
    procedure = &HookedPageProc;
  }
  // Holds the settings the page edits and is read again after the sheet has closed, so it lives to
  // the end of the command.
  auto session = std::make_unique<CallerSession>();
  if (!StartCallerSettings(libs.ui, request.drive.printer, session.get(), out)) return 1;
  // Follows StartCallerSettings so that the kept record replaces the starting settings, and
  // precedes BuildSession so that the session is built with it.
  if (!request.recordFile.empty() && !ReadCallerRecord(request.recordFile, &session->oem)) {
    *out += L"the record " + request.recordFile + L" cannot be read as " + std::to_wstring(sizeof(OEMDEV)) + L" bytes\n";
    return 1;
  }
  void* record = BuildSession(request.session, libs.printer, session.get());
  // A user without the right to change document settings: the sheet says so.
  if (request.readOnly) session->sheet.dwFlags |= kSheetNoPermission;
  PROPSHEETPAGEW page{};
  page.dwSize = sizeof page;
  page.dwFlags = PSP_HASHELP;
  page.hInstance = libs.dialogs;
  page.pszTemplate = MAKEINTRESOURCEW(request.templateId);
  page.pfnDlgProc = procedure;
  // The page procedure finds the record through the PROPSHEETPAGEW it gets at WM_INITDIALOG.
  page.lParam = reinterpret_cast<LPARAM>(record);
  std::vector<HPROPSHEETPAGE> handles;
  // Each page is made from the same description, so with several pages they all share one
  // template, procedure and session record.
  for (int i = 0; i < request.pages; ++i) {
    HPROPSHEETPAGE handle = CreatePropertySheetPageW(&page);
    if (handle == nullptr) {
      *out += L"no page of template " + std::to_wstring(request.templateId) + L"\n";
      // Pages not yet given to a sheet belong to the caller and have to be destroyed here; once a
      // sheet is open, it destroys them itself.
      for (HPROPSHEETPAGE made : handles) DestroyPropertySheetPage(made);
      return 1;
    }
    handles.push_back(handle);
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_MODELESS;
  header.pszCaption = L"Outside Caller";
  header.nPages = static_cast<UINT>(handles.size());
  header.phpage = handles.data();
  HWND window = reinterpret_cast<HWND>(PropertySheetW(&header));
  if (window == nullptr) {
    *out += L"the sheet of template " + std::to_wstring(request.templateId) + L" did not open\n";
    return 1;
  }
  *out += L"outside caller: template " + std::to_wstring(request.templateId) + L", " + request.procedure +
          L", session " + request.session + L"\n";
  const int failed = DriveSheet(window, request.drive, out);
  // Has to be asked before the window is destroyed below, because a missing window reads as an
  // accepted OK.
  const bool accepted = Accepted(window, request.drive.press);
  *out += L"pressed " + request.drive.press + (accepted ? L": accepted\n" : L": not accepted\n");
  const DEVOPTION* opt = SessionDevOption(request.session, *session);
  if (accepted && opt != nullptr && request.session != L"document") {
    // The caller keeps what its printer sheet edited, as the plug-in does.
    SetPrinterDataW(libs.printer, const_cast<LPWSTR>(L"DevOption"), REG_BINARY,
                    reinterpret_cast<BYTE*>(const_cast<DEVOPTION*>(opt)), sizeof *opt);
  }
  // Apply, or an OK that a page refused, leaves the sheet open, and a modeless sheet is its
  // owner's to destroy.
  if (IsWindow(window)) DestroyWindow(window);
  const OEMDEV* oem = SessionOEMDev(request.session, *session);
  // Asking for a file from a session that has no such record is a failure, not an empty file. The
  // records are written whether or not the press was accepted.
  if (!request.drive.oemDevFile.empty() &&
      (oem == nullptr || !WriteRecordFile(request.drive.oemDevFile, oem, sizeof *oem, out))) {
    return 1;
  }
  if (!request.devOptionFile.empty() &&
      (opt == nullptr || !WriteRecordFile(request.devOptionFile, opt, sizeof *opt, out))) {
    return 1;
  }
  return failed == 0 ? 0 : 1;
}
