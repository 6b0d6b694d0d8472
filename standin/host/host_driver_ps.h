// The host's helper interface for the rendering plug-in: what the plug-in
// writes joins the stream of the renderer printing through the DEVOBJ it
// passes, or else goes into the spool file of the job behind it.
#pragma once

#include "common/host/oem_interfaces.h"
#include "common/host/com_object.h"

class HostDriverPS final : public ComObject<IPrintOemDriverPS, IID_IPrintOemDriverPS> {
 public:
  // The host's own features are answered here once the renderer needs them.
  HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID pdriverobj, PCSTR Feature, PVOID pOutput, DWORD cbSize,
                                                PDWORD pcbNeeded, PDWORD pdwOptionsReturned) override;
  // E_INVALIDARG for a DEVOBJ that is not one of the host's, a missing
  // result or missing data; E_FAIL when the spool file took less.
  HRESULT STDMETHODCALLTYPE DrvWriteSpoolBuf(PDEVOBJ pdevobj, PVOID pBuffer, DWORD cbSize, DWORD* pdwResult) override;
};
