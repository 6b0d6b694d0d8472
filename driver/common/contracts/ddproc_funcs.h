// The entry points of the device-dependent library ZEPLOR_D that its siblings
// bind by name at run time. One list gives the binding order, the members of
// DDPROCFUNCS and the names looked up, so the three cannot drift apart. The
// pointer types are the contract: ZEPLOR_D's exports are checked against them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Records of the settings model and of the device library; only pointers
// cross this interface.
struct DEVDESC;
struct DEVOPTITEM;
struct DEVOPTION;
struct OEMDEV;
struct OPTIONITEM;
struct PRNVIEWINFO;
struct OPTIONREQ_ITEM;
struct TRAYSTATUS_ITEM;
struct MRKSUP_ITEM;
struct USBSTATUS_TABLE;
struct OverlayInfo;
struct ProfileInfo;

// Drawing.
using PFN_DrawPrinterView = int(WINAPI*)(HDC dc, const RECT* area, const PRNVIEWINFO* view);
using PFN_DrawLogoImage = int(WINAPI*)(HDC dc, HWND page, const RECT* client, int logoKind);
using PFN_DrawLogoVersionTab = int(WINAPI*)(HDC dc, HWND unused, int x, int y);

// Network queries; `host` is an ANSI dotted address or host name.
using PFN_MIB_IsAccessOK = BOOL(WINAPI*)(const char* host);
using PFN_MIB_IsModelOK = BOOL(WINAPI*)(const char* host);
using PFN_MIB_OptionRequest = BOOL(WINAPI*)(const char* host, int count, OPTIONREQ_ITEM* items);
using PFN_MIB_MrkSupRequest = BOOL(WINAPI*)(const char* host, int count, MRKSUP_ITEM* items);
using PFN_MIB_OverlayRequest = OverlayInfo*(WINAPI*)(const char* host, int kind);
using PFN_MIB_FreeOverlayInfo = void(WINAPI*)(OverlayInfo* block);
using PFN_MIB_ProfileRequest = ProfileInfo*(WINAPI*)(const char* host);
using PFN_MIB_FreeProfileInfo = void(WINAPI*)(ProfileInfo* block);
// The read-only supply table (80-byte rows), laid out by the device library.
using PFN_GET_MrkSupItemList = const void*(WINAPI*)();

// Device-dependent procedures.
using PFN_DDProc_DeviceCapabilities = BOOL(WINAPI*)(const DEVDESC* desc, const DEVOPTITEM* options,
                                                    const OEMDEV* unused, const DEVOPTION* devOption, WORD capability,
                                                    void* output, DWORD* result);
// `handled` is cleared by the caller and set by the hook when it took the message.
using PFN_DDProc_DlgProc = INT_PTR(WINAPI*)(int pageId, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            int32_t* handled);
using PFN_DDProc_FeatureNameItemTable = OPTIONITEM*(WINAPI*)(const void* keyword, BOOL wide);
using PFN_DDProc_FeatureNameValuePtr = void*(WINAPI*)(const void* keyword, BOOL wide, OEMDEV* oemDev,
                                                      DEVOPTION* devOption, int32_t* widthKind);
using PFN_DDProc_GetPrinterIPAddress = BOOL(WINAPI*)(const WCHAR* printerName, const DEVOPTION* devOption, char* buffer,
                                                     DWORD size, DWORD* needed);
using PFN_DDProc_OptionRequest = BOOL(WINAPI*)(const char* host, int count, OPTIONREQ_ITEM* items);
using PFN_DDProc_InputTrayStatus = BOOL(WINAPI*)(const char* host, int count, TRAYSTATUS_ITEM* items);
using PFN_DDProc_IsEnableBdcLib = BOOL(WINAPI*)();
using PFN_DDProc_IsCommunicateDevice = BOOL(WINAPI*)(const char* host, int* modelOk);

// USB status exchange; `printer` is a spooler handle opened by the caller.
using PFN_DDProc_GetPrinterStatus_USB = USBSTATUS_TABLE*(WINAPI*)(HANDLE printer);
using PFN_DDProc_DeletePrinterStatus_USB = void(WINAPI*)(USBSTATUS_TABLE* table);
using PFN_DDProc_IsSupportModel_USB = BOOL(WINAPI*)(HANDLE printer, USBSTATUS_TABLE* table);
using PFN_DDProc_OptionRequest_USB = BOOL(WINAPI*)(HANDLE printer, USBSTATUS_TABLE* table, int count,
                                                   OPTIONREQ_ITEM* items);
using PFN_DDProc_InputTrayStatus_USB = BOOL(WINAPI*)(HANDLE printer, USBSTATUS_TABLE* table, int count,
                                                     TRAYSTATUS_ITEM* items);

// The read-only information tables, for callers outside the driver set.
using PFN_MIB_ModelCheckInfo = const void*(WINAPI*)();
using PFN_MIB_OptionReqInfo = const void*(WINAPI*)();
using PFN_MIB_MrkSupReqInfo = const void*(WINAPI*)();
using PFN_MIB_OvlReqInfo = const void*(WINAPI*)();
using PFN_MIB_CMProfReqInfo = const void*(WINAPI*)();

// The 26 bound entries in binding order. The five information-table exports
// of ZEPLOR_D serve callers outside the driver set and are not bound.
#define ZEPLOR_DDPROC_ENTRIES(X)    \
  X(DrawPrinterView)                \
  X(MIB_IsAccessOK)                 \
  X(MIB_IsModelOK)                  \
  X(MIB_OptionRequest)              \
  X(MIB_MrkSupRequest)              \
  X(MIB_OverlayRequest)             \
  X(MIB_FreeOverlayInfo)            \
  X(MIB_ProfileRequest)             \
  X(MIB_FreeProfileInfo)            \
  X(GET_MrkSupItemList)             \
  X(DrawLogoImage)                  \
  X(DrawLogoVersionTab)             \
  X(DDProc_DeviceCapabilities)      \
  X(DDProc_DlgProc)                 \
  X(DDProc_FeatureNameItemTable)    \
  X(DDProc_FeatureNameValuePtr)     \
  X(DDProc_GetPrinterIPAddress)     \
  X(DDProc_OptionRequest)           \
  X(DDProc_InputTrayStatus)         \
  X(DDProc_IsEnableBdcLib)          \
  X(DDProc_IsCommunicateDevice)     \
  X(DDProc_GetPrinterStatus_USB)    \
  X(DDProc_DeletePrinterStatus_USB) \
  X(DDProc_IsSupportModel_USB)      \
  X(DDProc_OptionRequest_USB)       \
  X(DDProc_InputTrayStatus_USB)

// The five exports no library of the set binds; with the list above they
// are every name ZEPLOR_D exports.
#define ZEPLOR_DDPROC_INFO_EXPORTS(X) \
  X(MIB_ModelCheckInfo)              \
  X(MIB_OptionReqInfo)               \
  X(MIB_MrkSupReqInfo)               \
  X(MIB_OvlReqInfo)                  \
  X(MIB_CMProfReqInfo)

// Each entry is null while not bound; every caller tests it first.
struct DDPROCFUNCS {
#define ZEPLOR_DDPROC_MEMBER(name) PFN_##name name;
  ZEPLOR_DDPROC_ENTRIES(ZEPLOR_DDPROC_MEMBER)
#undef ZEPLOR_DDPROC_MEMBER
};

inline constexpr size_t kDDProcEntryCount = 26;
static_assert(sizeof(DDPROCFUNCS) == kDDProcEntryCount * sizeof(void*));
static_assert(offsetof(DDPROCFUNCS, DrawPrinterView) == 0);
static_assert(offsetof(DDPROCFUNCS, DDProc_InputTrayStatus_USB) == 25 * sizeof(void*));

// Export name of entry i in binding order.
const char* DDProcEntryName(size_t i);

// Looks up every entry by name in `library` (null for a missing export; all
// null when `library` is null).
void BindDDProcFuncs(HMODULE library, DDPROCFUNCS* funcs);
void ClearDDProcFuncs(DDPROCFUNCS* funcs);
size_t CountBoundDDProcFuncs(const DDPROCFUNCS* funcs);
