// A stand-in ZEPLOR_O.DLL: every function answers failure (result 1, no
// access handle). Built a second time with ZEPLOR_O_STUB_PARTIAL, which
// leaves out the last function, so tests see that an incomplete library is
// not used at all.
#include <type_traits>

#include "common/contracts/dxlk_funcs.h"

#define STUB_EXPORT extern "C" __declspec(dllexport)
// The exports have to match the PFN_ types exactly, since a caller that binds them by name gets no
// type check of its own.
#define STUB_CHECK(name) static_assert(std::is_same_v<decltype(&name), PFN_##name>, #name " type");

// The DXLKCONFIG is left unwritten, so its fields mean nothing after this result of 1.
STUB_EXPORT int32_t WINAPI DXLKConfigurationCheck(double, double, const char*, DXLKCONFIG*) { return 1; }
STUB_CHECK(DXLKConfigurationCheck)
STUB_EXPORT DXLKHANDLE WINAPI DXLKAccessInit(double, int32_t, int32_t, const char*, uint16_t, uint8_t) {
  // With null as the only answer, no access exists that DXLKAccessEnd would have to release.
  return nullptr;
}
STUB_CHECK(DXLKAccessInit)
STUB_EXPORT void WINAPI DXLKAccessEnd(DXLKHANDLE) {}
STUB_CHECK(DXLKAccessEnd)
STUB_EXPORT const char* WINAPI DXLKGetErrorDetail(DXLKHANDLE) { return ""; }
// The empty text is a literal: callers can read it without a null test, it stays valid while the
// library is loaded, and it must not be freed.
STUB_CHECK(DXLKGetErrorDetail)
STUB_EXPORT int32_t WINAPI DXLKGetAuthCapability(DXLKHANDLE, DXLKCAPABILITY*) { return 1; }
STUB_CHECK(DXLKGetAuthCapability)
STUB_EXPORT int32_t WINAPI DXLKLogin(DXLKHANDLE, DXLKLOGIN*, const char*, DXLKFIELDLIST*) { return 1; }
STUB_CHECK(DXLKLogin)
STUB_EXPORT void WINAPI DXLKLogout(DXLKHANDLE) {}
STUB_CHECK(DXLKLogout)
STUB_EXPORT void WINAPI DXLKGetDeviceInfo() {}
STUB_CHECK(DXLKGetDeviceInfo)
STUB_EXPORT void WINAPI DXLKGetDeviceInfoDetail() {}
STUB_CHECK(DXLKGetDeviceInfoDetail)
STUB_EXPORT int32_t WINAPI DXLKGetPrinterEncryptionSetting(DXLKHANDLE, void*) { return 1; }
STUB_CHECK(DXLKGetPrinterEncryptionSetting)
STUB_EXPORT int32_t WINAPI DXLKGetDevicePermanentSetting(DXLKHANDLE, int32_t, void*) { return 1; }
STUB_CHECK(DXLKGetDevicePermanentSetting)
STUB_EXPORT int32_t WINAPI DXLKGetFileInfo(DXLKHANDLE, int32_t, const int32_t*, void*) { return 1; }
STUB_CHECK(DXLKGetFileInfo)
#ifndef ZEPLOR_O_STUB_PARTIAL
STUB_EXPORT int32_t WINAPI DXLKGetMiddleServerSetting(DXLKHANDLE, const char*, void*) { return 1; }
// The check is left out along with its function, since it takes that function's address.
STUB_CHECK(DXLKGetMiddleServerSetting)
#endif
