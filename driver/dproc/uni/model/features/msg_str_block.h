// The six message-text blocks: 999 slots of 290 UTF-16 characters each,
// filled at attach, slot n from the item whose key's first number is n.
#pragma once

#include <windows.h>

#include <cstddef>

inline constexpr size_t kMsgSlots = 999;
inline constexpr size_t kMsgSlotChars = 290;  // 289 characters and the terminator

struct MSGSTRBLOCK {
  WCHAR slot[kMsgSlots][kMsgSlotChars];
};
static_assert(sizeof(MSGSTRBLOCK) == 579420);

enum class MsgBlock { Message, Change, Constraint, ToolTip, ViewTip, Hint, Count };

// The section each block is filled from, in the order the attach fills them.
inline constexpr const char* kMsgBlockSections[static_cast<size_t>(MsgBlock::Count)] = {
    "MessageStr", "ChgMessageStr", "CstMessageStr", "ToolChipStr", "ViewTipsStr", "HintStr"};

// A zeroed movable block, or null.
HGLOBAL AllocMsgStrBlock();
