/*
 * Shows the four balance values of the active group as slider rows and writes each one back to the
 * session's record as it is edited. The page procedure builds a short-lived page object for each
 * message, so nothing is kept in the object: the state is in the record and the controls. A slider
 * move first goes into the row's edit and then takes the same path as typing. Validate reads the
 * edits once more, because typing an unusable value leaves the record at the last usable one. One
 * table of rows drives showing, editing, checking, drawing and disabling.
 */
#include "dproc/uni/pages/coladjust/balance_page.h"

#include "common/handles/handles.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/coladjust/coladjust_default.h"
#include "dproc/uni/pages/coladjust/coladjust_page_proc.h"
#include "dproc/uni/pages/coladjust/coladjust_texts.h"
#include "dproc/uni/pages/coladjust/coladjust_view.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/quality/coladjust/colour_adjust_sets.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/stop_icon_tips.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

// The order matters beyond the display: kValidationOrder names these rows by index, so moving a
// row means changing that list too. The member pointer lets the same loops serve all four fields.
const BALANCEROW kBalanceRows[4] = {
    {1766, 1767, 1768, 1770, 1771, 1772, 1596, 461, &COLORBALANCE::nYellow, 83, L"\\nEnter a yellow from %d to %d."},
    {1759, 1760, 1764, 1765, 1761, 1762, 1593, 459, &COLORBALANCE::nMagenta, 84,
     L"\\nEnter a magenta from %d to %d."},
    {1754, 1755, 1774, 1775, 1756, 1757, 1778, 457, &COLORBALANCE::nCyan, 85, L"\\nEnter a cyan from %d to %d."},
    {1481, 1483, 1484, 1485, 1487, 1488, 1598, 455, &COLORBALANCE::nBlack, 86, L"\\nEnter a black from %d to %d."},
};

namespace {

constexpr int kStop = IDC_CAV_BALANCE_STOP, kDefault = 1032;
constexpr int kPresentedOnlyTipRow = 256;  // why the balance cannot be changed on this tab
// Indices into kBalanceRows: 2 is its third row, cyan, and 3 its last, black.
constexpr int kValidationOrder[] = {2, 1, 0, 3};  // cyan, magenta, yellow, black

// Pairs of control id and help topic; the zero pair ends the list and must stay last.
const DWORD kHelpIds[] = {
    1778, 6220, 1754, 6220, 1755, 6220, 1774, 6220, 1775, 6220, 1756, 6220, 1757, 6220, 1758, 6220,  //
    1593, 6230, 1759, 6230, 1760, 6230, 1764, 6230, 1765, 6230, 1761, 6230, 1762, 6230, 1763, 6230,  //
    1596, 6240, 1766, 6240, 1767, 6240, 1768, 6240, 1770, 6240, 1771, 6240, 1772, 6240, 1773, 6240,  //
    1598, 6250, 1481, 6250, 1483, 6250, 1484, 6250, 1485, 6250, 1487, 6250, 1488, 6250, 1489, 6250,  //
    1032, 9510, 0,    0};

// Only disables, so it has to run after whatever else sets the state of these controls, as it does
// at the end of Enable.
void WithholdWithoutPermission(DlgView& view, PAGECONTEXT* context) {
  if (IsDocPermitted(context)) return;
  for (const BALANCEROW& r : kBalanceRows) {
    for (int id : {r.swatch, r.label, r.slider, r.minLabel, r.maxLabel, r.edit, r.spin}) view.Enable(id, false);
  }
  view.Enable(kDefault, false);
}

}  // namespace

// Looked up again for each use instead of being kept, and null when there is no balance to edit;
// the callers test for that.
COLORBALANCE* BalancePage::Active() const { return ActiveColAdjBalance(*env_.oem); }

void BalancePage::ShowValues() {
  const COLORBALANCE* b = Active();
  if (b == nullptr) return;
  for (const BALANCEROW& r : kBalanceRows) ShowSliderValue(env_, r.Slider(), b->*(r.field));
}

void BalancePage::Refresh() {
  // Inside the document sheets the page is no tab of the view.
  if (!IsColAdjFullView(env_.context)) return;
  if (HWND page = env_.view.Window()) ReplaceDlgDispString(page, g_DispColAdjBalance);
  env_.services.ShowHints();
  // Ranges go in before values: a trackbar keeps its position inside its range, 0 to 100 until
  // set, so a -5 shown first would end up at 0.
  for (const BALANCEROW& r : kBalanceRows) SetUpSliderRow(env_, r.Slider());
  ShowValues();
}

// Runs at each change of the text. Typing 12 stores 1 after the first key; the 12 is then refused
// as out of range, the record keeps 1, and Validate reports the edit later.
void BalancePage::OnEdit(const BALANCEROW& row) {
  COLORBALANCE* b = Active();
  int value = 0;
  if (b == nullptr || !ReadTypedSliderEdit(env_.view, row.edit, &value)) return;
  // The value is already within -9 to 9, so the narrowing loses nothing.
  b->*(row.field) = static_cast<int8_t>(value);
  MoveSlider(env_, row.Slider(), value);
}

// Finds the row by the slider's control id, then lets OnEdit read back the edit just filled, so
// storing is done in one place.
void BalancePage::OnSlider(HWND slider) {
  for (const BALANCEROW& r : kBalanceRows) {
    if (slider == nullptr || GetDlgCtrlID(slider) != r.slider) continue;
    FollowSlider(env_, r.Slider());
    OnEdit(r);
  }
}

bool BalancePage::Validate() {
  // Where the page was never filled (inside the document sheets) it has
  // nothing of its own to check, and its empty edits must not hold up OK.
  COLORBALANCE* b = Active();
  if (b == nullptr || !IsColAdjFullView(env_.context)) return true;
  for (int i : kValidationOrder) {
    const BALANCEROW& r = kBalanceRows[i];
    int value = 0;
    if (ReadSliderEdit(env_.view, r.edit, &value)) {
      // Rows are stored as they pass. If magenta is wrong, cyan has already been stored, while
      // yellow and black have not been read.
      b->*(r.field) = static_cast<int8_t>(value);
      continue;
    }
    const BOXTEXTS box = RangeWarning(r.messageRow, r.messageFallback, {kColAdjMin, kColAdjMax});
    env_.view.ShowMessage(box.text, box.caption, MB_ICONWARNING);
    env_.view.Focus(r.edit);
    return false;
  }
  return true;
}

void BalancePage::OnDefault() {
  RestoreColAdjDefaults(
      env_,
      [](OEMDEV& record, OEMDEV& defaults, int settings, int object) {
        COLORBALANCE* b = ColAdjBalanceOf(record, settings, object);
        const COLORBALANCE* d = ColAdjBalanceOf(defaults, settings, object);
        if (b == nullptr || d == nullptr) return false;
        // Compared before the copy below, which would make both sides equal and hide the change.
        const bool changed = b->nCyan != d->nCyan || b->nMagenta != d->nMagenta || b->nYellow != d->nYellow ||
                             b->nBlack != d->nBlack;
        *b = *d;
        return changed;
      },
      [&] { ShowValues(); });
}

INT_PTR BalancePage::Command(WORD code, WORD id) {
  if (code == EN_CHANGE) {
    for (const BALANCEROW& r : kBalanceRows) {
      if (r.edit == id) {
        OnEdit(r);
        return 1;
      }
    }
    return 0;
  }
  if (id == kDefault && code == BN_CLICKED) {
    OnDefault();
    return 1;
  }
  return 0;
}

bool BalancePage::Draw(const DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID);
  if (id == kStop) {
    if (env_.view.Window() != nullptr) ReqDrawStopInfoIcon(env_.view.Window(), id, &item);
    return true;
  }
  for (const BALANCEROW& r : kBalanceRows) {
    if (r.swatch != id) continue;
    // The swatch unscaled at the top of the button, centred across it.
    GdiObject bitmap(LoadBitmapW(ImageModule(), MAKEINTRESOURCEW(r.swatchBitmap)));
    // Counts as handled even though nothing could be painted.
    if (!bitmap) return true;
    BITMAP size{};
    GetObjectW(bitmap.get(), sizeof size, &size);
    MemoryDc dc(CreateCompatibleDC(item.hDC));
    if (!dc) return true;
    HGDIOBJ old = SelectObject(dc.get(), bitmap.get());
    // For a button from 10 to 50 and a bitmap 24 wide this gives 10 + 20 - 12 = 18.
    const int x = item.rcItem.left + (item.rcItem.right - item.rcItem.left) / 2 - size.bmWidth / 2;
    BitBlt(item.hDC, x, item.rcItem.top, size.bmWidth, size.bmHeight, dc.get(), 0, 0, SRCCOPY);
    // GDI does not delete a bitmap that is still selected into a DC, so the first one goes back
    // before the two are released.
    SelectObject(dc.get(), old);
    return true;
  }
  return false;
}

// Static, because BalancePageEnable has only a window and a context, no PAGEENV. Hiding the page
// does not enable the rows again.
void BalancePage::Enable(DlgView& view, PAGECONTEXT* context, int show) {
  view.Show(kStop, show == SW_SHOW);
  // No constraint pass runs on this page: the icon and its reason are its own.
  ShowOwnStopIcon(kStop, show == SW_SHOW, kPresentedOnlyTipRow);
  if (HWND page = view.Window()) {
    SetStopIconToolTips(page);
    // This is outside WM_DRAWITEM, so there is no draw item to hand over.
    ReqDrawStopInfoIcon(page, kStop, nullptr);
  }
  if (show == SW_SHOW) {
    for (const BALANCEROW& r : kBalanceRows) {
      view.Show(r.swatch, false);
      for (int id : {r.label, r.slider, r.minLabel, r.maxLabel, r.edit, r.spin}) view.Enable(id, false);
    }
  }
  WithholdWithoutPermission(view, context);
}

INT_PTR CALLBACK ColAdjBalancePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ColAdjBalancePageProc", 0, [&]() -> INT_PTR {
    static const COLADJPAGESTEPS steps = {
        148,
        nullptr,  // no constraint run
        [](PAGEENV& env) { BalancePage(env).Refresh(); },
        [](PAGEENV& env) { return BalancePage(env).Validate(); },
        [](PAGEENV& env, WORD code, WORD id) { return BalancePage(env).Command(code, id); },
        [](PAGEENV& env, const DRAWITEMSTRUCT& item) { return BalancePage(env).Draw(item); },
        nullptr,
        [](PAGEENV& env, UINT msg, WPARAM, LPARAM l) -> INT_PTR {
          // A trackbar sends its window handle in lParam; zero means the dialog's own scroll bar.
          if (msg != WM_HSCROLL || l == 0) return 0;
          BalancePage(env).OnSlider(reinterpret_cast<HWND>(l));
          return 1;
        },
        kHelpIds};
    return RunColAdjPageProc(steps, page, message, wParam, lParam);
  });
}

void BalancePageEnable(HWND page, int show) {
  Win32DlgView view(page);
  // The context is the one RunColAdjPageProc stores at WM_INITDIALOG, so the field is null before
  // that.
  BalancePage::Enable(view, reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER)), show);
}
