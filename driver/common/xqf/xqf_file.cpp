// Opening, reading and closing a data file. The file is read whole into
// memory at open, so every later read is a bounded copy; when its size cannot
// be had or the buffer cannot be allocated, reads go through the handle.
#include <cstring>
#include <new>

#include "common/handles/held_handle.h"
#include "common/xqf/xqf_handle.h"
#include "common/xqf/xqf_reader.h"

namespace {

void* Allocate(DWORD n, DWORD flags = HEAP_ZERO_MEMORY) { return HeapAlloc(GetProcessHeap(), flags, n ? n : 1); }
void Release(void* p) {
  if (p) HeapFree(GetProcessHeap(), 0, p);
}

// Reads the whole file into a new buffer; null when a read fails. A file
// that turns out shorter than it said keeps the bytes that were there.
BYTE* ReadWhole(HANDLE file, DWORD& size) {
  // Not zeroed first: every byte up to the size kept is read from the file.
  auto* buffer = static_cast<BYTE*>(Allocate(size, 0));
  if (!buffer) return nullptr;
  DWORD have = 0;
  while (have < size) {
    DWORD got = 0;
    if (!ReadFile(file, buffer + have, size - have, &got, nullptr)) {
      Release(buffer);
      return nullptr;
    }
    if (got == 0) break;
    have += got;
  }
  size = have;
  return buffer;
}

XQFHANDLE* Open(const WCHAR* path, bool wholeFile) {
  if (!path) return nullptr;
  void* memory = Allocate(sizeof(XQFHANDLE));
  if (!memory) return nullptr;
  auto* h = new (memory) XQFHANDLE;
  // The handle keeps at most 259 characters of the path; the file is opened
  // by the caller's whole path, never by a cut one.
  lstrcpynW(h->path, path, 260);
  h->file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h->file == INVALID_HANDLE_VALUE) {
    Release(h);
    return nullptr;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(h->file, &size)) {
    h->size = 0xFFFFFFFFu;  // unknown: read through, ReadFile bounds every read
    return h;
  }
  // Offsets are 32-bit: bytes beyond 4 GiB − 2 can never be addressed.
  h->size = size.QuadPart > 0xFFFFFFFELL ? 0xFFFFFFFEu : static_cast<DWORD>(size.QuadPart);
  if (wholeFile) {
    DWORD have = h->size;
    h->buffer = ReadWhole(h->file, have);
    if (h->buffer) h->size = have;
  }
  LARGE_INTEGER zero{};
  SetFilePointerEx(h->file, zero, nullptr, FILE_BEGIN);
  return h;
}

}  // namespace

XQFHANDLE* XqfOpen(const WCHAR* path) { return Open(path, true); }

XQFHANDLE* XqfOpenReadThrough(const WCHAR* path) { return Open(path, false); }

void XqfClose(XQFHANDLE* h) {
  if (!h) return;
  ReleaseHeld<FileHandle>(h->file);
  Release(h->buffer);
  h->~XQFHANDLE();
  Release(h);
}

DWORD XqfFileSize(const XQFHANDLE* h) { return h ? h->size : 0; }

const BYTE* XqfBytesFrom(const XQFHANDLE* h, DWORD offset, DWORD* available) {
  if (available != nullptr) *available = 0;
  if (!h || !h->buffer || !available || offset >= h->size) return nullptr;
  *available = h->size - offset;
  return h->buffer + offset;
}

DWORD XqfRead(XQFHANDLE* h, void* dst, DWORD n, DWORD offset) {
  if (!h || !dst || n == 0) return 0;
  if (n == XQF_READ_ERROR) --n;  // a full count must never read as the error value
  if (h->buffer) {
    if (offset >= h->size) return 0;
    DWORD count = h->size - offset < n ? h->size - offset : n;
    std::memcpy(dst, h->buffer + offset, count);
    return count;
  }
  LARGE_INTEGER at{};
  at.QuadPart = offset;
  if (!SetFilePointerEx(h->file, at, nullptr, FILE_BEGIN)) return 0;
  DWORD total = 0;
  while (total < n) {
    DWORD got = 0;
    if (!ReadFile(h->file, static_cast<BYTE*>(dst) + total, n - total, &got, nullptr)) return XQF_READ_ERROR;
    if (got == 0) break;
    total += got;
  }
  return total;
}
