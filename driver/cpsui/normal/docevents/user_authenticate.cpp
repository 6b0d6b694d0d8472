/*
 * Decides whether a job may print, by prompting for entries, trying them on the device, or both.
 * CUI_UserAuthenticate reads the printer's address and options, has CUI_GetAuthType ask the device
 * for its type where that matters, and then either checks the record's entries once or repeats
 * prompt and check until the job is passed or cancelled. The sessions and prompts come from the UI
 * library's exports.
 */
#include "cpsui/normal/docevents/user_authenticate.h"

#include <cstdio>
#include <string>

#include "common/devaccess/device_login.h"
#include "common/contracts/dproc_funcs.h"
#include "common/devaccess/dxlk_exports.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/devaccess/printer_queue.h"
#include "cpsui/normal/docevents/auth_checks.h"

namespace {

const WCHAR* MessageOrEmpty(const WCHAR* text) { return text != nullptr ? text : L""; }

// "<error>\n<second line>" in a box owned by the active window.
int ShowDeviceError(const WCHAR* error, int secondLine, UINT style) {
  std::wstring text = std::wstring(error) + L"\n" + MessageOrEmpty(GetDXLKMessageText(secondLine));
  return MessageBoxW(GetActiveWindow(), text.c_str(), MessageOrEmpty(GetDXLKMessageText(kDxlkMsgCaption)), style);
}

}  // namespace

BOOL CUI_GetAuthType(HMODULE uiLibrary, HANDLE printer, const char* address, int16_t* type) {
  auto startup = ZEPLOR_BIND_DPROC(uiLibrary, DXLK_StartupAndGetAuth);
  auto getType = ZEPLOR_BIND_DPROC(uiLibrary, DXLK_GetAuthType);
  auto cleanup = ZEPLOR_BIND_DPROC(uiLibrary, DXLK_Cleanup);
  // Without the cleanup entry no session is started, since it could not be closed again.
  if (startup == nullptr || getType == nullptr || cleanup == nullptr || address == nullptr || address[0] == '\0') {
    return FALSE;
  }
  DXLKSESSION* session = startup(printer, address);
  if (session == nullptr) return FALSE;
  BOOL told = FALSE;
  // A session can start and still carry an error; the type then stays as it came, but cleanup runs
  // all the same.
  if (session->lastResult == 0) {
    *type = getType(session);
    told = TRUE;
  }
  cleanup(session);
  return told;
}

int CUI_UserAuthenticate(const DEVDESC& desc, DEVOPTION* opt, const DEVOPTITEM* list, HMODULE uiLibrary, HANDLE printer,
                         OEMDEV* oem) {
  char address[260];
  GetDeviceAddress(printer, opt, address, sizeof address);
  const bool verify = address[0] != '\0' && opt->AuthVerifyDevice != 0;
  const bool dialog = opt->AuthPromptOnPrint != 0;
  bool middle = IsMiddleServerAuth(desc, opt, list);
  if (!CUI_IsUserAuthEnabled(desc, opt, list) && !CUI_IsAccountTrackEnabled(desc, opt, list)) return kAuthPrint;

  bool typeRead = false;
  if (verify || (address[0] != '\0' && middle)) {
    int16_t type = 0;
    if (CUI_GetAuthType(uiLibrary, printer, address, &type)) {
      typeRead = true;
      // The flag can only be cleared here: another type selects the ordinary prompt, while a type
      // that cannot be read leaves the printer's setting in force.
      middle = middle && type == kAuthTypeMiddleServer;
    }
  }
  const bool check = verify && typeRead && !middle;
  char detail[260] = {};
  if (!dialog) {
    if (!check) return kAuthPrint;
    // With no dialog the entries already in the record get one try, as there is no way to correct
    // them.
    int32_t result = CheckDeviceLoginByModule(uiLibrary, printer, address, oem, detail);
    if (result == 0) return kAuthPrint;
    if (const WCHAR* error = FindDXLKErrorMessage(result, detail)) {
      ShowDeviceError(error, kDxlkMsgStop, MB_ICONINFORMATION);
    }
    return kAuthCancel;
  }
  auto prompt = middle ? ZEPLOR_BIND_DPROC(uiLibrary, Popup_MiddleServerAuthenticDlg)
                       : ZEPLOR_BIND_DPROC(uiLibrary, Popup_UserAuthenticDlg);
  if (prompt == nullptr) return kAuthCancel;
  for (;;) {
    AUTHPROMPTARGS args{oem, opt, &printer};
    if (prompt(&args) != 1) return kAuthCancel;
    if (!check) return kAuthPrint;
    int32_t result = CheckDeviceLoginByModule(uiLibrary, printer, address, oem, detail);
    if (result == 0) return kAuthPrint;
    const WCHAR* error = FindDXLKErrorMessage(result, detail);
    if (error == nullptr) continue;  // nothing to tell: ask again
    // Any answer but No goes round again, and the prompt opens on the same record.
    if (ShowDeviceError(error, kDxlkMsgRetry, MB_YESNO | MB_ICONINFORMATION) == IDNO) return kAuthCancel;
  }
}
