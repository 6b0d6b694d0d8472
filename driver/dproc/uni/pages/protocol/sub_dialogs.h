// The sub-dialogs the document pages open, by template id: their dialog
// procedures, or null for a template whose dialog the library lacks (the
// page then goes on as after Cancel). The areas register them in
// registry/sub_dialogs.cpp, whose row hands them to the pages.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"

DLGPROC SubDialogProcedure(int templateId);

// Sub-dialogs that choose their road before their template runs: IDOK or
// IDCANCEL when the choice ran a dialog of its own, kRunTemplate to run the
// template through its procedure; null for a template without a choice.
inline constexpr INT_PTR kRunTemplate = -1;
using SUBDIALOGCHOICE = PAGECHOICE;
SUBDIALOGCHOICE SubDialogChoice(int templateId);
