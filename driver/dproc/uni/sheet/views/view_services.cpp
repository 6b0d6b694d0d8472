/*
 * Hands the previews one table of the library's resources and functions: the override when one is
 * set, else a static table refilled on each call, so it follows what the library holds at that
 * time.
 */
#include "dproc/uni/sheet/views/view_services.h"

#include "common/devoption/devoption_list.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

const VIEWSERVICES* g_override = nullptr;

}  // namespace

// Only the pointer is kept, so `services` must stay alive until it is replaced or cleared.
void OverrideViewServices(const VIEWSERVICES* services) { g_override = services; }

const VIEWSERVICES& ViewServices() {
  if (g_override != nullptr) return *g_override;
  static VIEWSERVICES services;
  const UILIBRARY& ui = UiLibrary();
  services.imageModule = ImageModule();
  services.desc = ui.devDesc;
  services.devOptionList = GetLibraryDevOptionList();
  services.property0 = g_DispProperty0;
  services.property0Rows = sizeof(g_DispProperty0) / sizeof(g_DispProperty0[0]);
  services.drawPrinterView = DDProc().DrawPrinterView;
  services.setPictureAreaToolTip = SetPictureAreaToolTip;
  services.clearPictureAreaToolTips = ClearPictureAreaToolTips;
  return services;
}
