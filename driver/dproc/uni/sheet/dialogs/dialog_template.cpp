/*
 * Tells plain from extended dialog templates by their leading bytes and makes the patched copy.
 */
#include "dproc/uni/sheet/dialogs/dialog_template.h"

#include <cstring>

bool IsExtendedDialogTemplate(const uint8_t* bytes, size_t size) {
  return bytes != nullptr && size >= 4 && bytes[2] == 0xFF && bytes[3] == 0xFF;
}

std::vector<uint8_t> PatchDialogTemplate(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr || size < sizeof(DLGTEMPLATE)) {
    return {};
  }
  std::vector<uint8_t> copy(size * 2, 0);
  std::memcpy(copy.data(), bytes, size);
  // A plain template starts with its style; an extended one has its version and signature there.
  if (!IsExtendedDialogTemplate(bytes, size)) {
    DWORD style = 0;
    std::memcpy(&style, copy.data(), sizeof(style));
    style &= ~kContextHelpStyle;
    std::memcpy(copy.data(), &style, sizeof(style));
  }
  return copy;
}
