// What the colour-adjust view offers its host beside the pages: the host's
// "Manage Profiles..." (the model's profile management dialog; kept lists
// reach the profile page at once), "Download Manager" (the profile download
// tool, or the message that it is not installed) and its help: the Help
// button the view's topic, F1 and the context menu the topic of the host's
// control, and, when the user asks for the clip test, the texts of the host
// and of the page in sight measured instead.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

// True when the view answered the host's message (a command of one of the
// buttons above, WM_HELP or WM_CONTEXTMENU).
bool AnswerColAdjHostMessage(PAGECONTEXT* context, UINT message, WPARAM wParam, LPARAM lParam);
