// What the rendering plug-in keeps from process attach to detach.
#pragma once

#include <windows.h>

// This library; its folder holds the data files and ZEPLOR_U.
HMODULE RenderModule();

// Process attach: keeps `module` and reads the data files beside it.
void AttachRenderPlugin(HMODULE module);
// Process detach: frees what the attach read.
void DetachRenderPlugin();
