/*
 * Holds the Layout page's option rows, each a keyword with a fixed value, and fills in their
 * display names from the device data file. Keywords and values are compiled in; the two load
 * functions read the names section by section. The page-order tables have no section of their own:
 * they borrow names from the style table by keyword, so that table has to be read first. In the
 * same way the second N-up table is a copy that is right only once the first has been read.
 */
#include "dproc/uni/pages/layout/layout_tables.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "dproc/uni/model/attach/load_helpers.h"
#include "common/devdesc/devdesc.h"
#include "common/features/option_tables.h"

#define O144 ZEPLOR_O144
#define END144 ZEPLOR_END144
#define O146(kw, v, host) \
  { {sizeof(OPTIONITEM146), kw, v, 0, kConstrainedIconId, 0}, {}, host }
// The empty keyword marks the end of a table; TakeStyleNames stops its walk through the style
// table on such a keyword.
#define END146 \
  { {sizeof(OPTIONITEM146), "", 0, 0, 0, 0}, {}, 0 }

// Value 6 is left out: 16up is 5 and 2x2 is 7, and NupPicture counts its poster frames from 7.
// LoadNupTables overwrites these rows whole, host numbers included.
OPTIONITEM146 g_opt_Nup_op_Second[9] = {O146("2up", 1, 64866), O146("4up", 2, 64867),  O146("6up", 3, 64868),
                                        O146("9up", 4, 64869), O146("16up", 5, 64870), O146("2x2", 7, 0),
                                        O146("3x3", 8, 0),     O146("4x4", 9, 0),      END146};
// The values run on through the three order tables, 0-1, 2-3 and 4-7, so a value alone tells its
// table. PageOrderFrame relies on these ranges.
OPTIONITEM144 g_opt_NupOrder_TwoPortrait[3] = {O144("LeftToRight", 0), O144("RightToLeft", 1), END144};
OPTIONITEM144 g_opt_NupOrder_TwoLandscape[3] = {O144("TopToBottom", 2), O144("BottomToTop", 3), END144};
OPTIONITEM144 g_opt_NupOrder_Many[5] = {O144("UpperLeft_Rows", 4), O144("UpperLeft_Colum", 5),
                                        O144("UpperRight_Rows", 6), O144("UpperRight_Colum", 7), END144};
OPTIONITEM144 g_opt_DoubleSides_Display[4] = {O144("Simplex", 1), O144("Duplex", 2), O144("Booklet", 3), END144};
// Portrait uses 0, 1, 6 and 7, landscape 2 to 5. The edge frames in list_pictures.cpp are looked
// up by the same codes, so the gap must stay.
OPTIONITEM144 g_opt_BindingEdge_PRN_Portrait[5] = {O144("LongEdgeLeft", 0), O144("LongEdgeRight", 1),
                                                   O144("ShortEdgeTop", 6), O144("ShortEdgeBottom", 7), END144};
OPTIONITEM144 g_opt_BindingEdge_PRN_Landscape[5] = {O144("LongEdgeTop", 2), O144("LongEdgeBottom", 3),
                                                    O144("ShortEdgeLeft", 4), O144("ShortEdgeRight", 5), END144};
OPTIONITEM144 g_opt_BookletBinding_Port[3] = {O144("BookletLeft", 1), O144("BookletRight", 2), END144};
OPTIONITEM144 g_opt_BookletBinding_Land[3] = {O144("BookletTop", 3), O144("BookletBottom", 4), END144};

namespace {

// The style row's name into the row with the same keyword (case counts).
template <size_t N>
void TakeStyleNames(OPTIONITEM144 (&order)[N]) {
  for (OPTIONITEM144& row : order) {
    for (const OPTIONITEM144* style = g_opt_NupStyle; style->head.keyword[0] != '\0'; ++style) {
      // The first test skips the end row of the order table. A row without a match keeps its name,
      // and if a keyword occurs twice in the style table the later row wins.
      if (row.head.keyword[0] != '\0' && std::strcmp(row.head.keyword, style->head.keyword) == 0) {
        std::memcpy(row.name, style->name, sizeof row.name);
      }
    }
  }
}

}  // namespace

void LoadNupTables(XQFHANDLE* file) {
  ReadOptionNames(file, "Nup", g_opt_Nup_op);
  // Copied after the read so that the second table gets the names too. The destination has nine
  // rows, so the source may not grow past that without it.
  std::copy(std::begin(g_opt_Nup_op), std::end(g_opt_Nup_op), g_opt_Nup_op_Second);
  ReadOptionNames(file, "NupStyle", g_opt_NupStyle);
  // Needs g_opt_NupStyle already filled by the read above; done earlier, it would copy the names
  // from before the load.
  TakeStyleNames(g_opt_NupOrder_TwoPortrait);
  TakeStyleNames(g_opt_NupOrder_TwoLandscape);
  TakeStyleNames(g_opt_NupOrder_Many);
}

void LoadLayoutOptionNames(XQFHANDLE* file, const DEVDESC& desc) {
  ReadOptionNames(file, "DoubleSides", g_opt_DoubleSides_Display);
  ReadOptionNames(file, "BindingEdge_PRN_Portrait", g_opt_BindingEdge_PRN_Portrait);
  ReadOptionNames(file, "BindingEdge_PRN_Landscape", g_opt_BindingEdge_PRN_Landscape);
  ReadOptionNames(file, "BindingEdge_MFP", desc.BindingEdgeMFPRows);
  ReadOptionNames(file, "BorderLine", g_opt_BorderLine_op);
  ReadOptionNames(file, "BookletBinding_Port", g_opt_BookletBinding_Port);
  ReadOptionNames(file, "BookletBinding_Land", g_opt_BookletBinding_Land);
}
