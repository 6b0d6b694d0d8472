// The built-in stop icons of the stamps: the device prints its own copy
// protection, date and time, page numbers or header and footer; or the
// device could not say, so the page's stamp switches wait for it.
#include "dproc/uni/marks/stamps/stamps_page_row.h"

#include <iterator>

#include "common/devdesc/devdesc.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_load.h"
#include "dproc/uni/marks/stamps/stamp_device_read.h"
#include "dproc/uni/model/attach/ui_library.h"

namespace {

// "ToolChipStr" rows: the device did not answer, or refused.
constexpr int kRowNoAnswer = 163;
constexpr int kRowRefused = 164;

bool Unread(const STAMPSTOPFACTS& f, STOPICONROW& r) {
  if (f.deviceStampsUnread == 0) return false;
  r.Add(f.deviceStampsUnread == 1 ? kRowNoAnswer : kRowRefused);
  return true;
}

void CopyProtect(const STAMPSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!Unread(f, r) && f.deviceCopyProtect) r.Add(160);
}

void DateTime(const STAMPSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!Unread(f, r) && f.deviceDateTime) r.Add(161);
}

void PageNumber(const STAMPSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!Unread(f, r) && f.devicePageNumber) r.Add(162);
}

void HeaderFooter(const STAMPSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!Unread(f, r) && f.deviceHeaderFooter) r.Add(66);
}

// The date/time/page dialog's own icons follow the device's facts only.
void DialogDateTime(const STAMPSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.deviceDateTime) r.Add(161);
}

void DialogPageNumber(const STAMPSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.devicePageNumber) r.Add(162);
}

constexpr STOPICONRULEOF<STAMPSTOPFACTS> kRules[] = {
    {2191, &CopyProtect}, {2192, &DateTime},         {2195, &DialogDateTime},
    {2193, &PageNumber},  {2196, &DialogPageNumber}, {2194, &HeaderFooter},
};

void StopIconsOnPage(HWND, PAGECONTEXT* context, const STOPICONFACTS& shared, const STOPICONPAGE& icons,
                     STOPICONEFFECTS& effects) {
  STAMPSTOPFACTS f{shared};
  const SESSIONWORK* work = GetSessionWork(context);
  const uint32_t facts = StampDeviceFacts(work);
  f.deviceCopyProtect = (facts & kStampFactCopyProtect) != 0;
  f.deviceHeaderFooter = (facts & kStampFactHeaderFooter) != 0;
  f.deviceDateTime = (facts & kStampFactDateTime) != 0;
  f.devicePageNumber = (facts & kStampFactPageNumber) != 0;
  const StampDeviceState state = StampDeviceStateOf(work);
  f.deviceStampsUnread = state == StampDeviceState::NoAnswer ? 1 : state == StampDeviceState::Refused ? 2 : 0;
  ApplyStampStopIcons(f, icons, effects);
}

// The device's header and footer presets, read when a document page opens
// on a model that has them.
void LoadHeaderFooterOnOpening(HWND page, PAGECONTEXT* context) {
  const DEVDESC& desc = UiDevDesc();
  if (desc.sw(DevSwitch::HeaderFooterNumber_HeaderFooter) != 0) {
    ConnectAndLoadHeaderFooter(page, context);
  }
}

}  // namespace

const PAGEROW kStampsPageRow = {
    .area = "marks/stamps",
    .stopIcons = &StopIconsOnPage,
    .pageOpening = &LoadHeaderFooterOnOpening,
};

void ApplyStampStopIcons(const STAMPSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects) {
  ApplyStopIconRules(kRules, facts, icons, effects);
}
