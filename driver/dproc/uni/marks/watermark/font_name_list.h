// The installed TrueType fonts a watermark may take, by full name with the
// logical font the system reported, in the order they were found and
// without two entries of the same name. The Watermarks/Forms page fills the
// session's list once; the watermark dialog offers it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class FontNameList {
 public:
  struct Entry {
    WCHAR name[65];  // at most 64 characters
    LOGFONTW font;
  };

  // Appends unless an entry has exactly this name (case counts; a name of
  // more than 64 characters is compared whole, then stored cut). False when
  // nothing was added.
  bool Add(const WCHAR* name, const LOGFONTW& font);
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& entries() const { return entries_; }

  // The fonts of the device context that a watermark can use: TrueType, not
  // a device font, a face not beginning with '@', '&' or '$'.
  void FillFrom(HDC hdc);

 private:
  std::vector<Entry> entries_;
};
