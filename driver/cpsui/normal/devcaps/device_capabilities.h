// What the printer can do, as the plug-in corrects the host's answer: the
// device-dependent library first, then the model's description, the
// printer's device options, forms and printer data.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"

// S_OK with *result when the plug-in answered; E_NOTIMPL when the host's
// answer (`old`) stands, also when the answer cannot be worked out.
HRESULT CUI_DeviceCapabilities(HANDLE printer, WORD capability, void* output, const OEMDEV* oem, DWORD old,
                               DWORD* result);
