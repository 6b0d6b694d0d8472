// The Edit Watermark dialog's procedure: the dialog's steps through the
// sub-dialog protocol, its list drawn with the shared and personal marks,
// the preview and the density swatch, and the sliders kept with their
// fields.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>

#include "common/cliptest/clip_test.h"
#include "common/cliptest/clip_test_dialog.h"
#include "common/handles/handles.h"
#include "common/resid/control_ids.h"
#include "common/resid/image_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/watermarks/watermark_dialog.h"
#include "dproc/uni/marks/watermark/watermark_list_draw.h"
#include "dproc/uni/pages/watermarks/watermark_page.h"
#include "dproc/uni/marks/watermark/watermark_preview.h"
#include "dproc/uni/marks/watermark/watermark_texts.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"
#include "dproc/uni/sheet/stopicons/masked_bitmap.h"

namespace {

constexpr DWORD kWatermarkDialogProcHelpTopic = 5000;
// Each control opens the topic of what it sets.
const DWORD kWatermarkDialogProcHelpIds[] = {
    IDC_WMD_PREVIEW, kNoHelpTopic, IDC_WMD_CURRENT, 5250, IDC_WMD_LIST, 5250, IDC_WMD_UP, 5250, IDC_WMD_DOWN, 5250,
    IDC_WMD_NAME_LABEL, 5110, IDC_WMD_NAME, 5110, IDC_WMD_TEXT_LABEL, 5120, IDC_WMD_TEXT, 5120, IDC_WMD_ADD, 5260,
    IDC_WMD_DELETE, 5270, IDC_WMD_Y_ICON, 5190, IDC_WMD_Y_SLIDER, 5190, IDC_WMD_TOP_LABEL, 5190,
    IDC_WMD_BOTTOM_LABEL, 5190, IDC_WMD_X_ICON, 5190, IDC_WMD_X_SLIDER, 5190, IDC_WMD_RIGHT_LABEL, 5190,
    IDC_WMD_LEFT_LABEL, 5190, IDC_WMD_POSITION, 5200, IDC_WMD_X_LABEL, 5210, IDC_WMD_X, 5210, IDC_WMD_X_SPIN, 5210,
    IDC_WMD_X_RANGE, 5210, IDC_WMD_Y_LABEL, 5220, IDC_WMD_Y, 5220, IDC_WMD_Y_SPIN, 5220, IDC_WMD_Y_RANGE, 5220,
    IDC_WMD_CENTER, 5230, IDC_WMD_ANGLE_LABEL, 5160, IDC_WMD_ANGLE, 5160, IDC_WMD_ANGLE_SPIN, 5160,
    IDC_WMD_ANGLE_UNIT, 5160, IDC_WMD_FONT_LABEL, 5130, IDC_WMD_FONT, 5130, IDC_WMD_STYLE_LABEL, 5150,
    IDC_WMD_STYLE, 5150, IDC_WMD_COLOR_LABEL, 5170, IDC_WMD_COLOR, 5170, IDC_WMD_SIZE_LABEL, 5140, IDC_WMD_SIZE, 5140,
    IDC_WMD_SIZE_SPIN, 5140, IDC_WMD_SIZE_RANGE, 5140, IDC_WMD_FRAME_LABEL, 5180, IDC_WMD_FRAME, 5180,
    IDC_WMD_DENSITY_LABEL, 5280, IDC_WMD_SWATCH, 5280, IDC_WMD_LIGHT, 5280, IDC_WMD_DENSITY, 5280,
    IDC_WMD_DARK, 5280, IDC_WMD_SHARING, 5240, IDC_WMD_TRANSPARENT, 5030, IDC_WMD_FIRST_PAGE, 5040,
    IDC_WMD_REPEAT, 5050, 1069, kNoHelpTopic, IDC_WMD_DEFAULT, 9510, 0, 0};

// Owner-draw controls of fixed item height ask for that height while the dialog is still being
// created, before WM_INITDIALOG, so this works from the message alone and needs no PAGEENV. Ids
// other than these four give false, and the message goes on to the sub-dialog protocol.
bool AnswerItems(HWND dialog, UINT message, LPARAM lParam) {
  if (message == WM_MEASUREITEM && lParam != 0) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (measure->CtlID == static_cast<UINT>(IDC_WMD_LIST)) {
      measure->itemHeight = kWatermarkItemHeight;
    } else if (measure->CtlID == static_cast<UINT>(IDC_WMD_STYLE) || measure->CtlID == static_cast<UINT>(IDC_WMD_FRAME) ||
               measure->CtlID == static_cast<UINT>(IDC_WMD_COLOR)) {
      measure->itemHeight = 16;
    } else {
      return false;
    }
    // A dialog procedure's own return value only says that the message was handled; the result the
    // sender sees is taken from DWLP_MSGRESULT.
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
    return true;
  }
  return false;
}

// The icons beside the position sliders: their pictures and the rows of
// their tips.
struct POSITIONICON {
  int id;
  int bitmap;
  int mask;
  int tipRow;
};
constexpr POSITIONICON kPositionIcons[] = {
    {IDC_WMD_Y_ICON, IDB_POSITION_UP_DOWN, IDB_POSITION_UP_DOWN_MASK, 180},
    {IDC_WMD_X_ICON, IDB_POSITION_ACROSS, IDB_POSITION_ACROSS_MASK, 181}};
constexpr int kStopIcons[] = {IDC_WMD_LISTS_STOP, IDC_WMD_DELETE_STOP, IDC_WMD_SHARING_STOP};

// The Sharing box made as wide as its text (in the words the device data
// gives it) needs, and its stop icon put right behind it: the template's box
// runs on to the Density slider, where the icon would seem to speak of it.
void PlaceSharingIcon(HWND dialog) {
  // The box only ever shrinks. At left 10 and 200 wide with text that needs 120, it becomes 120
  // wide and the icon moves to 130; with text that needs 260 it keeps its 200 and the icon goes to
  // 210. Top and height stay as they were for both controls.
  HWND box = GetDlgItem(dialog, IDC_WMD_SHARING);
  HWND icon = GetDlgItem(dialog, IDC_WMD_SHARING_STOP);
  if (box == nullptr || icon == nullptr) return;
  const RECT b = GetDlgItemClientRect(dialog, IDC_WMD_SHARING);
  const RECT i = GetDlgItemClientRect(dialog, IDC_WMD_SHARING_STOP);
  const int width = std::min<int>(b.right - b.left, ClipTestFitWidth(dialog, box, kClipCheck));
  MoveWindow(box, b.left, b.top, width, b.bottom - b.top, FALSE);
  MoveWindow(icon, b.left + width, i.top, i.right - i.left, i.bottom - i.top, FALSE);
}

// The tips of the dialog: the stop icons' window, and one for the icons
// beside the sliders; the icons' places kept before the rules first move
// them. The windows are the dialog's and go with it.
void CreateTips(HWND dialog) {
  CreateStopIconToolWnds(dialog);
  HWND tooltip = CreateToolTipWnd(dialog);
  for (const POSITIONICON& icon : kPositionIcons) SetControlToolTipRow(GetDlgItem(dialog, icon.id), tooltip, icon.tipRow);
  StoreStopIconRect(dialog);
}

// Tries the stop icons first, then the slider icons. False means the id is neither, which lets
// OnMessage leave the item undrawn and unanswered.
bool DrawIcon(HWND dialog, const DRAWITEMSTRUCT* item) {
  const int id = static_cast<int>(item->CtlID);
  for (int stop : kStopIcons) {
    if (stop != id) continue;
    ReqDrawStopInfoIcon(dialog, id, item);
    return true;
  }
  for (const POSITIONICON& icon : kPositionIcons) {
    if (icon.id != id) continue;
    DrawMaskedBitmap(item->hDC, item->rcItem, icon.bitmap, icon.mask);
    return true;
  }
  return false;
}

void DrawSwatch(const DRAWITEMSTRUCT* item, COLORREF colour) {
  // A COLORREF holds its colour in the low three bytes and the high byte changes how GDI reads it,
  // so that byte is cleared: 0xFF808080 is painted as 0x00808080.
  GdiObject brush(CreateSolidBrush(colour & 0x00FFFFFF));
  HGDIOBJ oldBrush = SelectObject(item->hDC, brush.get());
  HGDIOBJ oldPen = SelectObject(item->hDC, GetStockObject(BLACK_PEN));
  Rectangle(item->hDC, item->rcItem.left, item->rcItem.top, item->rcItem.right, item->rcItem.bottom);
  // The old pen and brush go back into the DC before `brush` leaves scope, because GDI does not
  // delete a brush that is still selected.
  SelectObject(item->hDC, oldPen);
  SelectObject(item->hDC, oldBrush);
}

// A WatermarkDialog is built afresh for each message that needs one. That works because the object
// holds nothing but the PAGEENV reference, so state that must outlive a message cannot be kept in
// its members.
INT_PTR OnMessage(PAGEENV& env, UINT message, WPARAM, LPARAM lParam) {
  HWND dialog = env.view.Window();
  switch (message) {
    case WM_DESTROY:
      WatermarkDialog(env).Destroy();
      return 0;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item == nullptr) return 0;
      if (item->CtlID == static_cast<UINT>(IDC_WMD_LIST)) {
        // An item's data is its WMITEM block. For an empty list Windows sends itemID -1 to have
        // just the focus drawn; the data is then not followed and the row counts as not shared.
        const auto* block = reinterpret_cast<const WMITEM*>(item->itemData);
        DrawWatermarkListItem(dialog, item, block != nullptr && item->itemID != static_cast<UINT>(-1) && block->shared != 0);
      } else if (item->CtlID == static_cast<UINT>(IDC_WMD_PREVIEW)) {
        SESSIONWORK* work = GetSessionWork(env.context);
        if (work != nullptr) DrawWatermarkPreview(static_cast<WMKPREVIEW*>(work->watermarkPreview), item->hDC, item->rcItem, *env.oem);
      } else if (item->CtlID == static_cast<UINT>(IDC_WMD_STYLE) || item->CtlID == static_cast<UINT>(IDC_WMD_FRAME)) {
        DrawOptionComboItem(item);
      } else if (item->CtlID == static_cast<UINT>(IDC_WMD_SWATCH)) {
        // The colour is read from the record at paint time, so a change of crColor shows only
        // after the swatch has been invalidated.
        DrawSwatch(item, static_cast<COLORREF>(env.oem->WmkInfo.crColor));
      } else if (!DrawIcon(dialog, item)) {
        return 0;
      }
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      HWND bar = reinterpret_cast<HWND>(lParam);
      // A scroll message without a control handle gets id 0 and ends in the last branch, as do
      // messages from controls other than the three sliders, such as spin buttons.
      const int id = bar != nullptr ? GetDlgCtrlID(bar) : 0;
      // The position is asked of the slider because wParam carries it only for thumb drags, not
      // for arrow keys, page steps or clicks on the channel.
      const int position = static_cast<int>(SendMessageW(bar, TBM_GETPOS, 0, 0));
      if (id == IDC_WMD_X_SLIDER) {
        // The TRUE makes the field signed, so a position of -5 is written as -5 and not as a huge
        // unsigned number.
        SetDlgItemInt(dialog, IDC_WMD_X, static_cast<UINT>(position), TRUE);
        env.oem->WmkInfo.ptWmkPos.x = position;
      } else if (id == IDC_WMD_Y_SLIDER) {
        // A vertical slider counts downwards while the watermark's y counts upwards, so the sign
        // is turned for both the field and the record: slider position -30 stores and shows y 30.
        SetDlgItemInt(dialog, IDC_WMD_Y, static_cast<UINT>(-position), TRUE);
        env.oem->WmkInfo.ptWmkPos.y = -position;
      } else if (id == IDC_WMD_DENSITY) {
        // The record must have its new density before the swatch and the preview are invalidated,
        // since both are painted from the settings.
        WatermarkDialog(env).DensityMoved(position);
        InvalidateRect(GetDlgItem(dialog, IDC_WMD_SWATCH), nullptr, FALSE);
      } else {
        return 0;
      }
      InvalidateRect(GetDlgItem(dialog, IDC_WMD_PREVIEW), nullptr, FALSE);
      return TRUE;
    }
    default:
      return 0;
  }
}

}  // namespace

// Height requests are answered first; everything else runs through RunSubDialogProc with the steps
// below. The step table is static and shared by all calls, so its lambdas capture nothing and get
// their state through the PAGEENV.
INT_PTR CALLBACK WatermarkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("WatermarkDlgProc", 0, [&]() -> INT_PTR {
    if (AnswerItems(dialog, message, lParam)) return TRUE;
    static const SUBDIALOGSTEPS steps = {
        [](PAGEENV& env) {
          if (HWND window = env.view.Window()) {
            // The order matters: the texts are replaced first because PlaceSharingIcon measures
            // the Sharing box's final words, and CreateTips comes after it so that the icon's
            // moved place is the one stored. Init follows with the controls in position, and runs
            // without a window too.
            ReplaceDlgDispString(window, g_DispWatermark);
            PlaceSharingIcon(window);
            // The clip test measures the watermarks' names where they are drawn.
            SetClipTestItemRoom(GetDlgItem(window, IDC_WMD_LIST), WatermarkItemTextLeft());
            CreateTips(window);
          }
          WatermarkDialog(env).Init();
        },
        [](PAGEENV& env) { return WatermarkDialog(env).Ok(); },
        [](PAGEENV& env, WORD code, WORD id) { return WatermarkDialog(env).Command(code, id); },
        &OnMessage,
        nullptr,
        false};
    // The Help button, F1 and the context menu.
    static const SUBDIALOGHELP help = {kWatermarkDialogProcHelpIds, kWatermarkDialogProcHelpTopic};
    return RunSubDialogProc(kWatermarkDialog, steps, dialog, message, wParam, lParam, &help);
  });
}
