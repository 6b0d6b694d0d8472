#include "common/devdesc/tray_name.h"

#include <cwchar>
#include <iterator>

#include "common/devdesc/devdesc_rows.h"

std::wstring InTrayName(const DEVDESC& desc, int32_t tray) {
  for (const INTRAYROW* row = desc.InTrayRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    // The name field need not end within its 32 characters.
    if (row->head.value == tray) return std::wstring(row->name, wcsnlen(row->name, std::size(row->name)));
  }
  return {};
}
