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

// The 26 bound entries in binding order, each with the ordinal ZEPLOR_D
// exports it at. The five information-table exports of ZEPLOR_D serve
// callers outside the driver set and are not bound. The lists write ZEPLOR_D's
// .def file; every use of them takes the name first: X(name, ...).
#define ZEPLOR_DDPROC_ENTRIES(X)       \
  X(DrawPrinterView, 1)                \
  X(MIB_IsAccessOK, 21)                \
  X(MIB_IsModelOK, 22)                 \
  X(MIB_OptionRequest, 23)             \
  X(MIB_MrkSupRequest, 24)             \
  X(MIB_OverlayRequest, 25)            \
  X(MIB_FreeOverlayInfo, 26)           \
  X(MIB_ProfileRequest, 27)            \
  X(MIB_FreeProfileInfo, 28)           \
  X(GET_MrkSupItemList, 29)            \
  X(DrawLogoImage, 30)                 \
  X(DrawLogoVersionTab, 31)            \
  X(DDProc_DeviceCapabilities, 32)     \
  X(DDProc_DlgProc, 33)                \
  X(DDProc_FeatureNameItemTable, 34)   \
  X(DDProc_FeatureNameValuePtr, 35)    \
  X(DDProc_GetPrinterIPAddress, 36)    \
  X(DDProc_OptionRequest, 37)          \
  X(DDProc_InputTrayStatus, 38)        \
  X(DDProc_IsEnableBdcLib, 6)          \
  X(DDProc_IsCommunicateDevice, 5)     \
  X(DDProc_GetPrinterStatus_USB, 3)    \
  X(DDProc_DeletePrinterStatus_USB, 2) \
  X(DDProc_IsSupportModel_USB, 7)      \
  X(DDProc_OptionRequest_USB, 8)       \
  X(DDProc_InputTrayStatus_USB, 4)

// The five exports no library of the set binds; with the list above they
// are every name ZEPLOR_D exports.
#define ZEPLOR_DDPROC_INFO_EXPORTS(X) \
  X(MIB_ModelCheckInfo, 11)           \
  X(MIB_OptionReqInfo, 12)            \
  X(MIB_MrkSupReqInfo, 13)            \
  X(MIB_OvlReqInfo, 14)               \
  X(MIB_CMProfReqInfo, 15)

// The names that ZEPLOR_D exports at the entry point of another of its
// exports: X(name, entry). Their own definitions do not exist.
#define ZEPLOR_DDPROC_SHARED_ENTRIES(X)       \
  X(MIB_OptionRequest, DDProc_OptionRequest)  \
  X(MIB_FreeProfileInfo, MIB_FreeOverlayInfo) \
  X(DDProc_FeatureNameValuePtr, DDProc_FeatureNameItemTable)

// Each entry is null while not bound; every caller tests it first.
struct DDPROCFUNCS {
#define ZEPLOR_DDPROC_MEMBER(name, ...) PFN_##name name;
  ZEPLOR_DDPROC_ENTRIES(ZEPLOR_DDPROC_MEMBER)
#undef ZEPLOR_DDPROC_MEMBER
};

inline constexpr size_t kDDProcEntryCount = 26;
static_assert(sizeof(DDPROCFUNCS) == kDDProcEntryCount * sizeof(void*));
static_assert(offsetof(DDPROCFUNCS, DrawPrinterView) == 0);
static_assert(offsetof(DDPROCFUNCS, DDProc_InputTrayStatus_USB) == 25 * sizeof(void*));
