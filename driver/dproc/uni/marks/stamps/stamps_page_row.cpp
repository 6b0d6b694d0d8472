// The built-in stop icons of the stamps: the device prints its own copy
// protection, date and time, page numbers or header and footer; or the
// device could not say, so the page's stamp switches wait for it.
#include "dproc/uni/marks/stamps/stamps_page_row.h"

#include <iterator>

#include "common/session/session_accessors.h"
#include "dproc/uni/marks/stamps/stamp_device_read.h"

namespace {

// "ToolChipStr" rows: the device did not answer, or refused.
constexpr int kRowNoAnswer = 163;
constexpr int kRowRefused = 164;

bool Unread(const STOPICONFACTS& f, STOPICONROW& r) {
  if (f.deviceStampsUnread == 0) return false;
  r.Add(f.deviceStampsUnread == 1 ? kRowNoAnswer : kRowRefused);
  return true;
}

void CopyProtect(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!Unread(f, r) && f.deviceCopyProtect) r.Add(160);
}

void DateTime(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!Unread(f, r) && f.deviceDateTime) r.Add(161);
}

void PageNumber(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!Unread(f, r) && f.devicePageNumber) r.Add(162);
}

void HeaderFooter(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!Unread(f, r) && f.deviceHeaderFooter) r.Add(66);
}

// The date/time/page dialog's own icons follow the device's facts only.
void DialogDateTime(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.deviceDateTime) r.Add(161);
}

void DialogPageNumber(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.devicePageNumber) r.Add(162);
}

constexpr STOPICONRULE kRules[] = {
    {2191, &CopyProtect}, {2192, &DateTime},         {2195, &DialogDateTime},
    {2193, &PageNumber},  {2196, &DialogPageNumber}, {2194, &HeaderFooter},
};

void StampFacts(HWND, PAGECONTEXT* context, STOPICONFACTS& f) {
  const SESSIONWORK* work = GetSessionWork(context);
  const uint32_t facts = StampDeviceFacts(work);
  f.deviceCopyProtect = (facts & kStampFactCopyProtect) != 0;
  f.deviceHeaderFooter = (facts & kStampFactHeaderFooter) != 0;
  f.deviceDateTime = (facts & kStampFactDateTime) != 0;
  f.devicePageNumber = (facts & kStampFactPageNumber) != 0;
  const StampDeviceState state = StampDeviceStateOf(work);
  f.deviceStampsUnread = state == StampDeviceState::NoAnswer ? 1 : state == StampDeviceState::Refused ? 2 : 0;
}

}  // namespace

const PAGEROW kStampsPageRow = {"marks/stamps", kRules, std::size(kRules), &StampFacts, nullptr, {}, nullptr};
