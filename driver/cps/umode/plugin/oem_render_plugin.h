// OemRenderPlugin: the object the host's renderer creates from this library
// and calls for every device context of a printer of this model.
#pragma once

#include "common/host/oem_interfaces.h"
#include "common/host/plugin_server.h"

// Only the version-2 interface is served: the host must route the job's
// output through WritePrinter.
class OemRenderPlugin final : public plugin_server::PluginObject<IPrintOemPS2, IID_IPrintOemPS2> {
 public:
  // IPrintOemCommon
  HRESULT STDMETHODCALLTYPE GetInfo(DWORD dwMode, PVOID pBuffer, DWORD cbSize, PDWORD pcbNeeded) override;
  HRESULT STDMETHODCALLTYPE DevMode(DWORD dwMode, POEMDMPARAM pOemDMParam) override;

  // IPrintOemEngine
  HRESULT STDMETHODCALLTYPE EnableDriver(DWORD DriverVersion, DWORD cbSize, PDRVENABLEDATA pded) override;
  HRESULT STDMETHODCALLTYPE DisableDriver() override;
  HRESULT STDMETHODCALLTYPE EnablePDEV(PDEVOBJ pdevobj, PWSTR pPrinterName, ULONG cPatterns, HSURF* phsurfPatterns,
                                       ULONG cjGdiInfo, GDIINFO* pGdiInfo, ULONG cjDevInfo, DEVINFO* pDevInfo,
                                       DRVENABLEDATA* pded, PDEVOEM* pDevOem) override;
  HRESULT STDMETHODCALLTYPE DisablePDEV(PDEVOBJ pdevobj) override;
  HRESULT STDMETHODCALLTYPE ResetPDEV(PDEVOBJ pdevobjOld, PDEVOBJ pdevobjNew) override;

  // IPrintOemPS
  HRESULT STDMETHODCALLTYPE PublishDriverInterface(IUnknown* pIUnknown) override;
  HRESULT STDMETHODCALLTYPE Command(PDEVOBJ pdevobj, DWORD dwIndex, PVOID pData, DWORD cbSize,
                                    DWORD* pdwResult) override;

  // IPrintOemPS2
  HRESULT STDMETHODCALLTYPE WritePrinter(PDEVOBJ pdevobj, PVOID pBuf, DWORD cbBuffer, PDWORD pcbWritten) override;
  HRESULT STDMETHODCALLTYPE GetPDEVAdjustment(PDEVOBJ pdevobj, DWORD dwAdjustType, PVOID pBuf, DWORD cbBuffer,
                                              BOOL* pbAdjustmentDone) override;

 private:
  ~OemRenderPlugin() override;

  // The host's helper, from PublishDriverInterface until DisableDriver or
  // destruction. It is handed to the writers of a job with each call rather
  // than kept module-wide, so no writer outlives the reference.
  IPrintOemDriverPS* helper_ = nullptr;
};
