/*
 * Gates the commit of imported settings on the session kind and a one-shot flag, then closes the
 * sheet through its own OK button.
 */
#include "dproc/uni/sheet/prologue/imported_settings.h"

#include <prsht.h>

#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"

bool IsDocumentSheetContext(PAGECONTEXT* context) {
  if (context == nullptr || context->lParam == 0) return false;
  // A nonzero lParam is read as a session head without further checks, so it must point at one.
  const auto* head = reinterpret_cast<const SESSIONHEAD*>(context->lParam);
  return head->valid == 1 && head->kind == kSessionKindDocument;
}

void CommitImportedSettings(DlgView& view, PAGECONTEXT* context) {
  if (!IsDocumentSheetContext(context)) return;
  OEMDEV* dev = GetCurOEMDev(context);
  if (dev == nullptr || dev->bSettingsImported == 0) return;
  // Cleared before the services and the OK press run, so a repeated commit returns at the check
  // above.
  dev->bSettingsImported = 0;
  RunSettingsReplacedServices(view.Window(), context);
  view.SheetChanged();
  view.MoveSheet(0, 0, 1, 1);
  view.PressSheetButton(PSBTN_OK);
}

void CommitImportedSettings(HWND page, WPARAM, PAGECONTEXT* context) {
  Win32DlgView view(page);
  CommitImportedSettings(view, context);
}
