// The hint lines a page shows by itself, without any rule. The decisions
// belong to the pages: each page's row names its pages with such a hint and
// gives their lines (sheet/pagerows/page_rows.h); the sheet gathers what
// every page shows first, so the decisions stand apart from the windows.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/session/ui_session.h"

// What every page's hint may read: the settings and the session.
struct HINTFACTS {
  int32_t doubleSides = 0;  // OEMDEV DoubleSides: 3 booklet
  bool nupOn = false;
  bool frontCover = false;
  bool backCover = false;
  bool standAlone = false;  // a dialog opened without a property sheet
  // The printing preferences show a read of the device whose trays or units
  // differ from the printer's stored options, which jobs go by.
  bool deviceReadNotStored = false;
};

// The text a page's built-in hint appends "HintStr" rows to (capacity in
// characters).
class HINTLINES {
 public:
  HINTLINES(WCHAR* buffer, size_t capacity) : buffer_(buffer), capacity_(capacity) {}
  // Appends row `row` and answers 1: the page has a built-in text.
  int Add(int row);
  // Appends row `row` with `value` in the place of its "%s" (behind the row
  // when it has none) and answers 1.
  int AddWith(int row, const std::wstring& value);
  // Whether row `row` has a text.
  static bool RowHasText(int row);
  // A name field's hint: the name is empty (row 202) or taken (row 204);
  // 0, nothing added, for a new name.
  int NameHint(bool nameEmpty, bool nameIsNew);
  // The pages that show what needs a tray or unit say, while they show a
  // device read the printer's stored options differ from, that jobs go by
  // the stored ones; 0, nothing added, otherwise.
  int DeviceReadNotStored(const HINTFACTS& facts);

 private:
  WCHAR* buffer_;
  size_t capacity_;
};

// Appends the built-in hint rows of page `pageId`, from the row that names
// the page, to `buffer` and answers 1 when the page has a built-in text,
// else 0.
int GetBuiltinHintText(int pageId, HWND page, PAGECONTEXT* context, const HINTFACTS& facts, WCHAR* buffer,
                       size_t capacity);
