// The private-settings operations that ZEPLOR_U exports for callers outside
// the driver set: reset, merge and public update of DEVMODEs, device
// capabilities, the driver version and the locale's default paper.
#include <windows.h>

#include <cstring>

#include "common/trace/barrier.h"
#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "common/devoption/library_defaults.h"
#include "common/devoption/devoption_builtin.h"
#include "common/devoption/devoption_list.h"
#include "common/oemdev/default_paper.h"
#include "common/facts/vendor_word.h"
#include "dproc/uni/model/settings/device_caps.h"
#include "dproc/uni/model/settings/life_cycle.h"
#include "dproc/uni/model/settings/ui_settings_model.h"

extern "C" {

DWORD WINAPI Prc_GetDriverVersion() {
  return Barrier("Prc_GetDriverVersion", 0, [&]() -> DWORD { return 0x100; });
}

// Kept for outside callers; the record needs nothing here.
void WINAPI Prc_NormalizeDMode(void* /*publicDm*/, void* /*oemDev*/) {}

// Copies the whole option record from the library's defaults, so these must have been built
// before; a null target is left alone.
void WINAPI Prc_ResetDevOption(DEVOPTION* dst) {
  Barrier("Prc_ResetDevOption", [&] {
    if (dst != nullptr) *dst = LibraryDefaults().devOption;
  });
}

// Answers TRUE for a null target too, with nothing written.
BOOL WINAPI Prc_ResetDevDMode(DEVDMODE* dst) {
  return Barrier("Prc_ResetDevDMode", FALSE, [&]() -> BOOL {
    if (dst != nullptr) InitDevDMode(dst, LibraryDefaults().devOption);
    return TRUE;
  });
}

// `devDMode` may be null, as it is when Prc_ResetDocDMode calls this; the record and the public
// DEVMODE may not.
BOOL WINAPI Prc_UpdateCmnDModeArea(DEVMODEW* dm, OEMDEV* oem, const DEVDMODE* devDMode, void* /*reserved*/,
                                   const WCHAR* printerName) {
  return Barrier("Prc_UpdateCmnDModeArea", FALSE, [&]() -> BOOL {
    if (dm == nullptr || oem == nullptr) return FALSE;
    return UpdateCmnDModeArea(UiSettingsModel(), dm, *oem, devDMode, printerName);
  });
}

// Resets the private record first and then derives the public DEVMODE from it. Without a record
// there is nothing to reset, and the answer is still TRUE.
BOOL WINAPI Prc_ResetDocDMode(DEVMODEW* dm, OEMDEV* oem, void* reserved, const WCHAR* printerName) {
  return Barrier("Prc_ResetDocDMode", FALSE, [&]() -> BOOL {
    if (oem == nullptr) return TRUE;
    // Must precede the reset: the model taken on the next line points at this same default record,
    // so the reset starts from the paper just chosen.
    SetDefaultPaperGlobals(UiDevDesc(), &LibraryDefaults().oemDev);
    ResetToFirstSettings(UiSettingsModel(), oem, printerName);
    // Runs last, because it reads the record that the reset has just filled.
    if (dm != nullptr) Prc_UpdateCmnDModeArea(dm, oem, nullptr, reserved, printerName);
    return TRUE;
  });
}

// Only the two outputs and the input DEVMODE are checked here; the printer name and the options go
// on to MergeDMode as given.
BOOL WINAPI Prc_MergeDMode(DEVMODEW* out, OEMDEV* oem, void* /*reserved*/, const DEVMODEW* in, const WCHAR* printerName,
                           const DEVOPTION* devOption) {
  return Barrier("Prc_MergeDMode", FALSE, [&]() -> BOOL {
    if (out == nullptr || oem == nullptr || in == nullptr) return FALSE;
    return MergeDMode(UiSettingsModel(), out, oem, *in, printerName, devOption);
  });
}

DWORD WINAPI Prc_DeviceCapabilities(DEVMODEW* dm, OEMDEV* oem, DEVDMODE* devDMode, void* /*reserved*/, DWORD capability,
                                    void* output, HANDLE printer) {
  return Barrier("Prc_DeviceCapabilities", 0, [&]() -> DWORD {
    return DeviceCapabilities(UiSettingsModel(), dm, oem, devDMode, capability, output, printer);
  });
}

// Answers the size the full key needs, terminator included, whatever was copied, so a caller can
// ask with a null buffer first. A short buffer gets a cut but terminated key: for "A4" the answer
// is 3, and a buffer of 2 receives "A".
DWORD WINAPI Prc_GetDefaultInPaperKey(char* dst, DWORD size) {
  return Barrier("Prc_GetDefaultInPaperKey", 0, [&]() -> DWORD {
    char key[32] = {};
    GetDefaultPaperKey(UiDevDesc(), key, sizeof key);
    if (dst != nullptr && size != 0) {
      // Zeroing the buffer supplies the terminator that strncpy omits when the key is cut.
      std::memset(dst, 0, size);
      std::strncpy(dst, key, size - 1);
    }
    return static_cast<DWORD>(std::strlen(key) + 1);
  });
}

}  // extern "C"
