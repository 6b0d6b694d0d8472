/*
 * Reads message texts from the library's global memory blocks and prepares them for display.
 * MessageRow copies a row out of its block, AppendHintLine joins rows in a fixed buffer, and the
 * remaining functions turn the two characters "\n" into the line break the target control needs.
 */
#include "dproc/uni/sheet/hints/hint_text.h"

#include <cwchar>

#include "dproc/uni/model/attach/ui_library.h"

namespace {

std::wstring ReplaceBreakMarkers(const WCHAR* text, const WCHAR* lineBreak) {
  std::wstring out;
  if (text == nullptr) {
    return out;
  }
  for (const WCHAR* p = text; *p != L'\0'; ++p) {
    if (p[0] == L'\\' && p[1] == L'n') {
      out += lineBreak;
      // Steps over the 'n' as well; a backslash before anything else is kept as it is.
      ++p;
    } else {
      out.push_back(*p);
    }
  }
  return out;
}

}  // namespace

void AppendHintLine(WCHAR* buffer, size_t capacity, const WCHAR* text) {
  if (buffer == nullptr || capacity == 0) {
    return;
  }
  if (text == nullptr) {
    text = L"";
  }
  size_t used = wcsnlen(buffer, capacity);
  // A buffer without a terminator counts as full: nothing is added, and its last character becomes
  // the NUL.
  if (used >= capacity) {
    used = capacity - 1;
  }
  auto put = [&](const WCHAR* s) {
    // Keeps one place free for the terminator, so text that does not fit is cut short.
    for (; *s != L'\0' && used + 1 < capacity; ++s) {
      buffer[used++] = *s;
    }
  };
  if (used > 0) {
    put(L"\r\n");
  }
  put(text);
  buffer[used] = L'\0';
}

std::wstring MessageRow(MsgBlock block, int row) {
  if (row < 0 || static_cast<size_t>(row) >= kMsgSlots) {
    return {};
  }
  HGLOBAL handle = MessageBlocks()[static_cast<size_t>(block)];
  if (handle == nullptr) {
    return {};
  }
  const auto* data = static_cast<const MSGSTRBLOCK*>(GlobalLock(handle));
  if (data == nullptr) {
    return {};
  }
  const WCHAR* slot = data->Text(static_cast<size_t>(row));
  // Copied while the block is locked, since the pointer may not be used after GlobalUnlock. The
  // bounded length also covers a slot without a terminator.
  std::wstring text(slot, wcsnlen(slot, kMsgSlotChars - 1));
  GlobalUnlock(handle);
  return text;
}

std::wstring HintAreaText(const WCHAR* text) { return ReplaceBreakMarkers(text, L"\r\n"); }

std::wstring TooltipText(const WCHAR* text) { return ReplaceBreakMarkers(text, L" \n"); }

std::wstring RangeWarningText(const std::wstring& lead, const std::wstring& range) {
  std::wstring text = TooltipText(lead.c_str());
  std::wstring rest = TooltipText(range.c_str());
  // Drops leading breaks so that only the blank line added below separates the parts. For a range
  // of nothing but blanks the search gives npos, and everything is erased.
  rest.erase(0, rest.find_first_not_of(L" \r\n"));
  text += L"\n\n" + rest;
  constexpr size_t kMessageChars = kMsgSlotChars - 1;
  if (text.size() > kMessageChars) text.resize(kMessageChars);
  return text;
}

std::wstring MessageRowOr(MsgBlock block, int row, const BUILTINTEXT* builtins, size_t count) {
  std::wstring text = MessageRow(block, row);
  // A loaded text wins; the built-in one stands in when the row is empty, out of range or its
  // block is not available.
  if (!text.empty()) return text;
  for (size_t i = 0; i < count; ++i) {
    if (builtins[i].block == block && builtins[i].row == row) return builtins[i].text;
  }
  return {};
}
