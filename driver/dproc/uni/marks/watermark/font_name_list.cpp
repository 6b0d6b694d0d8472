/*
 * Collects usable font names by letting GDI call back once per font family and appending each
 * accepted one to the list whose address travels as the callback's data.
 */
#include "dproc/uni/marks/watermark/font_name_list.h"
#include "common/trace/barrier.h"

#include <cwchar>

bool FontNameList::Add(const WCHAR* name, const LOGFONTW& font) {
  if (name == nullptr) return false;
  for (const Entry& e : entries_) {
    if (std::wcscmp(e.name, name) == 0) return false;
  }
  Entry entry{};
  // The limit of 65 counts the terminator, so 64 characters are kept.
  lstrcpynW(entry.name, name, 65);
  entry.font = font;
  entries_.push_back(entry);
  return true;
}

namespace {

int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM data) {
  return Barrier("AddFamily", 0, [&]() -> int {
    const auto* full = reinterpret_cast<const ENUMLOGFONTW*>(font);
    const WCHAR first = font->lfFaceName[0];
    if ((type & TRUETYPE_FONTTYPE) != 0 && (type & DEVICE_FONTTYPE) == 0 && first != L'@' && first != L'&' &&
        first != L'$')
      reinterpret_cast<FontNameList*>(data)->Add(full->elfFullName, *font);
    // A font that was filtered out also returns 1, since 0 would end the enumeration.
    return 1;
  });
}

}  // namespace

void FontNameList::FillFrom(HDC hdc) {
  if (hdc != nullptr) EnumFontFamiliesW(hdc, nullptr, &AddFamily, reinterpret_cast<LPARAM>(this));
}
