// What the user-interface plug-in keeps from process attach to detach.
#pragma once

#include <windows.h>

// This library; its folder holds the sibling libraries and the data files.
HMODULE CuiModule();
// The activation context of the library's manifest (common controls version
// 6); null when it could not be made. Pages and controls are created inside it.
HANDLE CuiActivationContext();
