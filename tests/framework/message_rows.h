// The library's message blocks filled with the rows a test names, and freed
// again when the fixture ends.
#pragma once

#include <windows.h>

#include <cwchar>
#include <initializer_list>
#include <utility>

#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/features/msg_str_block.h"

// Gives the library's message blocks fresh memory for as long as the object lives and lets a test
// write single rows. The handles are shared state, so a second live object would replace those of
// the first.
class MessageRows {
 public:
  MessageRows() {
    for (HGLOBAL& block : UiLibrary().messageBlocks) {
      block = AllocMsgStrBlock();
    }
  }
  ~MessageRows() {
    for (HGLOBAL& block : UiLibrary().messageBlocks) {
      FreeMsgStrBlock(block);
      block = nullptr;
    }
  }
  MessageRows(const MessageRows&) = delete;
  MessageRows& operator=(const MessageRows&) = delete;

  void Set(MsgBlock which, int row, const wchar_t* text) {
    HGLOBAL handle = UiLibrary().messageBlocks[static_cast<size_t>(which)];
    auto* block = static_cast<MSGSTRBLOCK*>(GlobalLock(handle));
    // Leaves the slot's last character alone. A shorter text is padded with zeros, so an empty one
    // clears the row.
    wcsncpy(block->Slot(static_cast<size_t>(row)), text, kMsgSlotChars - 1);
    GlobalUnlock(handle);
  }
  void Set(MsgBlock which, std::initializer_list<std::pair<int, const wchar_t*>> rows) {
    for (const auto& [row, text] : rows) {
      Set(which, row, text);
    }
  }
};
