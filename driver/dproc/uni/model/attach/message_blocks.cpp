// The six message-text blocks: made on the first call that needs a text,
// filled from the device data file, freed at detach.
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/section_readers.h"

namespace {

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

void MakeMessageBlocks() {
  UILIBRARY& ui = UiLibrary();
  for (HGLOBAL& block : ui.messageBlocks) {
    if (block == nullptr) block = AllocMsgStrBlock();  // null when memory runs out; users test it
  }
  // Without a description the attach read nothing from the file: the blocks
  // stay empty, as every other table keeps its compiled contents.
  if (ui.devDesc == nullptr) return;
  if (XQFHANDLE* file = OpenDeviceDataFile(ui.self)) {
    FillMessageBlocks(file);
    XqfClose(file);
  }
}

}  // namespace

const HGLOBAL* MessageBlocks() {
  MakeOnFirstUse(&UiLibrary().messageBlocksTried, &MakeMessageBlocks);
  return UiLibrary().messageBlocks;
}

void FreeMessageBlocks() {
  for (HGLOBAL& block : UiLibrary().messageBlocks) {
    FreeMsgStrBlock(block);
    block = nullptr;
  }
}
