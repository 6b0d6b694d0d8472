// The two caption lines of the paper view: the original and the output paper
// with their sizes, shortened with full stops when they do not fit.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"

inline constexpr size_t kDecimalTextChars = 64;  // 63 characters and the terminator

// q, then "." and the fraction without trailing zeros; `divisor` 10, 100, 1000...
std::wstring FormatDecimalText(int value, int divisor);

// Width in pixels of a text.
using TextWidthFn = std::function<int(const std::wstring&)>;
// The text cut to fit `allowed` pixels with three full stops appended; the
// full stops alone when nothing fits.
std::wstring FitTextWithEllipsis(const std::wstring& text, int widthNow, int allowed, const TextWidthFn& width);

// The papers of the session's paper lists, or none.
struct PAPERLISTS {
  const PAPERENTRY* in;
  int inCount;
  const PAPERENTRY* out;
  int outCount;
};

enum class PaperSide { Input, Output };

// Display name and unit flag (0 mm, 1 inch): kind 1 second text of the paper
// rows, 2 name of the output rows, 3 second text of the output rows, other
// the name of the paper rows; a custom id takes its list entry's name.
std::wstring GetPaperDisplayName(int paperId, const DEVDESC& desc, const PAPERLISTS& lists, const OEMDEV& oem,
                                 int kind, int* unit);
// Width and length in 0.1 mm of a paper on one side, and its margins (left,
// top, right, bottom; the model's user-paper margins unless its paper row has
// its own; may be null); false when the side's list is empty or the paper is
// not known.
bool GetPaperExtentForView(const DEVDESC& desc, const PAPERLISTS& lists, const OEMDEV& oem, int paperId,
                           PaperSide side, int* width, int* length, int32_t* margins = nullptr);

// The same for a page: the session's paper lists and the library's model.
// The name is copied into `text` (at most length - 1 characters).
void GetPaperDisplayName(int paperId, PAGECONTEXT* context, WCHAR* text, int length, int kind, int* unit);
BOOL GetPaperExtentForView(PAGECONTEXT* context, const OEMDEV* oem, int paperId, PaperSide side, int* width,
                           int* length, int32_t* margins);
PAPERLISTS SessionPaperLists(PAGECONTEXT* context);

struct CAPTIONLINES {
  std::wstring original;
  std::wstring output;  // the original's text again when the output equals it
  std::wstring copies;  // "x<copies>"
};
CAPTIONLINES BuildCaptionLines(const DEVDESC& desc, const PAPERLISTS& lists, const OEMDEV& oem);
