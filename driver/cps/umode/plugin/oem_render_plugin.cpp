// The plug-in object's identity, reference counting and small answers; the
// PDEV, the injection points and the job's output hand over to their own
// areas.
#include "plugin/oem_render_plugin.h"

#include "host/plugin_server.h"

OemRenderPlugin::~OemRenderPlugin() { plugin_server::ReleaseHostHelper(&helper_); }

HRESULT STDMETHODCALLTYPE OemRenderPlugin::GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, PDWORD pcbNeeded) {
  if (pcbNeeded == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
  }
  switch (dwMode) {
    case OEMGI_GETSIGNATURE:
    case OEMGI_GETVERSION:
      return plugin_server::WriteIdentity(dwMode, pBuffer, cbSize, pcbNeeded);
    case OEMGI_GETPUBLISHERINFO:
      // No fonts are published; the host learns the record's size only.
      *pcbNeeded = sizeof(PUBLISHERINFO);
      return E_FAIL;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return E_FAIL;
  }
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::DevMode(DWORD /*dwMode*/, POEMDMPARAM /*pOemDMParam*/) {
  // The private settings' DevMode handling answers here once it exists.
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::EnableDriver(DWORD /*DriverVersion*/, DWORD /*cbSize*/,
                                                        PDRVENABLEDATA /*pded*/) {
  // Answers with the hook table once the hooked driver functions exist.
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::DisableDriver() {
  plugin_server::ReleaseHostHelper(&helper_);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::EnablePDEV(PDEVOBJ, PWSTR, ULONG, HSURF*, ULONG, GDIINFO*, ULONG, DEVINFO*,
                                                      DRVENABLEDATA*, PDEVOEM* pDevOem) {
  if (pDevOem != nullptr) *pDevOem = nullptr;
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::DisablePDEV(PDEVOBJ) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemRenderPlugin::ResetPDEV(PDEVOBJ, PDEVOBJ) { return E_NOTIMPL; }

HRESULT STDMETHODCALLTYPE OemRenderPlugin::PublishDriverInterface(IUnknown* pIUnknown) {
  return plugin_server::KeepHostHelper(pIUnknown, IID_IPrintOemDriverPS, &helper_);
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::Command(PDEVOBJ, DWORD, PVOID, DWORD, DWORD*) {
  // The injection dispatcher answers here, with helper_, once it exists.
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::WritePrinter(PDEVOBJ, PVOID, DWORD, PDWORD) {
  // Not even the host's probe (no data) is answered with S_OK yet: that
  // answer makes the host send the whole job through this method.
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::GetPDEVAdjustment(PDEVOBJ, DWORD, PVOID, DWORD, BOOL*) { return E_NOTIMPL; }
