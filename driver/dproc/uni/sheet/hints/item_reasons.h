// Why an item of a combo box is unavailable: one node per (combo control id,
// option value), newest first. The stop-icon tips fill it in every pass, the
// pass frees it before it recomputes availability, the combo tips read it.
#pragma once

#include <windows.h>

#include <cstdint>

inline constexpr size_t kItemReasonChars = 4097;

struct ITEMREASON {
  int32_t controlId;
  int32_t value;
  WCHAR* text;  // points at `buffer`
  ITEMREASON* next;
  WCHAR buffer[kItemReasonChars];
};

ITEMREASON* FindItemReason(int controlId, int value);
// The node of the pair, made at the head when missing; null without memory.
ITEMREASON* GetItemReason(int controlId, int value);
void FreeItemReasons();
ITEMREASON* FirstItemReason();
