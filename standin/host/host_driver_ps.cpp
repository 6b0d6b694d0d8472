#include "host_driver_ps.h"

#include "host_device.h"

HRESULT STDMETHODCALLTYPE HostDriverPS::DrvGetDriverSetting(PVOID, PCSTR, PVOID, DWORD, PDWORD, PDWORD) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE HostDriverPS::DrvWriteSpoolBuf(PDEVOBJ pdevobj, PVOID pBuffer, DWORD cbSize,
                                                         DWORD* pdwResult) {
  if (pdwResult == nullptr) return E_INVALIDARG;
  *pdwResult = 0;
  HostDevice* device = HostDevice::From(pdevobj);
  if (device == nullptr || device->job == nullptr || (pBuffer == nullptr && cbSize != 0)) return E_INVALIDARG;
  return device->job->Append(pBuffer, cbSize, pdwResult) ? S_OK : E_FAIL;
}
