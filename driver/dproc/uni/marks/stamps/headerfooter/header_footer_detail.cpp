/*
 * Fills the detail list's cells from the slots last read from the device. Whole-list answers are
 * settled first, and just a registered slot is read cell by cell.
 */
#include "dproc/uni/marks/stamps/headerfooter/header_footer_detail.h"

#include "dproc/uni/marks/stamps/datetime/date_time_text.h"

namespace {

HFDETAIL AllCells(const std::wstring& text) {
  HFDETAIL detail;
  for (HFDETAILROW& row : detail) row = {text, text};
  return detail;
}

std::wstring PartCell(size_t row, const HFSLOT& slot, const HFPART& part, const HFDETAILTEXTS& t) {
  auto onOff = [&t](uint8_t item) { return item != 0 ? t.on : t.off; };
  // The cases follow the list's row order, which differs from the HFITEM order: row 4 shows item
  // 0, the user name.
  switch (row) {
    case 0: return part.text;
    case 1: return part.items[kHfDateTime] != 0 ? PresetDateTimeText(slot.dateFormat, slot.timeFormat) : t.off;
    case 2: return onOff(part.items[kHfSerialNumber]);
    case 3: return onOff(part.items[kHfJobNumber]);
    default: return onOff(part.items[kHfUserName]);
  }
}

}  // namespace

HFDETAIL HeaderFooterDetail(const HFDEVICE& device, size_t slot, const HFDETAILTEXTS& texts) {
  if (!device.loaded) return AllCells(texts.unknown);
  if (device.empty) return AllCells(L"");
  // The range test must stand before the slot is indexed. An unregistered slot may still hold
  // fields of an earlier answer.
  if (slot >= kHeaderFooterSlots || device.slots[slot].registered == 0) return AllCells(texts.off);
  const HFSLOT& s = device.slots[slot];
  HFDETAIL detail;
  for (size_t r = 0; r < kHfDetailRows; ++r) detail[r] = {PartCell(r, s, s.header, texts), PartCell(r, s, s.footer, texts)};
  return detail;
}
