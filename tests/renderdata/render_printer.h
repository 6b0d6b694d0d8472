// The printer this test program installs in its Wine prefix (see
// job_values_test.cpp, which registers it).
#pragma once

#include <windows.h>

inline constexpr const WCHAR* kRenderDataPrinter = L"Zeplor Render Data Printer";
