/*
 * Answers the owner-draw messages of the Layout page and its dialogs. AnswerListDrawing takes the
 * message, measures through one shared function and draws through the function its caller passes
 * in. Each draw function first gets the window's current record and device description, then turns
 * the record and the item's option value into a picture through list_pictures.h, and paints it. A
 * draw function returns false for a control it does not know or when there is no record, which
 * leaves the message to the caller.
 */
#include "dproc/uni/pages/layout/list_drawing.h"

#include "common/facts/system_facts.h"
#include "common/features/option_item.h"
#include "common/oemdev/record_facts.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/layout/layout_page.h"
#include "dproc/uni/pages/layout/list_pictures.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/sheet/stopicons/masked_bitmap.h"
#include "dproc/uni/sheet/views/setting_view.h"
#include "dproc/uni/constraints/constraint_marks.h"

namespace {

// The preview has this id in both Style Setting and Booklet Setting.
constexpr UINT kPreview = 1235;
constexpr UINT kListItemHeight = 32;

// What a drawing reads: the window's current record and the description.
struct DRAWFACTS {
  PAGECONTEXT* context;
  const OEMDEV* oem;
  const DEVDESC* desc;
};

// Only a missing record makes this fail. The description pointer is never null, but the
// description itself may be empty, which the binding-edge case checks before it uses it.
bool FactsOf(HWND window, DRAWFACTS* f) {
  f->context = GetDlgContext(window);
  f->oem = GetCurOEMDev(f->context);
  f->desc = &UiDevDesc();
  return f->oem != nullptr;
}

// Windows passes itemID -1 when there is no item to draw, as for an empty list. Otherwise the item
// data must be the address of an option row that lives as long as the list; 0 and CB_ERR are
// caught here before the cast.
const OPTIONITEM* RowOf(const DRAWITEMSTRUCT* item) {
  if (item->itemID == static_cast<UINT>(-1) || item->itemData == 0 ||
      item->itemData == static_cast<ULONG_PTR>(CB_ERR)) {
    return nullptr;
  }
  return reinterpret_cast<const OPTIONITEM*>(item->itemData);
}

// An item of a picture list with its option row (null for none) and the
// row's value (-1 for none).
struct LISTITEM {
  DRAWFACTS f;
  const OPTIONITEM* row;
  int value;
};

// An item without a row is still a success: its value is -1 and the picture functions fall back,
// so NupPicture(-1, ...) gives frame 0.
bool ListItemOf(HWND window, const DRAWITEMSTRUCT* item, LISTITEM* i) {
  if (item == nullptr || !FactsOf(window, &i->f)) return false;
  i->row = RowOf(item);
  i->value = i->row != nullptr ? i->row->value : -1;
  return true;
}

BOOL DrawPicture(const DRAWITEMSTRUCT* item, const LISTPICTURE& p) {
  return DrawPictureComboItem(item, p.image, p.mask, p.frame, p.overlayImage, p.overlayMask);
}

// Uses the effective orientation, which takes the device description into account; PortraitPages
// below looks at the record's own orientation field. The two can differ, so they are not
// interchangeable.
bool PortraitView(const DRAWFACTS& f) {
  return GetEffectiveOrientation(*f.desc, f.oem->nOrientation, *f.oem) == kOrientPortrait;
}

// The dialogs' pictures of pages per sheet and page order are portrait for
// portrait pages, and for square paper except on Windows NT 4.0.
bool PortraitPages(const OEMDEV& oem) {
  return oem.nOrientation == kOrientPortrait || (GetOSVersionClass() != kOsNT4 && IsSquareOriginal(oem));
}

// A picture in its own size at the item's top left corner.
void DrawOwnSize(const DRAWITEMSTRUCT* item, int image, int mask) {
  // 0 is how the picture functions say that there is no picture, as PrintPositionPicture does for
  // an unknown position.
  if (image == 0) return;
  const SIZE size = ImageBitmapSize(image);
  if (size.cx <= 0 || size.cy <= 0) return;
  // The image's size sets the area, not the item's rectangle: a 48 x 32 image at left 10, top 4
  // covers 10, 4 to 58, 36.
  const RECT area = {item->rcItem.left, item->rcItem.top, item->rcItem.left + size.cx, item->rcItem.top + size.cy};
  // GDI paints monochrome bits in the text and background colours of the device context. Black on
  // white is set for the drawing, and the caller's colours are put back afterwards.
  const COLORREF text = SetTextColor(item->hDC, RGB(0, 0, 0));
  const COLORREF back = SetBkColor(item->hDC, RGB(255, 255, 255));
  DrawMaskedBitmap(item->hDC, area, image, mask);
  SetTextColor(item->hDC, text);
  SetBkColor(item->hDC, back);
}

}  // namespace

bool MeasureLayoutListItem(MEASUREITEMSTRUCT* item) {
  if (item == nullptr || item->CtlType != ODT_COMBOBOX) return false;
  switch (item->CtlID) {
    // Style Setting's N-up list has the same number as this one, so a case of its own for it would
    // not compile.
    case IDC_LAYOUT_NUP_OP:  // also 1025 of Style Setting
    case IDC_LAYOUT_COMBINATION_OP:
    case IDC_LAYOUT_BINDING_EDGE:
    case IDC_LAYOUT_DOUBLE_SIDES:
    case IDC_STYLE_PAGE_ORDER:
    case IDC_STYLE_BORDER_KIND:
    case IDC_BOOKLET_OPENING:  // its items carry a 32 x 32 picture too
      item->itemHeight = kListItemHeight;
      return true;
    default:
      return false;
  }
}

bool DrawLayoutPageItem(HWND page, const DRAWITEMSTRUCT* item) {
  LISTITEM i{};
  if (!ListItemOf(page, item, &i)) return false;
  const DRAWFACTS& f = i.f;
  const OEMDEV& oem = *f.oem;
  const int value = i.value;
  switch (item->CtlID) {
    case IDC_LAYOUT_NUP_OP:
      // Unavailable posters get the refused frames only if the record's bNup is set as well; Style
      // Setting leaves that second condition out.
      DrawPicture(item, NupPicture(value, oem.nOrientation != kOrientPortrait,
                                   IsMultiNupAvailable(GetSessionWork(f.context)) == 0 && oem.bNup != 0));
      return true;
    case IDC_LAYOUT_COMBINATION_OP:
      DrawPicture(item, CombinationPicture(value, PortraitView(f)));
      return true;
    case IDC_LAYOUT_DOUBLE_SIDES: {
      // In portrait view a driver booklet with N-up value 0 turns to landscape pictures (image
      // 449), while value 1 keeps the portrait ones (451).
      const bool landscape = DuplexPictureLandscape(PortraitView(f), IsDriverBooklet(*f.desc, oem), NupValue(oem));
      DrawPicture(item, DuplexPicture(value, landscape, IsBookletAvailable(GetSessionWork(f.context)) != 0));
      return true;
    }
    case IDC_LAYOUT_BINDING_EDGE: {
      // 14 stands for the automatic edge. If it stays unresolved, BindingEdgePicture finds no
      // entry for it and shows frame 0. The output paper is worked out first because the automatic
      // edge depends on it.
      int code = value;
      // Without the model's data the automatic edge stays unresolved.
      if (code == 14 && !IsEmptyDevDesc(*f.desc)) {
        const int paper = ResolveOutPaperId(*f.desc, oem.nPaperSize, oem.nOutPaperSize);
        code = GetAutoBindingEdge(*f.desc, paper, oem.nOrientation, oem);
      }
      // The mark depends on this one row and not on the current selection, so a refused edge is
      // marked wherever it stands in the open list.
      const bool refused = SheetRowConstrained(GetSessionWork(f.context), i.row) != 0;
      DrawPicture(item, BindingEdgePicture(code, PortraitView(f), IsOneSided(oem), refused));
      return true;
    }
    default:
      return false;
  }
}

bool DrawStyleSettingItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  LISTITEM i{};
  if (!ListItemOf(dialog, item, &i)) return false;
  const DRAWFACTS& f = i.f;
  const OEMDEV& oem = *f.oem;
  const int value = i.value;
  switch (item->CtlID) {
    case IDC_STYLE_NUP:
      DrawPicture(item, NupPicture(value, !PortraitPages(oem), IsMultiNupAvailable(GetSessionWork(f.context)) == 0));
      return true;
    case IDC_STYLE_PAGE_ORDER: {
      const int nup = NupWithoutPoster(oem.nNup);
      // The image has the higher number here and the mask the lower (5191, 5190), the reverse of
      // the N-up strip; the border picture below does the same. The frame is -1 for layout class
      // -1.
      DrawPictureComboItem(item, 5191, 5190, PageOrderFrame(GetNupLayoutClass(oem), value, PortraitPages(oem), nup));
      return true;
    }
    case IDC_STYLE_BORDER_KIND:
      DrawPictureComboItem(item, 1008, 1007, BorderKindFrame(PortraitView(f), value));
      return true;
    case kPreview: {
      // The dialog shows the paper, never the printer.
      SESSIONWORK* work = GetSessionWork(f.context);
      // printerView belongs to the session and not to this dialog, so it is saved, cleared for the
      // one drawing and restored. A return added between these steps would leave it cleared.
      const int32_t printerView = work != nullptr ? work->printerView : 0;
      if (work != nullptr) work->printerView = 0;
      DrawSettingView(kStyleSettingDialog, dialog, item->hDC, &item->rcItem, f.context, 0);
      if (work != nullptr) work->printerView = printerView;
      return true;
    }
    default:
      return false;
  }
}

bool DrawBookletSettingItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  DRAWFACTS f{};
  if (item == nullptr || !FactsOf(dialog, &f)) return false;
  if (item->CtlID == IDC_BOOKLET_OPENING) {
    // A pure focus change passes no image and frame -1. Any other action draws frame 0 of the N-up
    // strip, whatever the item's value, so no option row is looked up here.
    if (item->itemAction == ODA_FOCUS) {
      DrawPictureComboItem(item, 0, 0, -1);
    } else {
      DrawPictureComboItem(item, 6050, 6051, 0);
    }
    return true;
  }
  if (item->CtlID == kPreview) {
    // Passes the Layout page's id, not one of its own, so the preview is drawn as that page's
    // view.
    DrawSettingView(kLayoutPageId, dialog, item->hDC, &item->rcItem, f.context, 0);
    return true;
  }
  return false;
}

bool DrawPrintPositionItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  DRAWFACTS f{};
  if (item == nullptr || !FactsOf(dialog, &f)) return false;
  switch (item->CtlID) {
    case IDC_PRNPOS_STOP:
      ReqDrawStopInfoIcon(dialog, IDC_PRNPOS_STOP, item);
      return true;
    case IDC_PRNPOS_PICTURE: {
      // A position other than 0 to 2 gives image 0. DrawOwnSize then paints nothing, but the
      // message still counts as answered.
      const LISTPICTURE p = PrintPositionPicture(f.oem->nPrintPosition);
      DrawOwnSize(item, p.image, p.mask);
      return true;
    }
    case IDC_PRNPOS_DIRECTION_PICTURE:
      DrawOwnSize(item, 471, 472);
      return true;
    default:
      return false;
  }
}

bool DrawBindingMarginItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  DRAWFACTS f{};
  if (item == nullptr || !FactsOf(dialog, &f)) return false;
  // The icon is handled apart from the mode picture because it needs no option value or
  // orientation, only the control id and the item.
  if (item->CtlID == IDC_BINDSHIFT_BACK_STOP) {
    ReqDrawStopInfoIcon(dialog, IDC_BINDSHIFT_BACK_STOP, item);
    return true;
  }
  if (item->CtlID == IDC_BINDSHIFT_MODE_PICTURE) {
    const OEMDEV& oem = *f.oem;
    // The edge comes from GetBindingEdge and not straight from a record field. BindingModePicture
    // has a column for codes it does not list, so each code leads to a picture.
    const LISTPICTURE p = BindingModePicture(oem.nBindingMode, IsPortraitView(*f.desc, oem, false) != 0,
                                             GetBindingEdge(*f.desc, oem.nOrientation, oem));
    DrawOwnSize(item, p.image, p.mask);
    return true;
  }
  return false;
}

bool AnswerListDrawing(HWND window, UINT message, LPARAM lParam, ListDrawFn draw) {
  // Both messages carry a structure pointer in lParam, so this one test covers both casts below.
  if (lParam == 0) return false;
  bool answered = false;
  if (message == WM_MEASUREITEM) answered = MeasureLayoutListItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
  if (message == WM_DRAWITEM) answered = draw(window, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  // A dialog procedure's return value only says that the message was handled; the result for the
  // sender goes through DWLP_MSGRESULT. It is set only when answered, so other messages keep
  // theirs.
  if (answered) SetWindowLongPtrW(window, DWLP_MSGRESULT, TRUE);
  return answered;
}
