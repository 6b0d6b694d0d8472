/*
 * Decides from the printer's options and the session's OEMDEV whether a sign-in user is missing,
 * and shows one warning per session. The page-opened entry wraps the page window in a view and
 * passes it to the once-only check, which keeps its mark in the session work.
 */
#include "dproc/uni/printer/auth/auth_warning.h"

#include <windows.h>

#include <cstring>

#include "common/devoption/devoption_list.h"
#include "common/oemdev/oemdev.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

constexpr int kCaptionRow = 7;   // "MessageStr": "Warning"
constexpr int kNoUserRow = 281;  // "MessageStr": authentication user not set

constexpr char kAuthOption[] = "DevUserAuthentication";

bool Chosen(const DEVOPTION* opt, const DEVOPTITEM* list, const char* choice) {
  return IsDevOptionValue(opt, list, kAuthOption, choice) != 0;
}

}  // namespace

bool AuthenticationUserMissing(const DEVOPTION* opt, const DEVOPTITEM* list, const OEMDEV& oem) {
  if (opt == nullptr || list == nullptr) return false;
  const int row = FindDevOption(list, kAuthOption);
  // An option the model lacks, or one with no choice made, counts as nothing required.
  if (row < 0 || GetChosenDevOptChoice(opt, list, row) == nullptr) return false;
  if (Chosen(opt, list, "DevUserAuthentic_Dis")) return false;
  if (Chosen(opt, list, "DevUserAuthentic_InterSV")) return false;
  if (oem.nUserAuthType == 0) return false;
  // Type 0 needs no name and type 1 needs a non-empty one; type 1 with an empty name, or any other
  // type, falls through to true.
  if (oem.nUserAuthType == 1 && oem.szRecipientUserName[0] != L'\0') return false;
  return true;
}

void WarnAuthenticationUserOnce(DlgView& view, PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  if (work == nullptr || work->authWarningShown != 0) return;
  // Marked before the checks, so a session that needs no warning now is not checked again on later
  // pages, even if its settings change.
  work->authWarningShown = 1;
  const OEMDEV* oem = GetCurOEMDev(context);
  if (oem == nullptr) return;
  if (!AuthenticationUserMissing(GetCurDevOption(context), GetLibraryDevOptionList(), *oem)) {
    return;
  }
  std::wstring caption = MessageRow(MsgBlock::Message, kCaptionRow);
  std::wstring text = TooltipText(MessageRow(MsgBlock::Message, kNoUserRow).c_str());
  // The built-in English text stands in when the message row yields nothing.
  if (text.empty()) text = L"This printer requires user authentication, but no user is set for this document.";
  view.ShowMessage(text, caption, MB_OK | MB_ICONWARNING);
}

// Called by the prologue of every document page at WM_INITDIALOG, where
// lParam is the page's context.
void CheckAuthenticationSetting(HWND page, WPARAM, LPARAM lParam) {
  Win32DlgView view(page);
  WarnAuthenticationUserOnce(view, reinterpret_cast<PAGECONTEXT*>(lParam));
}
