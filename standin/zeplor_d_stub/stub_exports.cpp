// A stand-in ZEPLOR_D.DLL that misbehaves as the real one cannot: built with
// ZEPLOR_D_STUB_PARTIAL it leaves some names out, so tests can see that a
// missing export leaves only its own entry null. What it does export answers
// "nothing there".
#include <type_traits>

#include "common/contracts/ddproc_funcs.h"

// C linkage keeps C++ name mangling, which encodes the argument types, out of the exported names.
#define STUB_EXPORT extern "C" __declspec(dllexport)

// The stand-in's exports must have exactly the bound pointer types.
#define STUB_CHECK(name) static_assert(std::is_same_v<decltype(&name), PFN_##name>, #name " type");

STUB_EXPORT int WINAPI DrawPrinterView(HDC, const RECT*, const PRNVIEWINFO*) { return 0; }
// Compares decltype(&DrawPrinterView) with PFN_DrawPrinterView, so a changed return type, argument
// or constness stops the build instead of corrupting a call made through the pointer.
STUB_CHECK(DrawPrinterView)
STUB_EXPORT BOOL WINAPI MIB_IsAccessOK(const char*) { return FALSE; }
STUB_CHECK(MIB_IsAccessOK)
STUB_EXPORT BOOL WINAPI MIB_IsModelOK(const char*) { return FALSE; }
STUB_CHECK(MIB_IsModelOK)
STUB_EXPORT BOOL WINAPI MIB_OptionRequest(const char*, int, OPTIONREQ_ITEM*) { return FALSE; }
STUB_CHECK(MIB_OptionRequest)
STUB_EXPORT BOOL WINAPI MIB_MrkSupRequest(const char*, int, MRKSUP_ITEM*) { return FALSE; }
STUB_CHECK(MIB_MrkSupRequest)
#ifndef ZEPLOR_D_STUB_PARTIAL
STUB_EXPORT OverlayInfo* WINAPI MIB_OverlayRequest(const char*, int) { return nullptr; }
STUB_CHECK(MIB_OverlayRequest)
STUB_EXPORT void WINAPI MIB_FreeOverlayInfo(OverlayInfo*) {}
// Request and free function share one #ifndef, so the partial build never offers one half of the
// pair. Nothing is released here because MIB_OverlayRequest only hands out null.
STUB_CHECK(MIB_FreeOverlayInfo)
#endif
STUB_EXPORT ProfileInfo* WINAPI MIB_ProfileRequest(const char*) { return nullptr; }
STUB_CHECK(MIB_ProfileRequest)
STUB_EXPORT void WINAPI MIB_FreeProfileInfo(ProfileInfo*) {}
STUB_CHECK(MIB_FreeProfileInfo)
STUB_EXPORT const void* WINAPI GET_MrkSupItemList() { return nullptr; }
STUB_CHECK(GET_MrkSupItemList)
STUB_EXPORT int WINAPI DrawLogoImage(HDC, HWND, const RECT*, int) { return 0; }
STUB_CHECK(DrawLogoImage)
#ifndef ZEPLOR_D_STUB_PARTIAL
STUB_EXPORT int WINAPI DrawLogoVersionTab(HDC, HWND, int, int) { return 0; }
// Left out of the partial build while DrawLogoImage stays, so two neighbouring names can differ in
// whether they resolve.
STUB_CHECK(DrawLogoVersionTab)
#endif
STUB_EXPORT BOOL WINAPI DDProc_DeviceCapabilities(const DEVDESC*, const DEVOPTITEM*, const OEMDEV*, const DEVOPTION*,
                                                  WORD, void*, DWORD*) {
  // The DWORD behind the last pointer is not written, so a caller must test the result before it
  // reads that value.
  return FALSE;
}
STUB_CHECK(DDProc_DeviceCapabilities)
#ifndef ZEPLOR_D_STUB_PARTIAL
STUB_EXPORT INT_PTR WINAPI DDProc_DlgProc(int, HWND, UINT, WPARAM, LPARAM, int32_t*) { return 0; }
STUB_CHECK(DDProc_DlgProc)
#endif
STUB_EXPORT OPTIONITEM* WINAPI DDProc_FeatureNameItemTable(const void*, BOOL) { return nullptr; }
STUB_CHECK(DDProc_FeatureNameItemTable)
STUB_EXPORT void* WINAPI DDProc_FeatureNameValuePtr(const void*, BOOL, OEMDEV*, DEVOPTION*, int32_t*) {
  return nullptr;
}
STUB_CHECK(DDProc_FeatureNameValuePtr)
STUB_EXPORT BOOL WINAPI DDProc_GetPrinterIPAddress(const WCHAR*, const DEVOPTION*, char*, DWORD, DWORD*) {
  return FALSE;
}
STUB_CHECK(DDProc_GetPrinterIPAddress)
STUB_EXPORT BOOL WINAPI DDProc_OptionRequest(const char*, int, OPTIONREQ_ITEM*) { return FALSE; }
STUB_CHECK(DDProc_OptionRequest)
STUB_EXPORT BOOL WINAPI DDProc_InputTrayStatus(const char*, int, TRAYSTATUS_ITEM*) { return TRUE; }
// TRUE comes without a write to the TRAYSTATUS_ITEM, so a caller sees the values it put there
// itself. DDProc_InputTrayStatus_USB answers FALSE instead.
STUB_CHECK(DDProc_InputTrayStatus)
STUB_EXPORT BOOL WINAPI DDProc_IsEnableBdcLib() { return TRUE; }
STUB_CHECK(DDProc_IsEnableBdcLib)
STUB_EXPORT BOOL WINAPI DDProc_IsCommunicateDevice(const char*, int*) { return FALSE; }
STUB_CHECK(DDProc_IsCommunicateDevice)
STUB_EXPORT USBSTATUS_TABLE* WINAPI DDProc_GetPrinterStatus_USB(HANDLE) { return nullptr; }
STUB_CHECK(DDProc_GetPrinterStatus_USB)
STUB_EXPORT void WINAPI DDProc_DeletePrinterStatus_USB(USBSTATUS_TABLE*) {}
STUB_CHECK(DDProc_DeletePrinterStatus_USB)
STUB_EXPORT BOOL WINAPI DDProc_IsSupportModel_USB(HANDLE, USBSTATUS_TABLE* table) { return table != nullptr; }
// The answer depends on the pointer alone: null gives FALSE, anything else TRUE, and the table's
// contents are not read. The null that DDProc_GetPrinterStatus_USB returns therefore leads to
// FALSE here.
STUB_CHECK(DDProc_IsSupportModel_USB)
STUB_EXPORT BOOL WINAPI DDProc_OptionRequest_USB(HANDLE, USBSTATUS_TABLE*, int, OPTIONREQ_ITEM*) { return FALSE; }
STUB_CHECK(DDProc_OptionRequest_USB)
#ifndef ZEPLOR_D_STUB_PARTIAL
STUB_EXPORT BOOL WINAPI DDProc_InputTrayStatus_USB(HANDLE, USBSTATUS_TABLE*, int, TRAYSTATUS_ITEM*) { return FALSE; }
// The partial build drops this entry but keeps the other four _USB ones, so a caller has to test
// this pointer separately from theirs.
STUB_CHECK(DDProc_InputTrayStatus_USB)
#endif
