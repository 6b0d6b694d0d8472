/*
 * Binds the page services to one window, its context and its page id, mostly by forwarding to the
 * library's constraint, hint, preset and host item functions. Sub-dialogs take the longer way: a
 * choice function may answer first, and only then is the template run with the procedure that the
 * supplied lookup finds.
 */
#include "dproc/uni/pages/protocol/win32_page_services.h"

#include <commctrl.h>

#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/constraints/win32/return_pass.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/protocol/sub_dialogs.h"
#include "dproc/uni/sheet/hostitems/host_opt_items.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"

int Win32PageServices::RunConstraints(int controlId) {
  return DoConstraints(0, window_, nullptr, static_cast<WORD>(controlId), -1);
}

int Win32PageServices::RunDeviceOptionConstraints(int controlId, int optionValue) {
  // A negative option value becomes -1, the same value RunConstraints passes; 3 stays 3, while -7
  // becomes -1.
  return DoConstraints(0, window_, nullptr, static_cast<WORD>(controlId), optionValue < 0 ? -1 : optionValue);
}

bool Win32PageServices::LastPassHolds() { return PagePassStillHolds(window_); }

void Win32PageServices::ShowHints() { DispHintControl(window_, context_, pageId_); }

void Win32PageServices::ResetPresetSelection(PresetReset when) {
  RunSettingChangedByHandServices(window_, context_, when == PresetReset::WhenPresetRestoresPaper);
}

INT_PTR Win32PageServices::RunSubDialog(int templateId) {
  if (SUBDIALOGCHOICE choose = SubDialogChoice(templateId)) {
    const INT_PTR answer = choose(window_, context_);
    if (answer != kRunTemplate) return answer;
  }
  DLGPROC procedure = dialogOf_ != nullptr ? dialogOf_(templateId) : nullptr;
  // A template without a procedure answers as Cancel, so the caller reports no change.
  if (procedure == nullptr) return IDCANCEL;
  return MyDialogBox(DialogModule(), window_, static_cast<WORD>(templateId), procedure,
                     reinterpret_cast<LPARAM>(context_));
}

// The high bit of GetKeyState means the key is down; the low bit is only its toggle state.
bool Win32PageServices::EnterKeyDown() { return (GetKeyState(VK_RETURN) & 0x8000) != 0; }

void Win32PageServices::SetSpinRange(int id, int low, int high) {
  SendDlgItemMessageW(window_, id, UDM_SETRANGE32, static_cast<WPARAM>(low), static_cast<LPARAM>(high));
}

void Win32PageServices::SetHostItemByName(BYTE dmPubId, const WCHAR* name) {
  SetHostOptItemByName(context_, dmPubId, name);
}

void Win32PageServices::SetHostItemByResource(ULONG_PTR nameId, LONG selection) {
  SetHostOptItemByResource(context_, nameId, selection);
}

void Win32PageServices::SetHostItemSel(BYTE dmPubId, LONG selection) {
  SetHostOptItemSel(context_, dmPubId, selection);
}

// The leading :: is needed, since inside the class the plain name finds this method and not the
// global function.
void Win32PageServices::SetHostCollate(bool on) { ::SetHostCollate(context_, 0, on ? TRUE : FALSE); }

void Win32PageServices::SetHostFormToLast() { ::SetHostFormToLast(context_); }
