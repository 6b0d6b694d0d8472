// Until the shared handler of the private settings' DevMode cycle is there,
// the renderer answers with the record checks of the private settings: a
// record from outside is taken only when it is one of this model's, else
// the built-in default stands in.
#include "devmode/render_devmode.h"

#include <cstring>
#include <memory>

#include "oemdev/oemdev_builtin.h"
#include "oemdev/oemdev_validate.h"

namespace {

void WriteDefault(OEMDEV* out) {
  auto image = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(image.get());
  memcpy(out, image.get(), sizeof(OEMDEV));
}

}  // namespace

HRESULT RenderDevMode(DWORD mode, POEMDMPARAM param) {
  if (param == nullptr) return E_INVALIDARG;
  if (mode == OEMDM_SIZE) {
    param->cbBufSize = sizeof(OEMDEV);
    return S_OK;
  }
  auto* out = static_cast<OEMDEV*>(param->pOEMDMOut);
  if (out == nullptr) return E_INVALIDARG;
  switch (mode) {
    case OEMDM_DEFAULT:
      WriteDefault(out);
      if (param->pPublicDMOut != nullptr) param->pPublicDMOut->dmFields |= DM_COLLATE;
      return S_OK;
    case OEMDM_CONVERT:
    case OEMDM_MERGE: {
      auto fallback = std::make_unique<OEMDEV>();
      InitBuiltinOEMDev(fallback.get());
      auto taken = std::make_unique<OEMDEV>();
      AcceptOEMDevRecord(param->pOEMDMIn, param->pOEMDMIn != nullptr ? sizeof(OEMDEV) : 0, *fallback, taken.get());
      memcpy(out, taken.get(), sizeof(OEMDEV));
      if (param->pPublicDMOut != nullptr) param->pPublicDMOut->dmFields |= DM_COLLATE;
      return S_OK;
    }
    default:
      return E_INVALIDARG;
  }
}
