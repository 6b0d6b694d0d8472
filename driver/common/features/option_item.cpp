// Walking option tables of any row size.
#include "common/features/option_item.h"

size_t CountOptionRows(const void* table, size_t rowSize) {
  if (table == nullptr || rowSize < sizeof(OPTIONITEM)) return 0;
  size_t n = 0;
  while (OptionRowAt(table, rowSize, n)->keyword[0] != '\0') ++n;
  return n;
}

size_t OptionNameCapacity(size_t rowSize) {
  switch (rowSize) {
    case 144:   // head and name
    case 145:   // device setting lists
    case 146:   // N-up
    case 241:   // colour adjustment sources
    case 156:   // tab papers
    case 272:   // output trays and other command lists with wide names
    case 440:   // output papers
    case 1004:  // papers
      return kOptionNameChars;
    case 112:  // media type by tray
    case 124:  // resolutions
    case 240:  // media and finishing lists
    case 256:  // input trays
    case 288:  // staple and punch positions
      return 32;
    default:  // 48, 53, 180: no display name
      return 0;
  }
}

WCHAR* OptionRowName(OPTIONITEM* row, size_t rowSize) {
  if (row == nullptr || OptionNameCapacity(rowSize) == 0) return nullptr;
  return reinterpret_cast<WCHAR*>(reinterpret_cast<uint8_t*>(row) + sizeof(OPTIONITEM));
}
