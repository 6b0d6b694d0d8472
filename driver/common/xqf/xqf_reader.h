// The device data file reader that every library compiles in. A handle is
// opened, read and closed within one operation on one thread.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/xqf/xqf_format.h"

struct XQFHANDLE;

// XqfRead's result for a failed read (read-through mode only).
inline constexpr DWORD XQF_READ_ERROR = 0xFFFFFFFFu;

XQFHANDLE* XqfOpen(const WCHAR* path);
// Opens without reading the file into memory: every read goes through the
// file handle (the fallback XqfOpen takes when it cannot buffer the file).
XQFHANDLE* XqfOpenReadThrough(const WCHAR* path);
void XqfClose(XQFHANDLE* h);
DWORD XqfFileSize(const XQFHANDLE* h);

// Bytes copied; 0 at or beyond the end of the file; XQF_READ_ERROR on error.
DWORD XqfRead(XQFHANDLE* h, void* dst, DWORD n, DWORD offset);

// The file's bytes from `offset` to its end, without a copy, when the file
// was read whole (`*available` their count); null when it is read through
// the handle or `offset` is at or beyond the end. Valid until XqfClose.
const BYTE* XqfBytesFrom(const XQFHANDLE* h, DWORD offset, DWORD* available);

// Offset of the section header whose name equals `name` ignoring ASCII case, or 0.
DWORD XqfFindSection(XQFHANDLE* h, const char* name);
BOOL XqfReadSection(XQFHANDLE* h, DWORD offset, xqf::Section* dst);
BOOL XqfReadItemList(XQFHANDLE* h, DWORD offset, xqf::ItemList* dst);
BOOL XqfReadDword(XQFHANDLE* h, DWORD offset, DWORD* dst);
BOOL XqfReadBytes(XQFHANDLE* h, DWORD offset, DWORD n, void* dst);

// Copies a NUL-terminated ASCII string of at most 290 characters into a
// destination of `capacity` bytes; a longer string fails (destination unchanged).
// Offset 0 is never a string.
BOOL XqfReadStringA(XQFHANDLE* h, DWORD offset, char* dst, size_t capacity);
// Copies a non-empty UTF-16 text into `capacity` units, cut to fit (at most
// 290 units and the terminator); an empty text fails (destination unchanged).
BOOL XqfReadStringW(XQFHANDLE* h, DWORD offset, WCHAR* dst, size_t capacity);

BOOL XqfReadRecord32(XQFHANDLE* h, DWORD offset, void* dst);
BOOL XqfReadRecord148(XQFHANDLE* h, DWORD offset, void* dst);
BOOL XqfReadRecord156(XQFHANDLE* h, DWORD offset, void* dst);
BOOL XqfReadRecord320(XQFHANDLE* h, DWORD offset, void* dst);

// `offset` is the range record's (section + 64); all 48 bytes must be in the file.
BOOL XqfReadRange(XQFHANDLE* h, DWORD offset, int32_t* minimum, int32_t* maximum, int32_t* defaultValue);
BOOL XqfReadFirstItemName(XQFHANDLE* h, const char* section, char* dst, size_t size);

// Blanks, one sign, decimal digits; saturates at the 32-bit limits.
int32_t XqfParseInt(const char* text);
int32_t XqfNumberInText(const char* text);

// The name rule of every data-file lookup: equal ignoring ASCII case.
bool XqfNameEquals(const char* a, const char* b);
