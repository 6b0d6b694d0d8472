// The common view procedure of the document pages: the view toggle (1130),
// the device's web page (1201), the device host looked up once per sheet
// and the device's header and footer read when a page opens.
#pragma once

#include <windows.h>

#include <string>

#include "common/session/ui_session.h"

inline constexpr int kWebPageButton = 1201;

void CmnPageViewProc(int pageId, HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// Enabled only with a device host that makes a valid address, and visible;
// while it is grey, hovering over it tells why (the address is not known).
void EnableWebPageButton(HWND page, PAGECONTEXT* context);
// The page's tooltip window that tells why the button is grey; null until
// the button was first greyed.
HWND WebPageButtonTip(HWND page);
// The address the web-page button opens for a host text; empty when the
// host is empty or no valid host name or address.
std::wstring WebPageUrlOfHost(const char* host, size_t hostChars);
