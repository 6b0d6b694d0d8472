// Finding an installed TrueType font by its face name, for the watermark
// font and the pages that show it.
#pragma once

#include <windows.h>

// The TrueType font of exactly this face (case counts) on `hdc`: first one
// with the requested italic flag, else any. `out` gets its LOGFONTW with
// lfWidth and lfWeight 0 and lfItalic = italic (callers set height and
// weight). 0, `out` unchanged, when the face is not installed as TrueType.
BOOL FindFontByFaceName(HDC hdc, const WCHAR* face, BYTE italic, LOGFONTW* out);

// The font of `face` when it is installed as TrueType; else the first of
// `fallbacks` that is, else the first TrueType face of `hdc`. The face taken
// goes into `used`. 0 when `hdc` has no TrueType font at all.
BOOL FindFontOrFallback(HDC hdc, const WCHAR* face, BYTE italic, const WCHAR* const* fallbacks, size_t count,
                        LOGFONTW* out, WCHAR (&used)[LF_FACESIZE]);
