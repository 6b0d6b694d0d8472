#include "common/facts/message_box.h"

#include <cwchar>

namespace {

// The text at `at`, when it is non-empty and ends inside the block.
const WCHAR* TextAt(const WCHAR* block, size_t blockChars, size_t at) {
  if (block == nullptr || at >= blockChars || block[at] == L'\0') return nullptr;
  return wmemchr(block + at, L'\0', blockChars - at) != nullptr ? block + at : nullptr;
}

}  // namespace

BOOL ShowMsgFromTable(HWND owner, const WCHAR* block, size_t blockChars, size_t captionAt, size_t textAt) {
  const WCHAR* caption = TextAt(block, blockChars, captionAt);
  const WCHAR* text = TextAt(block, blockChars, textAt);
  if (caption == nullptr || text == nullptr) return FALSE;
  MessageBoxW(owner, text, caption, MB_OK | MB_ICONWARNING);
  return TRUE;
}
