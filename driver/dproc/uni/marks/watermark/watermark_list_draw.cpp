/*
 * Paints one item of an owner-drawn list box: background, mark, then the text, which is fetched
 * from the list box itself. The text colour and background mode set on the DC are put back before
 * the focus rectangle is drawn.
 */
#include "dproc/uni/marks/watermark/watermark_list_draw.h"

#include <string>

#include "common/ownerdraw/owner_draw.h"
#include "dproc/uni/sheet/stopicons/masked_bitmap.h"

namespace {

constexpr int kMarkImage = 482;
constexpr int kMarkMask = 483;
constexpr int kMark = 16;

int HalfBaseUnit() { return LOWORD(GetDialogBaseUnits()) / 2; }

}  // namespace

// With a base unit 8 pixels wide, half is 4 and the text starts at 4 + 16 + 4 = 24.
int WatermarkItemTextLeft() { return 2 * HalfBaseUnit() + kMark; }

void DrawWatermarkListItem(HWND window, const DRAWITEMSTRUCT* item, bool shared) {
  // An itemID of -1 stands for a list without items, which can still hold the keyboard focus.
  if (item == nullptr || item->itemID == static_cast<UINT>(-1)) {
    if (item != nullptr && (item->itemAction & ODA_FOCUS) != 0) DrawOwnerFocusRect(item);
    return;
  }
  if ((item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
    FillOwnerItemBackground(item);
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const COLORREF oldColour = SetTextColor(
        item->hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const int oldMode = SetBkMode(item->hDC, TRANSPARENT);
    const int half = HalfBaseUnit();
    const RECT& r = item->rcItem;
    const int top = r.top + (r.bottom - r.top - kMark) / 2;
    const RECT mark{r.left + half, top, r.left + half + kMark, top + kMark};
    DrawMaskedBitmapPart(item->hDC, mark, kMarkImage, kMarkMask, POINT{0, shared ? 0 : kMark});
    const LRESULT length = SendMessageW(item->hwndItem, LB_GETTEXTLEN, item->itemID, 0);
    // LB_GETTEXT also writes a terminating null, which lands on the one the string keeps behind
    // its characters. LB_ERR is negative and gives an empty text.
    std::wstring text(length > 0 ? static_cast<size_t>(length) : 0, L'\0');
    if (length > 0) SendMessageW(item->hwndItem, LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(text.data()));
    RECT textRect{r.left + WatermarkItemTextLeft(), r.top, r.right, r.bottom};
    DrawTextW(item->hDC, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetBkMode(item->hDC, oldMode);
    SetTextColor(item->hDC, oldColour);
  }
  if ((item->itemAction & ODA_FOCUS) != 0) DrawOwnerFocusRect(item);
  (void)window;
}
