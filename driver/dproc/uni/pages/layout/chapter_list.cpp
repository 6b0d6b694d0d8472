/*
 * Cuts a chapter page list to a byte limit, converts it between wide and ANSI text, and checks it.
 * CheckChapterList copies the text into a fixed buffer, narrows the process-wide page limits, lets
 * NormalizePageRange rewrite the buffer and sets the limits back. RefusalRow then turns the result
 * code into a message row. An accepted text is replaced by the rewritten one; a refused text stays
 * as typed and the message is filled instead.
 */
#include "dproc/uni/pages/layout/chapter_list.h"

#include <cstring>

#include "common/handles/handles.h"
#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/pagerange/page_range.h"

namespace {

// IsDBCSLeadByte has the calling convention and BOOL result of the Windows API, so it needs this
// wrapper to fit the function pointer of ChapterCutLength.
bool SystemLeadByte(BYTE b) { return IsDBCSLeadByte(b) != FALSE; }

// Message rows of the chapter check.
constexpr int kCaptionRow = 1;
constexpr int kIncompleteRow = 3;
constexpr int kEmptyRow = 120;
constexpr int kOverlapRow = 230;
constexpr int kTooHighRow = 231;
constexpr int kFormatRow = 232;
constexpr int kTooManyRow = 234;

constexpr BUILTINTEXT kFallbacks[] = {
    {MsgBlock::Message, kCaptionRow, L"Warning"},
    {MsgBlock::Message, kIncompleteRow, L"The entry is not complete."},
    {MsgBlock::Message, kEmptyRow, L"\nEnter the pages that begin a chapter, for example 1,5,10-12."},
    {MsgBlock::Message, kOverlapRow, L"These pages are named twice: %s."},
    {MsgBlock::Message, kTooHighRow, L"A page number may not be greater than 9999."},
    {MsgBlock::Message, kFormatRow, L"Enter page numbers and ranges separated by commas, for example 1,5,10-12."},
    {MsgBlock::Message, kTooManyRow, L"Up to 30 pages can begin chapters."},
};

std::wstring Row(int row) { return TooltipText(MessageRowOr(MsgBlock::Message, row, kFallbacks).c_str()); }

// The overlap row takes the list only when it has exactly one %s and no
// other conversion.
std::wstring OverlapText(const std::wstring& pages) {
  std::wstring format = Row(kOverlapRow);
  int texts = 0;
  bool other = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != L'%') continue;
    // The character after a % is consumed with it, so "%%" is passed over as a pair. "%d", "%5s"
    // or a lone % at the end sets `other`.
    const wchar_t c = i + 1 < format.size() ? format[++i] : L'\0';
    if (c == L's') {
      ++texts;
    } else if (c != L'%') {
      other = true;
    }
  }
  if (texts != 1 || other) format = L"These pages are named twice: %s.";
  const MESSAGEARG args[2] = {{true, 0, pages.c_str()}, {false, 0, nullptr}};
  return FormatMessageArgs(format.c_str(), args);
}

// Row 0 stands for an accepted list, so no refusal may use message row 0.
int RefusalRow(int result) {
  switch (result) {
    case kPageRangeOk:
      return 0;
    case kPageRangeOverlap:
      return kOverlapRow;
    case kPageRangeTooHigh:
      return kTooHighRow;
    case kPageRangeTooMany:
      return kTooManyRow;
    default:
      // A zero, a leading zero, an empty item, a character other than
      // digits, ',' and '-', a misplaced separator, and a list that cannot
      // be read at all.
      return kFormatRow;
  }
}

}  // namespace

size_t ChapterCutLength(const std::string& text, size_t limit, bool (*isLeadByte)(BYTE)) {
  if (text.size() <= limit) return text.size();
  size_t i = 0;
  while (i < limit) {
    // Take the four bytes "A", lead, trail, "B". Limit 3 gives 1 + 2 = 3 bytes; with limit 2 the
    // pair would end at 3, so the cut falls after "A" and the result is 1.
    const size_t width = isLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size() ? 2 : 1;
    if (i + width > limit) break;
    i += width;
  }
  return i;
}

size_t ChapterCutLength(const std::string& text, size_t limit) { return ChapterCutLength(text, limit, &SystemLeadByte); }

std::string ToAnsi(const std::wstring& text) {
  if (text.empty()) return {};
  // The first call only measures. The length is passed explicitly, so no terminating null is
  // counted or written; a failed measurement gives an empty string.
  const int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring FromAnsi(const std::string& text) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(n > 0 ? static_cast<size_t>(n) : 0, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

bool CheckChapterList(std::wstring* text, BOXTEXTS* message) {
  // An empty entry is refused before the process-wide limits are touched.
  if (text->empty()) {
    *message = {Row(kCaptionRow), Row(kIncompleteRow) + Row(kEmptyRow)};
    return false;
  }
  // Zero-filled and copied one character short, so the buffer ends in a null even when the text
  // fills it.
  WCHAR buffer[kPageListChars] = {};
  wcsncpy(buffer, text->c_str(), kPageListChars - 1);
  // No return may come between this call and the one that sets the limits back, or the limit of 30
  // pages would stay in force for the whole process.
  SetPageRangeLimits(kChapterMaxPage, kChapterMaxPages);
  WCHAR* overlap = nullptr;
  const int result = NormalizePageRange(buffer, &overlap);
  // Holds the overlap text until the function returns, because the message below is still built
  // from it.
  GlobalBlock<WCHAR> ownedOverlap(overlap);
  // The limits are process-wide: the other page lists keep their own.
  SetPageRangeLimits(kChapterMaxPage, kChapterMaxPage);
  const int row = RefusalRow(result);
  if (row == kOverlapRow) {
    *message = {Row(kCaptionRow), OverlapText(overlap != nullptr ? overlap : L"")};
  } else if (row != 0) {
    *message = {Row(kCaptionRow), Row(row)};
  }
  if (row != 0) return false;
  *text = buffer;
  return true;
}
