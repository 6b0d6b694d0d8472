// The plug-in object's identity, reference counting and small answers; the
// methods that do real work hand over to their own areas.
#include "cpsui/normal/plugin/oem_ui_plugin.h"

#include <cstring>

#include "common/handles/held_handle.h"
#include "cpsui/normal/attach/module.h"
#include "common/trace/barrier.h"
#include "cpsui/normal/devcaps/device_capabilities.h"
#include "cpsui/normal/devmode/cui_devmode.h"
#include "cpsui/normal/docevents/document_events.h"
#include "cpsui/normal/events/printer_events.h"
#include "cpsui/normal/sheets/host_items.h"
#include "cpsui/normal/sheets/property_sheets.h"

namespace {

// The colour profile that ships with the driver. The host is told 28 bytes:
// the name with its terminator, padded with zeros.
constexpr WCHAR kColorProfile[] = L"ZEPLOR__.ICM";
// The name is 12 characters plus the terminator, 13 x 2 = 26 bytes, so 2 zero bytes follow it.
constexpr ULONG kColorProfileBytes = 28;
// Keeps the memcpy in QueryColorProfile within the size checked there; a longer name stops the
// build.
static_assert(sizeof kColorProfile <= kColorProfileBytes);

}  // namespace

// sheet and page start at -1 instead of null, so code that tests them for null would take them as
// set.
OemUIPlugin::OemUIPlugin() : session_(std::make_unique<DOCSESSION>()) {
  session_->sheet = reinterpret_cast<HWND>(-1);
  session_->page = reinterpret_cast<HANDLE>(-1);
}

// The body runs before the members are destroyed, so session_ is still there to give up its two
// modules.
OemUIPlugin::~OemUIPlugin() {
  ReleaseHeld<ModuleHandle>(session_->dialogModule);
  ReleaseHeld<ModuleHandle>(session_->uiModule);
  plugin_server::ReleaseHostHelper(&helper_);
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, PDWORD pcbNeeded) {
  return Barrier("OemUIPlugin::GetInfo", E_FAIL, [&]() -> HRESULT {
    if (pcbNeeded == nullptr ||
        (dwMode != OEMGI_GETSIGNATURE && dwMode != OEMGI_GETVERSION && dwMode != OEMGI_GETPUBLISHERINFO)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return E_FAIL;
    }
    // Only a call with room for a DWORD is refused here; a null buffer or one under 4 bytes goes
    // on to WriteIdentity like the other two modes.
    if (dwMode == OEMGI_GETPUBLISHERINFO && pBuffer != nullptr && cbSize >= sizeof(DWORD)) {
      // This plug-in publishes no fonts.
      *pcbNeeded = 0;
      SetLastError(ERROR_NOT_SUPPORTED);
      return E_FAIL;
    }
    return plugin_server::WriteIdentity(dwMode, pBuffer, cbSize, pcbNeeded);
  });
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::DevMode(DWORD dwMode, POEMDMPARAM pOemDMParam) {
  return Barrier("OemUIPlugin::DevMode", E_FAIL, [&]() -> HRESULT { return CUI_DevMode(dwMode, pOemDMParam); });
}

// Keeps the host's helper interface in helper_ until the destructor gives it back. CommonUIProp
// copies it into the session, so it has to be published before the pages are built.
HRESULT STDMETHODCALLTYPE OemUIPlugin::PublishDriverInterface(IUnknown* pIUnknown) {
  return Barrier("OemUIPlugin::PublishDriverInterface", E_FAIL, [&]() -> HRESULT {
    return plugin_server::KeepHostHelper(pIUnknown, IID_IPrintOemDriverUI, &helper_);
  });
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::CommonUIProp(DWORD dwMode, POEMCUIPPARAM pOemCUIPParam) {
  return Barrier("OemUIPlugin::CommonUIProp", E_FAIL, [&]() -> HRESULT {
    if (pOemCUIPParam == nullptr || (dwMode != OEMCUIP_DOCPROP && dwMode != OEMCUIP_PRNPROP)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return E_FAIL;
    }
    // The session is filled before either page function runs, since both receive it. It holds the
    // host's pointer, not a copy of the parameter, so it is set anew at each call.
    session_->cuipParam = pOemCUIPParam;
    session_->driverUI = helper_;
    // The printer sheet's callback stores this record when the sheet has no
    // session of its own: the model's default, never zeros, stands in for
    // a missing record.
    session_->devOption = CuiPrinterDevOption(pOemCUIPParam->hPrinter);
    // Only the printer pages get printerSession_, the same object that DevicePropertySheets passes
    // on.
    return dwMode == OEMCUIP_DOCPROP ? CUI_DocCommonUIProp(pOemCUIPParam, session_.get())
                                     : CUI_PrnCommonUIProp(pOemCUIPParam, session_.get(), &printerSession_);
  });
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::DocumentPropertySheets(PPROPSHEETUI_INFO pPSUIInfo, LPARAM lParam) {
  return Barrier("OemUIPlugin::DocumentPropertySheets", E_FAIL,
                 [&]() -> HRESULT { return CUI_DocumentPropertySheets(pPSUIInfo, lParam, session_.get(), &answers_); });
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::DevicePropertySheets(PPROPSHEETUI_INFO pPSUIInfo, LPARAM lParam) {
  return Barrier("OemUIPlugin::DevicePropertySheets", E_FAIL, [&]() -> HRESULT {
    return CUI_DevicePropertySheets(pPSUIInfo, lParam, session_.get(), &answers_, &printerSession_);
  });
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::DevQueryPrintEx(POEMUIOBJ, PDEVQUERYPRINT_INFO, PDEVMODEW, PVOID) {
  return E_NOTIMPL;
}

// The device name and the public DEVMODE are not passed on: the answer rests on the printer
// handle, the plug-in's own OEMDEV and dwOld.
HRESULT STDMETHODCALLTYPE OemUIPlugin::DeviceCapabilities(POEMUIOBJ, HANDLE hPrinter, PWSTR, WORD wCapability,
                                                          PVOID pOutput, PDEVMODEW, PVOID pOEMDM, DWORD dwOld,
                                                          DWORD* dwResult) {
  return Barrier("OemUIPlugin::DeviceCapabilities", E_FAIL, [&]() -> HRESULT {
    return CUI_DeviceCapabilities(hPrinter, wCapability, pOutput, static_cast<const OEMDEV*>(pOEMDM), dwOld, dwResult);
  });
}

// CUI_UpgradePrinter takes level 2 only and points the printer at the driver's print processor; an
// absent processor file still counts as success.
HRESULT STDMETHODCALLTYPE OemUIPlugin::UpgradePrinter(DWORD dwLevel, PBYTE pDriverUpgradeInfo) {
  return Barrier("OemUIPlugin::UpgradePrinter", E_FAIL,
                 [&]() -> HRESULT { return CUI_UpgradePrinter(dwLevel, pDriverUpgradeInfo); });
}

// The initialise event runs the whole first-time set-up and then marks the printer as initialised;
// a new connection only has two host flags cleared.
HRESULT STDMETHODCALLTYPE OemUIPlugin::PrinterEvent(PWSTR pPrinterName, INT iDriverEvent, DWORD, LPARAM) {
  return Barrier("OemUIPlugin::PrinterEvent", E_FAIL,
                 [&]() -> HRESULT { return CUI_PrinterEvent(pPrinterName, iDriverEvent); });
}

// Only driver deletion is acted on. The print processor stays, with S_OK, while a local printer
// uses it or when the printers cannot be listed.
HRESULT STDMETHODCALLTYPE OemUIPlugin::DriverEvent(DWORD dwDriverEvent, DWORD, LPBYTE, LPARAM) {
  return Barrier("OemUIPlugin::DriverEvent", E_FAIL, [&]() -> HRESULT { return CUI_DriverEvent(dwDriverEvent); });
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::QueryColorProfile(HANDLE, POEMUIOBJ, PDEVMODEW, PVOID, ULONG ulQueryMode,
                                                         VOID* pvProfileData, ULONG* pcbProfileData,
                                                         FLONG* pflProfileData) {
  return Barrier("OemUIPlugin::QueryColorProfile", E_FAIL, [&]() -> HRESULT {
    if (ulQueryMode != QCP_DEVICEPROFILE) return E_FAIL;
    if (pcbProfileData == nullptr) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return E_FAIL;
    }
    // Example: a null pointer or a 20-byte buffer gets 28 in *pcbProfileData with
    // ERROR_INSUFFICIENT_BUFFER, so the host can call again with enough room; 28 bytes or more get
    // the name and S_OK.
    if (pvProfileData != nullptr && *pcbProfileData >= kColorProfileBytes) {
      std::memset(pvProfileData, 0, kColorProfileBytes);
      std::memcpy(pvProfileData, kColorProfile, sizeof kColorProfile);
      *pcbProfileData = kColorProfileBytes;
      // Tells the host that the data is the profile's file name, not its contents.
      if (pflProfileData != nullptr) *pflProfileData = QCP_PROFILEDISK;
      return S_OK;
    }
    *pcbProfileData = kColorProfileBytes;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return E_FAIL;
  });
}

// Font installation, external fonts, job attributes and hiding the host's
// standard pages are not offered by this plug-in.
HRESULT STDMETHODCALLTYPE OemUIPlugin::FontInstallerDlgProc(HWND, UINT, WPARAM, LPARAM) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::UpdateExternalFonts(HANDLE, HANDLE, PWSTR) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::QueryJobAttributes(HANDLE, PDEVMODEW, DWORD, LPBYTE) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::HideStandardUI(DWORD) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::DocumentEvent(HANDLE hPrinter, HDC hdc, INT iEsc, ULONG cbIn, PVOID pvIn,
                                                     ULONG cbOut, PVOID pvOut, PINT piResult) {
  return Barrier("OemUIPlugin::DocumentEvent", E_FAIL, [&]() -> HRESULT {
    // Kept for the process: the events of one device context may reach the
    // host's plug-in objects of the printer in turn.
    static FormFileJobs formFiles;
    // formFiles is built once, at the first event, and outlives the plug-in object that happened
    // to receive it.
    return CUI_DocumentEvent(&formFiles, hPrinter, hdc, iEsc, cbIn, pvIn, cbOut, pvOut, piResult);
  });
}
