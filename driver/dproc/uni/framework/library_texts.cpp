// The language tag and the message texts of the library.
#include "framework/library_texts.h"

#include "attach/ui_library.h"
#include "devdesc/devdesc.h"
#include "framework/message_text.h"
#include "framework/value_text.h"

// The tag sits in one static buffer that each call fills again. Without a device description the
// country counts as 0.
const WCHAR* GetLanguageTag() {
  static WCHAR tag[64];
  const DEVDESC* desc = UiLibrary().devDesc;
  LanguageTagOf(desc != nullptr ? desc->Country : 0, tag);
  return tag;
}

// The block stays locked only while the text is copied; without a handle the overload gets null.
void LoadMessageString(int slot, WCHAR* dst, size_t size) {
  HGLOBAL handle = UiLibrary().messageBlocks[static_cast<size_t>(MsgBlock::Message)];
  auto* block = handle != nullptr ? static_cast<const MSGSTRBLOCK*>(GlobalLock(handle)) : nullptr;
  LoadMessageString(block, slot, dst, size);
  if (block != nullptr) GlobalUnlock(handle);
}
