#include "common/facts/registry_key_setting.h"

#include "common/facts/vendor_word.h"
#include "common/xqf/xqf_walk.h"

namespace {

// The table head: row count (signed), a word nobody reads, offset of the rows.
struct RegistryKeyHead {
  int32_t count;
  uint32_t reserved;
  uint32_t rows;
};
static_assert(sizeof(RegistryKeyHead) == sizeof(xqf::TableHeader));

}  // namespace

void ReadRegistryKeySetting(XQFHANDLE* file) {
  XqfItems items;
  RegistryKeyHead head{};
  if (!XqfOpenItems(file, "RegistryKeySetting", &items) ||
      !XqfReadWhole(file, XqfItemAt(file, items, 0), sizeof head, &head) || head.count <= 0) {
    return;
  }
  // Rows are read one by one, each only when it lies whole in the file, so a
  // count larger than the file ends at the first row that is not there.
  XqfRows rows{head.rows, static_cast<DWORD>(head.count), sizeof(xqf::ValueRow)};
  for (DWORD i = 0; i < rows.count; ++i) {
    xqf::ValueRow row{};
    if (!XqfReadValueRow(file, rows, i, &row)) return;
    if (!XqfNameEquals(row.name, "VendorName")) continue;
    WCHAR vendor[kVendorWordChars];
    if (MultiByteToWideChar(CP_ACP, 0, row.value, -1, vendor, kVendorWordChars) > 0) SetVendorWord(vendor);
  }
}
