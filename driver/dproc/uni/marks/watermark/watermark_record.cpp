// Watermark of a record.
#include "dproc/uni/marks/watermark/watermark_record.h"

#include <cstring>
#include <cwchar>
#include <iterator>

#include "common/oemdev/oemdev_records.h"
#include "common/fonts/font_lookup.h"
#include "common/handles/handles.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/marks/watermark/wmorder.h"

namespace {

// Styles 2 and 4 are the slanted ones; other values count as upright.
bool IsItalicStyle(int16_t style) { return style == 2 || style == 4; }

template <size_t N>
bool SameText(const char (&a)[N], const char (&b)[N]) {
  // The comparison ends at the terminator or after N characters, so a name filling its whole array
  // needs no terminator, and leftover characters behind a shorter name make no difference.
  return std::strncmp(a, b, N) == 0;
}
template <size_t N>
bool SameText(const WCHAR (&a)[N], const WCHAR (&b)[N]) {
  return std::wcsncmp(a, b, N) == 0;
}

// Equal in everything the page shows; the three switches at the end are not compared.
bool SameWatermark(const WMKINFO& a, const WMKINFO& b) {
  return SameText(a.szKey, b.szKey) && SameText(a.szWmkTitle, b.szWmkTitle) && SameText(a.szWmkStr, b.szWmkStr) &&
         SameText(a.szFontName, b.szFontName) && a.nStyle == b.nStyle && a.wSize == b.wSize && a.crColor == b.crColor &&
         a.nAngle == b.nAngle && a.ptWmkPos.x == b.ptWmkPos.x && a.ptWmkPos.y == b.ptWmkPos.y &&
         a.ptStrPOS.x == b.ptStrPOS.x && a.ptStrPOS.y == b.ptStrPOS.y && a.wFrame == b.wFrame;
}

struct STORE {
  // The array belongs to the session's work area and is null when its list was not loaded, so the
  // pointer is tested before the count is used.
  const WMKINFO* records;
  int count;
};

STORE StoreOf(const SESSIONWORK& work, const WMORDER& entry) {
  if (entry.bPublic != 0) return {work.sharedWatermarks, work.sharedWatermarkCount};
  return {work.personalWatermarks, work.personalWatermarkCount};
}

WMKINFO Validated(const WMKINFO& record) {
  WMKINFO copy = record;
  ValidateWatermarkFont(&copy);
  return copy;
}

}  // namespace

// A display DC that cannot be created gives false as well, and ValidateWatermarkFont then treats
// the face as missing.
bool IsInstalledWatermarkFace(const WCHAR* face, int16_t style) {
  if (face == nullptr || face[0] == L'\0') return false;
  MemoryDc display(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
  LOGFONTW font{};
  return display && FindFontByFaceName(display.get(), face, IsItalicStyle(style) ? 1 : 0, &font);
}

void ValidateWatermarkFont(WMKINFO* record) {
  if (record == nullptr || IsInstalledWatermarkFace(record->szFontName, record->nStyle)) return;
  // Clearing the whole field first leaves no tail of a longer old name behind "Arial" in a record
  // that is stored byte for byte.
  std::memset(record->szFontName, 0, sizeof record->szFontName);
  lstrcpynW(record->szFontName, kFallbackWatermarkFace, std::size(record->szFontName));
}

bool IsTakenWatermarkFace(const WCHAR* face, int16_t style) {
  const size_t chars = std::size(WMKINFO{}.szFontName);
  return face == nullptr || face[0] == L'\0' || wcsncmp(face, kFallbackWatermarkFace, chars) == 0 ||
         wcsncmp(face, g_WatermarkFonts.defaultFace, chars) == 0 || IsInstalledWatermarkFace(face, style);
}

void SelectWatermarkRecord(PAGECONTEXT* context, OEMDEV* oem) {
  const SESSIONWORK* work = GetSessionWork(context);
  if (work == nullptr || oem == nullptr || work->watermarkOrder == nullptr || work->watermarkOrderCount <= 0) return;
  const int entries = work->watermarkOrderCount;
  if (oem->bWmk != 0) {
    // Both sides are compared after the font check: a record and its stored twin naming the same
    // missing face both become Arial and still match.
    const WMKINFO current = Validated(oem->WmkInfo);
    for (int i = 0; i < entries; ++i) {
      const WMORDER& entry = work->watermarkOrder[i];
      STORE store = StoreOf(*work, entry);
      for (int s = 0; store.records != nullptr && s < store.count; ++s) {
        if (!IsSameWatermark(entry, store.records[s])) continue;
        WMKINFO stored = Validated(store.records[s]);
        // A matching name is not enough. If the contents differ, the search goes on, and without a
        // full match the list position below decides.
        if (!SameWatermark(stored, current)) continue;
        oem->wWmkListPos = static_cast<uint16_t>(i);
        // This also takes over the stored switches, which SameWatermark left out of the
        // comparison.
        oem->WmkInfo = stored;
        return;
      }
    }
  }
  // With 5 entries, position 4 is kept and position 7 becomes 0.
  const int i = oem->wWmkListPos < entries ? oem->wWmkListPos : 0;
  const WMORDER& entry = work->watermarkOrder[i];
  STORE store = StoreOf(*work, entry);
  for (int s = 0; store.records != nullptr && s < store.count; ++s) {
    if (!IsSameWatermark(entry, store.records[s])) continue;
    oem->WmkInfo = Validated(store.records[s]);
    oem->wWmkListPos = static_cast<uint16_t>(i);
    return;
  }
}
