// The reasons behind the stop icons of a page, as a constraint pass fills
// them: which icons are shown, the tip rows of the rules that hold (each row
// once per icon, at most 20, under one heading line), the reasons of the
// unavailable combo items, then the icons with fixed conditions.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "dproc/uni/sheet/controls/page_controls.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"

inline constexpr int kStopIconMaxRows = 20;

// The pass's start in the window of `controls`: each icon whose control it
// has is hidden, without reason or listed row. The icons of other windows
// keep theirs: a dialog's pass leaves those of the page it was opened from,
// which are drawn again as they were when the dialog closes.
void ClearStopIconsForPass(const PageControls& controls);
// Every icon of the table so, whichever window holds it.
void ClearStopIconsForPass();
void SetStopIconShown(int iconId, bool shown);
bool IsStopIconShown(int iconId);
// An icon a page shows by itself, outside a pass: shown with the
// "ToolChipStr" row `tipRow` as its whole reason, or hidden without one.
void ShowOwnStopIcon(int iconId, bool shown, int tipRow);
// A rule's "ToolChipStr" row for every shown row of the icon, unless the
// icon lists it already or holds 20 rows.
void AppendRuleStopIconReason(int iconId, int tipRow);
// A prohibition's row for an unavailable item of a combo box.
void AddItemReasonRow(int controlId, int optionValue, int tipRow);

// Appends a "ToolChipStr" row to an icon's reason, first the heading (row 1)
// when `heading` and it is not there yet; the heading's trailing line-break
// marker is dropped as the join adds one.
void AppendIconReason(STOPICONINFO& icon, int tipRow, bool heading);
// The same for a row whose text names a thing at its "%s" (a tray, say):
// `name` stands there.
void AppendIconReasonNaming(STOPICONINFO& icon, int tipRow, const std::wstring& name);

// The pass's end on the page of `controls`: each icon of the page drawn
// (shown at its place or moved out of sight) with its reason as its tooltip.
void DrawPageStopIcons(const PageControls& controls);
