/*
 * Drives the media detail controls of both paper dialogs from one column table. An entry ties a
 * list column to its label, its combo box, the model's value list and the tray record's field, so
 * filling, selecting and showing are loops over that table. The rest finds trays and value names
 * in the model's lists and brings the session's device tray rows into the device option record.
 * CopyDeviceTrayRows and DeviceTraysStatus test the same session state, so the copy happens just
 * when there is no status to show.
 */
#include "dproc/uni/pages/paper/paper_media.h"

#include <cstring>

#include "common/resid/control_ids.h"
#include "common/session/device_trays.h"
#include "common/session/session_accessors.h"
#include "common/settings/sheet_rules.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

// The hint rows that say where the listed paper comes from.
constexpr int kTraysNotAskedRow = 442;
constexpr int kTraysNoAnswerRow = 443;
constexpr int kTraysOtherModelRow = 445;

int TypeOf(const PTINFO& t) { return t.nPaperType2; }
int WeightOf(const PTINFO& t) { return t.nPaperWeight; }
int ColorOf(const PTINFO& t) { return t.nPaperColor; }
int HoleOf(const PTINFO& t) { return t.nPaperPrePunched; }
void SetType(PTINFO& t, int v) { t.nPaperType2 = static_cast<int16_t>(v); }
void SetWeight(PTINFO& t, int v) { t.nPaperWeight = static_cast<int16_t>(v); }
void SetColor(PTINFO& t, int v) { t.nPaperColor = static_cast<int16_t>(v); }
// Narrowed to a byte, so -1 would read back as 255; the other three fields are cut to 16 bits and
// keep -1.
void SetHole(PTINFO& t, int v) { t.nPaperPrePunched = static_cast<uint8_t>(v); }

// The first three entries have no combo box and null function pointers, so a loop must test
// `combo` before it uses `rows`, `get` or `set`. The order is also the order of the tray list's
// columns.
const MEDIACOLUMN kColumns[] = {
    {L"Tray", "MediaTypeList_Tray", 20, 0, 0, nullptr, nullptr, nullptr},
    {L"Size", "MediaTypeList_Size", 0, 0, 0, nullptr, nullptr, nullptr},
    {L"Orientation", "MediaTypeList_Orient", 0, 0, 0, nullptr, nullptr, nullptr},
    {L"Type", "MediaTypeList_Type", 25, IDC_PAPERSET_TYPE_LABEL, IDC_PAPERSET_TYPE, &DEVDESC::MediaTypeRows, &TypeOf,
     &SetType},
    {L"Weight", "MediaTypeList_Weight", 20, IDC_PAPERSET_WEIGHT_LABEL, IDC_PAPERSET_WEIGHT, &DEVDESC::MediaWeightRows,
     &WeightOf, &SetWeight},
    {L"Color", "MediaTypeList_Color", 15, IDC_PAPERSET_COLOR_LABEL, IDC_PAPERSET_COLOR, &DEVDESC::MediaColorRows,
     &ColorOf, &SetColor},
    {L"Hole", "MediaTypeList_Hole", 10, IDC_PAPERSET_HOLE_LABEL, IDC_PAPERSET_HOLE, &DEVDESC::MediaPrePunchedRows,
     &HoleOf, &SetHole},
};

// The length is bounded because a name may fill its array without a terminator.
std::wstring Name(const WCHAR* name, size_t capacity) { return std::wstring(name, wcsnlen(name, capacity)); }

}  // namespace

const MEDIACOLUMN* MediaColumns(int* count) {
  *count = static_cast<int>(sizeof kColumns / sizeof kColumns[0]);
  return kColumns;
}

const MEDIACOLUMN* MediaColumnOfCombo(int combo) {
  for (const MEDIACOLUMN& c : kColumns) {
    // The test for 0 keeps a `combo` of 0 from matching the Tray column.
    if (c.combo != 0 && c.combo == combo) return &c;
  }
  return nullptr;
}

void FillMediaCombos(DlgView& view, const DEVDESC& desc) {
  for (const MEDIACOLUMN& c : kColumns) {
    if (c.combo != 0) FillFromRows(view, c.combo, desc.*c.rows);
  }
}

void SelectMedia(DlgView& view, const PTINFO& tray) {
  for (const MEDIACOLUMN& c : kColumns) {
    if (c.combo != 0) SelectByValue(view, c.combo, c.get(tray));
  }
}

void ShowMediaControls(DlgView& view, const DEVDESC& desc, bool disable) {
  for (const MEDIACOLUMN& c : kColumns) {
    if (c.combo == 0) continue;
    const bool shown = InTrayList_IsMediaDetailColumn(desc, c.key);
    for (const int id : {c.label, c.combo}) {
      view.Show(id, shown);
      // A hidden control is disabled as well, whatever `disable` says.
      view.Enable(id, shown && !disable);
    }
  }
}

std::wstring MediaText(const CMDROW* rows, int value) {
  // An entry with an empty keyword ends the list, and a null list gives an empty text.
  for (const CMDROW* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != value) continue;
    std::wstring text = Name(row->name, sizeof row->name / sizeof row->name[0]);
    // An entry without a name shows its keyword, so a matching entry never gives an empty text.
    // OnDevStatusCopy relies on that to recognise values the model does not offer.
    return text.empty() ? std::wstring(row->head.keyword, row->head.keyword + strnlen(row->head.keyword, 32)) : text;
  }
  return {};
}

const INTRAYROW* ListedTray(const DEVDESC& desc, int n) {
  for (const INTRAYROW* row = desc.InTrayRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    // The automatic tray uses up no index: in a list of automatic, A, B, index 0 is A and 1 is B.
    if (row->head.value == kTrayAuto) continue;
    if (n-- == 0) return row;
  }
  return nullptr;
}

void CopyDeviceTrayRows(PAGECONTEXT* context) {
  const PERPAGEWORK* work = GetPerPageWork(context);
  DEVOPTION* option = GetCurDevOption(context);
  // Without the printer's answer the option record keeps the tray rows it already has.
  if (work == nullptr || option == nullptr || work->filled != kDeviceTraysAnswered) return;
  // The size is the destination's, so both arrays must keep the same layout and length.
  std::memcpy(option->Tray, work->trayRows, sizeof option->Tray);
  // Ends the copied keys, so that later string comparisons stop inside the field.
  for (DEVOPTTRAY& tray : option->Tray) tray.szKey[sizeof tray.szKey - 1] = '\0';
}

std::wstring DeviceTraysStatus(PAGECONTEXT* context) {
  const PERPAGEWORK* work = GetPerPageWork(context);
  // A missing session record counts as not asked.
  const int32_t read = work != nullptr ? work->filled : kDeviceTraysNotAsked;
  if (read == kDeviceTraysAnswered) return {};
  const int row = read == kDeviceTraysNoAnswer      ? kTraysNoAnswerRow
                  : read == kDeviceTraysOtherModel ? kTraysOtherModelRow
                                                   : kTraysNotAskedRow;
  return MessageRow(MsgBlock::Hint, row);
}

void ShowDeviceTraysStatus(DlgView& view, PAGECONTEXT* context) {
  const std::wstring text = DeviceTraysStatus(context);
  view.SetText(IDC_PAPERSET_DEVICE_STATUS, text);
  view.Show(IDC_PAPERSET_DEVICE_STATUS, !text.empty());
}
