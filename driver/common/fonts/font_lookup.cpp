// TrueType font look-up by face name.
#include "common/fonts/font_lookup.h"
#include "common/trace/barrier.h"

#include <cwchar>

namespace {

// Carries one search through GDI's enumeration as the callback's LPARAM: `wanted` and
// `matchItalic` go in, and `found` holds a font only when `isFound` is true.
struct FONTSEARCH {
  LOGFONTW wanted;
  LOGFONTW found;
  bool isFound;
  bool matchItalic;
};

// Returning 1 asks GDI for the next font and 0 ends the enumeration, so the first font that passes
// every test is kept.
int CALLBACK TakeFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM param) {
  return Barrier("TakeFont", 0, [&]() -> int {
    auto* search = reinterpret_cast<FONTSEARCH*>(param);
    search->isFound = false;
    if ((type & TRUETYPE_FONTTYPE) == 0) return 1;
    if (search->matchItalic && font->lfItalic != search->wanted.lfItalic) return 1;
    // GDI's own filter on the face name ignores case; this comparison makes "arial" miss "Arial".
    if (std::wcsncmp(font->lfFaceName, search->wanted.lfFaceName, LF_FACESIZE) != 0) return 1;
    search->found = *font;
    search->isFound = true;
    return 0;  // stop
  });
}

}  // namespace

BOOL FindFontByFaceName(HDC hdc, const WCHAR* face, BYTE italic, LOGFONTW* out) {
  if (hdc == nullptr || face == nullptr || out == nullptr) return FALSE;
  FONTSEARCH search{};
  lstrcpynW(search.wanted.lfFaceName, face, LF_FACESIZE);
  search.wanted.lfItalic = italic;
  search.matchItalic = true;
  LOGFONTW filter{};
  filter.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(filter.lfFaceName, face, LF_FACESIZE);
  EnumFontFamiliesExW(hdc, &filter, TakeFont, reinterpret_cast<LPARAM>(&search), 0);
  if (!search.isFound) {
    // The second pass takes either style, so an italic request still succeeds for a face installed
    // only upright; GDI can slant it from the lfItalic set below.
    search.matchItalic = false;
    EnumFontFamiliesExW(hdc, &filter, TakeFont, reinterpret_cast<LPARAM>(&search), 0);
  }
  if (!search.isFound) return FALSE;
  *out = search.found;
  out->lfWidth = 0;
  out->lfWeight = 0;
  out->lfItalic = italic;
  return TRUE;
}

namespace {

int CALLBACK FirstTrueType(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM param) {
  return Barrier("FirstTrueType", 0, [&]() -> int {
    const WCHAR first = font->lfFaceName[0];
    // A leading '@' marks the vertical-writing variant of a face, which would turn the glyphs on
    // the page.
    if ((type & TRUETYPE_FONTTYPE) == 0 || first == L'@' || first == L'\0') return 1;
    lstrcpynW(reinterpret_cast<WCHAR*>(param), font->lfFaceName, LF_FACESIZE);
    return 0;
  });
}

}  // namespace

// `used` is written only on success. `fallbacks` may be null and may hold null entries, which are
// skipped.
BOOL FindFontOrFallback(HDC hdc, const WCHAR* face, BYTE italic, const WCHAR* const* fallbacks, size_t count,
                        LOGFONTW* out, WCHAR (&used)[LF_FACESIZE]) {
  if (hdc == nullptr || out == nullptr) return FALSE;
  if (face != nullptr && face[0] != L'\0' && FindFontByFaceName(hdc, face, italic, out)) {
    lstrcpynW(used, face, LF_FACESIZE);
    return TRUE;
  }
  for (size_t i = 0; fallbacks != nullptr && i < count; ++i) {
    if (fallbacks[i] != nullptr && FindFontByFaceName(hdc, fallbacks[i], italic, out)) {
      lstrcpynW(used, fallbacks[i], LF_FACESIZE);
      return TRUE;
    }
  }
  WCHAR any[LF_FACESIZE] = {};
  LOGFONTW filter{};
  filter.lfCharSet = DEFAULT_CHARSET;
  // With no face name in the filter, GDI enumerates fonts of every face.
  EnumFontFamiliesExW(hdc, &filter, FirstTrueType, reinterpret_cast<LPARAM>(any), 0);
  // The enumeration yields only a name; looking it up again fills `out` by the same rules as the
  // other two routes.
  if (any[0] == L'\0' || !FindFontByFaceName(hdc, any, italic, out)) return FALSE;
  lstrcpynW(used, any, LF_FACESIZE);
  return TRUE;
}
