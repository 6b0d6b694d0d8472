/*
 * Loads the two sides of a driver plug-in, user interface and rendering, and asks the UI side for
 * its DEVMODE data. Both Open functions go through OpenSide, which creates the plug-in's object
 * and hands it the host's helper interface. The DEVMODE calls go through that object, so they need
 * a host that Open delivered. Failures travel back as the plug-in's HRESULT, with a text only from
 * opening.
 */
#include "plugin_host.h"

#include <cstdio>
#include <cwchar>

#include "host_devmode.h"
#include "spool_target.h"

namespace {

// Eight digits with the prefix take 10 characters plus the terminator, so 16 are enough: E_FAIL
// gives "0x80004005".
std::wstring HexResult(HRESULT result) {
  wchar_t text[16];
  swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(result));
  return text;
}

}  // namespace

template <class Plugin, class Helper>
HRESULT PluginSide<Plugin, Helper>::OpenSide(const PluginModule& module, REFCLSID clsid, REFIID iid,
                                             std::wstring* error) {
  // The helper must exist before the plug-in object, which receives it in PublishDriverInterface
  // below.
  helper_ = ComRef<Helper>(new Helper());
  HRESULT result = module.CreateObject(clsid, iid, plugin_.put());
  if (FAILED(result)) {
    *error = module.file() + L": creating the plug-in object failed, " + HexResult(result);
    return result;
  }
  result = plugin_->PublishDriverInterface(helper_.get());
  if (FAILED(result)) {
    // A plug-in that refused the helper is let go here, so a failed opening keeps no
    // half-connected object.
    plugin_.reset();
    *error = module.file() + L": PublishDriverInterface failed, " + HexResult(result);
  }
  return result;
}

HRESULT UiPluginHost::Open(const PluginModule& module, std::unique_ptr<UiPluginHost>* host, std::wstring* error) {
  std::unique_ptr<UiPluginHost> side(new UiPluginHost());
  HRESULT result = side->OpenSide(module, CLSID_OEMUI, IID_IPrintOemUI2, error);
  // The caller's pointer changes only on success; otherwise `side` destroys the host on return.
  if (SUCCEEDED(result)) *host = std::move(side);
  return result;
}

HRESULT RenderPluginHost::Open(const PluginModule& module, std::unique_ptr<RenderPluginHost>* host,
                               std::wstring* error) {
  // Every byte the plug-in sends the spooler itself is counted, as the
  // host's own are, so a job's spool file is checked against all it sent.
  // A plug-in that imports no WritePrinter sends everything through the host.
  CountPluginWrites(module.library());
  std::unique_ptr<RenderPluginHost> side(new RenderPluginHost());
  HRESULT result = side->OpenSide(module, CLSID_OEMRENDER, IID_IPrintOemPS2, error);
  if (SUCCEEDED(result)) *host = std::move(side);
  return result;
}

HRESULT UiPluginHost::PrivateSize(DWORD* size) {
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  HRESULT result = plugin()->DevMode(OEMDM_SIZE, &param);
  *size = param.cbBufSize;
  return result;
}

HRESULT UiPluginHost::DefaultDevMode(HANDLE printer, const std::wstring& deviceName, HostDevMode* out) {
  DWORD size = 0;
  // The private part's size comes first, because the buffer is allocated from it; if the query
  // fails, *out stays as it was.
  HRESULT result = PrivateSize(&size);
  if (FAILED(result)) return result;
  *out = HostDevMode(size);
  DEVMODEW* dm = out->dm();
  wcsncpy(dm->dmDeviceName, deviceName.c_str(), CCHDEVICENAME - 1);
  dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR |
                 DM_DUPLEX | DM_YRESOLUTION | DM_COLLATE | DM_ICMMETHOD | DM_MEDIATYPE;
  dm->dmOrientation = DMORIENT_PORTRAIT;
  dm->dmPaperSize = DMPAPER_A4;
  dm->dmScale = 100;
  dm->dmCopies = 1;
  dm->dmDefaultSource = DMBIN_AUTO;
  dm->dmPrintQuality = 600;
  dm->dmYResolution = 600;
  dm->dmColor = DMCOLOR_COLOR;
  dm->dmDuplex = DMDUP_SIMPLEX;
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.hPrinter = printer;
  // The public part is both input and output, so the plug-in sees the defaults set above and may
  // adjust them in place.
  param.pPublicDMIn = dm;
  param.pPublicDMOut = dm;
  param.pOEMDMOut = out->oem();
  param.cbBufSize = size;
  return plugin()->DevMode(OEMDM_DEFAULT, &param);
}

// `in` supplies the public and private input, and `current` receives both outputs in its own
// buffers; `mode` selects the plug-in's DevMode operation.
HRESULT UiPluginHost::CarryDevMode(DWORD mode, HANDLE printer, HostDevMode& in, HostDevMode* current) {
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.hPrinter = printer;
  param.pPublicDMIn = in.dm();
  param.pPublicDMOut = current->dm();
  param.pOEMDMIn = in.oem();
  param.pOEMDMOut = current->oem();
  param.cbBufSize = static_cast<DWORD>(sizeof(OEMDEV));
  return plugin()->DevMode(mode, &param);
}
