// The watermark a record carries, kept in step with the stored watermarks of
// the session's order list, and a font face that this system can draw.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"

inline constexpr const WCHAR* kFallbackWatermarkFace = L"Arial";

// Whether the face is an installed TrueType face of the display (in the
// style's slant).
bool IsInstalledWatermarkFace(const WCHAR* face, int16_t style);
// Keeps the record's font face when it is an installed TrueType face of the
// display, else writes "Arial".
void ValidateWatermarkFont(WMKINFO* record);
// Whether a record read from outside may name the face as it stands: no
// face, the face a record is given in place of a missing one, the model's
// default face, or an installed one (the faces the Edit Watermark dialog
// offers).
bool IsTakenWatermarkFace(const WCHAR* face, int16_t style);

// With watermarks on, finds the record's watermark among the stored ones the
// order list names and points wWmkListPos at it; otherwise takes the stored
// watermark of the order entry wWmkListPos (entry 0 when outside the list).
// An empty list or store leaves the record as it is.
void SelectWatermarkRecord(PAGECONTEXT* context, OEMDEV* oem);
