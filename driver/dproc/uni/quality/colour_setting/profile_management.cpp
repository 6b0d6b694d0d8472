#include "dproc/uni/quality/colour_setting/profile_management.h"

#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/model/attach/ui_library.h"

namespace {

constexpr int kReducedManagementType = 2;

// The procedures of the management dialogs; the library has none yet, so
// the button opens nothing.
DLGPROC ManagementProcedure(WORD) { return nullptr; }

}  // namespace

WORD ProfileManagementTemplate(int dlgColorSetting) {
  return dlgColorSetting == kReducedManagementType ? 2524 : 126;
}

INT_PTR OpenProfileManagement(HWND owner, PAGECONTEXT* context, int dlgColorSetting) {
  const WORD templateId = ProfileManagementTemplate(dlgColorSetting);
  DLGPROC procedure = ManagementProcedure(templateId);
  if (procedure == nullptr) return IDCANCEL;
  return MyDialogBox(DialogModule(), owner, templateId, procedure, reinterpret_cast<LPARAM>(context));
}
