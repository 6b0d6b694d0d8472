// The sub-dialogs the document pages open, by template id: their dialog
// procedures, or null for a template whose dialog the library lacks (the
// page then goes on as after Cancel).
#pragma once

#include <windows.h>

DLGPROC SubDialogProcedure(int templateId);
