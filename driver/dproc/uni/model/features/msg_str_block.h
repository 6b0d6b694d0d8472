// The six message-text blocks: slots 0 to 998 of at most 289 UTF-16
// characters each, filled at attach, slot n from the item whose key's first
// number is n. A block holds only the slots that have a text: a model's data
// file fills a few dozen of the 999.
#pragma once

#include <windows.h>

#include <cstddef>

inline constexpr size_t kMsgSlots = 999;
inline constexpr size_t kMsgSlotChars = 290;  // 289 characters and the terminator

class MSGSTRBLOCK {
 public:
  MSGSTRBLOCK() = default;
  ~MSGSTRBLOCK();
  MSGSTRBLOCK(const MSGSTRBLOCK&) = delete;
  MSGSTRBLOCK& operator=(const MSGSTRBLOCK&) = delete;

  // The text of a slot; an empty text for a slot without one or beyond 998.
  const WCHAR* Text(size_t slot) const;
  // The slot's buffer of kMsgSlotChars characters to write, made (zeroed)
  // when the slot had none; null beyond 998 or when memory runs out.
  WCHAR* Slot(size_t slot);
  // Slots that hold a buffer.
  size_t Count() const;

 private:
  WCHAR* texts_[kMsgSlots] = {};
};

enum class MsgBlock { Message, Change, Constraint, ToolTip, ViewTip, Hint, Count };

// The section each block is filled from, in the order the attach fills them.
inline constexpr const char* kMsgBlockSections[static_cast<size_t>(MsgBlock::Count)] = {
    "MessageStr", "ChgMessageStr", "CstMessageStr", "ToolChipStr", "ViewTipsStr", "HintStr"};

// A movable block holding an empty MSGSTRBLOCK, or null.
HGLOBAL AllocMsgStrBlock();
// Frees a block of AllocMsgStrBlock with its texts; null does nothing.
void FreeMsgStrBlock(HGLOBAL block);
