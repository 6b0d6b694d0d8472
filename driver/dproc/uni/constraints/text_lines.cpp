// Joining message rows into the texts of refusals and questions.
#include "dproc/uni/constraints/pass_platform.h"

#include <cwchar>

// AppendHintLine is the hint area's (dproc/uni/sheet/hints/hint_text.cpp).

void ConvertNewlineEscapes(WCHAR* text) {
  if (text == nullptr) return;
  for (WCHAR* p = text; p[0] != L'\0'; ++p) {
    if (p[0] == L'\\' && p[1] == L'n') {
      p[0] = L' ';
      p[1] = L'\n';
      ++p;
    }
  }
}
