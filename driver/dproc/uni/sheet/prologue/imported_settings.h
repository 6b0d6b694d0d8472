// Settings imported by an application take effect when a document sheet
// next opens: its first page pushes them to the host's items, marks the
// sheet changed and closes it with OK while it is shrunk out of sight.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

// True when the context's session is a document sheet's.
bool IsDocumentSheetContext(PAGECONTEXT* context);
void CommitImportedSettings(DlgView& view, PAGECONTEXT* context);
void CommitImportedSettings(HWND page, WPARAM wParam, PAGECONTEXT* context);
