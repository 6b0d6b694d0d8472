// The floor of the print benchmark: a rendering plug-in that the host loads,
// enables and calls at every point and for every write as it does the real
// one, and that adds nothing: its hooks (the document and page functions the
// host expects a plug-in to hook) call the host's own at once, it writes no
// text and passes its output straight to the spooler. A job through it costs
// what the host's plug-in path and the system cost, whatever a plug-in does.
#include <windows.h>

#include <new>

#include "common/host/oem_ids.h"
#include "common/host/oem_interfaces.h"
#include "common/host/plugin_server.h"
#include "common/render_pdev/render_pdev.h"

namespace {

// The host's functions a PDEV's hooks call on.
struct EMPTYPDEV {
  PFN host[INDEX_LAST] = {};
};

PFN HostFunction(SURFOBJ* pso, ULONG index) {
  auto* pdevobj = pso != nullptr ? reinterpret_cast<PDEVOBJ>(pso->dhpdev) : nullptr;
  auto* pdev = pdevobj != nullptr ? static_cast<EMPTYPDEV*>(pdevobj->pdevOEM) : nullptr;
  return pdev != nullptr ? pdev->host[index] : nullptr;
}

BOOL APIENTRY StartDoc(SURFOBJ* pso, LPWSTR name, DWORD job) {
  PFN f = HostFunction(pso, INDEX_DrvStartDoc);
  return f != nullptr && AsFn<PFN_DrvStartDoc>(f)(pso, name, job);
}
BOOL APIENTRY EndDoc(SURFOBJ* pso, FLONG fl) {
  PFN f = HostFunction(pso, INDEX_DrvEndDoc);
  return f != nullptr && AsFn<PFN_DrvEndDoc>(f)(pso, fl);
}
BOOL APIENTRY StartPage(SURFOBJ* pso) {
  PFN f = HostFunction(pso, INDEX_DrvStartPage);
  return f != nullptr && AsFn<PFN_DrvStartPage>(f)(pso);
}
BOOL APIENTRY SendPage(SURFOBJ* pso) {
  PFN f = HostFunction(pso, INDEX_DrvSendPage);
  return f != nullptr && AsFn<PFN_DrvSendPage>(f)(pso);
}
BOOL APIENTRY StrokePath(SURFOBJ* pso, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* xform, BRUSHOBJ* brush, POINTL* origin,
                         LINEATTRS* attrs, MIX mix) {
  PFN f = HostFunction(pso, INDEX_DrvStrokePath);
  return f != nullptr && AsFn<PFN_DrvStrokePath>(f)(pso, path, clip, xform, brush, origin, attrs, mix);
}

const DRVFN kHooks[] = {
    {INDEX_DrvStartDoc, AsPfn(&StartDoc)},
    {INDEX_DrvEndDoc, AsPfn(&EndDoc)},
    {INDEX_DrvStartPage, AsPfn(&StartPage)},
    {INDEX_DrvSendPage, AsPfn(&SendPage)},
    {INDEX_DrvStrokePath, AsPfn(&StrokePath)},
};

class EmptyRenderPlugin final : public plugin_server::PluginObject<IPrintOemPS2, IID_IPrintOemPS2> {
 public:
  HRESULT STDMETHODCALLTYPE GetInfo(DWORD mode, PVOID buffer, DWORD size, PDWORD needed) override {
    if (needed == nullptr) return E_FAIL;
    if (mode == OEMGI_GETSIGNATURE || mode == OEMGI_GETVERSION)
      return plugin_server::WriteIdentity(mode, buffer, size, needed);
    return E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE DevMode(DWORD, POEMDMPARAM) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnableDriver(DWORD, DWORD, PDRVENABLEDATA pded) override {
    if (pded == nullptr) return E_FAIL;
    pded->iDriverVersion = PRINTER_OEMINTF_VERSION;
    pded->c = sizeof kHooks / sizeof kHooks[0];
    pded->pdrvfn = const_cast<DRVFN*>(kHooks);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DisableDriver() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnablePDEV(PDEVOBJ, PWSTR, ULONG, HSURF*, ULONG, GDIINFO*, ULONG, DEVINFO*,
                                       DRVENABLEDATA* host, PDEVOEM* pDevOem) override {
    if (pDevOem == nullptr || host == nullptr) return E_FAIL;
    auto* pdev = new (std::nothrow) EMPTYPDEV;
    if (pdev == nullptr) return E_FAIL;
    for (ULONG i = 0; i < host->c; ++i)
      if (host->pdrvfn[i].iFunc < INDEX_LAST) pdev->host[host->pdrvfn[i].iFunc] = host->pdrvfn[i].pfn;
    *pDevOem = pdev;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DisablePDEV(PDEVOBJ pdevobj) override {
    if (pdevobj != nullptr) {
      delete static_cast<EMPTYPDEV*>(pdevobj->pdevOEM);
      pdevobj->pdevOEM = nullptr;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ResetPDEV(PDEVOBJ, PDEVOBJ) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE PublishDriverInterface(IUnknown*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Command(PDEVOBJ, DWORD, PVOID, DWORD, DWORD* result) override {
    if (result != nullptr) *result = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE WritePrinter(PDEVOBJ pdevobj, PVOID buffer, DWORD size, PDWORD written) override {
    if ((pdevobj == nullptr && buffer == nullptr) || size == 0) {
      if (written != nullptr) *written = 0;
      return S_OK;
    }
    if (pdevobj == nullptr || buffer == nullptr || written == nullptr) return E_INVALIDARG;
    return ::WritePrinter(pdevobj->hPrinter, buffer, size, written) && *written == size ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE GetPDEVAdjustment(PDEVOBJ, DWORD, PVOID, DWORD, BOOL*) override { return E_NOTIMPL; }
};

}  // namespace

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  return plugin_server::GetClassObject<EmptyRenderPlugin>(CLSID_OEMRENDER, rclsid, riid, ppv);
}

STDAPI DllCanUnloadNow() { return plugin_server::CanUnloadNow(); }
