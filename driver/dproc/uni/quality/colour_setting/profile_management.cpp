/*
 * Opens the profile management dialog that suits the model. The type chooses the template and the
 * template chooses the procedure, so the two stay paired: type 2 gets the driver form, every other
 * type the full one. The type is read at each opening, and the dialog's end code goes back to the
 * caller.
 */
#include "dproc/uni/quality/colour_setting/profile_management.h"

#include "common/contracts/dproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/quality/profiles/profile_manage_dialog.h"

namespace {

constexpr int kReducedManagementType = 2;

DLGPROC ManagementProcedure(WORD templateId) {
  return templateId == kDriverProfileManageTemplate ? &DriverProfileManageDlgProc : &ProfileManageDlgProc;
}

}  // namespace

WORD ProfileManagementTemplate(int dlgColorSetting) {
  return dlgColorSetting == kReducedManagementType ? kDriverProfileManageTemplate : kProfileManageTemplate;
}

INT_PTR OpenProfileManagement(HWND owner, PAGECONTEXT* context) {
  const DEVDESC& desc = UiDevDesc();
  const WORD templateId = ProfileManagementTemplate(desc.sw(DevSwitch::Dlg_ColorSetting));
  DLGPROC procedure = ManagementProcedure(templateId);
  if (procedure == nullptr) return IDCANCEL;
  return MyDialogBox(DialogModule(), owner, templateId, procedure, reinterpret_cast<LPARAM>(context));
}
