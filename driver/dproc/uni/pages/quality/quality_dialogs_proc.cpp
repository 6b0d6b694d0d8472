// The dialog procedures of the Quality pages' dialogs: ICM Setting, Font
// Setting and Color Adjustment, each the sub-dialog protocol around its
// dialog's steps, with the owner-drawn lists, stop icon and sliders.
#include <windows.h>

#include <vector>

#include "common/controls/window_state.h"
#include "common/facts/system_facts.h"
#include "common/resid/control_ids.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/pages/quality/color_adjust_dialog.h"
#include "dproc/uni/pages/quality/font_setting_dialog.h"
#include "dproc/uni/pages/quality/icm_setting_dialog.h"
#include "dproc/uni/pages/quality/quality_page.h"
#include "dproc/uni/sheet/controls/owner_draw.h"
#include "dproc/uni/sheet/controls/owner_draw_items.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

constexpr DWORD kIcmHelpTopic = 6520;
constexpr DWORD kFontHelpTopic = 6350;
constexpr DWORD kColorAdjustHelpTopic = 6150;

// The printer-font table of an open Font Setting dialog, read from the
// font-data library when the dialog opens and gone with its window.
constexpr WindowState<std::vector<PRINTERFONT>> kPrinterFonts(L"ZeplorFontSettingFonts");

// The table of `dialog`; empty for a window that keeps none.
const std::vector<PRINTERFONT>& PrinterFontsOf(HWND dialog) {
  // Static because a reference to it leaves the function, and FontSettingDialog keeps that
  // reference as a member.
  static const std::vector<PRINTERFONT> none;
  const std::vector<PRINTERFONT>* kept = kPrinterFonts.Find(dialog);
  return kept != nullptr ? *kept : none;
}

// Builds a dialog object for a single step. Nothing is lost between steps, as the settings live in
// the environment and the font table with the window.
FontSettingDialog FontDialog(PAGEENV& env) {
  return FontSettingDialog(env, PrinterFontsOf(env.view.Window()), SystemFontSources().trueTypeFonts);
}

// A row of the substitution list: the TrueType font, and from the left
// edge of the printer font caption its substitute or the not-used text.
void DrawSubstitutionRow(HWND dialog, const DRAWITEMSTRUCT* item) {
  // Equality, not a bit test: an action that combines focus with a selection change or a full draw
  // goes on and draws the whole row.
  if (item->itemAction == ODA_FOCUS) {
    DrawOwnerFocusRect(item);
    return;
  }
  // An empty list box that takes the focus asks for item -1, which has no text to fetch.
  if (item->itemID == static_cast<UINT>(-1)) return;
  FillOwnerItemBackground(item);
  const LRESULT length = SendMessageW(item->hwndItem, LB_GETTEXTLEN, item->itemID, 0);
  // One character more than the length, for the terminator LB_GETTEXT writes; the resize below
  // cuts it off again. A failed length query (LB_ERR, -1) leaves an empty name.
  std::wstring name(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
  if (length > 0) SendMessageW(item->hwndItem, LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(name.data()));
  name.resize(wcslen(name.c_str()));
  const auto data = static_cast<LPARAM>(item->itemData);
  const std::vector<PRINTERFONT>& fonts = PrinterFontsOf(dialog);
  // The item data is an index into the printer-font table. With 12 fonts, data 3 draws the fourth
  // name, while kNoSubstitute (-1) and an index of 12 or more fall through to the not-used text.
  std::wstring substitute = data >= 0 && static_cast<size_t>(data) < fonts.size()
                                ? fonts[static_cast<size_t>(data)].name
                                : std::wstring();
  if (substitute.empty()) {
    WCHAR notUsed[64] = L"";
    // Entry 0 of the printer font combo supplies the not-used text, so the list and the combo use
    // the same words.
    SendDlgItemMessageW(dialog, IDC_FNT_PRN_FONT, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(notUsed));
    substitute = notUsed;
  }
  // The low word is the average character width of the system font, so a quarter of it is one
  // horizontal dialog unit: a width of 8 gives a 2 pixel margin.
  const LONG units = GetDialogBaseUnits();
  const int quarter = LOWORD(units) / 4;
  RECT caption{};
  GetWindowRect(GetDlgItem(dialog, IDC_FNT_PRN_CAPTION), &caption);
  // From screen to list coordinates, because the row rectangle is in those; the caption's left
  // edge is then the border between the two columns.
  MapWindowPoints(nullptr, item->hwndItem, reinterpret_cast<POINT*>(&caption), 2);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  // Selection wins over the disabled state. The previous colour and background mode are put back
  // after drawing, since the device context belongs to the caller.
  const COLORREF oldColour = SetTextColor(
      item->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  const int oldMode = SetBkMode(item->hDC, TRANSPARENT);
  RECT left = item->rcItem;
  left.left += quarter;
  // The name ends at the column border and gets an ellipsis there, so a long one does not run into
  // the substitute.
  left.right = caption.left;
  DrawTextW(item->hDC, name.c_str(), -1, &left, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  RECT right = item->rcItem;
  right.left = caption.left + quarter;
  DrawTextW(item->hDC, substitute.c_str(), -1, &right, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SetBkMode(item->hDC, oldMode);
  SetTextColor(item->hDC, oldColour);
}

// Windows sends WM_MEASUREITEM for these controls before WM_INITDIALOG, so the height must not
// depend on anything the dialog sets up in Init.
bool MeasureFontItem(HWND, MEASUREITEMSTRUCT* item) {
  if (item->CtlID != static_cast<UINT>(IDC_FNT_DOWNLOAD) && item->CtlID != static_cast<UINT>(IDC_FNT_TABLE)) {
    return false;
  }
  item->itemHeight = 16;
  return true;
}

bool DrawFontItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  if (item->CtlID == static_cast<UINT>(IDC_FNT_DOWNLOAD)) return DrawOptionComboItem(item) != FALSE;
  if (item->CtlID != static_cast<UINT>(IDC_FNT_TABLE)) return false;
  DrawSubstitutionRow(dialog, item);
  return true;
}

}  // namespace

INT_PTR CALLBACK IcmSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("IcmSettingDlgProc", 0, [&]() -> INT_PTR {
    // The stop icon is answered ahead of the sub-dialog protocol. A dialog procedure's TRUE only
    // says that the message was handled; the message's own result goes through DWLP_MSGRESULT.
    if (message == WM_DRAWITEM && lParam != 0) {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID == static_cast<UINT>(IDC_ICM_STOP)) {
        ReqDrawStopInfoIcon(dialog, IDC_ICM_STOP, item);
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
    }
    // The steps capture nothing, so one static table serves every opening of the dialog. OK and
    // Command pass true for the printer methods without effect, because only Init looks at that
    // flag.
    static const SUBDIALOGSTEPS steps = {
        [](PAGEENV& env) {
          if (HWND window = env.view.Window()) CreatePageTooltips(kIcmSettingDialog, window);
          // From Windows Vista on the system leaves the colour matching to
          // the host or to no one.
          IcmSettingDialog(env, IsNT6OrLater() == FALSE).Init();
        },
        [](PAGEENV& env) { return IcmSettingDialog(env, true).Ok(); },
        [](PAGEENV& env, WORD code, WORD id) { return IcmSettingDialog(env, true).Command(code, id); }};
    static const SUBDIALOGHELP help = {IcmSettingHelpIds(), kIcmHelpTopic};
    return RunSubDialogProc(kIcmSettingDialog, steps, dialog, message, wParam, lParam, &help);
  });
}

INT_PTR CALLBACK FontSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("FontSettingDlgProc", 0, [&]() -> INT_PTR {
    // Measuring and drawing of the two owner-drawn lists are settled here and do not reach the
    // sub-dialog protocol.
    if (AnswerOwnerItems(dialog, message, lParam, &MeasureFontItem, &DrawFontItem)) return TRUE;
    // The font table is filled before FontDialog is built, as Init works on a reference to it. The
    // OK step hands over no TrueType enumerator, so FontSettingDialog::Ok must not call it.
    static const SUBDIALOGSTEPS steps = {
        [](PAGEENV& env) {
          if (std::vector<PRINTERFONT>* fonts = kPrinterFonts.Of(env.view.Window())) {
            *fonts = SystemFontSources().printerFonts();
          }
          FontDialog(env).Init();
        },
        [](PAGEENV& env) { return FontSettingDialog(env, PrinterFontsOf(env.view.Window()), nullptr).Ok(); },
        [](PAGEENV& env, WORD code, WORD id) { return FontDialog(env).Command(code, id); },
        nullptr,
        nullptr,
        false};
    static const SUBDIALOGHELP help = {FontSettingHelpIds(), kFontHelpTopic};
    const INT_PTR result = RunSubDialogProc(kFontSettingDialog, steps, dialog, message, wParam, lParam, &help);
    // WM_NCDESTROY is the last message of a window. The table goes only after the protocol has
    // handled it, so everything before that can still use the fonts.
    if (message == WM_NCDESTROY) kPrinterFonts.Drop(dialog);
    return result;
  });
}

INT_PTR CALLBACK ColorAdjustDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ColorAdjustDlgProc", 0, [&]() -> INT_PTR {
    static const SUBDIALOGSTEPS steps = {
        [](PAGEENV& env) { ColorAdjustDialog(env).Init(); }, [](PAGEENV& env) { return ColorAdjustDialog(env).Ok(); },
        [](PAGEENV& env, WORD code, WORD id) { return ColorAdjustDialog(env).Command(code, id); },
        [](PAGEENV& env, UINT msg, WPARAM, LPARAM l) -> INT_PTR {
          // A zero lParam means the window's own scroll bar; a slider sends its handle there.
          if (msg != WM_HSCROLL || l == 0) return 0;
          ColorAdjustDialog(env).OnSlider(reinterpret_cast<HWND>(l));
          return 1;
        }};
    static const SUBDIALOGHELP help = {ColorAdjustHelpIds(), kColorAdjustHelpTopic};
    return RunSubDialogProc(kColorAdjustDialog, steps, dialog, message, wParam, lParam, &help);
  });
}
