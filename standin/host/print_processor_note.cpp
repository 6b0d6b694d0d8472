/*
 * Builds a one-line note on a booklet job from its OEMDEV record, with the opening direction as a
 * word and the border line as on or off; other jobs give an empty string.
 */
#include "print_processor_note.h"

#include "common/oemdev/record_facts.h"

namespace {

// The Booklet Setting dialog's opening directions, by their value.
const wchar_t* OpeningName(int order) {
  switch (order) {
    case 1:
      return L"left";
    case 2:
      return L"right";
    case 3:
      return L"top";
    case 4:
      return L"bottom";
    // Orders outside 1 to 4 still give a readable note.
    default:
      return L"unknown";
  }
}

}  // namespace

std::wstring PrintProcessorNote(const OEMDEV& oem) {
  if (!IsBooklet(oem)) return {};
  return std::wstring(L"booklet: the job asks the printer's print processor for a booklet (opening ") +
         OpeningName(oem.nBookletOrder) + L", border line " + (oem.bBookletBorder != 0 ? L"on" : L"off") +
         L"), which it imposes two pages to a side, in booklet order; this host's print processor passes the pages "
         L"through, so the job holds one page a side in page order\n";
}
