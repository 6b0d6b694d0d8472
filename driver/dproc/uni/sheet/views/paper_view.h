// The paper view: the picture of the printed sheet in a page's preview control.
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"
#include "dproc/uni/sheet/views/caption_text.h"
#include "dproc/uni/sheet/views/view_facts.h"

// Draws the sheet of the page's session; with `useSaved` from the saved
// record (a sub-dialog is open). Held values are drawn in place of the
// record's while a page waits for a constraint answer.
void DrawPaperView(HDC dc, const RECT* item, PAGECONTEXT* context, BOOL useSaved);

// The same picture for a record and its facts, composed off screen and
// copied to `dc` at 0,0.
void DrawPaperViewRecord(HDC dc, const RECT& item, const VIEWFACTS& facts, const OEMDEV& oem, const PAPERLISTS& lists,
                         HMODULE imageModule);
