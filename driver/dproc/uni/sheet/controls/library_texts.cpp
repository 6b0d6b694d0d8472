// The language tag and the message texts of the library.
#include "dproc/uni/sheet/controls/library_texts.h"

#include "dproc/uni/model/attach/ui_library.h"
#include "common/devdesc/devdesc.h"
#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/sheet/controls/value_text.h"

const WCHAR* GetLanguageTag() {
  static WCHAR tag[64];
  const DEVDESC& desc = UiDevDesc();
  // Worked out anew on each call, from the Country of the current device description.
  LanguageTagOf(desc.Country, tag);
  return tag;
}

void LoadMessageString(int slot, WCHAR* dst, size_t size) {
  HGLOBAL handle = MessageBlocks()[static_cast<size_t>(MsgBlock::Message)];
  auto* block = handle != nullptr ? static_cast<const MSGSTRBLOCK*>(GlobalLock(handle)) : nullptr;
  // The block stays locked just for this copy. Without a handle, or when locking fails, the
  // overload receives null and nothing is unlocked.
  LoadMessageString(block, slot, dst, size);
  if (block != nullptr) GlobalUnlock(handle);
}
