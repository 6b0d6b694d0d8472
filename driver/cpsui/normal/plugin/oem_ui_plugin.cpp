// The plug-in object's identity, reference counting and small answers; the
// methods that do real work hand over to their own areas.
#include "plugin/oem_ui_plugin.h"

#include <cstring>

namespace {

// The colour profile that ships with the driver. The host is told 28 bytes:
// the name with its terminator, padded with zeros.
constexpr WCHAR kColorProfile[] = L"ZEPLOR__.ICM";
constexpr ULONG kColorProfileBytes = 28;
static_assert(sizeof kColorProfile <= kColorProfileBytes);

}  // namespace

OemUIPlugin::~OemUIPlugin() { plugin_server::ReleaseHostHelper(&helper_); }

HRESULT STDMETHODCALLTYPE OemUIPlugin::GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, PDWORD pcbNeeded) {
  if (pcbNeeded == nullptr ||
      (dwMode != OEMGI_GETSIGNATURE && dwMode != OEMGI_GETVERSION && dwMode != OEMGI_GETPUBLISHERINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
  }
  if (dwMode == OEMGI_GETPUBLISHERINFO && pBuffer != nullptr && cbSize >= sizeof(DWORD)) {
    // This plug-in publishes no fonts.
    *pcbNeeded = 0;
    SetLastError(ERROR_NOT_SUPPORTED);
    return E_FAIL;
  }
  return plugin_server::WriteIdentity(dwMode, pBuffer, cbSize, pcbNeeded);
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::DevMode(DWORD /*dwMode*/, POEMDMPARAM /*pOemDMParam*/) {
  // The private settings' DevMode handling answers here once it exists.
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::PublishDriverInterface(IUnknown* pIUnknown) {
  return plugin_server::KeepHostHelper(pIUnknown, IID_IPrintOemDriverUI, &helper_);
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::CommonUIProp(DWORD dwMode, POEMCUIPPARAM /*pOemCUIPParam*/) {
  if (dwMode != OEMCUIP_DOCPROP && dwMode != OEMCUIP_PRNPROP) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
  }
  // The host's document and printer option items are handled here once the
  // property sheets exist.
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::DocumentPropertySheets(PPROPSHEETUI_INFO /*pPSUIInfo*/, LPARAM /*lParam*/) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::DevicePropertySheets(PPROPSHEETUI_INFO /*pPSUIInfo*/, LPARAM /*lParam*/) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::DevQueryPrintEx(POEMUIOBJ, PDEVQUERYPRINT_INFO, PDEVMODEW, PVOID) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::DeviceCapabilities(POEMUIOBJ, HANDLE, PWSTR, WORD, PVOID, PDEVMODEW, PVOID,
                                                          DWORD, DWORD*) {
  // Until the plug-in answers device capabilities, the host's answer stands.
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemUIPlugin::UpgradePrinter(DWORD, PBYTE) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::PrinterEvent(PWSTR, INT, DWORD, LPARAM) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::DriverEvent(DWORD, DWORD, LPBYTE, LPARAM) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::QueryColorProfile(HANDLE, POEMUIOBJ, PDEVMODEW, PVOID, ULONG ulQueryMode,
                                                         VOID* pvProfileData, ULONG* pcbProfileData,
                                                         FLONG* pflProfileData) {
  if (ulQueryMode != QCP_DEVICEPROFILE) return E_FAIL;
  if (pcbProfileData == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
  }
  if (pvProfileData != nullptr && *pcbProfileData >= kColorProfileBytes) {
    std::memset(pvProfileData, 0, kColorProfileBytes);
    std::memcpy(pvProfileData, kColorProfile, sizeof kColorProfile);
    *pcbProfileData = kColorProfileBytes;
    if (pflProfileData != nullptr) *pflProfileData = QCP_PROFILEDISK;
    return S_OK;
  }
  *pcbProfileData = kColorProfileBytes;
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return E_FAIL;
}

// Font installation, external fonts, job attributes and hiding the host's
// standard pages are not offered by this plug-in.
HRESULT STDMETHODCALLTYPE OemUIPlugin::FontInstallerDlgProc(HWND, UINT, WPARAM, LPARAM) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::UpdateExternalFonts(HANDLE, HANDLE, PWSTR) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::QueryJobAttributes(HANDLE, PDEVMODEW, DWORD, LPBYTE) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::HideStandardUI(DWORD) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemUIPlugin::DocumentEvent(HANDLE, HDC, INT, ULONG, PVOID, ULONG, PVOID, PINT) {
  // Document events are asked for and handled here once they exist.
  return E_NOTIMPL;
}
