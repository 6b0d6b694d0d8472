// Fixed-size reads at file offsets. A failed read (XQF_READ_ERROR) never
// counts as bytes read.
#include "common/xqf/xqf_walk.h"

namespace {

bool SomeRead(DWORD got) { return got != 0 && got != XQF_READ_ERROR; }

}  // namespace

BOOL XqfReadSection(XQFHANDLE* h, DWORD offset, xqf::Section* dst) {
  return offset != 0 && dst && SomeRead(XqfRead(h, dst, sizeof *dst, offset));
}

BOOL XqfReadItemList(XQFHANDLE* h, DWORD offset, xqf::ItemList* dst) {
  return dst && SomeRead(XqfRead(h, dst, sizeof *dst, offset));
}

BOOL XqfReadDword(XQFHANDLE* h, DWORD offset, DWORD* dst) {
  return dst && XqfRead(h, dst, sizeof *dst, offset) != XQF_READ_ERROR;
}

BOOL XqfReadBytes(XQFHANDLE* h, DWORD offset, DWORD n, void* dst) {
  return (n == 0 || dst) && XqfRead(h, dst, n, offset) != XQF_READ_ERROR;
}

BOOL XqfReadRecord32(XQFHANDLE* h, DWORD offset, void* dst) { return dst && SomeRead(XqfRead(h, dst, 32, offset)); }
BOOL XqfReadRecord148(XQFHANDLE* h, DWORD offset, void* dst) { return dst && SomeRead(XqfRead(h, dst, 148, offset)); }
BOOL XqfReadRecord156(XQFHANDLE* h, DWORD offset, void* dst) { return dst && SomeRead(XqfRead(h, dst, 156, offset)); }
BOOL XqfReadRecord320(XQFHANDLE* h, DWORD offset, void* dst) { return dst && SomeRead(XqfRead(h, dst, 320, offset)); }

BOOL XqfReadWhole(XQFHANDLE* h, DWORD offset, DWORD n, void* dst) {
  if (!h || !dst || offset == 0) return FALSE;
  if (offset > XqfFileSize(h) || n > XqfFileSize(h) - offset) return FALSE;
  return XqfRead(h, dst, n, offset) == n;
}

BOOL XqfReadRange(XQFHANDLE* h, DWORD offset, int32_t* minimum, int32_t* maximum, int32_t* defaultValue) {
  // All 48 bytes must be in the file: a record cut by the end of the file
  // would give numbers made of missing bytes.
  xqf::RangeRecord record{};
  if (!XqfReadWhole(h, offset, sizeof record, &record)) return FALSE;
  if (minimum) *minimum = record.minimum;
  if (maximum) *maximum = record.maximum;
  if (defaultValue) *defaultValue = record.defaultValue;
  return TRUE;
}
