// The window side of the Basic page's paper dialogs: their procedures, the
// list views repainted across their whole width (a shared subclass), the owner drawing of the
// tray list and the media combo boxes (the device's trays, list 1844, are
// the InTray list's), and the shorter layout of dialog 130 without the
// device's trays.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "common/resid/control_ids.h"
#include "common/controls/window_state.h"
#include "common/resid/dialog_ids.h"
#include "common/trace/barrier.h"
#include "common/handles/handles.h"
#include "dproc/uni/pages/paper/paper_disp_tables.h"
#include "dproc/uni/pages/paper/paper_setting_dialog.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/printer/intray/intray_list_draw.h"
#include "common/help/dialog_help.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "common/listview/full_width_repaint.h"
#include "common/listview/row_colours.h"
#include "dproc/uni/sheet/controls/owner_draw.h"
#include "dproc/uni/sheet/controls/owner_draw_items.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "common/session/session_accessors.h"

namespace {

void SubclassList(HWND dialog, int id) { InstallFullWidthRepaint(GetDlgItem(dialog, id)); }

// The help topics of the controls of dialogs 130 and 164, and their Help
// buttons' topics.
const DWORD kTraysHelpIds[] = {
    IDC_PAPERSET_DEVICE_GROUP,   1510, IDC_PAPERSET_DEVICE_TRAYS, 1510, IDC_PAPERSET_DEVICE_STATUS, 1510,
    IDC_PAPERSET_MEDIA_GROUP,    1520, IDC_PAPERSET_TRAYS,        1520, IDC_PAPERSET_TYPE_LABEL,    1530,
    IDC_PAPERSET_TYPE,           1530, IDC_PAPERSET_WEIGHT_LABEL, 1570, IDC_PAPERSET_WEIGHT,        1570,
    IDC_PAPERSET_COLOR_LABEL,    1535, IDC_PAPERSET_COLOR,        1535, IDC_PAPERSET_HOLE_LABEL,    1540,
    IDC_PAPERSET_HOLE,           1540, IDC_PAPERSET_DEVSTATUS_COPY, 1550, 1069,                     kNoHelp,
    IDC_PAPERSET_DEFAULT,        9510, 0,                         0};
// Read in pairs of control ID and topic, closed by the pair 0, 0. Both dialogs share their control
// IDs, so each dialog must hand over its own table: the weight box leads to 1570 in the other
// table and to 1620 here.
const DWORD kAutoTrayHelpIds[] = {
    IDC_PAPERSET_DEVICE_GROUP, 1600, IDC_PAPERSET_DEVICE_TRAYS, 1600, IDC_PAPERSET_DEVICE_STATUS, 1600,
    IDC_PAPERSET_TYPE_LABEL,   1610, IDC_PAPERSET_TYPE,         1610, IDC_PAPERSET_WEIGHT_LABEL,  1620,
    IDC_PAPERSET_WEIGHT,       1620, IDC_PAPERSET_COLOR_LABEL,  1630, IDC_PAPERSET_COLOR,         1630,
    IDC_PAPERSET_HOLE_LABEL,   1640, IDC_PAPERSET_HOLE,         1640, 1069,                       kNoHelp,
    IDC_PAPERSET_DEFAULT,      9510, 0,                         0};
constexpr DWORD kTraysHelpTopic = 1500;
constexpr DWORD kAutoTrayHelpTopic = 1560;


// Without the device's trays the controls below their group move up by the
// distance between the two group tops and the dialog gets shorter by it.
void LayOutWithoutDeviceTrays(HWND dialog) {
  // Both tops are read in screen coordinates, so their difference needs no mapping. With the
  // device group at 100 and the media group at 180 the distance is 80. A second call would find
  // both tops equal and stop at the distance test, so the controls do not creep upwards.
  RECT device{};
  RECT media{};
  HWND deviceGroup = GetDlgItem(dialog, IDC_PAPERSET_DEVICE_GROUP);
  HWND mediaGroup = GetDlgItem(dialog, IDC_PAPERSET_MEDIA_GROUP);
  if (deviceGroup == nullptr || mediaGroup == nullptr) return;
  GetWindowRect(deviceGroup, &device);
  GetWindowRect(mediaGroup, &media);
  const int distance = media.top - device.top;
  if (distance <= 0) return;
  static const int kMoved[] = {IDC_PAPERSET_MEDIA_GROUP,  IDC_PAPERSET_TRAYS,       IDC_PAPERSET_TYPE_LABEL,
                               IDC_PAPERSET_TYPE,         IDC_PAPERSET_COLOR_LABEL, IDC_PAPERSET_COLOR,
                               IDC_PAPERSET_WEIGHT_LABEL, IDC_PAPERSET_WEIGHT,      IDC_PAPERSET_HOLE_LABEL,
                               IDC_PAPERSET_HOLE,         IDOK,                     IDCANCEL,
                               IDC_PAPERSET_HELP,         IDC_PAPERSET_DEVSTATUS_COPY};
  for (const int id : kMoved) {
    HWND control = GetDlgItem(dialog, id);
    RECT r{};
    // A control that the template does not have is skipped, and the others still move.
    if (control == nullptr || !GetWindowRect(control, &r)) continue;
    // The rectangle is mapped as two points from the screen to the dialog's client area, because
    // SetWindowPos places a child window relative to its parent. Screen coordinates used here
    // would shift each control by the dialog's own position.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(control, nullptr, r.left, r.top - distance, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT window{};
  GetWindowRect(dialog, &window);
  // Only the height changes: a window 400 pixels high becomes 320 for a distance of 80. The zero
  // position is ignored because of SWP_NOMOVE.
  SetWindowPos(dialog, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - distance,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The texts of a list row's cells from `firstColumn` on, each clipped to its
// cell, 3 pixels in and `down` pixels down.
void DrawRowCells(const DRAWITEMSTRUCT* item, const ReportList& lists, int listId, int firstColumn, int down) {
  HWND list = item->hwndItem;
  const int index = static_cast<int>(item->itemID);
  HWND header = ListView_GetHeader(list);
  // A list without a header counts as having one column, so a caller that starts at column 1 draws
  // nothing.
  const int columns = header != nullptr ? Header_GetItemCount(header) : 1;
  for (int column = firstColumn; column < columns; ++column) {
    RECT cell{};
    if (column == 0) {
      // For column 0 the bounds rectangle of a subitem covers the entire row, so the label
      // rectangle is taken to keep the text within its own cell.
      ListView_GetItemRect(list, index, &cell, LVIR_LABEL);
    } else {
      ListView_GetSubItemRect(list, index, column, LVIR_BOUNDS, &cell);
    }
    const std::wstring text = lists.Cell(listId, index, column);
    cell.left += 3;
    cell.top += down;
    // DT_NOPREFIX shows an ampersand in a text as it stands instead of underlining the next
    // character.
    DrawTextW(item->hDC, text.c_str(), -1, &cell, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_VCENTER);
  }
}

// A row of the tray list: the colours of its state, the warning icon for a
// tray the rules refuse, and the text of each column clipped to it.
void DrawTrayRow(PAGEENV& env, const DRAWITEMSTRUCT* item) {
  HWND list = item->hwndItem;
  const ROWCOLOURS colours = ListRowColours(list, item->itemState, true);
  const COLORREF back = colours.back;
  const COLORREF fore = colours.fore;
  RECT client{};
  GetClientRect(list, &client);
  RECT row = item->rcItem;
  // The fill spans the client width less one pixel on each side, not just the item's rectangle, so
  // the area to the right of the last column gets the row's colour too.
  row.left = client.left + 1;
  row.right = client.right - 1;
  GdiObject brush(CreateSolidBrush(back));
  FillRect(item->hDC, &row, static_cast<HBRUSH>(brush.get()));
  brush.reset();
  // The texts are drawn without a background of their own, over the fill. The old mode and colour
  // are kept because the device context belongs to the list view and must go back as it came.
  const int oldMode = SetBkMode(item->hDC, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(item->hDC, fore);
  Win32ReportList lists(GetParent(list));
  const int index = static_cast<int>(item->itemID);
  const std::wstring first = lists.Cell(IDC_PAPERSET_TRAYS, index, 0);
  // The tray is found by the name in the first column, ignoring case, and not by the row index, so
  // the list rows need not stand in the order of the device description. The walk ends at the
  // first match or when ListedTray returns null.
  for (int n = 0; const INTRAYROW* tray = ListedTray(env.desc, n); ++n) {
    // The name is read up to 32 characters at most, so one that fills its field without a closing
    // null is still compared correctly.
    if (_wcsicmp(std::wstring(tray->name, wcsnlen(tray->name, 32)).c_str(), first.c_str()) != 0) continue;
    if (SheetRowConstrained(GetSessionWork(env.context), &tray->head) != 0) {
      RECT icon{};
      ListView_GetItemRect(list, index, &icon, LVIR_ICON);
      // Image 0 is the single warning icon that GiveWarningImages puts into the list.
      ImageList_Draw(ListView_GetImageList(list, LVSIL_SMALL), 0, item->hDC, icon.left + 3, icon.top,
                     ILD_TRANSPARENT);
    }
    break;
  }
  RECT label{};
  ListView_GetItemRect(list, index, &label, LVIR_LABEL);
  // The name starts 20 pixels in, 16 for the icon and 4 for the gap, whether or not an icon was
  // drawn, so that the names of usable and refused trays line up.
  label.left += 16 + 4;
  label.top += 1;
  DrawTextW(item->hDC, first.c_str(), -1, &label, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  DrawRowCells(item, lists, IDC_PAPERSET_TRAYS, 1, 1);
  SetTextColor(item->hDC, oldColour);
  SetBkMode(item->hDC, oldMode);
  // The focus rectangle is drawn by inverting pixels, so it has to come after the fill and the
  // texts. It appears only while the list really has the keyboard focus.
  if ((item->itemState & ODS_FOCUS) != 0 && GetFocus() == list) DrawFocusRect(item->hDC, &row);
}

// The image list of the dialog's own tray list: the warning icon for refused trays.
void GiveWarningImages(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  if (list == nullptr) return;
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
  if (images == nullptr) return;
  // The icon is a shared system one and must not be destroyed here; the image list takes a copy.
  // If it cannot be loaded, the list is attached empty and refused trays are drawn without an
  // icon.
  if (HICON warning = static_cast<HICON>(LoadImageW(nullptr, IDI_WARNING, IMAGE_ICON, 16, 16,
                                                    LR_SHARED))) {
    ImageList_AddIcon(images, warning);
  }
  // The call returns the image list that was attached before, and the handle takes that one over,
  // while the new one stays with the list view.
  ImageListHandle old(ListView_SetImageList(list, images, LVSIL_SMALL));
}

// Counterpart of GiveWarningImages: setting a null image list detaches the current one and returns
// it to the handle. It needs the list view to exist still, which holds during WM_DESTROY because a
// parent gets that message before its children are destroyed.
void ForgetImages(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  if (list == nullptr) return;
  ImageListHandle old(ListView_SetImageList(list, nullptr, LVSIL_SMALL));
}

// Serves both dialogs and picks the drawing by control ID: the tray list, the device's trays, or a
// combo box that has a media column. For another control it returns 0, which leaves the message
// unhandled.
INT_PTR OnDrawItem(PAGEENV& env, const DRAWITEMSTRUCT* item) {
  if (item->CtlID == IDC_PAPERSET_TRAYS) {
    DrawTrayRow(env, item);
  } else if (item->CtlID == IDC_PAPERSET_DEVICE_TRAYS) {
    HWND header = ListView_GetHeader(item->hwndItem);
    InTrayList_DrawItem(env.view.Window(), item, header != nullptr ? Header_GetItemCount(header) : 1,
                        GetCurDevOption(env.context));
  } else if (MediaColumnOfCombo(static_cast<int>(item->CtlID)) != nullptr) {
    DrawOptionComboItem(item);
  } else {
    return 0;
  }
  // A dialog procedure's return value only says whether the message was handled; the sender's
  // answer is read from DWLP_MSGRESULT. It is set after the drawing because messages handled in
  // between can overwrite it.
  SetWindowLongPtrW(env.view.Window(), DWLP_MSGRESULT, TRUE);
  return TRUE;
}

// Chooses by control type and not by ID, so combo boxes and list views get their item height from
// the same routine. Windows asks for the height of fixed-height combo items before WM_INITDIALOG,
// so nothing set up on opening should be relied on here.
INT_PTR OnMeasureItem(PAGEENV& env, MEASUREITEMSTRUCT* item) {
  if (item->CtlType != ODT_COMBOBOX && item->CtlType != ODT_LISTVIEW) return 0;
  MeasureOptionComboItem(env.view.Window(), item);
  SetWindowLongPtrW(env.view.Window(), DWLP_MSGRESULT, TRUE);
  return TRUE;
}

// What the open dialog keeps between its messages (the values it found on
// opening, the tray row it works on), one for each open dialog.
constexpr WindowState<PAPERSETTINGSTATE> kTraysState(L"ZeplorPaperSettingState");

// A new object is built for each message, and what must last between messages lives in the state
// kept for the window. The object holds references, so the lists passed in must outlive it, and it
// may not be built once the state has been dropped.
PaperSettingDialog TraysDialog(PAGEENV& env, Win32ReportList& lists) {
  return PaperSettingDialog(env, lists, *kTraysState.Of(env.view.Window()));
}

INT_PTR TraysMessage(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND dialog = env.view.Window();
  Win32ReportList lists(dialog);
  switch (message) {
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->code == LVN_ITEMCHANGED) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // Moving from row 2 to row 0 reports both rows: row 2 loses the selected bit and row 0
        // gains it. Only the gain counts, so OnRowSelected runs once, with 0, and changes of focus
        // alone are passed over.
        const bool nowSelected = (change->uNewState & LVIS_SELECTED) != 0 && (change->uOldState & LVIS_SELECTED) == 0;
        if (header->idFrom == IDC_PAPERSET_TRAYS && nowSelected) TraysDialog(env, lists).OnRowSelected(change->iItem);
        if (header->idFrom == IDC_PAPERSET_DEVICE_TRAYS) InvalidateRect(dialog, nullptr, FALSE);
        return 0;
      }
      if (header->code == LVN_KEYDOWN) {
        const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(lParam);
        // The list view reports a key before it acts on it, so OnListKey hears of the arrow ahead
        // of the selection change it causes. Other keys, and keys on the other list, are passed on
        // as false.
        const bool up = key->wVKey == VK_UP && GetFocus() == GetDlgItem(dialog, IDC_PAPERSET_TRAYS);
        TraysDialog(env, lists).OnListKey(up);
      }
      return 0;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // The result is held back until the tip is set, so each drawing of a tray row also renews
      // its tip text and rectangle.
      const INT_PTR drawn = OnDrawItem(env, item);
      if (item->CtlID == IDC_PAPERSET_TRAYS) {
        // The pointer resting on a tray with the warning icon tells why it
        // cannot be used: the row's tip goes where the row is drawn.
        SetListRowToolTip(item->hwndItem, static_cast<int>(item->itemID),
                          TraysDialog(env, lists).RowTip(static_cast<int>(item->itemID)), item->rcItem);
      }
      return drawn;
    }
    case WM_MEASUREITEM:
      return OnMeasureItem(env, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    // The order matters: the tips and images go while the list views still exist, and Close runs
    // before Drop because it works on the state that Drop gives up.
    case WM_DESTROY:
      DropListRowToolTips(GetDlgItem(dialog, IDC_PAPERSET_TRAYS));
      ForgetImages(dialog, IDC_PAPERSET_TRAYS);
      InTrayList_FreeImages(dialog);
      TraysDialog(env, lists).Close();
      kTraysState.Drop(dialog);
      return 0;
    default:
      return AnswerSubDialogHelp(env, message, wParam, lParam, kTraysHelpIds, kTraysHelpTopic) ? TRUE : FALSE;
  }
}

// This dialog has no state between messages, so its object is simply built where it is needed, and
// closing has nothing to drop.
INT_PTR AutoTrayMessage(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND dialog = env.view.Window();
  switch (message) {
    case WM_DRAWITEM:
      return OnDrawItem(env, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_MEASUREITEM:
      return OnMeasureItem(env, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_DESTROY: {
      InTrayList_FreeImages(dialog);
      Win32ReportList lists(dialog);
      PaperSettingAutoDialog(env, lists).Close();
      return 0;
    }
    default:
      return AnswerSubDialogHelp(env, message, wParam, lParam, kAutoTrayHelpIds, kAutoTrayHelpTopic) ? TRUE : FALSE;
  }
}

// The commands both paper dialogs have: a media value chosen, Default and
// Help with the dialog's topic.
template <typename Dialog>
INT_PTR MediaDialogCommand(Dialog& dialog, PAGEENV& env, WORD code, WORD id, const DWORD* helpIds, DWORD helpTopic) {
  // CBN_SELENDOK comes when the user accepts an entry, not when the drop-down list is cancelled.
  // Setting a selection from code does not send it, so OnMedia is not called again by its own
  // updates.
  if (code == CBN_SELENDOK && MediaColumnOfCombo(id) != nullptr) {
    dialog.OnMedia(id);
  } else if (code == BN_CLICKED && id == IDC_PAPERSET_DEFAULT) {
    dialog.OnDefault();
  } else if (code == BN_CLICKED && id == IDC_PAPERSET_HELP) {
    // The click is packed into a WM_COMMAND again, ID in the low word and code in the high word,
    // so that the button goes through the same help routine as the dialogs' other help messages.
    AnswerSubDialogHelp(env, WM_COMMAND, MAKEWPARAM(id, code), 0, helpIds, helpTopic);
  } else {
    return 0;
  }
  return 1;
}

}  // namespace

namespace {

INT_PTR PaperSettingDlgProcWork(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The steps are opening, OK, commands and remaining messages, in that order. The lambdas capture
  // nothing and get the dialog through env, so one static table can serve each opening.
  static const SUBDIALOGSTEPS steps = {
      [](PAGEENV& env) {
        HWND window = env.view.Window();
        SubclassList(window, IDC_PAPERSET_TRAYS);
        // This call replaces the whole set of extended styles, so a further style has to be
        // combined with this one and not set in a second call.
        ListView_SetExtendedListViewStyle(GetDlgItem(window, IDC_PAPERSET_TRAYS), LVS_EX_FULLROWSELECT);
        GiveWarningImages(window, IDC_PAPERSET_TRAYS);
        InTrayList_InitImages(window);
        ReplaceDlgDispString(window, g_DispMediaType);
        Win32ReportList lists(window);
        PaperSettingDialog dialog = TraysDialog(env, lists);
        dialog.Init();
        // The layout comes last, when Init has run and the object can be asked about the device's
        // trays.
        if (!dialog.DeviceTraysShown()) LayOutWithoutDeviceTrays(window);
      },
      [](PAGEENV& env) {
        Win32ReportList lists(env.view.Window());
        return TraysDialog(env, lists).Ok();
      },
      [](PAGEENV& env, WORD code, WORD id) -> INT_PTR {
        Win32ReportList lists(env.view.Window());
        PaperSettingDialog dialog = TraysDialog(env, lists);
        // The copy button belongs to this dialog alone, so it is handled before the commands that
        // both dialogs share.
        if (code == BN_CLICKED && id == IDC_PAPERSET_DEVSTATUS_COPY) {
          dialog.OnDevStatusCopy();
          return 1;
        }
        return MediaDialogCommand(dialog, env, code, id, kTraysHelpIds, kTraysHelpTopic);
      },
      &TraysMessage};
  return RunSubDialogProc(IDD_PAPER_SETTING, steps, dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK PaperSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The 0 handed to Barrier is the answer a dialog procedure gives for a message it did not
  // handle.
  return Barrier("PaperSettingDlgProc", 0, [&] { return PaperSettingDlgProcWork(dialog, message, wParam, lParam); });
}

namespace {

INT_PTR PaperSettingAutoTrayDlgProcWork(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // There is no tray list to subclass or give icons, and no tray has to be selected, so the OK
  // step has nothing to refuse and returns true.
  static const SUBDIALOGSTEPS steps = {
      [](PAGEENV& env) {
        HWND window = env.view.Window();
        InTrayList_InitImages(window);
        ReplaceDlgDispString(window, g_DispMediaTypeAuto);
        Win32ReportList lists(window);
        PaperSettingAutoDialog(env, lists).Init();
      },
      [](PAGEENV&) { return true; },
      [](PAGEENV& env, WORD code, WORD id) -> INT_PTR {
        Win32ReportList lists(env.view.Window());
        PaperSettingAutoDialog dialog(env, lists);
        return MediaDialogCommand(dialog, env, code, id, kAutoTrayHelpIds, kAutoTrayHelpTopic);
      },
      &AutoTrayMessage};
  return RunSubDialogProc(IDD_PAPER_SETTING_AUTO_TRAY, steps, dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK PaperSettingAutoTrayDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("PaperSettingAutoTrayDlgProc", 0,
                 [&] { return PaperSettingAutoTrayDlgProcWork(dialog, message, wParam, lParam); });
}
