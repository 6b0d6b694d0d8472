// The steps of a sub-dialog whose logic is a class built on PAGEENV with
// Init, Ok and Command (and Spin for dialogs with number spins): the
// dialog procedure hands each message to a fresh object of the class.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "common/session/session_accessors.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"

namespace dialog_steps {

template <typename Dialog>
void Init(PAGEENV& env) {
  Dialog(env).Init();
}

template <typename Dialog>
bool Ok(PAGEENV& env) {
  return Dialog(env).Ok();
}

template <typename Dialog>
INT_PTR Command(PAGEENV& env, WORD code, WORD id) {
  return Dialog(env).Command(code, id);
}

// The arrows of a spin move the edit's value by one step of its unit; the
// spin keeps no position of its own (the notification answers 1).
template <typename Dialog>
INT_PTR Spin(PAGEENV& env, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_NOTIFY || lParam == 0) return 0;
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->code != static_cast<UINT>(UDN_DELTAPOS)) return 0;
  const auto* arrows = reinterpret_cast<const NMUPDOWN*>(header);
  Dialog(env).Spin(static_cast<int>(header->idFrom), arrows->iDelta);
  if (HWND window = env.view.Window()) SetWindowLongPtrW(window, DWLP_MSGRESULT, 1);
  return TRUE;
}

}  // namespace dialog_steps

template <typename Dialog>
inline constexpr SUBDIALOGSTEPS kDialogSteps = {&dialog_steps::Init<Dialog>, &dialog_steps::Ok<Dialog>,
                                                &dialog_steps::Command<Dialog>, nullptr};
template <typename Dialog>
inline constexpr SUBDIALOGSTEPS kSpinDialogSteps = {&dialog_steps::Init<Dialog>, &dialog_steps::Ok<Dialog>,
                                                    &dialog_steps::Command<Dialog>, &dialog_steps::Spin<Dialog>};

// Without document permission the dialog's permission list is disabled.
template <size_t N>
void WithholdWithoutPermission(PAGEENV& env, const int (&ids)[N]) {
  if (IsDocPermitted(env.context)) return;
  for (int id : ids) env.view.Enable(id, false);
}
