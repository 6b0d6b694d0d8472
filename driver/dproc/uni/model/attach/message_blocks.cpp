// The six message-text blocks: made on the first call that needs a text,
// filled from the device data file by a step that runs on first use, freed
// at detach.
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/section_readers.h"

namespace {

void AllocateMissingBlocks() {
  for (HGLOBAL& block : UiLibrary().messageBlocks) {
    if (block == nullptr) block = AllocMsgStrBlock();  // null when memory runs out; users test it
  }
}

}  // namespace

void FillMessageBlocks(const DEVICEDATAREAD& data) {
  AllocateMissingBlocks();
  for (size_t i = 0; i < kMsgBlockCount; ++i) {
    HGLOBAL block = UiLibrary().messageBlocks[i];
    auto* locked = block != nullptr ? static_cast<MSGSTRBLOCK*>(GlobalLock(block)) : nullptr;
    if (locked != nullptr) {
      ReadMsgStrSection(data.file, kMsgBlockSections[i], locked);
      GlobalUnlock(block);
    }
  }
}

const HGLOBAL* MessageBlocks() {
  // Without device data the blocks are made all the same, and stay empty.
  MakeOnFirstUse(&UiLibrary().messageBlocksTried, [] {
    LoadDeviceDataOnFirstUse();
    AllocateMissingBlocks();
  });
  return UiLibrary().messageBlocks;
}

void FreeMessageBlocks() {
  for (HGLOBAL& block : UiLibrary().messageBlocks) {
    FreeMsgStrBlock(block);
    block = nullptr;
  }
}
