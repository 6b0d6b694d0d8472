// The host's PostScript helper as the rendering plug-in's writers see it,
// keeping every DrvWriteSpoolBuf call in order, one string each.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/host/oem_interfaces.h"

class RecordingDriver final : public IPrintOemDriverPS {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID, PCSTR, PVOID, DWORD, PDWORD, PDWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DrvWriteSpoolBuf(PDEVOBJ, PVOID buffer, DWORD size, DWORD* written) override {
    writes.emplace_back(static_cast<const char*>(buffer), size);
    if (written != nullptr) *written = size;
    return S_OK;
  }
  std::string All() const {
    std::string all;
    for (const std::string& w : writes) all += w;
    return all;
  }
  std::vector<std::string> writes;
};
