/*
 * Starts with the four fixed columns and appends the optional ones in display order, so a column's
 * index depends on the model and has to be found by its key or title.
 */
#include "common/devoption/intray_columns.h"

namespace {

bool Enabled(const DEVDESC& desc, DevSwitch s) { return desc.sw(s) != 0; }

}  // namespace

std::vector<INTRAYCOLUMN> InTrayColumns(const DEVDESC& desc) {
  // With all three media switches on, kind 2 gives six columns (no Weight), kind 3 only the fixed
  // four, and other kinds seven.
  const int kind = desc.sw(DevSwitch::Dlg_MediaType);
  std::vector<INTRAYCOLUMN> columns = {{L"Tray", "MediaTypeList_Tray"},
                                       {L"Size", "MediaTypeList_Size"},
                                       {L"Orientation", "MediaTypeList_Orient"},
                                       {L"Type", "MediaTypeList_Type"}};
  if (kind != 2 && kind != 3 && Enabled(desc, DevSwitch::MediaWeight)) {
    columns.push_back({L"Weight", "MediaTypeList_Weight"});
  }
  if (kind != 3 && Enabled(desc, DevSwitch::MediaColor)) columns.push_back({L"Color", "MediaTypeList_Color"});
  if (kind != 3 && Enabled(desc, DevSwitch::MediaPrePunched)) columns.push_back({L"Hole", "MediaTypeList_Hole"});
  return columns;
}
