// The exports of the user-interface library ZEPLOR_U, with the pointer type
// each is called through. ZEPLOR_DPROC_EXPORTS is exactly what ZEPLOR_U
// exports: its .def file is written from this list at build time, every
// definition is checked against its pointer type, and the tests find every
// name in the built library and no other.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "common/devaccess/dxlk_exports.h"
#include "common/session/ui_session.h"

struct DEVDMODE;
struct DEVOPTION;
struct DISPSTRTBL;
struct OEMDEV;

// The library's own identity and records.
using PFN_GetCompanyName = void(WINAPI*)(WCHAR* buffer, DWORD capacity);
using PFN_FindOEMDevPtr = OEMDEV*(WINAPI*)(DEVMODEW* dm);
using PFN_SetUIAesKeyInfo = void(WINAPI*)(HANDLE printer);
using PFN_GetImgResInst = HMODULE(WINAPI*)();

// Display texts of the device data file.
using PFN_SetDispStringSingle = BOOL(WINAPI*)(HINSTANCE module, const char* section, const char* key, WCHAR* dst,
                                              int capacity);
using PFN_ReplaceDlgDispString = BOOL(WINAPI*)(HWND dialog, const DISPSTRTBL* table);
using PFN_ReplaceDlgDispStringCmnItem = BOOL(WINAPI*)(HWND dialog, const DISPSTRTBL* table);

// The private settings of DEVMODEs.
using PFN_Prc_ResetDocDMode = BOOL(WINAPI*)(DEVMODEW* dm, OEMDEV* oem, void* reserved, const WCHAR* printerName);
using PFN_Prc_ResetDevDMode = BOOL(WINAPI*)(DEVDMODE* dst);
using PFN_Prc_ResetDevOption = void(WINAPI*)(DEVOPTION* dst);
using PFN_Prc_UpdateCmnDModeArea = BOOL(WINAPI*)(DEVMODEW* dm, OEMDEV* oem, const DEVDMODE* devDMode, void* reserved,
                                                 const WCHAR* printerName);
using PFN_Prc_MergeDMode = BOOL(WINAPI*)(DEVMODEW* out, OEMDEV* oem, void* reserved, const DEVMODEW* in,
                                         const WCHAR* printerName, const DEVOPTION* devOption);
using PFN_Prc_NormalizeDMode = void(WINAPI*)(void* publicDm, void* oemDev);
using PFN_Prc_DeviceCapabilities = DWORD(WINAPI*)(DEVMODEW* dm, OEMDEV* oem, DEVDMODE* devDMode, void* reserved,
                                                  DWORD capability, void* output, HANDLE printer);
using PFN_Prc_GetDriverVersion = DWORD(WINAPI*)();
using PFN_Prc_GetDefaultInPaperKey = DWORD(WINAPI*)(char* dst, DWORD size);
// The poster spooling fix on the library's own model, run by ZEPLOR_C's
// document apply.
using PFN_FixLayoutForSpool = int(WINAPI*)(DOCSESSION* session);

// The constraint pass of a page or dialog: bindOnly non-zero only binds the
// feature table (answer 0); otherwise 0 without a page context, 100 when
// the user declined the forced changes, 101 when the choice is refused (the
// caller puts the control back in both cases), 199 when done. The changed
// control is 0 on initialisation and activation; the device option index
// is -1 unless a device option's choice changed.
using PFN_DoConstraints = int(WINAPI*)(int bindOnly, HWND page, HWND toolTip, WORD changedControl,
                                       int devOptionIndex);

// Settings exchange with files; the message of a result code.
using PFN_SPRINST_Setting = LONG(WINAPI*)(LPCSTR printer, LPCSTR path);
using PFN_SPRINST_SettingExport = PFN_SPRINST_Setting;
using PFN_SPRINST_SettingImport = PFN_SPRINST_Setting;
using PFN_SPRINST_PersonalInfoImport = PFN_SPRINST_Setting;
using PFN_SPRINST_DefaultSetting = PFN_SPRINST_Setting;
using PFN_SPRINST_GetErrorMsg = const char*(WINAPI*)(DWORD code);

// Printer set-up steps, each given the printer's name.
using PFN_Prc_RegDefWMarkW = BOOL(WINAPI*)(const WCHAR* printerName);
using PFN_Prc_RegDefWMarkA = BOOL(WINAPI*)(const char* printerName);
using PFN_SetEasySetPreset = BOOL(WINAPI*)(const WCHAR* printerName);
using PFN_SetEasySetPresetByHandle = BOOL(WINAPI*)(HANDLE printer);

// Property-page procedures.
using PFN_Prc_DocPaper1Proc = DLGPROC;
using PFN_Prc_DocPaper2Proc = DLGPROC;
using PFN_Prc_DocFinishingProc_T2 = DLGPROC;
using PFN_Prc_DocCoverPageProc = DLGPROC;
using PFN_Prc_DocWOProc = DLGPROC;
using PFN_Prc_DocQualityPrnMonoProc = DLGPROC;
using PFN_Prc_DocQualityProc = DLGPROC;
using PFN_Prc_DocOtherProc = DLGPROC;
using PFN_Prc_DocVersionProc = DLGPROC;
using PFN_Prc_PrnDeviceOptionProc = DLGPROC;
using PFN_Prc_PrnSettingsProc = DLGPROC;
using PFN_Prc_DocInitializeProc = DLGPROC;

// The device-access prompts and sessions (records in dxlk_exports.h).
using PFN_Popup_UserAuthenticDlg = PFN_Popup_AuthenticDlg;
using PFN_Popup_MiddleServerAuthenticDlg = PFN_Popup_AuthenticDlg;

// The hint area and the stop icons of the pages, bound by the device library
// for its own dialogs too.
using PFN_DispHintControl = void(WINAPI*)(HWND page, PAGECONTEXT* context, int pageId);
using PFN_StoreStopIconRectExp = void(WINAPI*)(HWND page);
using PFN_CreateToolWnd = HWND(WINAPI*)(HWND page);
using PFN_ReqDrawStopInfoIconExp = void(WINAPI*)(HWND page, int iconId, const DRAWITEMSTRUCT* item);

// Modal dialogs, bound by the device library for its own dialogs too; the
// pages and dialogs the model does not have.
using PFN_MyDialogBox = INT_PTR(WINAPI*)(HINSTANCE module, HWND parent, WORD templateId, DLGPROC procedure,
                                         LPARAM param);
using PFN_FaxCoverSheet_PopupDialog = INT_PTR(WINAPI*)();
using PFN_Popup_FaxSendToDlg = INT_PTR(WINAPI*)(HWND parent, LPARAM param);
using PFN_Prc_DocCoverPageProc_T2 = DLGPROC;
using PFN_Prc_DocCoverPageProc_T3 = DLGPROC;
using PFN_Prc_DocFaxProc = DLGPROC;
using PFN_Prc_DocFinishingProc_T1 = DLGPROC;
using PFN_Prc_DocQualityMonoProc = DLGPROC;

// The profile download tool: 1 when it is installed where the system's
// application paths say, else 0.
using PFN_IsInstalledDLManager = int(WINAPI*)();

// The colour-adjust view for an application that hosts it (template 146 of
// ZEPLOR_S with the view's pages as modeless children, each created with
// the page context): the pages' templates and procedures; the host's window
// and current tab recorded for the pages (a new host's radio pair, object
// list and texts filled; a null host forgets the view); the host's object
// choice stored (settings 0 all objects or 1 per object, an object of the
// model's list; FALSE and nothing stored otherwise); the host's controls and
// current page brought in step after a tab or object change; and the
// host's own buttons and help answered for it (Manage Profiles..., Download
// Manager, Help, F1 and the context menu on its controls: TRUE when the view
// answered the message).
struct COLADJPAGEROW {
  int32_t templateId;
  DLGPROC procedure;  // null for a page the library does not have
};
using PFN_ColAdjView_Pages = const COLADJPAGEROW*(WINAPI*)(int32_t* count);
using PFN_ColAdjView_SetHost = BOOL(WINAPI*)(PAGECONTEXT* context, HWND host, int32_t tab);
using PFN_ColAdjView_SetObject = BOOL(WINAPI*)(PAGECONTEXT* context, int32_t settings, int32_t object);
using PFN_ColAdjView_Update = void(WINAPI*)(PAGECONTEXT* context);
using PFN_ColAdjView_HostMessage = BOOL(WINAPI*)(PAGECONTEXT* context, UINT message, WPARAM wParam, LPARAM lParam);

// Exactly the exports of ZEPLOR_U, one name per line.
#define ZEPLOR_DPROC_EXPORTS(X)    \
  X(GetCompanyName)                \
  X(FindOEMDevPtr)                 \
  X(SetUIAesKeyInfo)               \
  X(SetDispStringSingle)           \
  X(ReplaceDlgDispString)          \
  X(ReplaceDlgDispStringCmnItem)   \
  X(Prc_ResetDocDMode)             \
  X(Prc_ResetDevDMode)             \
  X(Prc_ResetDevOption)            \
  X(Prc_UpdateCmnDModeArea)        \
  X(Prc_MergeDMode)                \
  X(Prc_NormalizeDMode)            \
  X(Prc_DeviceCapabilities)        \
  X(Prc_GetDriverVersion)          \
  X(Prc_GetDefaultInPaperKey)      \
  X(GetImgResInst)                 \
  X(DispHintControl)               \
  X(StoreStopIconRectExp)          \
  X(CreateToolWnd)                 \
  X(ReqDrawStopInfoIconExp)        \
  X(IsInstalledDLManager)          \
  X(MyDialogBox)                   \
  X(FaxCoverSheet_PopupDialog)     \
  X(Popup_FaxSendToDlg)            \
  X(Prc_DocCoverPageProc_T2)       \
  X(Prc_DocCoverPageProc_T3)       \
  X(Prc_DocFaxProc)                \
  X(Prc_DocFinishingProc_T1)       \
  X(Prc_DocQualityMonoProc)        \
  X(Prc_DocPaper1Proc)             \
  X(Prc_DocPaper2Proc)             \
  X(Prc_DocFinishingProc_T2)       \
  X(Prc_DocCoverPageProc)          \
  X(Prc_DocOtherProc)              \
  X(Prc_DocVersionProc)            \
  X(FixLayoutForSpool)             \
  X(DoConstraints)                 \
  X(SPRINST_GetErrorMsg)           \
  X(SetEasySetPreset)              \
  X(SetEasySetPresetByHandle)      \
  X(SPRINST_SettingExport)         \
  X(SPRINST_SettingImport)         \
  X(SPRINST_PersonalInfoImport)    \
  X(SPRINST_DefaultSetting)        \
  X(DXLK_StartupAndGetAuth)        \
  X(DXLK_StartupAndConnect)        \
  X(DXLK_Hidden_StartupAndConnect) \
  X(DXLK_Cleanup)                  \
  X(DXLK_GetAuthType)              \
  X(Popup_UserAuthenticDlg)        \
  X(Popup_MiddleServerAuthenticDlg) \
  X(DXLK_GetAuthDevOption)         \
  X(DXLK_GetEncryption)            \
  X(Prc_RegDefWMarkW)              \
  X(Prc_RegDefWMarkA)              \
  X(Prc_DocWOProc)                 \
  X(Prc_DocQualityPrnMonoProc)     \
  X(Prc_DocQualityProc)            \
  X(Prc_PrnDeviceOptionProc)       \
  X(Prc_PrnSettingsProc)           \
  X(Prc_DocInitializeProc)         \
  X(GetFormFileName)               \
  X(ColAdjView_Pages)              \
  X(ColAdjView_SetHost)            \
  X(ColAdjView_SetObject)          \
  X(ColAdjView_Update)             \
  X(ColAdjView_HostMessage)

// Every export is declared here with its pointer type's signature, so a
// definition that differs does not compile.
#define ZEPLOR_DPROC_DECLARE(name) extern "C" std::remove_pointer_t<PFN_##name> name;
ZEPLOR_DPROC_EXPORTS(ZEPLOR_DPROC_DECLARE)
#undef ZEPLOR_DPROC_DECLARE

#define ZEPLOR_DPROC_NAME(name) #name,
inline constexpr const char* kDprocExportNames[] = {ZEPLOR_DPROC_EXPORTS(ZEPLOR_DPROC_NAME)};
#undef ZEPLOR_DPROC_NAME

// True for a name of the list: tables that name entries by text check
// their rows with it at compile time.
constexpr bool IsDprocEntry(std::string_view name) {
  for (const char* entry : kDprocExportNames)
    if (name == entry) return true;
  return false;
}

// The entry `name` of ZEPLOR_U bound in `library` as its contract's pointer
// type; null when the library or the export is missing. A name outside the
// list does not compile.
template <bool Listed>
struct DprocEntryListed {
  static_assert(Listed, "not an entry of ZEPLOR_U's contract");
  static constexpr bool value = Listed;
};
#define ZEPLOR_BIND_DPROC(library, name) \
  (static_cast<void>(DprocEntryListed<IsDprocEntry(#name)>::value), BindExport<PFN_##name>((library), #name))
