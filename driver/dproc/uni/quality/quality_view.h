// The quality view of the Quality pages: the colour sample picture with the
// two-colour mark.
#pragma once

#include <windows.h>

#include <string>

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"

void DrawQualityView(HDC dc, const RECT* item, PAGECONTEXT* context, BOOL useSaved);
void DrawQualityRecord(HDC dc, const RECT& item, const OEMDEV& oem, HMODULE imageModule);
// Draws the sample centred at (cx, cy); the palette of the picture drawn, or
// null (the caller deletes it).
HPALETTE DrawQualitySample(HDC dc, HMODULE imageModule, const OEMDEV& oem, int cx, int cy);
// The sample's label: the display text of the colour matching row that is
// chosen (empty when no row has the value).
std::wstring QualityViewLabel(const OEMDEV& oem);
void DrawTwoColorMark(HDC dc, HMODULE imageModule, const RECT& item, const OEMDEV& oem);
