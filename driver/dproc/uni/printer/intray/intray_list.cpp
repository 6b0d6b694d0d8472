#include "dproc/uni/printer/intray/intray_list.h"

#include <cstring>

#include "common/devdesc/devdesc_rows.h"

namespace {

constexpr int kAutomaticTray = 7;

std::vector<INTRAYENTRY> g_lastFilled;

std::wstring Text(const WCHAR* text, size_t capacity) { return std::wstring(text, wcsnlen(text, capacity)); }

// The display name of the entry of `rows` whose value is `value`, empty when none.
std::wstring MediaName(const MEDIATYPEITEM* rows, int value) {
  for (const MEDIATYPEITEM* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == value) return Text(row->name, sizeof row->name / sizeof row->name[0]);
  }
  return {};
}

}  // namespace

std::vector<INTRAYENTRY> ListedInTrays(const DEVDESC* desc) {
  std::vector<INTRAYENTRY> trays;
  for (const INTRAYROW* row = desc != nullptr ? desc->InTrayRows : nullptr;
       row != nullptr && row->head.keyword[0] != '\0' && trays.size() < static_cast<size_t>(kDevOptionTrays); ++row) {
    if (row->head.value == kAutomaticTray) continue;
    INTRAYENTRY entry{row->head, Text(row->name, sizeof row->name / sizeof row->name[0])};
    for (const MEDIATYPETRAYROW* named = desc->MediaTypeTrayRows; named != nullptr && named->head.rowSize != 0 &&
                                                                  named->head.keyword[0] != '\0';
         ++named) {
      if (named->head.value != row->head.value) continue;
      entry.head = named->head;
      std::memcpy(entry.head.keyword, row->head.keyword, sizeof entry.head.keyword);
      const std::wstring name = Text(named->name, sizeof named->name / sizeof named->name[0]);
      if (!name.empty()) entry.name = name;
      break;
    }
    trays.push_back(entry);
  }
  return trays;
}

void InTrayList_InitColumns(ReportList& list, const DEVDESC* desc) {
  list.Reset(kInTrayList);
  // Each column as wide as its title and the room of an icon; the fill
  // widens a column its cells do not fit.
  for (const INTRAYCOLUMN& column : InTrayColumns(desc)) {
    list.AddColumn(kInTrayList, column.title, static_cast<int>(wcslen(column.title)) * 6 + 36);
  }
}

int InTrayList_Fill(ReportList& list, const DEVDESC* desc, const MEDIATYPELISTS* media, DEVOPTION* opt) {
  const std::vector<INTRAYCOLUMN> columns = InTrayColumns(desc);
  const int kept = list.Selected(kInTrayList);
  InTrayList_InitColumns(list, desc);
  g_lastFilled = ListedInTrays(desc);
  if (opt == nullptr) return 0;
  for (size_t n = 0; n < g_lastFilled.size(); ++n) {
    DEVOPTTRAY& tray = opt->Tray[n];
    std::memset(tray.szKey, 0, sizeof tray.szKey);
    std::strncpy(tray.szKey, g_lastFilled[n].head.keyword, sizeof tray.szKey - 1);
    tray.nBin = g_lastFilled[n].head.value;
  }
  int filled = 0;
  for (size_t n = 0; n < g_lastFilled.size(); ++n) {
    const int row = list.AddRow(kInTrayList, g_lastFilled[n].name);
    if (row == kNoItem) continue;
    const DEVOPTTRAY& tray = opt->Tray[n];
    int column = 1;
    for (const INTRAYCOLUMN& c : columns) {
      const std::string key = c.key;
      if (key == "MediaTypeList_Tray") continue;
      std::wstring text;
      if (media != nullptr) {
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
  if (kept != kNoItem && kept < list.RowCount(kInTrayList)) list.Select(kInTrayList, kept);
  return filled;
}

const std::vector<INTRAYENTRY>& LastFilledInTrays() { return g_lastFilled; }
