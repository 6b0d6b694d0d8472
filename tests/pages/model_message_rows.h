// Rows of the library's "MessageStr" block written as the model's data file
// writes them ("\n" markers and all) for one test, and put back after it.
#pragma once

#include <windows.h>

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/msg_str_block.h"

class ModelMessageRows {
 public:
  ModelMessageRows(std::initializer_list<std::pair<int, const wchar_t*>> rows) {
    // A test program is no attached library: the block is made here when
    // nothing made it, and freed with this.
    HGLOBAL& block = UiLibrary().messageBlocks[static_cast<size_t>(MsgBlock::Message)];
    if (block == nullptr) block = made_ = AllocMsgStrBlock();
    for (const auto& [row, text] : rows) {
      WCHAR* slot = Slot(row);
      if (slot == nullptr) continue;
      kept_.emplace_back(row, slot);
      wcsncpy(slot, text, kMsgSlotChars - 1);
      slot[kMsgSlotChars - 1] = L'\0';
    }
  }
  ~ModelMessageRows() {
    for (const auto& [row, text] : kept_) {
      if (WCHAR* slot = Slot(row)) wcsncpy(slot, text.c_str(), kMsgSlotChars - 1);
    }
    if (made_ != nullptr) {
      UiLibrary().messageBlocks[static_cast<size_t>(MsgBlock::Message)] = nullptr;
      FreeMsgStrBlock(made_);
    }
  }
  ModelMessageRows(const ModelMessageRows&) = delete;
  ModelMessageRows& operator=(const ModelMessageRows&) = delete;

 private:
  static WCHAR* Slot(int row) {
    HGLOBAL block = UiLibrary().messageBlocks[static_cast<size_t>(MsgBlock::Message)];
    auto* locked = block != nullptr ? static_cast<MSGSTRBLOCK*>(GlobalLock(block)) : nullptr;
    if (locked == nullptr) return nullptr;
    WCHAR* slot = locked->Slot(static_cast<size_t>(row));
    GlobalUnlock(block);
    return slot;
  }
  std::vector<std::pair<int, std::wstring>> kept_;
  HGLOBAL made_ = nullptr;
};
