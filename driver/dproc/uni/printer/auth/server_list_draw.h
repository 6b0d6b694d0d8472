// The owner-drawn list of authentication servers: items of a fixed height,
// each drawn with its text as the list holds it ("*" before a server the
// device has registered), in the system's colours for a selected, a focused
// and a greyed list.
#pragma once

#include <windows.h>

inline constexpr UINT kServerItemHeight = 16;  // pixels

void MeasureServerItem(MEASUREITEMSTRUCT* item);
void DrawServerItem(const DRAWITEMSTRUCT* item);
