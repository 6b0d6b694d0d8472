/*
 * Runs the dialog that sets size, orientation, type, weight, colour and punching of each installed
 * tray. One table, kSettings, ties a list column, a combo, a media list and a tray field together,
 * and filling, selecting and storing all walk it. A choice is written straight into the live tray
 * rows, checked by the rules pass and shown again in list and combos; Cancel copies back the rows
 * saved at opening. The per-window state is made at WM_INITDIALOG and dropped at WM_DESTROY, and
 * messages outside that span find none.
 */
#include "ddproc/uni/mediatype/media_type_dialog.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/devoption/devoption_list.h"
#include "common/devoption/tray_fitted.h"
#include "common/contracts/rule_answers.h"
#include "common/controls/window_state.h"
#include "common/devoption/intray_columns.h"
#include "common/devoption/intray_rows.h"
#include "common/handles/handles.h"
#include "common/help/dialog_help.h"
#include "common/listview/full_width_repaint.h"
#include "common/listview/tray_row_draw.h"
#include "common/ownerdraw/option_row_item.h"
#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "ddproc/uni/frame/library_state.h"
#include "ddproc/uni/mediatype/texts/media_type_texts.h"
#include "ddproc/uni/mediatype/ui_services.h"

namespace {

constexpr int kTrayList = 1844;
constexpr int kRunningDialogId = 155;  // the id the hints and rules know all three by
constexpr int kUprightIcon = 473;
constexpr int kSidewaysIcon = 474;
constexpr int kDirectionColumn = 2;  // Orientation: the direction icon, then its text
constexpr int kIconRoom = 16;

// One setting of the selected tray: its combo box and label, the media list
// it offers and its field of the tray row; the templates that hold it.
struct TRAYSETTING {
  // SettingOfColumn compares this with the key of an InTray column, so a key that differs in one
  // letter leaves that column out of the filled cells.
  const char* column;  // the key of its column in the tray list
  int combo;
  int label;
  // A pointer to member, because the lists are loaded on first use and may be missing; it is
  // applied to the loaded MEDIATYPELISTS only after a null check.
  MEDIATYPEITEM* MEDIATYPELISTS::*list;
  int (*get)(const DEVOPTTRAY& tray);
  void (*set)(DEVOPTTRAY& tray, int value);
  DevSwitch shownBy;  // DevSwitch::Count: always
  bool in155, in165, in166;
};

// Each setter narrows the int to its field: 16 bits for the first five, 8 bits for punching, where
// a value of 257 would be kept as 1. The order of the rows does not set the order of the columns,
// which InTrayColumns gives.
const TRAYSETTING kSettings[] = {
    {"MediaTypeList_Size", 1860, 1859, &MEDIATYPELISTS::pPaperSize,
     [](const DEVOPTTRAY& t) -> int { return t.nPaperSize; },
     [](DEVOPTTRAY& t, int v) { t.nPaperSize = static_cast<int16_t>(v); }, DevSwitch::Count, true, true, true},
    {"MediaTypeList_Orient", 1862, 1861, &MEDIATYPELISTS::pOrientation,
     [](const DEVOPTTRAY& t) -> int { return t.nPaperDir; },
     [](DEVOPTTRAY& t, int v) { t.nPaperDir = static_cast<int16_t>(v); }, DevSwitch::Count, true, true, true},
    {"MediaTypeList_Type", 1003, 1005, &MEDIATYPELISTS::pMediaType,
     [](const DEVOPTTRAY& t) -> int { return t.nPaperType; },
     [](DEVOPTTRAY& t, int v) { t.nPaperType = static_cast<int16_t>(v); }, DevSwitch::Count, true, true, true},
    {"MediaTypeList_Weight", 1086, 1084, &MEDIATYPELISTS::pWeight,
     [](const DEVOPTTRAY& t) -> int { return t.nPaperWeight; },
     [](DEVOPTTRAY& t, int v) { t.nPaperWeight = static_cast<int16_t>(v); }, DevSwitch::MediaWeight, true, false,
     false},
    {"MediaTypeList_Color", 1091, 1089, &MEDIATYPELISTS::pColor,
     [](const DEVOPTTRAY& t) -> int { return t.nPaperColor; },
     [](DEVOPTTRAY& t, int v) { t.nPaperColor = static_cast<int16_t>(v); }, DevSwitch::MediaColor, true, true, false},
    {"MediaTypeList_Hole", 1094, 1097, &MEDIATYPELISTS::pHole,
     [](const DEVOPTTRAY& t) -> int { return t.nPaperPrePunched; },
     [](DEVOPTTRAY& t, int v) { t.nPaperPrePunched = static_cast<uint8_t>(v & 0xFF); }, DevSwitch::MediaPrePunched,
     true, true, false},
};

// Help: the dialog's topic for its Help button; for F1 and the context menu
// each template names the topics of its own controls.
constexpr DWORD kMediaTypeHelpTopic = 7300;
// Pairs of control id and help topic, closed by a pair of zeros. A label and its combo share one
// topic, as 1859 and 1860 both lead to 7330. A control added to a template needs its pair here
// before the closing zeros.
constexpr DWORD kHelpIds155[] = {1845, 7310, 1844, 7320, 1859, 7330, 1860, 7330, 1861, 7340,
                                 1862, 7340, 1005, 7350, 1003, 7350, 1084, 7360, 1086, 7360,
                                 1089, 7370, 1091, 7370, 1097, 7380, 1094, 7380, 0,    0};
constexpr DWORD kHelpIds165[] = {1845, 7310, 1844, 7320, 1859, 7330, 1860, 7330, 1861, 7340, 1862, 7340, 1005,
                                 7350, 1003, 7350, 1089, 7370, 1091, 7370, 1097, 7380, 1094, 7380, 0,    0};
constexpr DWORD kHelpIds166[] = {1845, 7310, 1844, 7320, 1859, 7330, 1860, 7330, 1861,
                                 7340, 1862, 7340, 1005, 7350, 1003, 7350, 0,    0};

// Every id other than 155 and 165 is answered as 166, including the 0 of a dialog opened without
// its opening record.
bool InTemplate(const TRAYSETTING& s, int templateId) {
  return templateId == 155 ? s.in155 : templateId == 165 ? s.in165 : s.in166;
}

// What an open dialog keeps, with its window: made when it opens, gone with
// it, so dialogs of two sheets open at once keep theirs apart.
struct MEDIATYPESTATE {
  int templateId = 0;
  PAGECONTEXT* context = nullptr;
  // The whole tray array as it stood when the dialog opened, written back in one piece on Cancel.
  // It covers trays that the list does not show as well.
  DEVOPTTRAY saved[kDevOptionTrays]{};
  HWND tooltip = nullptr;
  ImageListHandle images;
  // Rebuilt by FillTrays in step with the list, as trays that are not installed make list
  // positions and tray rows differ. With trays 0 and 2 listed it holds 0, 2, so list row 1 means
  // Tray[2].
  std::vector<int> rows;  // the DEVOPTION tray row of each list row (-1 none)
  // Any of its entries may be null, so each is checked before it is called.
  std::unique_ptr<UiServices> services;
};
constexpr WindowState<MEDIATYPESTATE> kMediaTypeDialogState(L"ZeplorMediaTypeState");

// What the opener hands the dialog with its first message.
struct MEDIATYPEOPENING {
  // The record lives on the stack of OpenMediaTypeSetting, so OnInit copies both fields and
  // nothing may keep a pointer to it.
  PAGECONTEXT* context;
  int templateId;
};

// Asked for afresh at each use and not kept in the state. The result can be null, which callers
// must check.
DEVOPTION* Option(const MEDIATYPESTATE& state) { return GetCurDevOption(state.context); }

// Stops at the capacity, so a name that fills its field without a terminator is not read past the
// end.
std::wstring Text(const WCHAR* text, size_t capacity) { return std::wstring(text, wcsnlen(text, capacity)); }

// The lists end with a row whose keyword is empty. A null list and a value that is not in the list
// both give null, which FillTrays shows as a blank cell.
const MEDIATYPEITEM* MediaRow(const MEDIATYPEITEM* rows, int value) {
  for (const MEDIATYPEITEM* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == value) return row;
  }
  return nullptr;
}

// Being in the template is not enough: a setting with a switch also needs that switch on in the
// description. DevSwitch::Count is no real switch here but the mark for a setting that needs none,
// so it must not be passed to sw().
bool Shown(const TRAYSETTING& s, int templateId, const DEVDESC& desc) {
  if (!InTemplate(s, templateId)) return false;
  return s.shownBy == DevSwitch::Count || desc.sw(s.shownBy) != 0;
}

// The search starts before the first row (-1) and gives -1 when no row is selected, which TrayAt
// turns into null.
int SelectedTray(HWND dialog) {
  return static_cast<int>(
      SendDlgItemMessageW(dialog, kTrayList, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Each column as wide as the widest of its title and its cells (the text,
// twice the header's bitmap margin and 20 pixels; in the Orientation column
// the direction icon's 16 more); the last column takes the rest of the
// list's width.
void FitColumns(HWND list) {
  HWND header = ListView_GetHeader(list);
  const int columns = header != nullptr ? Header_GetItemCount(header) : 0;
  const int margin = header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0)) : 6;
  // With a margin of 6, a text 50 pixels wide needs 50 + 12 + 20 = 82 pixels, and 98 as a cell of
  // the Orientation column.
  auto widthOf = [&](const WCHAR* text) {
    return static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text))) + 2 * margin +
           20;
  };
  RECT client{};
  GetClientRect(list, &client);
  const int rows = ListView_GetItemCount(list);
  int used = 0;
  for (int c = 0; c < columns; ++c) {
    WCHAR title[64] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = 64;
    SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
    int width = widthOf(title);
    for (int r = 0; r < rows; ++r) {
      WCHAR text[64] = {};
      ListView_GetItemText(list, r, c, text, 64);
      width = std::max(width, widthOf(text) + (c == kDirectionColumn ? kIconRoom : 0));
    }
    // `used` holds the widths of the columns before this one. In a list 400 wide with 300 used,
    // the last column gets at least 100, and more if its text needs it.
    if (c + 1 == columns) width = std::max(width, static_cast<int>(client.right - used));
    used += width;
    ListView_SetColumnWidth(list, c, width);
  }
}

// The tray row of a row of the list; null when it has none.
DEVOPTTRAY* TrayAt(const MEDIATYPESTATE& state, int listRow) {
  DEVOPTION* opt = Option(state);
  if (opt == nullptr || listRow < 0 || listRow >= static_cast<int>(state.rows.size())) return nullptr;
  const int row = state.rows[static_cast<size_t>(listRow)];
  // The pointer leads into the live option record, not to a copy, so what is written through it
  // takes effect at once.
  return row >= 0 ? &opt->Tray[row] : nullptr;
}

const TRAYSETTING* SettingOfColumn(const char* key) {
  for (const TRAYSETTING& s : kSettings) {
    if (std::strcmp(s.column, key) == 0) return &s;
  }
  return nullptr;
}

// One list row per listed tray (the automatic tray left out, the first
// ten), its tray row named as the InTray list names it, with its cells.
void FillTrays(HWND dialog, MEDIATYPESTATE& state) {
  HWND list = GetDlgItem(dialog, kTrayList);
  const DEVDESC& desc = DeviceDescription();
  const MEDIATYPELISTS* media = DeviceLibrary().mediaTypes;
  DEVOPTION* opt = Option(state);
  if (list == nullptr || opt == nullptr) return;
  // Read before the rows are deleted, because the deletion loses the selection.
  const int selected = SelectedTray(dialog);
  ListView_DeleteAllItems(list);
  const std::vector<INTRAYCOLUMN> columns = InTrayColumns(desc);
  state.rows.clear();
  for (const INTRAYENTRY& tray : NameInTrayRows(desc, opt)) {
    // A tray the printer does not have is not offered; its row keeps what it held.
    if (!IsTrayInstalled(GetLibraryDevOptionList(), opt, tray.head.keyword)) continue;
    const int n = static_cast<int>(state.rows.size());
    // The row has to be recorded before TrayAt is asked for it below; otherwise the index would be
    // out of range and every cell would stay blank.
    state.rows.push_back(tray.row);
    const std::wstring name = tray.name.substr(0, 27);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = n;
    item.pszText = const_cast<LPWSTR>(name.c_str());
    item.lParam = n;
    const int index = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    const DEVOPTTRAY* paper = TrayAt(state, n);
    // Cell 0 is the tray name, so the settings start at 1. A column without a setting is passed
    // over without using up a number.
    int column = 1;
    for (const INTRAYCOLUMN& c : columns) {
      const TRAYSETTING* setting = SettingOfColumn(c.key);
      if (setting == nullptr) continue;
      const MEDIATYPEITEM* entry =
          media != nullptr && paper != nullptr ? MediaRow(media->*setting->list, setting->get(*paper)) : nullptr;
      const std::wstring text = entry != nullptr ? Text(entry->name, 48) : std::wstring();
      LVITEMW cell{};
      cell.iSubItem = column++;
      cell.pszText = const_cast<LPWSTR>(text.c_str());
      SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&cell));
    }
  }
  FitColumns(list);
  const int n = static_cast<int>(state.rows.size());
  // The old position is kept only while the list is still that long: position 4 with three rows
  // left falls back to 0. Selecting the row also notifies the dialog, which then sets the combos.
  const int keep = selected >= 0 && selected < n ? selected : 0;
  ListView_SetItemState(list, keep, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(list, keep, FALSE);
}

// Runs once, before FillTrays. The columns come from the same InTrayColumns call that FillTrays
// walks, which keeps titles and cells in the same order.
void InitColumns(HWND dialog) {
  HWND list = GetDlgItem(dialog, kTrayList);
  if (list == nullptr) return;
  // Drawing is held back while the columns go in and must be turned on again at the end, or the
  // list would stay unpainted.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  HWND header = ListView_GetHeader(list);
  // Without this style the column titles no longer act as buttons that can be clicked.
  if (header != nullptr) SetWindowLongPtrW(header, GWL_STYLE, GetWindowLongPtrW(header, GWL_STYLE) & ~HDS_BUTTONS);
  const std::vector<INTRAYCOLUMN> columns = InTrayColumns(DeviceDescription());
  RECT client{};
  GetClientRect(list, &client);
  const int margin = header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETBITMAPMARGIN, 0, 0)) : 6;
  int used = 0;
  for (size_t i = 0; i < columns.size(); ++i) {
    const std::wstring title = MediaColumnTitle(columns[i].key, columns[i].title);
    // Only the titles count here, as there are no rows yet; FitColumns measures again with the
    // cells.
    int width = static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(title.c_str()))) +
                2 * margin + 20;
    // The last column takes the rest of the list's width.
    if (i + 1 == columns.size()) width = std::max(width, static_cast<int>(client.right - used));
    used += width;
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<LPWSTR>(title.c_str());
    column.iSubItem = static_cast<int>(i);
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

// Brings the combos into line with the selected tray. Entries are matched by the value of the
// media row in their item data, not by position, so a combo's order does not matter. Setting the
// selection by message raises no selection notification, so this does not lead back into
// OnSettingChosen.
void SelectSettings(HWND dialog, const MEDIATYPESTATE& state) {
  const DEVOPTTRAY* tray = TrayAt(state, SelectedTray(dialog));
  for (const TRAYSETTING& s : kSettings) {
    HWND combo = GetDlgItem(dialog, s.combo);
    if (combo == nullptr) continue;
    // CB_ERR is -1, and CB_SETCURSEL with -1 clears the combo. That is the outcome when no tray is
    // selected or the tray holds a value the combo does not offer.
    int found = CB_ERR;
    if (tray != nullptr) {
      const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
      for (int i = 0; i < count && found == CB_ERR; ++i) {
        const auto* entry = reinterpret_cast<const MEDIATYPEITEM*>(SendMessageW(combo, CB_GETITEMDATA, i, 0));
        if (entry != nullptr && entry->head.value == s.get(*tray)) found = i;
      }
    }
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
  }
}

// Without the right to change the document settings the list and the
// settings are greyed.
void ApplyPermission(HWND dialog, const MEDIATYPESTATE& state) {
  // This only disables and never enables again, so it has to run after any step that may enable
  // controls.
  if (IsDocPermitted(state.context)) return;
  EnableWindow(GetDlgItem(dialog, kTrayList), FALSE);
  for (const TRAYSETTING& s : kSettings) {
    if (InTemplate(s, state.templateId)) EnableWindow(GetDlgItem(dialog, s.combo), FALSE);
  }
}

// Control 0 stands for no particular control, as used at opening and on activation. The answer is
// dropped here; OnSettingChosen calls the service itself because it needs the answer to take a
// change back.
void RunRules(HWND dialog, const MEDIATYPESTATE& state, WORD control) {
  UiServices* services = state.services.get();
  if (services != nullptr && services->doConstraints != nullptr) {
    services->doConstraints(0, dialog, state.tooltip, control, -1);
  }
}

void ShowHints(HWND dialog, const MEDIATYPESTATE& state, int id) {
  UiServices* services = state.services.get();
  if (services != nullptr && services->dispHintControl != nullptr) services->dispHintControl(dialog, state.context, id);
}

// The order matters: the state comes before all that uses it, the description before the texts it
// fills, the columns before the rows, and the combo entries before the selection.
void OnInit(HWND dialog, const MEDIATYPEOPENING* opening) {
  PAGECONTEXT* context = opening != nullptr ? opening->context : nullptr;
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(context));
  // Of makes the state for this window. If that fails, the dialog stays without one and later
  // messages are declined.
  MEDIATYPESTATE* made = kMediaTypeDialogState.Of(dialog);
  if (made == nullptr) return;
  MEDIATYPESTATE& state = *made;
  state.context = context;
  state.templateId = opening != nullptr ? opening->templateId : 0;
  state.services = std::make_unique<UiServices>();
  InstallFullWidthRepaint(GetDlgItem(dialog, kTrayList));
  UiServices& services = *state.services;
  // The texts of the data file: the common buttons, then the dialogs' own
  // caption, group and labels (the tables are filled with the description).
  DeviceDescription();
  if (services.replaceCommonTexts != nullptr) services.replaceCommonTexts(dialog, g_DispProperty0);
  if (services.replaceTexts != nullptr) services.replaceTexts(dialog, g_DispPaperSourceTraySetting);
  if (services.createToolWnd != nullptr) state.tooltip = services.createToolWnd(dialog);
  if (services.storeStopIconRect != nullptr) services.storeStopIconRect(dialog);
  RunRules(dialog, state, 0);
  ShowHints(dialog, state, kRunningDialogId);
  if (services.imageLibrary != nullptr) {
    HMODULE images = services.imageLibrary();
    // The order of adding fixes the indexes DrawTrayRow uses: 0 upright, 1 sideways. A missing
    // icon is replaced and not skipped, since a gap would move the sideways icon to index 0. The
    // image list keeps its own copy, so each loaded icon can be destroyed at the end of its turn.
    state.images.reset(ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0));
    for (int id : {kUprightIcon, kSidewaysIcon}) {
      IconHandle own(images != nullptr
                         ? static_cast<HICON>(LoadImageW(images, MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, 0))
                         : nullptr);
      // The system's shared icon stands in for a missing one and is never destroyed.
      HICON icon =
          own ? own.get() : static_cast<HICON>(LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, 16, 16, LR_SHARED));
      if (state.images) ImageList_AddIcon(state.images.get(), icon);
    }
    ListView_SetImageList(GetDlgItem(dialog, kTrayList), state.images.get(), LVSIL_SMALL);
  }
  // Taken before the user can choose anything, as this is the state Cancel goes back to.
  if (const DEVOPTION* opt = Option(state)) std::memcpy(state.saved, opt->Tray, sizeof state.saved);
  InitColumns(dialog);
  FillTrays(dialog, state);
  const DEVDESC& desc = DeviceDescription();
  const MEDIATYPELISTS* media = DeviceLibrary().mediaTypes;
  for (const TRAYSETTING& s : kSettings) {
    HWND combo = GetDlgItem(dialog, s.combo);
    if (combo == nullptr || !InTemplate(s, state.templateId)) continue;
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    // The item data is the address of the row in the library's media lists, not a copy. The lists
    // must therefore outlive the dialog; they are freed at library detach.
    for (MEDIATYPEITEM* row = media != nullptr ? media->*s.list : nullptr;
         row != nullptr && row->head.keyword[0] != '\0'; ++row) {
      const std::wstring name = Text(row->name, 48);
      const auto index = SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      if (index >= 0) SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(row));
    }
    // A setting that is in the template but switched off is filled all the same, then hidden and
    // disabled together with its label.
    const bool shown = Shown(s, state.templateId, desc);
    for (int id : {s.label, s.combo}) {
      ShowWindow(GetDlgItem(dialog, id), shown ? SW_SHOWNA : SW_HIDE);
      EnableWindow(GetDlgItem(dialog, id), shown);
    }
  }
  // The combos had no entries when FillTrays selected its row, so the selection is applied again
  // now that they are filled.
  SelectSettings(dialog, state);
  // Last, because the loop above enables every shown combo and would undo the greying.
  ApplyPermission(dialog, state);
}

// Stores the choice, lets the rules judge it and redraws everything from the tray rows, so the
// screen shows what was really kept.
void OnSettingChosen(HWND dialog, MEDIATYPESTATE& state, const TRAYSETTING& s) {
  const int row = SelectedTray(dialog);
  DEVOPTTRAY* tray = TrayAt(state, row);
  HWND combo = GetDlgItem(dialog, s.combo);
  const auto sel = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  if (tray == nullptr || sel < 0) return;
  const auto* entry =
      reinterpret_cast<const MEDIATYPEITEM*>(SendMessageW(combo, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0));
  // CB_GETITEMDATA reports failure as -1, which as a pointer is not null, so both cases have to be
  // ruled out before the entry is read.
  if (entry == nullptr || reinterpret_cast<LRESULT>(entry) == CB_ERR) return;
  const int old = s.get(*tray);
  // The new value is stored before the rules run, so that they judge the tray as it would be. If
  // the answer undoes the change, the old value goes back: a tray changed from 1 to 3 and refused
  // holds 1 again.
  s.set(*tray, entry->head.value);
  UiServices* services = state.services.get();
  if (services != nullptr && services->doConstraints != nullptr) {
    const int answer = services->doConstraints(0, dialog, state.tooltip, static_cast<WORD>(s.combo), -1);
    if (PassUndoesChange(answer)) s.set(*tray, old);
  }
  ShowHints(dialog, state, kMediaTypeHookPage);
  ApplyPermission(dialog, state);
  FillTrays(dialog, state);
  HWND list = GetDlgItem(dialog, kTrayList);
  // Index -1 addresses every row, which drops the selection FillTrays made before the edited row
  // is selected again.
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(list, row, FALSE);
  // Needed even after a refused choice, since the combo would otherwise go on showing the entry
  // that was not kept.
  SelectSettings(dialog, state);
}

// A row of the tray list, its selection shown, the direction icon in the
// Orientation column.
void DrawTrayRow(const MEDIATYPESTATE& state, const DRAWITEMSTRUCT* item) {
  const DEVOPTTRAY* tray = TrayAt(state, static_cast<int>(item->itemID));
  // Direction 1 takes image 0; any other value, or a row without a tray, takes image 1.
  const bool upright = tray != nullptr && tray->nPaperDir == 1;
  HWND header = ListView_GetHeader(item->hwndItem);
  const int columns = header != nullptr ? Header_GetItemCount(header) : 1;
  DrawTrayListRow(item, columns, {true, state.images.get(), -1, false, kDirectionColumn, upright ? 0 : 1});
}

// The list lets the icons go before they do, the services last.
void OnDestroy(HWND dialog, MEDIATYPESTATE& state) {
  ListView_SetImageList(GetDlgItem(dialog, kTrayList), nullptr, LVSIL_SMALL);
  state.images.reset();
  state.services.reset();
  // Comes last, as `state` refers to what is dropped here and must not be touched afterwards.
  kMediaTypeDialogState.Drop(dialog);
}

}  // namespace

// Unlike InTemplate this tests for 166 too, so an unknown template gets null and not the topics of
// 166.
const DWORD* MediaTypeHelpIds(int templateId) {
  return templateId == 155 ? kHelpIds155 : templateId == 165 ? kHelpIds165 : templateId == 166 ? kHelpIds166 : nullptr;
}

// Any kind outside 1 to 3 gives 0, which OpenMediaTypeSetting takes as no dialog to open.
int MediaTypeTemplate(int kind) { return kind == 1 ? 155 : kind == 2 ? 165 : kind == 3 ? 166 : 0; }

void OpenMediaTypeSetting(HWND page, PAGECONTEXT* context) {
  UiServices services;
  if (services.myDialogBox == nullptr) return;
  // Without the data file the description names no dialog: none opens.
  const int templateId = MediaTypeTemplate(DeviceDescription().sw(DevSwitch::Dlg_MediaType));
  HMODULE dialogs = DeviceDialogLibrary();
  if (templateId == 0 || dialogs == nullptr) return;
  MEDIATYPEOPENING opening{context, templateId};
  const INT_PTR answer = services.myDialogBox(dialogs, page, static_cast<WORD>(templateId), &MediaTypeSettingDlgProc,
                                              reinterpret_cast<LPARAM>(&opening));
  // After OK the property sheet is told that the page has changed, which enables its Apply button.
  // After Cancel nothing is sent, as the tray rows are back to what they were.
  if (answer == IDOK) SendMessageW(GetParent(page), PSM_CHANGED, reinterpret_cast<WPARAM>(page), 0);
}

namespace {

// Handles first what must work without a state, then finds the state, then offers the message to
// the help handler before its own cases.
INT_PTR MediaTypeSettingDlgProcWork(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<const MEDIATYPEOPENING*>(lParam));
      return TRUE;
    case WM_MEASUREITEM:  // before WM_INITDIALOG too
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 16;
      // A dialog procedure's return value only says that the message was handled; the result the
      // sender sees has to be placed in DWLP_MSGRESULT.
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    default:
      break;
  }
  // Before WM_INITDIALOG and after WM_DESTROY the dialog has no state.
  MEDIATYPESTATE* state = kMediaTypeDialogState.Find(dialog);
  if (state == nullptr) return FALSE;
  // Help, F1 and the context menu; the Help button and F1 measure the texts
  // instead when the translator's clip test is asked for.
  if (state->context != nullptr && AnswerDialogHelp(dialog, HelpPrinter(state->context).get(), message, wParam, lParam,
                                                    MediaTypeHelpIds(state->templateId), kMediaTypeHelpTopic)) {
    return TRUE;
  }
  switch (message) {
    case WM_COMMAND: {
      const WORD id = LOWORD(wParam);
      // OK has nothing to store, because each choice already went into the tray rows when it was
      // made.
      if (id == IDOK) {
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (id == IDCANCEL) {
        if (DEVOPTION* opt = Option(*state)) std::memcpy(opt->Tray, state->saved, sizeof state->saved);
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      // CBN_SELENDOK arrives when the user settles on an entry. Other notifications, such as the
      // list merely dropping down, are declined.
      if (HIWORD(wParam) != CBN_SELENDOK) return FALSE;
      for (const TRAYSETTING& s : kSettings) {
        if (s.combo == id) OnSettingChosen(dialog, *state, s);
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header != nullptr && header->idFrom == kTrayList && header->code == LVN_ITEMCHANGED) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // A change of selection also reports the row that loses it. Only the row that gains it
        // counts, so the combos are not cleared in between.
        if ((change->uNewState & LVIS_SELECTED) != 0) SelectSettings(dialog, *state);
      }
      return FALSE;
    }
    case WM_ACTIVATE:
      // On coming back to the dialog the rules and hints run again, then the combos are set from
      // the tray rows, and the greying comes last.
      if (LOWORD(wParam) != WA_INACTIVE && state->context != nullptr) {
        RunRules(dialog, *state, 0);
        ShowHints(dialog, *state, kRunningDialogId);
        SelectSettings(dialog, *state);
        ApplyPermission(dialog, *state);
      }
      return FALSE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID == kTrayList) {
        DrawTrayRow(*state, item);
      } else {
        // A setting's entry is a row of the media lists with its own mark.
        DrawOwnMarkOptionItem(item);
      }
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_DESTROY:
      OnDestroy(dialog, *state);
      // The message is declined even after the clean-up, so the default handling still gets it.
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK MediaTypeSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("MediaTypeSettingDlgProc", 0,
                 [&] { return MediaTypeSettingDlgProcWork(dialog, message, wParam, lParam); });
}
