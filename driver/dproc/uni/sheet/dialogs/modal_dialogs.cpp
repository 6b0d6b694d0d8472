#include "dproc/uni/sheet/dialogs/modal_dialogs.h"

#include "common/contracts/dproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/facts/system_facts.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/actctx/library_activation.h"
#include "dproc/uni/sheet/dialogs/dialog_template.h"

namespace {

// Stands for the Color Setting dialog's own procedure until the quality
// area provides it: the dialog opens and OK or Cancel closes it.
INT_PTR CALLBACK ColorSettingDlgProcStandIn(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

DLGPROC g_colorSettingProc = &ColorSettingDlgProcStandIn;

// The template resource of `module` as bytes; null when it cannot be had.
const uint8_t* FindTemplate(HINSTANCE module, WORD id, DWORD* size) {
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5) /* RT_DIALOG */);
  if (resource == nullptr) return nullptr;
  HGLOBAL loaded = LoadResource(module, resource);
  *size = SizeofResource(module, resource);
  return loaded != nullptr ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
}

}  // namespace

extern "C" INT_PTR WINAPI MyDialogBox(HINSTANCE module, HWND parent, WORD templateId, DLGPROC procedure, LPARAM param) {
  LibraryActivation activation;
  if (!activation.active()) return -1;
  if (IsNT6OrLater()) {
    DWORD size = 0;
    const uint8_t* bytes = FindTemplate(module, templateId, &size);
    if (bytes != nullptr) {
      std::vector<uint8_t> copy = PatchDialogTemplate(bytes, size);
      if (!copy.empty()) {
        return DialogBoxIndirectParamW(module, reinterpret_cast<const DLGTEMPLATE*>(copy.data()), parent, procedure,
                                       param);
      }
    }
  }
  return DialogBoxParamW(module, MAKEINTRESOURCEW(templateId), parent, procedure, param);
}

extern "C" INT_PTR WINAPI FaxCoverSheet_PopupDialog() { return -1; }

WORD ColorSettingTemplateId(int dlgColorSetting, bool emptySession) {
  switch (dlgColorSetting) {
    case 1:
      return emptySession ? 123 : 122;
    case 3:
      return emptySession ? 123 : 128;
    case 4:
      return emptySession ? 2506 : 2505;
    case 5:
      return emptySession ? 2508 : 2507;
    case 6:
      return emptySession ? 2530 : 2529;
    default:
      return emptySession ? 125 : 124;
  }
}

void SetColorSettingDlgProc(DLGPROC procedure) {
  g_colorSettingProc = procedure != nullptr ? procedure : &ColorSettingDlgProcStandIn;
}

INT_PTR PopupColorSettingDlg(HWND parent, PAGECONTEXT* context) {
  const DEVDESC* desc = UiLibrary().devDesc;
  const int kind = desc != nullptr ? desc->sw(DevSwitch::Dlg_ColorSetting) : 0;
  const bool empty = context != nullptr && IsEmptySession(context) != FALSE;
  return MyDialogBox(DialogModule(), parent, ColorSettingTemplateId(kind, empty), g_colorSettingProc,
                     reinterpret_cast<LPARAM>(context));
}
