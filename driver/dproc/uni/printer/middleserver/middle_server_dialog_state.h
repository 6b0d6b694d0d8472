// What the middle-server dialog does with its controls, through the
// dialog-view layer: the stored entries shown when it opens, which controls
// each field shows and enables, and its commands.
#pragma once

#include <cstdint>
#include <vector>

#include "dproc/uni/printer/middleserver/middle_server_fields.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

// Every control of a field: input controls, label, separators, group box.
std::vector<int> FieldControls(const MIDDLESERVERFIELDNODE& node);

// Keeps the user's entries when they belong to the cached setting and the
// user confirmed them ("ResetFlag" not 0); else rebuilds them from the
// setting's defaults.
void PrepareStoredEntries(MIDDLESERVERDLGCTX& ctx, uint32_t resetFlag);
// Limits every edit, fills the lists and shows the stored entries; checks
// "Public user" for a public user.
void ShowStoredEntries(DlgView& view, const MIDDLESERVERDLGCTX& ctx);
// Hidden for visibility 2 or input rule 2; otherwise shown, and enabled
// unless the rule is 4 or the user is public. Date parts follow the kind.
void ApplyMiddleServerFieldStates(DlgView& view, const MIDDLESERVERDLGCTX& ctx, bool publicUser);
void EnableMiddleServerOk(DlgView& view);

enum class MsDialogEnd { kStay, kOk, kCancel };
// One WM_COMMAND: OK checks and stores, Cancel puts the backup back, the
// "Public user" check box runs the checks before it stays checked, a radio
// unchecks its partner.
MsDialogEnd MiddleServerDlgCommand(DlgView& view, MIDDLESERVERDLGCTX& ctx, int id, int code);
