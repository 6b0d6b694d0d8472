/*
 * Keeps a refusal mark as a window property on the page; taking the mark also removes it.
 */
#include "dproc/uni/pages/protocol/apply_refusal.h"

namespace {
constexpr WCHAR kApplyRefusedProp[] = L"ZeplorApplyRefused";
}  // namespace

void MarkApplyRefused(HWND page) {
  if (page != nullptr) SetPropW(page, kApplyRefusedProp, reinterpret_cast<HANDLE>(1));
}

bool TakeApplyRefused(HWND page) {
  return page != nullptr && RemovePropW(page, kApplyRefusedProp) != nullptr;
}
