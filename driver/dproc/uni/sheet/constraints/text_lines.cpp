// Joining message rows into the texts of refusals and questions.
#include "dproc/uni/sheet/constraints/pass_platform.h"

#include <cwchar>

// Text that does not fit is cut off, and the buffer stays terminated.
void AppendHintLine(WCHAR* buffer, size_t capacity, const WCHAR* text) {
  if (buffer == nullptr || capacity == 0) return;
  buffer[capacity - 1] = L'\0';
  size_t used = wcsnlen(buffer, capacity - 1);
  auto put = [&](const WCHAR* s) {
    for (; *s != L'\0' && used < capacity - 1; ++s) buffer[used++] = *s;
  };
  // The first row gets no break before it.
  if (used > 0) put(L"\r\n");
  if (text != nullptr) put(text);
  buffer[used] = L'\0';
}

void ConvertNewlineEscapes(WCHAR* text) {
  if (text == nullptr) return;
  for (WCHAR* p = text; p[0] != L'\0'; ++p) {
    if (p[0] == L'\\' && p[1] == L'n') {
      // Two characters replace two, so the text can be converted in place without moving its tail.
      p[0] = L' ';
      p[1] = L'\n';
      ++p;
    }
  }
}
