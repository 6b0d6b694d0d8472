// The plug-in object's identity, reference counting and small answers; the
// PDEV, the injection points and the job's output hand over to their own
// areas.
#include "cps/umode/plugin/oem_render_plugin.h"

#include "common/trace/barrier.h"
#include "common/host/plugin_server.h"

#include <new>

#include "cps/umode/devmode/render_devmode.h"
#include "cps/umode/inject/ps_inject.h"
#include "cps/umode/overlay/form_body.h"
#include "cps/umode/pdev/form_file.h"
#include "cps/umode/pdev/held_output.h"
#include "cps/umode/pdev/hook_table.h"
#include "cps/umode/pdev/pdev_lifecycle.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/data/render_data_status.h"
#include "cps/umode/data/render_device.h"
#include "common/trace/trace.h"

OemRenderPlugin::~OemRenderPlugin() { plugin_server::ReleaseHostHelper(&helper_); }

HRESULT STDMETHODCALLTYPE OemRenderPlugin::GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, PDWORD pcbNeeded) {
  return Barrier("OemRenderPlugin::GetInfo", E_FAIL, [&]() -> HRESULT {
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
  });
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::DevMode(DWORD dwMode, POEMDMPARAM pOemDMParam) {
  return Barrier("OemRenderPlugin::DevMode", E_FAIL, [&]() -> HRESULT { return OEMDevMode(dwMode, pOemDMParam); });
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::EnableDriver(DWORD /*DriverVersion*/, DWORD /*cbSize*/,
                                                        PDRVENABLEDATA pded) {
  return Barrier("OemRenderPlugin::EnableDriver", E_FAIL, [&]() -> HRESULT {
    if (pded == nullptr) return E_FAIL;
    pded->iDriverVersion = PRINTER_OEMINTF_VERSION;
    pded->c = kHookCount;
    pded->pdrvfn = const_cast<DRVFN*>(RenderHookTable());
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::DisableDriver() {
  return Barrier("OemRenderPlugin::DisableDriver", E_FAIL, [&]() -> HRESULT {
    plugin_server::ReleaseHostHelper(&helper_);
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::EnablePDEV(PDEVOBJ pdevobj, PWSTR pPrinterName, ULONG, HSURF*, ULONG, GDIINFO* pGdiInfo,
                                                      ULONG, DEVINFO* pDevInfo, DRVENABLEDATA* pded, PDEVOEM* pDevOem) {
  return Barrier("OemRenderPlugin::EnablePDEV", E_FAIL, [&]() -> HRESULT {
    if (pDevOem == nullptr || pdevobj == nullptr) return E_FAIL;
    *pDevOem = nullptr;
    auto* pdev = new (std::nothrow) RENDER_PDEV;
    if (pdev == nullptr) return E_FAIL;
    if (RenderDataFault() != nullptr) {
      // Without its data whole the plug-in cannot make a job right: the
      // context is the host's own, for an application's questions about the
      // printer, and a document on it is refused as it starts, saying why.
      EnableHostOnlyPdev(pded, pdev);
      *pDevOem = pdev;
      return S_OK;
    }
    // The job's settings are checked once, as its context is made.
    if (!EnablePdevWorker(pdevobj, pPrinterName, pGdiInfo, pDevInfo, pded, pdev, RenderPageLimits(),
                          RenderModel().defaultOEMDev)) {
      delete pdev;
      return E_FAIL;
    }
    *pDevOem = pdev;
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::DisablePDEV(PDEVOBJ pdevobj) {
  return Barrier("OemRenderPlugin::DisablePDEV", E_FAIL, [&]() -> HRESULT {
    DisablePdevWorker(pdevobj);
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::ResetPDEV(PDEVOBJ pdevobjOld, PDEVOBJ pdevobjNew) {
  return Barrier("OemRenderPlugin::ResetPDEV", E_FAIL, [&]() -> HRESULT {
    ResetPdevWorker(pdevobjOld, pdevobjNew);
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::PublishDriverInterface(IUnknown* pIUnknown) {
  return Barrier("OemRenderPlugin::PublishDriverInterface", E_FAIL, [&]() -> HRESULT {
    return plugin_server::KeepHostHelper(pIUnknown, IID_IPrintOemDriverPS, &helper_);
  });
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::Command(PDEVOBJ pdevobj, DWORD dwIndex, PVOID pData, DWORD cbSize,
                                                   DWORD* pdwResult) {
  return Barrier("OemRenderPlugin::Command", E_FAIL, [&]() -> HRESULT {
    // The dispatcher handles every point; the host hears success for each.
    PSInjectCommand(pdevobj, dwIndex, pData, cbSize, helper_);
    if (pdwResult != nullptr) *pdwResult = 0;
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::WritePrinter(PDEVOBJ pdevobj, PVOID pBuf, DWORD cbBuffer,
                                                        PDWORD pcbWritten) {
  return Barrier("OemRenderPlugin::WritePrinter", E_FAIL, [&]() -> HRESULT {
    // The host's probe (no device, no data) learns that the whole job is to
    // come through here.
    if ((pdevobj == nullptr && pBuf == nullptr) || cbBuffer == 0) {
      if (pcbWritten != nullptr) *pcbWritten = 0;
      return S_OK;
    }
    if (pdevobj == nullptr || pBuf == nullptr || pcbWritten == nullptr) return E_INVALIDARG;
    *pcbWritten = 0;
    const OEMDEV* oem = JobOEMDev(pdevobj);
    if (oem == nullptr || oem->bCreateForm == 0)
      return ::WritePrinter(pdevobj->hPrinter, pBuf, cbBuffer, pcbWritten) && *pcbWritten == cbBuffer ? S_OK : E_FAIL;

    // A job that asks to record an overlay form: until the form file is
    // handed over at a page start its output is held back (dropped when the
    // form file comes, printed when the document ends without one, or once
    // the hold reaches its bound).
    RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
    if (pdev == nullptr) return E_FAIL;
    if (!HoldsFormFile(pdev)) {
      if (HoldOutput(pdev, pdevobj->hPrinter, pBuf, cbBuffer) == HeldWrite::kFailed) return E_FAIL;
      *pcbWritten = cbBuffer;
      return S_OK;
    }
    if (WriteFile(pdev->hFormFile, pBuf, cbBuffer, pcbWritten, nullptr) && *pcbWritten == cbBuffer) return S_OK;
    // A recording with a hole in it is no form: it is not finished as one.
    pdev->nFormFault = static_cast<int32_t>(FormFault::kUnwritten);
    return E_FAIL;
  });
}

HRESULT STDMETHODCALLTYPE OemRenderPlugin::GetPDEVAdjustment(PDEVOBJ, DWORD, PVOID, DWORD, BOOL*) { return E_NOTIMPL; }
