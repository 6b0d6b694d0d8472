// The exports that carry no logic of their own.
#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"

// Network communication with the device is available.
extern "C" BOOL WINAPI DDProc_IsEnableBdcLib() {
  return Barrier("DDProc_IsEnableBdcLib", FALSE, [&]() -> BOOL { return TRUE; });
}

// The library contributes no device-dependent feature rows or settings; the
// second name of this entry point is DDProc_FeatureNameValuePtr.
extern "C" OPTIONITEM* WINAPI DDProc_FeatureNameItemTable(const void*, BOOL) {
  return Barrier("DDProc_FeatureNameItemTable", nullptr, [&]() -> OPTIONITEM* { return nullptr; });
}
