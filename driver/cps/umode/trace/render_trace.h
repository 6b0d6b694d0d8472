// Trace lines of the rendering plug-in, written to the debugger: the host
// (or a debugger attached to the process that renders) shows them. Each line
// begins with "ZEPLOR_G: ".
#pragma once

#include <windows.h>

// One line, printf-style.
void RenderTrace(const WCHAR* format, ...);
