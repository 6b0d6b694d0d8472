// The host part of a URL, as device URLs (WSD "LocationInformation", IPP
// ports) carry it.
#pragma once

#include <windows.h>

// 1 with the host of `url` in `host` (at most capacity - 1 characters; an
// IPv6 address without its brackets), 0 when the URL has none or it does
// not fit. Asks WinINet's URL parser, loaded from the system folder, and
// parses on its own when that library is missing or answers no valid host.
BOOL ParseUrlHost(const WCHAR* url, WCHAR* host, DWORD capacity);

// The parse without WinINet: the text behind the first "//", up to the next
// "/", without a ":port" outside brackets and without the brackets of an
// IPv6 address.
BOOL ParseUrlHostOwn(const WCHAR* url, WCHAR* host, DWORD capacity);
