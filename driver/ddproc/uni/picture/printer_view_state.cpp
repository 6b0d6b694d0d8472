/*
 * Turns the device option list and its chosen values into a small state record, and maps that
 * record to bitmap ids and badge positions. DecodePrinterViewState comes first; the other
 * functions work only on the values they are given and draw nothing, so the drawing code loads the
 * bitmaps and passes their sizes back for the layout.
 */
#include "ddproc/uni/picture/printer_view_state.h"

#include <algorithm>
#include <iterator>
#include <cstring>

#include "common/devoption/devoption_list.h"

namespace {

struct NamedValue {
  const char* keyword;
  int value;
};

// The position in this table also picks the badge, so a size inserted in the middle moves the
// badge of every size after it.
constexpr NamedValue kMemorySizes[] = {{"192MB", 192}, {"256MB", 256}, {"384MB", 384}, {"512MB", 512},
                                       {"640MB", 640}, {"768MB", 768}, {"896MB", 896}, {"1024MB", 1024}};

}  // namespace

PrinterViewState DecodePrinterViewState(const DEVOPTITEM* list, const DEVOPTION* opt) {
  PrinterViewState s;
  int rows = CountDevOptionRows(list);
  for (int row = 0; row < rows; ++row) {
    const char* option = list[row].head.keyword;
    const DEVOPTCHOICE* choice = opt != nullptr ? GetChosenDevOptChoice(opt, list, row) : nullptr;
    // Without options or a choice the empty text matches none of the values below, so the row
    // counts as not fitted.
    const char* chosen = choice != nullptr ? choice->head.keyword : "";
    auto is = [&](const char* name, const char* value) {
      return _stricmp(option, name) == 0 && _stricmp(chosen, value) == 0;
    };
    if (_stricmp(option, "OpMemory") == 0) {
      for (const NamedValue& m : kMemorySizes) {
        if (_stricmp(chosen, m.keyword) == 0) s.memoryMB = m.value;
      }
    } else if (_stricmp(option, "OpMemoryCard1") == 0) {
      // The row's presence alone sets this, whatever is chosen; cardState carries the choice.
      s.cardOption = true;
      s.cardState = _stricmp(chosen, "EnaOpMemoryCard1CNG") == 0   ? 1
                    : _stricmp(chosen, "EnaOpMemoryCard1COK") == 0 ? 2
                                                                   : 0;
    }
    // The flags are only ever added to, so a later row cannot clear what an earlier one set.
    s.hardDisk |= is("OpHDD", "EnaOpHDD");
    s.tray3 |= is("OpInTray3", "EnaOpInTray3");
    s.tray4 |= is("OpInTray4", "EnaOpInTray4");
    s.outTray1 |= is("OpOutTray1", "EnaOpOutTray1");
    s.duplex |= is("OpDuplex", "EnaOpDuplex");
  }
  return s;
}

int BodyBitmap(const PrinterViewState& s) {
  // Rows by duplex and output tray 1, for no extra tray, tray 3, tray 4.
  static constexpr int kBodies[3][4] = {{122, 514, 130, 517}, {123, 515, 131, 518}, {124, 516, 132, 519}};
  // Tray 4 outranks tray 3 when both are set. Duplex with output tray 1 and tray 3 picks row 1,
  // column 3, which is 518.
  int trays = s.tray4 ? 2 : s.tray3 ? 1 : 0;
  return kBodies[trays][(s.duplex ? 2 : 0) + (s.outTray1 ? 1 : 0)];
}

bool InTrayHighlight(const char* tray, int* picture, int* mask) {
  static constexpr struct {
    const char* tray;
    int picture, mask;
  } kTrays[] = {{"InTray1", 117, 134}, {"InTray2", 118, 135}, {"InTray3", 119, 136}, {"InTray4", 120, 137},
                {"InTrayManual", 121, 139}};
  for (const auto& t : kTrays) {
    if (_stricmp(t.tray, tray) == 0) {
      *picture = t.picture;
      *mask = t.mask;
      return true;
    }
  }
  // The outputs are left untouched when no tray matches.
  return false;
}

int MemoryBadge(int memoryMB) {
  // Badges 107 to 114 follow the sizes in order.
  for (size_t i = 0; i < std::size(kMemorySizes); ++i) {
    // 512 stands at index 3 and gives badge 110.
    if (kMemorySizes[i].value == memoryMB) return 107 + static_cast<int>(i);
  }
  // A size not in the table, including the 0 of an unmatched choice, gets this badge.
  return 106;
}

BadgeLayout PlaceBadges(const RECT& r, SIZE memory, SIZE disk, SIZE card, bool withCard) {
  LONG widest = std::max(memory.cx, disk.cx);
  if (withCard) widest = std::max(widest, card.cx);
  BadgeLayout b{};
  b.x = r.right - widest / 2 - 6;
  // Worked up from the bottom edge. With bottom 150, memory height 30, disk height 20 and no card,
  // memoryY is 150 - 20 - 15 - 6 = 109 and diskY is 109 + 15 + 10 + 4 = 138. A card of height 24
  // moves memoryY to 85 and puts cardY at 114, while diskY stays 138, because two gaps of 2
  // replace the one of 4.
  b.memoryY = r.bottom - disk.cy - memory.cy / 2 - 6 - (withCard ? card.cy : 0);
  if (withCard) {
    b.cardY = b.memoryY + memory.cy / 2 + card.cy / 2 + 2;
    b.diskY = b.cardY + card.cy / 2 + disk.cy / 2 + 2;
  } else {
    b.diskY = b.memoryY + memory.cy / 2 + disk.cy / 2 + 4;
  }
  return b;
}
