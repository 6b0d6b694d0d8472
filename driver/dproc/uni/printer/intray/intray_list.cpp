#include "dproc/uni/printer/intray/intray_list.h"

namespace {

std::wstring Text(const WCHAR* text, size_t capacity) { return std::wstring(text, wcsnlen(text, capacity)); }

// The display name of the entry of `rows` whose value is `value`, empty when none.
std::wstring MediaName(const MEDIATYPEITEM* rows, int value) {
  for (const MEDIATYPEITEM* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == value) return Text(row->name, sizeof row->name / sizeof row->name[0]);
  }
  return {};
}

}  // namespace

void InTrayList_InitColumns(ReportList& list, const DEVDESC& desc) {
  list.Reset(kInTrayList);
  // Each column as wide as its title and the room of an icon; the fill
  // widens a column its cells do not fit.
  for (const INTRAYCOLUMN& column : InTrayColumns(desc)) {
    list.AddColumn(kInTrayList, column.title, static_cast<int>(wcslen(column.title)) * 6 + 36);
  }
}

int InTrayList_Fill(ReportList& list, const DEVDESC& desc, const MEDIATYPELISTS* media, DEVOPTION* opt) {
  const std::vector<INTRAYCOLUMN> columns = InTrayColumns(desc);
  const int kept = list.Selected(kInTrayList);
  const int lastInView = list.LastRowInView(kInTrayList);
  InTrayList_InitColumns(list, desc);
  if (opt == nullptr) return 0;
  int filled = 0;
  for (const INTRAYENTRY& entry : NameInTrayRows(desc, opt)) {
    const int row = list.AddRow(kInTrayList, entry.name);
    if (row == kNoItem) continue;
    list.SetRowData(kInTrayList, row, InTrayRowData(entry));
    int column = 1;
    for (const INTRAYCOLUMN& c : columns) {
      const std::string key = c.key;
      if (key == "MediaTypeList_Tray") continue;
      std::wstring text;
      if (media != nullptr && entry.row >= 0) {
        const DEVOPTTRAY& tray = opt->Tray[entry.row];
        if (key == "MediaTypeList_Size") text = MediaName(media->pPaperSize, tray.nPaperSize);
        if (key == "MediaTypeList_Orient") text = MediaName(media->pOrientation, tray.nPaperDir);
        if (key == "MediaTypeList_Type") text = MediaName(media->pMediaType, tray.nPaperType);
        if (key == "MediaTypeList_Weight") text = MediaName(media->pWeight, tray.nPaperWeight);
        if (key == "MediaTypeList_Color") text = MediaName(media->pColor, tray.nPaperColor);
        if (key == "MediaTypeList_Hole") text = MediaName(media->pHole, tray.nPaperPrePunched);
      }
      list.SetCell(kInTrayList, row, column++, text);
    }
    filled = column;
  }
  list.FitColumns(kInTrayList);
  // Whole rows only: no sliver of a further tray under the last one in view.
  list.EndOnWholeRow(kInTrayList);
  if (kept != kNoItem && kept < list.RowCount(kInTrayList)) list.Select(kInTrayList, kept);
  // The view stays where it was: the row that was last in view is in view again.
  if (lastInView != kNoItem) list.ScrollIntoView(kInTrayList, lastInView);
  return filled;
}

bool InTrayList_IsMediaDetailColumn(const DEVDESC& desc, const char* key) {
  if (key == nullptr) return false;
  if (_stricmp(key, "MediaTypeList_Size") == 0 || _stricmp(key, "MediaTypeList_Orient") == 0) return false;
  const int kind = desc.sw(DevSwitch::Dlg_MediaType);
  if (kind < 1 || kind > 3) return false;
  if (_stricmp(key, "MediaTypeList_Tray") == 0 || _stricmp(key, "MediaTypeList_Type") == 0) return true;
  for (const INTRAYCOLUMN& column : InTrayColumns(desc)) {
    if (_stricmp(column.key, key) == 0) return true;
  }
  return false;
}

LPARAM InTrayRowData(const INTRAYENTRY& entry) {
  return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(entry.row + 1), entry.head.constrained != 0 ? 1 : 0));
}

int InTrayRowOf(LPARAM data) { return static_cast<int>(LOWORD(data)) - 1; }

bool InTrayRowConstrained(LPARAM data) { return HIWORD(data) != 0; }
