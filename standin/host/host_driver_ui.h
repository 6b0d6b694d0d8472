// The host's helper interface for the user-interface plug-in, published to
// it after creation.
#pragma once

#include "common/host/oem_interfaces.h"
#include "common/host/com_object.h"

class HostDriverUI final : public ComObject<IPrintOemDriverUI, IID_IPrintOemDriverUI> {
 public:
  // The host's own features and option items are answered here once the
  // stand-in builds its option items for the property sheets.
  HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID pci, PCSTR Feature, PVOID pOutput, DWORD cbSize, PDWORD pcbNeeded,
                                                PDWORD pdwOptionsReturned) override;
  HRESULT STDMETHODCALLTYPE DrvUpgradeRegistrySetting(HANDLE hPrinter, PCSTR pFeature, PCSTR pOption) override;
  HRESULT STDMETHODCALLTYPE DrvUpdateUISetting(PVOID pci, PVOID pOptItem, DWORD dwPreviousSelection,
                                               DWORD dwMode) override;
};
