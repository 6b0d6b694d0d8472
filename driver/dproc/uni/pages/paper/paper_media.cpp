#include "dproc/uni/pages/paper/paper_media.h"

#include <algorithm>
#include <cstring>

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/sheet_rules.h"
#include "dproc/uni/pages/protocol/combo_values.h"

namespace {

int TypeOf(const PTINFO& t) { return t.nPaperType2; }
int WeightOf(const PTINFO& t) { return t.nPaperWeight; }
int ColorOf(const PTINFO& t) { return t.nPaperColor; }
int HoleOf(const PTINFO& t) { return t.nPaperPrePunched; }
void SetType(PTINFO& t, int v) { t.nPaperType2 = static_cast<int16_t>(v); }
void SetWeight(PTINFO& t, int v) { t.nPaperWeight = static_cast<int16_t>(v); }
void SetColor(PTINFO& t, int v) { t.nPaperColor = static_cast<int16_t>(v); }
void SetHole(PTINFO& t, int v) { t.nPaperPrePunched = static_cast<uint8_t>(v); }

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

bool Is(const char* a, const char* b) { return _stricmp(a, b) == 0; }

const PAPERROW* PaperRow(const DEVDESC* desc, int id) {
  for (const PAPERROW* row = desc->PaperSizeRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == id) return row;
  }
  return nullptr;
}

std::wstring Name(const WCHAR* name, size_t capacity) { return std::wstring(name, wcsnlen(name, capacity)); }

}  // namespace

const MEDIACOLUMN* MediaColumns(int* count) {
  *count = static_cast<int>(sizeof kColumns / sizeof kColumns[0]);
  return kColumns;
}

const MEDIACOLUMN* MediaColumnOfCombo(int combo) {
  for (const MEDIACOLUMN& c : kColumns) {
    if (c.combo != 0 && c.combo == combo) return &c;
  }
  return nullptr;
}

bool IsMediaDetailColumn(const DEVDESC* desc, const char* key) {
  if (Is(key, "MediaTypeList_Size") || Is(key, "MediaTypeList_Orient")) return false;
  if (desc == nullptr) return false;
  const int kind = desc->sw(DevSwitch::Dlg_MediaType);
  if (Is(key, "MediaTypeList_Weight")) return desc->sw(DevSwitch::MediaWeight) != 0 && kind == 1;
  if (Is(key, "MediaTypeList_Color")) return desc->sw(DevSwitch::MediaColor) != 0 && (kind == 1 || kind == 2);
  if (Is(key, "MediaTypeList_Hole")) return desc->sw(DevSwitch::MediaPrePunched) != 0 && (kind == 1 || kind == 2);
  return true;
}

void FillMediaCombos(DlgView& view, const DEVDESC* desc) {
  for (const MEDIACOLUMN& c : kColumns) {
    if (c.combo != 0) FillFromRows(view, c.combo, desc->*c.rows);
  }
}

void SelectMedia(DlgView& view, const PTINFO& tray) {
  for (const MEDIACOLUMN& c : kColumns) {
    if (c.combo != 0) SelectByValue(view, c.combo, c.get(tray));
  }
}

void ShowMediaControls(DlgView& view, const DEVDESC* desc, bool disable) {
  for (const MEDIACOLUMN& c : kColumns) {
    if (c.combo == 0) continue;
    const bool shown = IsMediaDetailColumn(desc, c.key);
    for (const int id : {c.label, c.combo}) {
      view.Show(id, shown);
      view.Enable(id, shown && !disable);
    }
  }
}

std::wstring MediaText(const CMDROW* rows, int value) {
  for (const CMDROW* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != value) continue;
    std::wstring text = Name(row->name, sizeof row->name / sizeof row->name[0]);
    return text.empty() ? std::wstring(row->head.keyword, row->head.keyword + strnlen(row->head.keyword, 32)) : text;
  }
  return {};
}

const INTRAYROW* ListedTray(const DEVDESC* desc, int n) {
  for (const INTRAYROW* row = desc->InTrayRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == kTrayAuto) continue;
    if (n-- == 0) return row;
  }
  return nullptr;
}

const DEVOPTTRAY* ReportedTray(const DEVOPTION* option, const INTRAYROW* tray, int n) {
  if (option == nullptr || tray == nullptr) return nullptr;
  for (const DEVOPTTRAY& t : option->Tray) {
    if (strnlen(t.szKey, sizeof t.szKey) < sizeof t.szKey && Is(t.szKey, tray->head.keyword)) return &t;
  }
  const bool positional = n >= 0 && n < kDevOptionTrays && option->Tray[n].szKey[0] == '\0';
  return positional ? &option->Tray[n] : nullptr;
}

void CopyDeviceTrayRows(PAGECONTEXT* context) {
  const PERPAGEWORK* work = GetPerPageWork(context);
  DEVOPTION* option = GetCurDevOption(context);
  if (work == nullptr || option == nullptr || work->filled == 0) return;
  std::memcpy(option->Tray, work->trayRows, sizeof option->Tray);
  for (DEVOPTTRAY& tray : option->Tray) tray.szKey[sizeof tray.szKey - 1] = '\0';
}

void InitDeviceTrayColumns(ReportList& list, const DEVDESC* desc) {
  list.Reset(IDC_PAPERSET_DEVICE_TRAYS);
  for (const MEDIACOLUMN& c : kColumns) {
    // The device's list always shows the paper size and its orientation.
    const bool always = Is(c.key, "MediaTypeList_Size") || Is(c.key, "MediaTypeList_Orient");
    if (!always && !IsMediaDetailColumn(desc, c.key)) continue;
    int width = static_cast<int>(wcslen(c.header)) * 6 + 36;
    // The tray names are as wide as in the dialog's own tray list.
    if (c.percent != 0 && c.combo == 0) width = std::max(width, list.ClientWidth(IDC_PAPERSET_DEVICE_TRAYS) * c.percent / 100 + 20);
    list.AddColumn(IDC_PAPERSET_DEVICE_TRAYS, c.header, width);
  }
}

void FillDeviceTrays(ReportList& list, const DEVDESC* desc, const DEVOPTION* option) {
  constexpr int id = IDC_PAPERSET_DEVICE_TRAYS;
  for (int n = 0; n < kDevOptionTrays; ++n) {
    const INTRAYROW* tray = ListedTray(desc, n);
    if (tray == nullptr) break;
    const int row = list.AddRow(id, Name(tray->name, sizeof tray->name / sizeof tray->name[0]));
    if (row == kNoItem || option == nullptr) continue;
    const DEVOPTTRAY* reported = ReportedTray(option, tray, n);
    if (reported == nullptr) continue;
    int column = 1;
    for (const MEDIACOLUMN& c : kColumns) {
      std::wstring text;
      if (Is(c.key, "MediaTypeList_Tray")) continue;
      if (Is(c.key, "MediaTypeList_Size")) {
        const PAPERROW* paper = PaperRow(desc, reported->nPaperSize);
        if (paper != nullptr) text = Name(paper->name, sizeof paper->name / sizeof paper->name[0]);
      } else if (Is(c.key, "MediaTypeList_Orient")) {
        if (reported->nPaperSize != 0) text = reported->nPaperDir == 1 ? L"Portrait" : L"Landscape";
      } else if (!IsMediaDetailColumn(desc, c.key)) {
        continue;
      } else {
        const int value = c.combo == IDC_PAPERSET_TYPE    ? reported->nPaperType
                          : c.combo == IDC_PAPERSET_WEIGHT ? reported->nPaperWeight
                          : c.combo == IDC_PAPERSET_COLOR  ? reported->nPaperColor
                                                            : reported->nPaperPrePunched;
        text = MediaText(desc->*c.rows, value);
      }
      list.SetCell(id, row, column++, text);
    }
  }
  list.FitColumns(id);
}
