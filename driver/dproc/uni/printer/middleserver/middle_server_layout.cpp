/*
 * Computes positions only and touches no window; text lengths and item widths come through the
 * callbacks of the input. PlaceField lays out one field at a given spot and says where the next
 * may start. LayoutMiddleServerDialog stacks the fields, repeats the call at the top of a new
 * column when one doesn't fit, and derives the dialog size and buttons from the furthest edges
 * reached.
 */
#include "dproc/uni/printer/middleserver/middle_server_layout.h"

#include <algorithm>

namespace {

constexpr int kTop = 37;  // under the "Public user" check box

struct PLACED {
  std::vector<MSPLACE> places;
  int nextY;
};

// A field without a control returns no places and nextY equal to y, so it leaves no gap.
PLACED PlaceField(const MIDDLESERVERFIELDNODE& f, int x, int y, const MSLAYOUTINPUT& in) {
  PLACED p{{}, y};
  auto len = [&](int id) { return in.textLength(id); };
  switch (f.type) {
    case MSF_TEXT:
    case MSF_NUMBER:
    case MSF_EXTTEXT1:
    case MSF_EXTTEXT2:
      if (f.controlId == 0) break;
      // A text field shows its default text whole when it opens.
      p.places = {{f.labelId, x, y, 13 * len(f.labelId) + 10, 15},
                  {f.controlId, x, y + 16, std::max(118, in.itemsWidth ? in.itemsWidth(f.controlId) : 0), 19}};
      // 16 down to the edit, 19 for its height and 5 of gap.
      p.nextY = y + 40;
      break;
    case MSF_LIST: {
      // A list is as wide as its widest option, so that no option is cut.
      const int width = std::max(118, in.itemsWidth ? in.itemsWidth(f.controlId) : 0);
      p.places = {{f.labelId, x, y, 13 * len(f.labelId) + 10, 15}, {f.controlId, x, y + 16, width, in.comboHeight}};
      p.nextY = y + 16 + in.comboHeight + 5;
      break;
    }
    case MSF_YESNO: {
      const int first = f.controlId;
      // The group box must hold the longest of three texts at 13 pixels a character. Lengths 6, 3
      // and 2 give max(6, 4, 3) = 6, so it is 13 * 6 + 24 = 102 wide.
      const int widest = std::max({len(f.labelId), len(first) + 1, len(first + 1) + 1});
      p.places = {{f.groupId, x, y, 13 * widest + 24, 83},
                  {f.labelId, x + 6, y + 15, 13 * len(f.labelId) + 5, 17},
                  {first, x + 15, y + 34, 13 * len(first) + 18, 17},
                  {first + 1, x + 15, y + 53, 13 * (len(first + 1) + 1) + 5, 17}};
      p.nextY = y + 88;
      break;
    }
    case MSF_DATE: {
      const int id = f.controlId;
      const int row1 = y + 32;
      const int row2 = row1 + 19 + 2;
      int cx = x + 6;
      // Moves cx past the gap and the control, so the calls must stay in left-to-right order.
      auto put = [&](int control, int row, int width, int gapBefore) {
        cx += gapBefore;
        p.places.push_back({control, cx, row, width, 19});
        cx += width;
      };
      p.places.push_back({f.labelId, x + 6, y + 15, 13 * len(f.labelId) + 4, 15});
      put(id + 0, row1, 54, 0);
      put(f.labelId + 1, row1, 14, 2);
      put(id + 1, row1, 28, 0);
      put(f.labelId + 2, row1, 14, 2);
      put(id + 2, row1, 28, 0);
      put(id + 5, row1, 28, 16);
      put(id + 6, row1, 28, 6);
      // Taken before cx goes back for the second row, because the first row is the wider. With x =
      // 10 it ends at 236, so right is 246 and the group box 236 wide.
      const int right = cx + 10;
      cx = x + 6;
      put(id + 3, row2, 28, 0);
      put(f.labelId + 3, row2, 14, 2);
      put(id + 4, row2, 28, 0);
      // With y = 37 the rows are at 69 and 90, the box ends at 122 and the next field starts at
      // 127.
      const int bottom = row2 + 19 + 13;
      p.places.push_back({f.groupId, x, y, right - x, bottom - y});
      p.nextY = bottom + 5;
      break;
    }
    case MSF_FIXED:
      p.places = {{f.controlId, x, y, 13 * len(f.controlId) + 23, 15}};
      p.nextY = y + 20;
      break;
    default:
      break;
  }
  return p;
}

}  // namespace

MSLAYOUT LayoutMiddleServerDialog(const std::vector<MIDDLESERVERFIELDNODE>& fields, const MSLAYOUTINPUT& in) {
  MSLAYOUT out{};
  int x = 10;
  int y = kTop;
  int right = 0;
  int bottom = 0;
  for (const MIDDLESERVERFIELDNODE& f : fields) {
    PLACED p = PlaceField(f, x, y, in);
    // A field that runs past the screen starts a new column, once: a field
    // taller than the screen stays at the top of its column.
    if (p.nextY + in.captionHeight + 24 > in.screenHeight && y != kTop) {
      x = right + 20;
      y = kTop;
      // Places are absolute, so the field is laid out again at the new spot.
      p = PlaceField(f, x, y, in);
    }
    for (const MSPLACE& place : p.places) right = std::max(right, place.x + place.cx);
    out.places.insert(out.places.end(), p.places.begin(), p.places.end());
    y = p.nextY;
    // Columns differ in height; the buttons go under the lowest one, not the last.
    bottom = std::max(bottom, y);
  }
  // bottom is 0 only when there are no fields.
  const int line = bottom != 0 ? bottom : y;
  out.width = std::max(right + 20, 250);
  out.height = line + 24 + in.captionHeight;
  // OK ends 105 pixels from the right edge and Cancel starts at 95, which leaves 10 between them.
  out.places.push_back({IDOK, out.width - 185, line + 5, 80, 19});
  out.places.push_back({IDCANCEL, out.width - 95, line + 5, 80, 19});
  return out;
}
