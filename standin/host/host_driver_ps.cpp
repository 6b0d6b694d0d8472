/*
 * Answers the plug-in's calls back into the host. Driver settings are not offered; spool data goes
 * to the device's renderer when it has one, else straight to its job.
 */
#include "host_driver_ps.h"

#include "host_device.h"
#include "render_job.h"

HRESULT STDMETHODCALLTYPE HostDriverPS::DrvGetDriverSetting(PVOID, PCSTR, PVOID, DWORD, PDWORD, PDWORD) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE HostDriverPS::DrvWriteSpoolBuf(PDEVOBJ pdevobj, PVOID pBuffer, DWORD cbSize,
                                                         DWORD* pdwResult) {
  // Checked alone and first, because the count is cleared before the other arguments are looked
  // at.
  if (pdwResult == nullptr) return E_INVALIDARG;
  *pdwResult = 0;
  HostDevice* device = HostDevice::From(pdevobj);
  // A null buffer is accepted with a count of zero.
  if (device == nullptr || (pBuffer == nullptr && cbSize != 0)) return E_INVALIDARG;
  if (device->render != nullptr) {
    // Into the stream the renderer writes, as the host's own text goes.
    if (!device->render->Write(std::string_view(static_cast<const char*>(pBuffer), cbSize))) return E_FAIL;
    *pdwResult = cbSize;
    return S_OK;
  }
  if (device->job == nullptr) return E_INVALIDARG;
  return device->job->Append(pBuffer, cbSize, pdwResult) ? S_OK : E_FAIL;
}
