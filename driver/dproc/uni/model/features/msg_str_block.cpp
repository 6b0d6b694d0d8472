/*
 * Keeps message texts in a movable global block whose slots point to separate heap buffers. Slot
 * makes a buffer on first write, while Text only reads and never allocates. Freeing must therefore
 * run the destructor before the block itself goes.
 */
#include "dproc/uni/model/features/msg_str_block.h"

#include <new>

#include "common/handles/handles.h"

MSGSTRBLOCK::~MSGSTRBLOCK() {
  for (WCHAR*& text : texts_) {
    delete[] text;
    text = nullptr;
  }
}

const WCHAR* MSGSTRBLOCK::Text(size_t slot) const {
  return slot < kMsgSlots && texts_[slot] != nullptr ? texts_[slot] : L"";
}

WCHAR* MSGSTRBLOCK::Slot(size_t slot) {
  if (slot >= kMsgSlots) return nullptr;
  if (texts_[slot] == nullptr) texts_[slot] = new (std::nothrow) WCHAR[kMsgSlotChars]();
  return texts_[slot];
}

size_t MSGSTRBLOCK::Count() const {
  size_t n = 0;
  for (const WCHAR* text : texts_) n += text != nullptr ? 1 : 0;
  return n;
}

HGLOBAL AllocMsgStrBlock() {
  GlobalBlock<void> block(GlobalAlloc(GMEM_MOVEABLE, sizeof(MSGSTRBLOCK)));
  void* at = block ? GlobalLock(block.get()) : nullptr;
  if (at == nullptr) return nullptr;
  // GMEM_MOVEABLE memory is not zeroed; this construction sets every slot pointer to null.
  new (at) MSGSTRBLOCK;
  GlobalUnlock(block.get());
  return block.release();
}

void FreeMsgStrBlock(HGLOBAL block) {
  if (block == nullptr) return;
  GlobalBlock<void> owned(block);
  if (auto* texts = static_cast<MSGSTRBLOCK*>(GlobalLock(block))) {
    // The slot pointers can be reached only while the block is locked.
    texts->~MSGSTRBLOCK();
    GlobalUnlock(block);
  }
}
