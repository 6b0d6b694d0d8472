// The six message-text blocks: allocated at attach, filled from the device
// data file, freed at detach.
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/section_readers.h"

void AllocateMessageBlocks() {
  for (HGLOBAL& block : UiLibrary().messageBlocks) {
    block = AllocMsgStrBlock();  // null when memory runs out; users test it
  }
}

void FreeMessageBlocks() {
  for (HGLOBAL& block : UiLibrary().messageBlocks) {
    FreeMsgStrBlock(block);
    block = nullptr;
  }
}

void FillMessageBlocks(XQFHANDLE* file) {
  for (size_t i = 0; i < kMsgBlockCount; ++i) {
    HGLOBAL block = UiLibrary().messageBlocks[i];
    auto* locked = block != nullptr ? static_cast<MSGSTRBLOCK*>(GlobalLock(block)) : nullptr;
    if (locked != nullptr) {
      ReadMsgStrSection(file, kMsgBlockSections[i], locked);
      GlobalUnlock(block);
    }
  }
}
