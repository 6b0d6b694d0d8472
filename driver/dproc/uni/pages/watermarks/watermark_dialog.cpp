/*
 * Runs the dialog in which personal and shared watermarks are listed, edited, reordered and saved.
 * Each list row's data points to its own WMITEM, while the one being edited lives apart in the
 * devmode's WmkInfo, its row number in wWmkListPos and its shared state in two session flags.
 * Handlers change WmkInfo, run the constraint rules, take the change back when the rules ask for
 * it, then refresh the controls' states. Commit copies WmkInfo back into its row before another
 * row takes over. Init must come first to fill the rows from the session, Ok writes them back, and
 * Destroy frees them.
 */
#include "dproc/uni/pages/watermarks/watermark_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/contracts/rule_answers.h"
#include "common/facts/printer_facts.h"
#include "common/features/option_tables.h"
#include "common/handles/handles.h"
#include "common/resid/control_ids.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/constraints/win32/enable_feature_control.h"
#include "dproc/uni/marks/watermark/font_name_list.h"
#include "dproc/uni/marks/watermark/resolution_fit.h"
#include "dproc/uni/marks/watermark/watermark_limits.h"
#include "dproc/uni/marks/watermark/watermark_preview.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/marks/watermark/watermark_texts.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/sheet/controls/value_text.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/fields/typed_number.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

// Shared watermarks are editable only when the printer and its name can be read and the user has
// administrator access to it. In job settings mode a missing printer key also rules it out,
// whatever the user's rights.
bool DefaultSharedEditable(PAGECONTEXT* context) {
  HANDLE printer = GetCurPrinter(context);
  WCHAR name[260] = {};
  if (printer == nullptr || !QueryPrinterName(printer, name, 260)) return false;
  if (IsJobSettingsMode(context) && IsPrinterKeyMissing(printer)) return false;
  return HasPrinterAdminAccess(name) != FALSE;
}

// "MessageStr" rows.
constexpr int kCaption = 1, kRangeText = 2, kIncomplete = 3, kUnusable = 4, kDeleteCaption = 5, kDeleteText = 6,
              kWarningCaption = 7, kSizeRange = 70, kAngleRange = 71, kPositionRange = 72, kNoName = 140,
              kNoText = 141, kSameName = 180, kFitFirstLine = 251, kFitRow = 252, kDeletedItem = 320;

// Refresh greys these together: they stay enabled only with a watermark in the list that is
// personal, or shared with a user who may edit shared ones.
constexpr int kEditingControls[] = {IDC_WMD_NAME,  IDC_WMD_TEXT,   IDC_WMD_FONT,     IDC_WMD_STYLE,      IDC_WMD_DENSITY,
                                    IDC_WMD_SIZE,  IDC_WMD_SIZE_SPIN, IDC_WMD_ANGLE, IDC_WMD_ANGLE_SPIN, IDC_WMD_FRAME,
                                    IDC_WMD_Y_SLIDER, IDC_WMD_X_SLIDER, IDC_WMD_X,   IDC_WMD_X_SPIN,     IDC_WMD_Y,
                                    IDC_WMD_Y_SPIN, IDC_WMD_CENTER};
// What Refresh greys when the document permission is missing. It holds the ids Refresh enables and
// the list itself, so a control newly enabled there belongs here too, or it would stay usable
// without the permission.
constexpr int kEditPermissions[] = {IDC_WMD_LIST,     IDC_WMD_UP,          IDC_WMD_DOWN,      IDC_WMD_NAME,
                                   IDC_WMD_TEXT,     IDC_WMD_ADD,         IDC_WMD_DELETE,    IDC_WMD_FONT,
                                   IDC_WMD_STYLE,    IDC_WMD_DENSITY,     IDC_WMD_SIZE,      IDC_WMD_SIZE_SPIN,
                                   IDC_WMD_ANGLE,    IDC_WMD_ANGLE_SPIN,  IDC_WMD_FRAME,     IDC_WMD_Y_SLIDER,
                                   IDC_WMD_X_SLIDER, IDC_WMD_X,           IDC_WMD_X_SPIN,    IDC_WMD_Y,
                                   IDC_WMD_Y_SPIN,   IDC_WMD_CENTER,      IDC_WMD_SHARING,   IDC_WMD_TRANSPARENT,
                                   IDC_WMD_FIRST_PAGE, IDC_WMD_REPEAT,    IDC_WMD_DEFAULT};

// The scan stops at the array's size, so a field filled to its last character with no terminator
// is still read within bounds.
template <size_t N>
std::wstring Text(const WCHAR (&field)[N]) {
  return std::wstring(field, wcsnlen(field, N));
}

// The field's number when it is one (a minus sign and digits), else false.
bool NumberIn(const std::wstring& text, const WatermarkRange& range, int* value) {
  // Six characters at most keep _wtoi far from overflow. On any refusal *value is left untouched,
  // so callers must test the result before using it.
  if (text.empty() || text.size() > 6) return false;
  // Only a leading minus is skipped: "-45" passes on to the digit check, "-" alone ends at the
  // next line, and "+5" or " 5" fails in the loop.
  size_t i = text[0] == L'-' ? 1 : 0;
  if (i == text.size()) return false;
  for (size_t k = i; k < text.size(); ++k) {
    if (text[k] < L'0' || text[k] > L'9') return false;
  }
  const int v = _wtoi(text.c_str());
  if (v < range.low || v > range.high) return false;
  *value = v;
  return true;
}

// The selected item's option value, -1 without a selection.
int SelectedRowValue(const DlgView& v, int id) {
  // The values are option numbers kept as item data, not positions in the combo. Validate and
  // OnChoice take a negative result as no choice.
  LPARAM value = 0;
  return SelectedValue(v, id, &value) ? static_cast<int>(value) : -1;
}

void SelectRowValue(DlgView& v, int id, int value) { SelectByValue(v, id, value); }

// The font combo's item of the face, none when it has no such item.
void SelectFontItem(DlgView& v, const std::wstring& face) {
  // Starts at no item, so a face missing from the combo clears the selection. Validate relies on
  // this: with nothing selected it keeps the stored face name.
  int font = kNoItem;
  for (int i = 0; i < v.ItemCount(IDC_WMD_FONT); ++i) {
    if (v.ItemText(IDC_WMD_FONT, i) == face) font = i;
  }
  v.SetSel(IDC_WMD_FONT, font);
}

// The grey level a colour is shown with: its luminance.
int DensityOf(COLORREF c) { return 255 - (30 * GetRValue(c) + 59 * GetGValue(c) + 11 * GetBValue(c)) / 100; }

// The list's items again with one text changed, data and selection kept.
void RenameItem(DlgView& v, int index, const std::wstring& text) {
  // Leaving early when the text is already right avoids rebuilding the list for nothing, as Commit
  // calls this even when the title did not change.
  if (v.ItemText(IDC_WMD_LIST, index) == text) return;
  const int selected = v.GetSel(IDC_WMD_LIST);
  std::vector<std::pair<std::wstring, LPARAM>> items;
  for (int i = 0; i < v.ItemCount(IDC_WMD_LIST); ++i)
    items.emplace_back(i == index ? text : v.ItemText(IDC_WMD_LIST, i), v.ItemData(IDC_WMD_LIST, i));
  // Only the rows go, not the blocks they point to. The saved pointers are attached again in the
  // same order, so ownership stays with the list and nothing may be freed here.
  v.ClearItems(IDC_WMD_LIST);
  for (const auto& [t, data] : items) v.AddItem(IDC_WMD_LIST, t, data);
  v.SetSel(IDC_WMD_LIST, selected);
}

// The item at `from` moved to `to`, text and block with it.
void MoveItem(DlgView& v, int from, int to) {
  std::vector<std::pair<std::wstring, LPARAM>> items;
  for (int i = 0; i < v.ItemCount(IDC_WMD_LIST); ++i) items.emplace_back(v.ItemText(IDC_WMD_LIST, i), v.ItemData(IDC_WMD_LIST, i));
  const auto moved = items[static_cast<size_t>(from)];
  // `to` counts in the list after the removal. Moving row 0 of A, B, C to 1 leaves B, C and then
  // inserts at 1, giving B, A, C. Both positions must be valid, which OnMove checks.
  items.erase(items.begin() + from);
  items.insert(items.begin() + to, moved);
  v.ClearItems(IDC_WMD_LIST);
  for (const auto& [t, data] : items) v.AddItem(IDC_WMD_LIST, t, data);
  v.SetSel(IDC_WMD_LIST, to);
}

void SetSlider(HWND window, int id, int position) {
  // TRUE makes the slider redraw at its new position. Without a window there is no slider to move,
  // and the stored value alone counts.
  if (window != nullptr) SendDlgItemMessageW(window, id, TBM_SETPOS, TRUE, position);
}

// The number fields that take effect while they are typed in or spun: the
// value stored, the slider that follows (the vertical one upside down, its
// top being +100) and what the preview shows.
struct LIVEFIELD {
  int id;
  WatermarkRange range;
  bool minus;  // a minus sign may be typed
  int slider;  // 0: none
  int sliderSign;
  void (*store)(WMKINFO& w, int value);
};
// The store functions narrow without a check, so they may only be given a value that NumberIn has
// accepted for the same row's range. The Y row's sign of -1 puts a typed 40 at slider position
// -40.
constexpr LIVEFIELD kLiveFields[] = {
    {IDC_WMD_X, kWatermarkPositionRange, true, IDC_WMD_X_SLIDER, 1, [](WMKINFO& w, int v) { w.ptWmkPos.x = v; }},
    {IDC_WMD_Y, kWatermarkPositionRange, true, IDC_WMD_Y_SLIDER, -1, [](WMKINFO& w, int v) { w.ptWmkPos.y = v; }},
    {IDC_WMD_ANGLE, kWatermarkAngleRange, true, 0, 0, [](WMKINFO& w, int v) { w.nAngle = static_cast<int16_t>(v); }},
    {IDC_WMD_SIZE, kWatermarkSizeRange, false, 0, 0, [](WMKINFO& w, int v) { w.wSize = static_cast<uint16_t>(v); }},
};

const LIVEFIELD* LiveField(int id) {
  for (const LIVEFIELD& field : kLiveFields) {
    if (field.id == id) return &field;
  }
  return nullptr;
}

// Frees the watermark a list row's data holds (the dialog's own copy).
void FreeListItem(LPARAM data) { LocalBlock<WMITEM> item(reinterpret_cast<WMITEM*>(data)); }

}  // namespace

// Refresh and OnAdd ask through this pointer, so replacing it changes both which controls are
// enabled and whether a new watermark starts as shared.
bool (*g_WatermarkSharedEditable)(PAGECONTEXT* context) = &DefaultSharedEditable;

// The row's data is read back as the pointer FillList or OnAdd stored. The list keeps ownership:
// the caller may change the item but must not free it, and checks for null first.
WMITEM* WatermarkDialog::ItemAt(int index) const {
  return reinterpret_cast<WMITEM*>(env_.view.ItemData(IDC_WMD_LIST, index));
}

// Walks the rows anew on each call, so the result follows an item's shared mark at once. A row
// without an item counts in neither kind.
int WatermarkDialog::Count(bool shared) const {
  int n = 0;
  for (int i = 0; i < env_.view.ItemCount(IDC_WMD_LIST); ++i) {
    const WMITEM* item = ItemAt(i);
    if (item != nullptr && (item->shared != 0) == shared) ++n;
  }
  return n;
}

// Without session data the edited watermark counts as personal.
bool WatermarkDialog::Shared() const {
  const SESSIONWORK* work = GetSessionWork(env_.context);
  return work != nullptr && (work->flags & kWorkWatermarkSharingOn) != 0;
}

void WatermarkDialog::SetShared(bool shared) {
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work == nullptr) return;
  // The two flags exclude each other, so both are cleared before one is set. Setting one alone
  // could leave on and off standing together.
  work->flags &= ~(kWorkWatermarkSharingOn | kWorkWatermarkSharingOff);
  work->flags |= shared ? kWorkWatermarkSharingOn : kWorkWatermarkSharingOff;
}

namespace {

// Joins a general sentence and, when extraRow is not 0, a second one with the argument put in. Row
// 0 therefore means no second sentence, and the argument is then ignored.
void ShowWatermarkWarning(DlgView& view, int textRow, int extraRow, const std::wstring& argument) {
  std::wstring text = MessageRow(MsgBlock::Message, textRow);
  if (extraRow != 0) {
    const MESSAGEARG args[2] = {{true, 0, argument.c_str()}, {false, 0, nullptr}};
    text += FormatMessageArgs(MessageRow(MsgBlock::Message, extraRow).c_str(), args);
  }
  view.ShowMessage(TooltipText(text.c_str()), MessageRow(MsgBlock::Message, kCaption), MB_ICONWARNING);
}

}  // namespace

void WatermarkDialog::Warn(int textRow, int extraRow, const std::wstring& argument) {
  ShowWatermarkWarning(env_.view, textRow, extraRow, argument);
}

void ShowWatermarkTitleTaken(DlgView& view, const std::wstring& title) {
  ShowWatermarkWarning(view, kUnusable, kSameName, title);
}

// The order rows hold only a name and a public mark. The full record is looked up in the matching
// session array, so the list shows both kinds mixed in the user's order.
void WatermarkDialog::FillList() {
  DlgView& v = env_.view;
  const SESSIONWORK* work = GetSessionWork(env_.context);
  for (int i = 0; work != nullptr && work->watermarkOrder != nullptr && i < work->watermarkOrderCount; ++i) {
    const WMORDER& row = work->watermarkOrder[i];
    // LPTR zeroes the block, so an order row with no matching record still gets a valid item with
    // empty settings. The block belongs to its list row until OnDelete or Destroy frees it.
    auto* item = static_cast<WMITEM*>(LocalAlloc(LPTR, sizeof(WMITEM)));
    // When memory runs out the list ends here, with the rows added so far intact.
    if (item == nullptr) break;
    item->shared = row.bPublic != 0 ? 1 : 0;
    const WMKINFO* list = item->shared != 0 ? work->sharedWatermarks : work->personalWatermarks;
    const int count = item->shared != 0 ? work->sharedWatermarkCount : work->personalWatermarkCount;
    for (int k = 0; list != nullptr && k < count; ++k) {
      if (IsSameWatermark(row, list[k])) {
        item->info = list[k];
        break;
      }
    }
    v.AddItem(IDC_WMD_LIST, Text(row.szName), reinterpret_cast<LPARAM>(item));
  }
}

// The item at wWmkListPos becomes the edited watermark.
void WatermarkDialog::LoadEdited() {
  DlgView& v = env_.view;
  OEMDEV* oem = env_.oem;
  const int count = v.ItemCount(IDC_WMD_LIST);
  // With an empty list WmkInfo keeps what it has. Init and OnDelete put the new-watermark template
  // there for that case.
  if (count == 0) return;
  // A stored position can lie past the end: position 5 with three watermarks becomes 0. That
  // alters the settings, so the sheet is marked changed and the preset selection is reset.
  if (oem->wWmkListPos >= count) {
    oem->wWmkListPos = 0;
    v.SheetChanged();
    env_.services.ResetPresetSelection(PresetReset::Always);
  }
  if (const WMITEM* item = ItemAt(oem->wWmkListPos)) {
    if (std::memcmp(&item->info, &oem->WmkInfo, sizeof(WMKINFO)) != 0) oem->WmkInfo = item->info;
    SetShared(item->shared != 0);
  }
  v.SetSel(IDC_WMD_LIST, oem->wWmkListPos);
}

// Copies WmkInfo into the controls and never the other way, so whatever must survive has to be in
// WmkInfo before this is called.
void WatermarkDialog::ShowEdited() {
  DlgView& v = env_.view;
  const WMKINFO& w = env_.oem->WmkInfo;
  v.SetText(IDC_WMD_NAME, Text(w.szWmkTitle));
  v.SetText(IDC_WMD_TEXT, Text(w.szWmkStr));
  SelectFontItem(v, Text(w.szFontName));
  SelectRowValue(v, IDC_WMD_STYLE, w.nStyle);
  SelectRowValue(v, IDC_WMD_FRAME, w.wFrame);
  v.SetText(IDC_WMD_SIZE, std::to_wstring(w.wSize));
  v.SetText(IDC_WMD_ANGLE, std::to_wstring(w.nAngle));
  v.SetText(IDC_WMD_X, std::to_wstring(w.ptWmkPos.x));
  v.SetText(IDC_WMD_Y, std::to_wstring(w.ptWmkPos.y));
  SetSlider(v.Window(), IDC_WMD_X_SLIDER, w.ptWmkPos.x);
  // The vertical slider has its low end at the top, so the sign is turned: a Y of 30 stands at
  // -30, above the middle.
  SetSlider(v.Window(), IDC_WMD_Y_SLIDER, -w.ptWmkPos.y);
  SetSlider(v.Window(), IDC_WMD_DENSITY, DensityOf(static_cast<COLORREF>(w.crColor)));
  v.SetCheck(IDC_WMD_SHARING, Shared() ? BST_CHECKED : BST_UNCHECKED);
  v.SetCheck(IDC_WMD_TRANSPARENT, w.bBkGrnd != 0 ? BST_CHECKED : BST_UNCHECKED);
  v.SetCheck(IDC_WMD_FIRST_PAGE, w.bFstPg != 0 ? BST_CHECKED : BST_UNCHECKED);
  v.SetCheck(IDC_WMD_REPEAT, w.bMultiStamp != 0 ? BST_CHECKED : BST_UNCHECKED);
  UpdatePreview();
}

// Hands the session's preview the current WmkInfo and then has the view repainted. Without session
// data only the repaint is left.
void WatermarkDialog::UpdatePreview() {
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work != nullptr) SetWatermarkPreview(static_cast<WMKPREVIEW*>(work->watermarkPreview), env_.oem->WmkInfo);
  env_.view.Invalidate();
}

void WatermarkDialog::Init() {
  DlgView& v = env_.view;
  OEMDEV* oem = env_.oem;
  const SESSIONWORK* work = GetSessionWork(env_.context);
  // With no watermark in the session the controls would show leftovers of the devmode, so the
  // edited watermark starts from the template.
  if (work == nullptr || work->watermarkOrderCount <= 0) oem->WmkInfo = g_NewWatermarkTemplate;
  v.Show(IDC_WMD_COLOR_LABEL, false);
  v.Show(IDC_WMD_COLOR, false);
  v.Enable(IDC_WMD_COLOR, false);
  // A row whose first id is 0 ends the table. Only the size range's row with a text is used here.
  const int chars = TextChars();
  // The size range's text takes its two numbers.
  for (const DISPSTRTBL* row = g_DispWatermark; row->ids[0] != 0; ++row) {
    if (row->ids[0] != IDC_WMD_SIZE_RANGE || row->text[0] == L'\0') continue;
    const MESSAGEARG range[2] = {{false, kWatermarkSizeRange.low, nullptr}, {false, kWatermarkSizeRange.high, nullptr}};
    v.SetText(IDC_WMD_SIZE_RANGE, FormatMessageArgs(row->text, range));
  }
  // The rules' first word on the dialog, before its lists are filled.
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  v.LimitText(IDC_WMD_NAME, chars);
  LimitEditFieldText(v, IDC_WMD_TEXT, chars);
  v.LimitText(IDC_WMD_SIZE, 3);
  // Four characters leave room for a minus sign and three digits. The size takes no sign, so three
  // are enough for it.
  v.LimitText(IDC_WMD_ANGLE, 4);
  v.LimitText(IDC_WMD_X, 4);
  v.LimitText(IDC_WMD_Y, 4);
  FillList();
  if (const auto* fonts = work != nullptr ? static_cast<const FontNameList*>(work->fontNames) : nullptr) {
    for (const FontNameList::Entry& e : fonts->entries()) {
      // Several entries can carry the same face name, so a face already in the combo is not added
      // again. The items carry 0 as data, since fonts are told apart by their text.
      const std::wstring face = e.font.lfFaceName;
      bool known = false;
      for (int i = 0; i < v.ItemCount(IDC_WMD_FONT) && !known; ++i) known = v.ItemText(IDC_WMD_FONT, i) == face;
      if (!known) v.AddItem(IDC_WMD_FONT, face, 0);
    }
  }
  // The items carry their option rows, as the rules and the drawing find them.
  FillFromRows(v, IDC_WMD_STYLE, g_opt_WM_Style);
  FillFromRows(v, IDC_WMD_FRAME, g_opt_WM_Box);
  env_.services.SetSpinRange(IDC_WMD_SIZE_SPIN, kWatermarkSizeRange.low, kWatermarkSizeRange.high);
  env_.services.SetSpinRange(IDC_WMD_ANGLE_SPIN, kWatermarkAngleRange.low, kWatermarkAngleRange.high);
  env_.services.SetSpinRange(IDC_WMD_X_SPIN, kWatermarkPositionRange.low, kWatermarkPositionRange.high);
  env_.services.SetSpinRange(IDC_WMD_Y_SPIN, kWatermarkPositionRange.low, kWatermarkPositionRange.high);
  // The message takes both ends as signed 16-bit halves of one value. The casts to WORD keep a
  // negative low end intact: -100 would travel as 0xFF9C and be read as -100 again.
  if (HWND window = v.Window()) {
    SendDlgItemMessageW(window, IDC_WMD_X_SLIDER, TBM_SETRANGE, FALSE,
                        MAKELPARAM(static_cast<WORD>(kWatermarkPositionRange.low), static_cast<WORD>(kWatermarkPositionRange.high)));
    SendDlgItemMessageW(window, IDC_WMD_Y_SLIDER, TBM_SETRANGE, FALSE,
                        MAKELPARAM(static_cast<WORD>(kWatermarkPositionRange.low), static_cast<WORD>(kWatermarkPositionRange.high)));
    SendDlgItemMessageW(window, IDC_WMD_DENSITY, TBM_SETRANGE, FALSE, MAKELPARAM(0, 255));
    SendDlgItemMessageW(window, IDC_WMD_DENSITY, TBM_SETTICFREQ, 32, 0);
  }
  // Needs the list, the combos and the slider ranges filled first: a selection finds no item in an
  // empty combo, and a slider cuts a position to the range it has at that moment.
  LoadEdited();
  ShowEdited();
  // Again with the list filled and its watermark chosen: the icons read them.
  // The dialog's own states follow every pass, so a pass never frees a
  // control the list or the user's rights keep grey.
  env_.services.RunConstraints(IDC_WMD_LIST);
  Refresh();
}

// Init limits the name and text fields with this, and the text checks on typing and on OK use it
// too, so all of them agree on one length.
int WatermarkDialog::TextChars() const { return IsSessionChanged(env_.context) ? 60 : 30; }

// Works out the enabled states from the rows, the session flag and the user's rights. It reads the
// items' shared marks, so a handler must store its change before calling it.
void WatermarkDialog::Refresh() {
  DlgView& v = env_.view;
  // A control that goes grey while it has the focus passes it on, so the
  // keyboard still reaches the dialog (Down back to Up at the list's end).
  const int focused = v.FocusedControl();
  const bool focusedEnabled = focused != 0 && v.IsEnabled(focused);
  // A control the rules greyed stays grey whatever the list allows.
  auto enable = [&v](int id, bool on) {
    v.Enable(id, on && v.IsVisible(id) && !IsGreyedByRules(IDD_WATERMARK_SETTING, id));
  };
  const int s = Count(true), p = Count(false);
  const bool any = v.ItemCount(IDC_WMD_LIST) > 0;
  const bool admin = g_WatermarkSharedEditable(env_.context);
  const bool shared = Shared();
  const bool keyed = env_.oem->WmkInfo.szKey[0] != '\0';
  // An administrator may edit either kind, anyone else only personal watermarks.
  for (int id : kEditingControls) enable(id, any && (!shared || admin));
  // Changing the kind needs a free place in the kind it would join. A shared watermark that
  // carries a key cannot become personal.
  enable(IDC_WMD_SHARING, any && admin &&
                              (shared ? p < kSessionPersonalWatermarks && !keyed : s < kSessionSharedWatermarks));
  // One free place that this user may fill is enough. OnAdd makes the same choice again when it
  // picks the kind.
  enable(IDC_WMD_ADD, p < kSessionPersonalWatermarks || (admin && s < kSessionSharedWatermarks));
  enable(IDC_WMD_DELETE, any && (!shared || (admin && !keyed)));
  const int pos = env_.oem->wWmkListPos;
  enable(IDC_WMD_UP, any && pos != 0);
  // With three items the last position is 2, and 2 + 1 < 3 fails, so Down is greyed there. An
  // empty list gives 1 < 0 + 0 and greys it as well.
  enable(IDC_WMD_DOWN, pos + 1 < s + p);
  for (int id : {IDC_WMD_TRANSPARENT, IDC_WMD_FIRST_PAGE, IDC_WMD_REPEAT, IDC_WMD_DEFAULT}) enable(id, any);
  // This comes after the other states because it overrides them. Placed earlier, the calls above
  // would enable the controls again.
  if (!IsDocPermitted(env_.context)) {
    for (int id : kEditPermissions) v.Enable(id, false);
  }
  if (focusedEnabled && !v.IsEnabled(focused)) v.FocusNextAfter(focused, focused == IDC_WMD_DOWN);
}

// Reads the controls into WmkInfo one by one and stops at the first that will not do, focusing it.
// Fields before that one are already stored by then, but the list row stays as it was until Commit
// copies the whole.
bool WatermarkDialog::Validate() {
  DlgView& v = env_.view;
  WMKINFO& w = env_.oem->WmkInfo;
  // Titles are stored with 31 characters: two that differ only after them
  // would be the same watermark once stored.
  std::wstring title = v.GetText(IDC_WMD_NAME).substr(0, kWatermarkTitleChars);
  if (title.empty()) {
    Warn(kIncomplete, kNoName, L"");
    v.Focus(IDC_WMD_NAME);
    return false;
  }
  for (int i = 0; i < v.ItemCount(IDC_WMD_LIST); ++i) {
    const WMITEM* item = ItemAt(i);
    // The edited row is passed over, or an unchanged title would clash with itself.
    if (i == env_.oem->wWmkListPos || item == nullptr) continue;
    if (title == Text(item->info.szWmkTitle)) {
      Warn(kUnusable, kSameName, title);
      v.Focus(IDC_WMD_NAME);
      return false;
    }
  }
  // lstrcpynW writes only as far as the terminator. Clearing first removes the tail of a longer
  // earlier title, which a byte comparison such as LoadEdited's would see.
  std::memset(w.szWmkTitle, 0, sizeof w.szWmkTitle);
  lstrcpynW(w.szWmkTitle, title.c_str(), std::size(w.szWmkTitle));
  const std::wstring text = v.GetText(IDC_WMD_TEXT).substr(0, 128);
  if (text.empty()) {
    Warn(kIncomplete, kNoText, L"");
    v.Focus(IDC_WMD_TEXT);
    return false;
  }
  std::memset(w.szWmkStr, 0, sizeof w.szWmkStr);
  lstrcpynW(w.szWmkStr, text.c_str(), std::size(w.szWmkStr));
  const int font = v.GetSel(IDC_WMD_FONT);
  // No selection means the stored face is not among the combo's fonts. The name is then kept, so a
  // watermark made with another font does not lose it.
  if (font != kNoItem) {
    std::memset(w.szFontName, 0, sizeof w.szFontName);
    lstrcpynW(w.szFontName, v.ItemText(IDC_WMD_FONT, font).c_str(), std::size(w.szFontName));
  }
  int value = 0;
  // Numbers fail here with the focus moved but no message. Ok checks the same ranges beforehand
  // and shows the text for them.
  if (!NumberIn(v.GetText(IDC_WMD_SIZE), kWatermarkSizeRange, &value)) {
    v.Focus(IDC_WMD_SIZE);
    return false;
  }
  w.wSize = static_cast<uint16_t>(value);
  const int style = SelectedRowValue(v, IDC_WMD_STYLE);
  if (style < 0) {
    v.Focus(IDC_WMD_STYLE);
    return false;
  }
  w.nStyle = static_cast<int16_t>(style);
  if (!NumberIn(v.GetText(IDC_WMD_ANGLE), kWatermarkAngleRange, &value)) {
    v.Focus(IDC_WMD_ANGLE);
    return false;
  }
  w.nAngle = static_cast<int16_t>(value);
  // The colour is the density slider's only when it was moved (DensityMoved).
  const int frame = SelectedRowValue(v, IDC_WMD_FRAME);
  if (frame < 0) {
    v.Focus(IDC_WMD_FRAME);
    return false;
  }
  w.wFrame = static_cast<uint16_t>(frame);
  int x = 0, y = 0;
  if (!NumberIn(v.GetText(IDC_WMD_X), kWatermarkPositionRange, &x)) {
    v.Focus(IDC_WMD_X);
    return false;
  }
  if (!NumberIn(v.GetText(IDC_WMD_Y), kWatermarkPositionRange, &y)) {
    v.Focus(IDC_WMD_Y);
    return false;
  }
  w.ptWmkPos = {x, y};
  SetShared(v.GetCheck(IDC_WMD_SHARING) == BST_CHECKED);
  w.bBkGrnd = v.GetCheck(IDC_WMD_TRANSPARENT) == BST_CHECKED ? 1 : 0;
  w.bFstPg = v.GetCheck(IDC_WMD_FIRST_PAGE) == BST_CHECKED ? 1 : 0;
  w.bMultiStamp = v.GetCheck(IDC_WMD_REPEAT) == BST_CHECKED ? 1 : 0;
  return true;
}

// Stores the edited watermark in its row and makes the selected row the edited one. False means
// nothing moved and the caller has to put the selection back.
bool WatermarkDialog::Commit() {
  DlgView& v = env_.view;
  if (v.ItemCount(IDC_WMD_LIST) == 0) return true;
  const int selected = v.GetSel(IDC_WMD_LIST);
  if (selected == kNoItem || !Validate()) return false;
  // Two positions are at work: wWmkListPos still names the row being left, while the list box
  // already shows the new one. With row 0 edited and row 2 clicked, WmkInfo goes into row 0 here
  // and is then loaded from row 2 below.
  if (WMITEM* edited = ItemAt(env_.oem->wWmkListPos)) {
    edited->info = env_.oem->WmkInfo;
    edited->shared = Shared() ? 1 : 0;
    // The list shows the title the watermark now has.
    RenameItem(v, env_.oem->wWmkListPos, Text(edited->info.szWmkTitle));
  }
  if (const WMITEM* chosen = ItemAt(selected)) {
    env_.oem->WmkInfo = chosen->info;
    env_.oem->wWmkListPos = static_cast<uint16_t>(selected);
    SetShared(chosen->shared != 0);
  }
  return true;
}

void WatermarkDialog::Switch() {
  DlgView& v = env_.view;
  const uint16_t kept = env_.oem->wWmkListPos;
  // A click on the row already being edited changes nothing, and its unsaved fields stay as typed.
  if (v.GetSel(IDC_WMD_LIST) == kept) return;
  // The list box moved its selection before this ran. When the fields do not validate it is set
  // back, so the list again shows the watermark being edited.
  if (!Commit()) {
    v.SetSel(IDC_WMD_LIST, kept);
    return;
  }
  PassOverList(kept);
  ShowEdited();
  Refresh();
}

// Runs the rules after a row change. When they undo it, the kept row becomes the edited one again
// and is loaded from its item, so edits must be committed before this call.
void WatermarkDialog::PassOverList(uint16_t kept) {
  if (PassUndoesChange(env_.services.RunConstraints(IDC_WMD_LIST))) {
    env_.oem->wWmkListPos = kept;
    env_.view.SetSel(IDC_WMD_LIST, kept);
    LoadEdited();
  }
  env_.services.ShowHints();
}

void WatermarkDialog::OnAdd() {
  DlgView& v = env_.view;
  const uint16_t kept = env_.oem->wWmkListPos;
  if (!Commit()) {
    v.SetSel(IDC_WMD_LIST, kept);
    return;
  }
  // The rules judge the committed watermark before the new one is made.
  PassOverList(kept);
  // The holder owns the new item until release() hands it to the list row, so the early returns
  // below free it.
  LocalBlock<WMITEM> item(static_cast<WMITEM*>(LocalAlloc(LPTR, sizeof(WMITEM))));
  if (item == nullptr) return;
  item->info = g_NewWatermarkTemplate;
  // Shared is preferred when the user may edit shared watermarks and there is room, otherwise the
  // new one is personal.
  item->shared = g_WatermarkSharedEditable(env_.context) && Count(true) < kSessionSharedWatermarks ? 1 : 0;
  // A personal list that is full takes no new watermark.
  if (item->shared == 0 && Count(false) >= kSessionPersonalWatermarks) return;
  const int index = v.AddItem(IDC_WMD_LIST, L"", reinterpret_cast<LPARAM>(item.release()));
  env_.oem->wWmkListPos = static_cast<uint16_t>(index);
  LoadEdited();
  ShowEdited();
  env_.services.RunConstraints(IDC_WMD_LIST);
  Refresh();
  // The new row has no title and Validate refuses an empty one, so the user is taken straight to
  // the name field.
  v.Focus(IDC_WMD_NAME);
}

void WatermarkDialog::OnDelete() {
  DlgView& v = env_.view;
  const int selected = v.GetSel(IDC_WMD_LIST);
  if (selected == kNoItem) return;
  std::wstring question = MessageRow(MsgBlock::Message, kDeleteText);
  const std::wstring name = v.ItemText(IDC_WMD_LIST, selected);
  const MESSAGEARG args[2] = {{true, 0, name.c_str()}, {false, 0, nullptr}};
  question += FormatMessageArgs(MessageRow(MsgBlock::Message, kDeletedItem).c_str(), args);
  // Anything but Yes leaves the list as it is.
  if (v.ShowMessage(TooltipText(question.c_str()), MessageRow(MsgBlock::Message, kDeleteCaption),
                    MB_ICONQUESTION | MB_YESNO) != IDYES)
    return;
  // Only the selected item's block is freed. The other pointers are carried over to the rebuilt
  // list, so each is still owned by exactly one row.
  std::vector<std::pair<std::wstring, LPARAM>> items;
  for (int i = 0; i < v.ItemCount(IDC_WMD_LIST); ++i) {
    if (i == selected)
      FreeListItem(v.ItemData(IDC_WMD_LIST, i));
    else
      items.emplace_back(v.ItemText(IDC_WMD_LIST, i), v.ItemData(IDC_WMD_LIST, i));
  }
  v.ClearItems(IDC_WMD_LIST);
  for (const auto& [t, data] : items) v.AddItem(IDC_WMD_LIST, t, data);
  if (items.empty()) {
    env_.oem->wWmkListPos = 0;
    env_.oem->WmkInfo = g_NewWatermarkTemplate;
  } else {
    // The next row moves up into the gap, and after the last one the row before it is taken.
    // Deleting row 2 of three leaves two, and min(2, 1) gives 1, while deleting row 0 stays at 0.
    env_.oem->wWmkListPos = static_cast<uint16_t>(std::min<size_t>(static_cast<size_t>(selected), items.size() - 1));
    LoadEdited();
  }
  ShowEdited();
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  env_.services.RunConstraints(IDC_WMD_LIST);
  Refresh();
}

// Needs no Commit: the row moves with its block and wWmkListPos follows it, so unsaved edits in
// WmkInfo still belong to the same watermark.
void WatermarkDialog::OnMove(int by) {
  DlgView& v = env_.view;
  const int selected = v.GetSel(IDC_WMD_LIST);
  const int to = selected + by;
  if (selected == kNoItem || to < 0 || to >= v.ItemCount(IDC_WMD_LIST)) return;
  MoveItem(v, selected, to);
  env_.oem->wWmkListPos = static_cast<uint16_t>(to);
  Refresh();
}

// The shared state is held in the session flags and in the row's item, and Refresh reads both.
// They are therefore set together, and set back together with the check box when the rules refuse.
void WatermarkDialog::OnSharing() {
  DlgView& v = env_.view;
  const bool old = Shared();
  const bool now = v.GetCheck(IDC_WMD_SHARING) == BST_CHECKED;
  SetShared(now);
  WMITEM* item = ItemAt(env_.oem->wWmkListPos);
  if (item != nullptr) item->shared = now ? 1 : 0;
  const int answer = env_.services.RunConstraints(IDC_WMD_SHARING);
  if (PassUndoesChange(answer)) {
    SetShared(old);
    if (item != nullptr) item->shared = old ? 1 : 0;
    v.SetCheck(IDC_WMD_SHARING, old ? BST_CHECKED : BST_UNCHECKED);
  }
  env_.services.ShowHints();
  v.Invalidate();
  Refresh();
}

// The member pointer lets one method serve the three check boxes. The new value is stored before
// the rules run, so that they judge it, and the old one is kept to undo it.
void WatermarkDialog::OnSwitch(int id, uint8_t WMKINFO::*field) {
  DlgView& v = env_.view;
  WMKINFO& w = env_.oem->WmkInfo;
  const uint8_t old = w.*field;
  w.*field = v.GetCheck(id) == BST_CHECKED ? 1 : 0;
  const int answer = env_.services.RunConstraints(id);
  if (PassUndoesChange(answer)) {
    w.*field = old;
    v.SetCheck(id, old != 0 ? BST_CHECKED : BST_UNCHECKED);
  }
  env_.services.ShowHints();
  // Compared after the rules have had their say, so a change that was undone does not mark the
  // sheet. The first-page switch does not redraw the preview.
  if (w.*field != old) {
    v.SheetChanged();
    env_.services.ResetPresetSelection(PresetReset::Always);
    if (id != IDC_WMD_FIRST_PAGE) UpdatePreview();
  }
  Refresh();
}

void WatermarkDialog::OnDefault() {
  DlgView& v = env_.view;
  WMKINFO result = g_NewWatermarkTemplate;
  // Title and text are taken from the fields, so for a watermark without a built-in original
  // Default resets only the other settings.
  lstrcpynW(result.szWmkTitle, v.GetText(IDC_WMD_NAME).c_str(), std::size(result.szWmkTitle));
  lstrcpynW(result.szWmkStr, v.GetText(IDC_WMD_TEXT).c_str(), std::size(result.szWmkStr));
  const WMKINFO& w = env_.oem->WmkInfo;
  // Looked up before WmkInfo is overwritten, as w refers to it and holds the key. A shared
  // watermark with a built-in original gets all of it back, title and text included.
  const WMKINFO* builtin = Shared() ? FindDefaultWatermark(w.szKey) : nullptr;
  if (builtin != nullptr) result = *builtin;
  env_.oem->WmkInfo = result;
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  ShowEdited();
  Refresh();
}

void WatermarkDialog::OnChoice(int id) {
  DlgView& v = env_.view;
  WMKINFO& w = env_.oem->WmkInfo;
  const WMKINFO old = w;
  const int selected = v.GetSel(id);
  if (id == IDC_WMD_FONT && selected != kNoItem) {
    std::memset(w.szFontName, 0, sizeof w.szFontName);
    lstrcpynW(w.szFontName, v.ItemText(id, selected).c_str(), std::size(w.szFontName));
  }
  // Font items carry no option value, so their data must not be read as one. The -1 keeps the two
  // lines below from storing it.
  const int value = id == IDC_WMD_FONT ? -1 : SelectedRowValue(v, id);
  if (id == IDC_WMD_STYLE && value >= 0) w.nStyle = static_cast<int16_t>(value);
  if (id == IDC_WMD_FRAME && value >= 0) w.wFrame = static_cast<uint16_t>(value);
  if (PassUndoesChange(env_.services.RunConstraints(id))) {
    // The rules keep the old choice: the field and the combo show it again.
    std::memcpy(w.szFontName, old.szFontName, sizeof w.szFontName);
    w.nStyle = old.nStyle;
    w.wFrame = old.wFrame;
    if (id == IDC_WMD_FONT) SelectFontItem(v, Text(w.szFontName));
    if (id == IDC_WMD_STYLE) SelectRowValue(v, id, w.nStyle);
    if (id == IDC_WMD_FRAME) SelectRowValue(v, id, w.wFrame);
  }
  env_.services.ShowHints();
  UpdatePreview();
  Refresh();
}

// Called on each change of a number field. A valid value goes to WmkInfo, the slider and the
// preview at once, but the rules are left to Ok.
void WatermarkDialog::OnNumberTyped(int id) {
  const LIVEFIELD* field = LiveField(id);
  if (field == nullptr) return;
  DlgView& v = env_.view;
  const std::wstring text = CutTypedNumber(v, id, field->minus);
  int value = 0;
  // A number on its way (empty, a lone minus sign, out of range) is left
  // for OK to judge.
  if (!NumberIn(text, field->range, &value)) return;
  field->store(env_.oem->WmkInfo, value);
  if (field->slider != 0) SetSlider(v.Window(), field->slider, field->sliderSign * value);
  UpdatePreview();
}

void WatermarkDialog::DensityMoved(int position) {
  // The reverse of DensityOf for greys: position 64 gives level 191, and 255 - 191 is 64 again.
  // Position 0 is white and 255 black. Moving the slider replaces any colour with a grey.
  const int level = 255 - std::clamp(position, 0, 255);
  env_.oem->WmkInfo.crColor = static_cast<int32_t>(RGB(level, level, level));
  UpdatePreview();
}

// Checks first and saves last: the text length, each number with its rules, the size against the
// resolutions, then Commit and the rules over the list. Only after these are the rows written to
// the session, so a false return leaves the session's watermark arrays as they were.
bool WatermarkDialog::Ok() {
  DlgView& v = env_.view;
  struct RANGE {
    int id;
    WatermarkRange range;
    int row;
  } ranges[] = {{IDC_WMD_SIZE, kWatermarkSizeRange, kSizeRange},
                {IDC_WMD_ANGLE, kWatermarkAngleRange, kAngleRange},
                {IDC_WMD_X, kWatermarkPositionRange, kPositionRange},
                {IDC_WMD_Y, kWatermarkPositionRange, kPositionRange}};
  const bool any = v.ItemCount(IDC_WMD_LIST) > 0;
  // The text's length by the model's field definition (an empty list has
  // no text to judge).
  if (any && ValidateEditField(v, IDC_WMD_TEXT, false, 0, 0, TextChars()) == 0) return false;
  for (const RANGE& r : ranges) {
    if (!any) break;
    const int answer = env_.services.RunConstraints(r.id);
    int value = 0;
    // The range is judged before the rules' answer, so a number that is out of range gets its
    // message whatever the rules said.
    if (!NumberIn(v.GetText(r.id), r.range, &value)) {
      std::wstring text = TooltipText(MessageRow(MsgBlock::Message, kRangeText).c_str());
      const MESSAGEARG args[2] = {{false, r.range.low, nullptr}, {false, r.range.high, nullptr}};
      text += TooltipText(FormatMessageArgs(MessageRow(MsgBlock::Message, r.row).c_str(), args).c_str());
      v.ShowMessage(text, MessageRow(MsgBlock::Message, kCaption), MB_ICONWARNING);
      v.Focus(r.id);
      return false;
    }
    // The user declined what the rules would change with this value, or the
    // rules refuse it: the value is not kept, so the dialog stays on it.
    if (PassUndoesChange(answer)) {
      v.Focus(r.id);
      return false;
    }
  }
  if (any && !IsEmptySession(env_.context)) {
    // The measuring works on a copy with the size and text now in the fields, so WmkInfo is not
    // touched before Commit has validated everything.
    WMKINFO measured = env_.oem->WmkInfo;
    int size = 0;
    if (NumberIn(v.GetText(IDC_WMD_SIZE), kWatermarkSizeRange, &size)) measured.wSize = static_cast<uint16_t>(size);
    lstrcpynW(measured.szWmkStr, v.GetText(IDC_WMD_TEXT).c_str(), std::size(measured.szWmkStr));
    const std::vector<RESOLUTIONFIT> fits = FitWatermarkSizesOnScreen(env_.desc.ResolutionRows, measured);
    const std::wstring text = FitWarningText(fits, measured.wSize,
                                             TooltipText(MessageRow(MsgBlock::Message, kFitFirstLine).c_str()).c_str(),
                                             TooltipText(MessageRow(MsgBlock::Message, kFitRow).c_str()).c_str());
    if (!text.empty()) {
      v.ShowMessage(text, MessageRow(MsgBlock::Message, kWarningCaption), MB_ICONWARNING);
      // The warning is shown for any resolution in the fit text, but only a limit at the current
      // resolution keeps the dialog open.
      if (CurrentResolutionLimited(fits, measured.wSize, env_.oem->nResoV)) {
        v.Focus(IDC_WMD_SIZE);
        return false;
      }
    }
  }
  // Commit may move wWmkListPos to the selected row, so the earlier position is kept for the undo
  // below.
  const uint16_t start = env_.oem->wWmkListPos;
  if (!Commit()) {
    v.SetSel(IDC_WMD_LIST, env_.oem->wWmkListPos);
    return false;
  }
  const int answer = env_.services.RunConstraints(IDC_WMD_LIST);
  if (PassUndoesChange(answer)) {
    env_.oem->wWmkListPos = start;
    v.SetSel(IDC_WMD_LIST, start);
  }
  env_.services.ShowHints();
  SESSIONWORK* work = GetSessionWork(env_.context);
  // Without these arrays there is nowhere to save the list, and the dialog still closes with the
  // devmode's values.
  if (work == nullptr || work->sharedWatermarks == nullptr || work->personalWatermarks == nullptr ||
      work->watermarkOrder == nullptr)
    return true;
  // Splits the mixed list by kind and records the mixed order beside it. Rows S1, P1, S2 give
  // shared S1, S2, personal P1 and the order S1, P1, S2, from which FillList builds the same list
  // next time.
  int s = 0, p = 0, o = 0;
  for (int i = 0; i < v.ItemCount(IDC_WMD_LIST); ++i) {
    const WMITEM* item = ItemAt(i);
    if (item == nullptr) continue;
    if (item->shared != 0 && s < kSessionSharedWatermarks) {
      work->sharedWatermarks[s++] = item->info;
    } else if (item->shared == 0 && p < kSessionPersonalWatermarks) {
      work->personalWatermarks[p++] = item->info;
    } else {
      // An item whose array is full is left out of the order too, so no order row is written for a
      // watermark that was not saved.
      continue;
    }
    if (o < kSessionWatermarkOrder) CopyWatermarkName(&work->watermarkOrder[o++], item->info, item->shared);
  }
  work->sharedWatermarkCount = s;
  work->personalWatermarkCount = p;
  work->watermarkOrderCount = o;
  return true;
}

void WatermarkDialog::Destroy() {
  DlgView& v = env_.view;
  // Frees the blocks before the rows are cleared, as the rows hold the only pointers to them. Ok
  // copied the records by value, so the session does not depend on these blocks.
  for (int i = 0; i < v.ItemCount(IDC_WMD_LIST); ++i) FreeListItem(v.ItemData(IDC_WMD_LIST, i));
  v.ClearItems(IDC_WMD_LIST);
}

// Returns 1 for a known control even when its notification is not acted on, and 0 only for other
// ids.
INT_PTR WatermarkDialog::Command(WORD code, WORD id) {
  switch (id) {
    case IDC_WMD_LIST:
      if (code == LBN_SELCHANGE) Switch();
      return 1;
    case IDC_WMD_ADD:
      if (code == BN_CLICKED) OnAdd();
      return 1;
    case IDC_WMD_DELETE:
      if (code == BN_CLICKED) OnDelete();
      return 1;
    case IDC_WMD_UP:
    case IDC_WMD_DOWN:
      if (code == BN_CLICKED) OnMove(id == IDC_WMD_UP ? -1 : 1);
      return 1;
    case IDC_WMD_SHARING:
      if (code == BN_CLICKED) OnSharing();
      return 1;
    case IDC_WMD_TRANSPARENT:
      if (code == BN_CLICKED) OnSwitch(id, &WMKINFO::bBkGrnd);
      return 1;
    case IDC_WMD_FIRST_PAGE:
      if (code == BN_CLICKED) OnSwitch(id, &WMKINFO::bFstPg);
      return 1;
    case IDC_WMD_REPEAT:
      if (code == BN_CLICKED) OnSwitch(id, &WMKINFO::bMultiStamp);
      return 1;
    // The fields, WmkInfo and both sliders are set here directly, and the preview is redrawn once
    // they agree.
    case IDC_WMD_CENTER:
      if (code == BN_CLICKED) {
        env_.view.SetText(IDC_WMD_X, L"0");
        env_.view.SetText(IDC_WMD_Y, L"0");
        env_.oem->WmkInfo.ptWmkPos = {0, 0};
        SetSlider(env_.view.Window(), IDC_WMD_X_SLIDER, 0);
        SetSlider(env_.view.Window(), IDC_WMD_Y_SLIDER, 0);
        UpdatePreview();
      }
      return 1;
    case IDC_WMD_DEFAULT:
      if (code == BN_CLICKED) OnDefault();
      return 1;
    // Only the row's text changes while typing. The item keeps its old title until Commit, and an
    // empty list has no row to rename.
    case IDC_WMD_NAME:
      // The list item's text follows the field at once.
      if (code == EN_CHANGE && env_.view.ItemCount(IDC_WMD_LIST) > 0)
        RenameItem(env_.view, env_.oem->wWmkListPos, env_.view.GetText(IDC_WMD_NAME).substr(0, kWatermarkTitleChars));
      return 1;
    case IDC_WMD_TEXT:
      if (code == EN_CHANGE) {
        // The model's field definition ("WM_String") judges the text first.
        ValidateIntEditField(env_.view, IDC_WMD_TEXT, TextChars());
        lstrcpynW(env_.oem->WmkInfo.szWmkStr, env_.view.GetText(IDC_WMD_TEXT).c_str(),
                  std::size(env_.oem->WmkInfo.szWmkStr));
        UpdatePreview();
      }
      return 1;
    case IDC_WMD_FONT:
    case IDC_WMD_STYLE:
    case IDC_WMD_FRAME:
      // CBN_SELENDOK arrives for a choice the user makes, not for a selection set by the program,
      // so putting back an old choice does not run OnChoice again.
      if (code == CBN_SELENDOK) OnChoice(id);
      return 1;
    case IDC_WMD_X:
    case IDC_WMD_Y:
    case IDC_WMD_ANGLE:
    case IDC_WMD_SIZE:
      if (code == EN_CHANGE) OnNumberTyped(id);
      return 1;
    default:
      return 0;
  }
}
