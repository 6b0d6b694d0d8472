// The host's two sides, each holding one plug-in object made from a loaded
// library with the host's helper published to it, as the Windows PostScript
// driver holds them while it works for a printer.
#pragma once

#include <memory>
#include <string>

#include "com_ref.h"
#include "common/host/oem_interfaces.h"
#include "host_driver_ps.h"
#include "host_driver_ui.h"
#include "plugin_module.h"

class HostDevMode;

// What both sides share: the plug-in object and the host's helper object.
template <class Plugin, class Helper>
class PluginSide {
 public:
  Plugin* plugin() const { return plugin_.get(); }
  Helper* helper() const { return helper_.get(); }

 protected:
  // Creates the module's `clsid` object asked for `iid` and publishes a new
  // helper to it, as the host does first. On failure *error names the step.
  HRESULT OpenSide(const PluginModule& module, REFCLSID clsid, REFIID iid, std::wstring* error);

  ComRef<Helper> helper_;
  ComRef<Plugin> plugin_;  // released before the helper
};

// The user-interface side: the DevMode cycle over whole DEVMODEs carrying
// the host's private part and the plug-in's, printer and driver events,
// device capabilities and the property sheets.
class UiPluginHost : public PluginSide<IPrintOemUI2, HostDriverUI> {
 public:
  // The module's CLSID_OEMUI object as IPrintOemUI2, IPrintOemDriverUI
  // published to it.
  static HRESULT Open(const PluginModule& module, std::unique_ptr<UiPluginHost>* host, std::wstring* error);

  // OEMDM_SIZE: the size of the plug-in's private part.
  HRESULT PrivateSize(DWORD* size);
  // A printer's default DEVMODE: the host's public defaults for `deviceName`
  // (A4 portrait, one copy, 600 dpi, colour), then OEMDM_DEFAULT on it.
  HRESULT DefaultDevMode(HANDLE printer, const std::wstring& deviceName, HostDevMode* out);
  // OEMDM_CONVERT or OEMDM_MERGE of `in` into `current`, which the host made
  // from the printer's defaults; the plug-in carries the public fields it
  // mirrors. `in` may come from an application and lack a private part.
  HRESULT CarryDevMode(DWORD mode, HANDLE printer, HostDevMode& in, HostDevMode* current);

 private:
  UiPluginHost() = default;
};

// The rendering side. Enabling the driver and its PDEVs with real GDIINFO and
// DEVINFO records, calling the hooked driver functions, streaming a document
// through Command at each PostScript injection point and through
// WritePrinter into a SpoolJob, and the escapes of the document events join
// this class.
class RenderPluginHost : public PluginSide<IPrintOemPS2, HostDriverPS> {
 public:
  // The module's CLSID_OEMRENDER object as IPrintOemPS2, IPrintOemDriverPS
  // published to it.
  static HRESULT Open(const PluginModule& module, std::unique_ptr<RenderPluginHost>* host, std::wstring* error);

 private:
  RenderPluginHost() = default;
};
