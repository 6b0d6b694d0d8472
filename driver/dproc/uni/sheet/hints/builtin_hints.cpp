/*
 * Collects a page's own hint lines into a buffer the caller supplies. GetBuiltinHintText finds the
 * page's row and lets its hintText function choose the lines, which it adds through HINTLINES;
 * each one is appended behind the text already there.
 */
#include "dproc/uni/sheet/hints/builtin_hints.h"

#include <string>

#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"

namespace {

// Each row is read into a message-sized buffer before it is appended.
constexpr size_t kRowChars = 290;

}  // namespace

int HINTLINES::Add(int row) {
  std::wstring text = MessageRow(MsgBlock::Hint, row);
  if (text.size() >= kRowChars) {
    // Leaves room for a terminator within kRowChars, so at most 289 characters of a row are shown.
    text.resize(kRowChars - 1);
  }
  AppendHintLine(buffer_, capacity_, text.c_str());
  return 1;
}

int HINTLINES::AddWith(int row, const std::wstring& value) {
  std::wstring text = MessageRow(MsgBlock::Hint, row);
  const size_t at = text.find(L"%s");
  // Only the first "%s" is replaced, by plain text insertion, so percent signs in the value or
  // elsewhere in the row have no effect.
  text = at == std::wstring::npos ? text + L" " + value : text.substr(0, at) + value + text.substr(at + 2);
  AppendHintLine(buffer_, capacity_, text.c_str());
  return 1;
}

bool HINTLINES::RowHasText(int row) { return !MessageRow(MsgBlock::Hint, row).empty(); }

int HINTLINES::NameHint(bool nameEmpty, bool nameIsNew) {
  if (nameEmpty) return Add(202);
  return nameIsNew ? 0 : Add(204);
}

int HINTLINES::DeviceReadNotStored(const HINTFACTS& facts) {
  constexpr int kDeviceReadNotStoredHint = 470;
  return facts.deviceReadNotStored ? Add(kDeviceReadNotStoredHint) : 0;
}

int GetBuiltinHintText(int pageId, HWND page, PAGECONTEXT* context, const HINTFACTS& facts, WCHAR* buffer,
                       size_t capacity) {
  const PAGEROW* row = FindHintRow(pageId);
  if (row == nullptr) return 0;
  HINTLINES lines(buffer, capacity);
  return row->hintText(pageId, page, context, facts, lines);
}
