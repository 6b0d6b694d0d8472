// The 13 functions of the device open interface library ZEPLOR_O, in the
// order they are bound. The library is used only when all 13 are there.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Records the library fills or reads; declared with the sessions that use them.
struct DXLKCONFIG;
struct DXLKCAPABILITY;
struct DXLKLOGIN;
struct DXLKFIELDLIST;
using DXLKHANDLE = void*;

using PFN_DXLKConfigurationCheck = int32_t(WINAPI*)(double, double, const char* address, DXLKCONFIG* out);
using PFN_DXLKAccessInit = DXLKHANDLE(WINAPI*)(double, int32_t, int32_t, const char* address, uint16_t port,
                                               uint8_t secure);
using PFN_DXLKAccessEnd = void(WINAPI*)(DXLKHANDLE);
using PFN_DXLKGetErrorDetail = const char*(WINAPI*)(DXLKHANDLE);
using PFN_DXLKGetAuthCapability = int32_t(WINAPI*)(DXLKHANDLE, DXLKCAPABILITY* out);
using PFN_DXLKLogin = int32_t(WINAPI*)(DXLKHANDLE, DXLKLOGIN* login, const char* server, DXLKFIELDLIST* fields);
using PFN_DXLKLogout = void(WINAPI*)(DXLKHANDLE);
// Never called; bound only because a complete library has them.
using PFN_DXLKGetDeviceInfo = void(WINAPI*)();
using PFN_DXLKGetDeviceInfoDetail = void(WINAPI*)();
using PFN_DXLKGetPrinterEncryptionSetting = int32_t(WINAPI*)(DXLKHANDLE, void* block64);
using PFN_DXLKGetDevicePermanentSetting = int32_t(WINAPI*)(DXLKHANDLE, int32_t kind, void* record);
using PFN_DXLKGetFileInfo = int32_t(WINAPI*)(DXLKHANDLE, int32_t kind, const int32_t* request4, void* record);
using PFN_DXLKGetMiddleServerSetting = int32_t(WINAPI*)(DXLKHANDLE, const char* language32, void* out);

// clang-format off
#define ZEPLOR_DXLK_FUNCTIONS(X)       \
  X(DXLKConfigurationCheck)            \
  X(DXLKAccessInit)                    \
  X(DXLKAccessEnd)                     \
  X(DXLKGetErrorDetail)                \
  X(DXLKGetAuthCapability)             \
  X(DXLKLogin)                         \
  X(DXLKLogout)                        \
  X(DXLKGetDeviceInfo)                 \
  X(DXLKGetDeviceInfoDetail)           \
  X(DXLKGetPrinterEncryptionSetting)   \
  X(DXLKGetDevicePermanentSetting)     \
  X(DXLKGetFileInfo)                   \
  X(DXLKGetMiddleServerSetting)
// clang-format on

struct DXLKFUNCS {
#define ZEPLOR_DXLK_FIELD(name) PFN_##name name;
  ZEPLOR_DXLK_FUNCTIONS(ZEPLOR_DXLK_FIELD)
#undef ZEPLOR_DXLK_FIELD
};

inline constexpr size_t kDxlkEntryCount = 13;
static_assert(sizeof(DXLKFUNCS) == kDxlkEntryCount * sizeof(void*));
