// What the plug-in reads at attach beside the model: the vendor word of the
// per-user paths, the setting cipher's selection and the device interface's
// result texts.
#pragma once

#include <windows.h>

void LoadAttachData(HMODULE module);
void FreeAttachData();
