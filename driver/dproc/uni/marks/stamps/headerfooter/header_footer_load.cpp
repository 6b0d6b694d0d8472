#include "dproc/uni/marks/stamps/headerfooter/header_footer_load.h"

#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_presets.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/sheet/devicereads/device_reads.h"

BOOL LoadDeviceHeaderFooter(DXLKSESSION* session) {
  HFDEVICE& device = DeviceHeaderFooter();
  device.loaded = false;
  device.empty = false;
  std::vector<uint8_t> answer;
  try {
    answer.assign(kHeaderFooterAnswerBytes, 0);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  if (!ReadPermanentSetting(session, kHeaderFooterKind, answer.data(), answer.size())) {
    Trace(L"header and footer presets: the device answered %d (%hs)", session != nullptr ? session->lastResult : -1,
          session != nullptr && session->detail != nullptr ? session->detail : "");
    return FALSE;
  }
  std::string refusal;
  if (!ApplyHeaderFooterAnswer(answer.data(), answer.size(), device, g_opt_HFE_SelectDevSetting_Work,
                               g_opt_HFE_SelectDevSetting, std::size(g_opt_HFE_SelectDevSetting_Work), &refusal)) {
    Trace(L"header and footer presets refused: %hs", refusal.c_str());
    return FALSE;
  }
  return TRUE;
}

BOOL ConnectAndLoadHeaderFooter(HWND page, PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  if (work == nullptr) return FALSE;
  // Only the page that shows the presets asks for them at its opening:
  // every other page opens without a word to the device.
  if (GetDlgItem(page, IDC_WO_HEADER_FOOTER_DEVICE) == nullptr) return DeviceHeaderFooter().loaded ? TRUE : FALSE;
  // Asked once per session at an opening: a failed read is asked again at
  // a later activation of the page (ReadStampDeviceSettings).
  uint32_t& read = work->stampDeviceRead;
  if ((read & (kStampReadPresetsAsked | kStampReadFailed)) != 0) return DeviceHeaderFooter().loaded ? TRUE : FALSE;
  read |= kStampReadPresetsAsked;
  if (!HasSheetDeviceHost(page, context)) {
    read |= kStampReadNoHost | kStampReadOpeningFailed;
    return FALSE;
  }
  // Asked without a prompt: a page's set-up never waits on a window.
  DXLKSESSION* session = ConnectSheetDevice(nullptr, context);
  if (session == nullptr) {
    read |= kStampReadNoAnswer | kStampReadOpeningFailed;
    return FALSE;
  }
  const BOOL loaded = LoadDeviceHeaderFooter(session);
  if (!loaded) read |= kStampReadRefused | kStampReadOpeningFailed;
  DXLK_Cleanup(session);
  return loaded;
}

BOOL ReconnectAndLoadHeaderFooter(HWND dialog, PAGECONTEXT* context) {
  if (GetSessionWork(context) == nullptr || !HasSheetDeviceHost(dialog, context)) return FALSE;
  // Over the dialog: a refused log-in is told to the user who opened it.
  DXLKSESSION* session = ConnectSheetDevice(dialog, context);
  if (session == nullptr) return FALSE;
  const BOOL loaded = LoadDeviceHeaderFooter(session);
  DXLK_Cleanup(session);
  return loaded;
}
