// The Win32 backing of the constraint pass.
#include "dproc/uni/constraints/win32/win32_platform.h"

#include "dproc/uni/sheet/dialogs/dialog_template_id.h"

#include "dproc/uni/model/attach/ui_library.h"
#include "common/devdesc/devdesc.h"
#include "common/facts/host_emf_spool.h"
#include "common/facts/printer_facts.h"
#include "common/facts/system_facts.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/sheet/controls/value_text.h"
#include "common/host/oem_records.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/hints/stop_icon_tips.h"
#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"
#include "dproc/uni/sheet/stopicons/pass_facts.h"

namespace {

// The facts of the last session that ran a pass: a sheet keeps its printer
// for its whole life, so every later pass of it reuses them instead of
// asking the spooler (a remote call on a connection) on every click.
struct FACTSCACHE {
  // Session and printer handle together are the key; facts.collected tells a filled entry from an
  // empty one.
  LPARAM session = 0;
  HANDLE printer = nullptr;
  PRINTERFACTS facts;
};
// There is a single entry, so passes that alternate between two sheets ask the spooler again at
// each switch.
FACTSCACHE g_facts;

PRINTERFACTS AskSpooler(HANDLE printer) {
  PRINTERFACTS f;
  // Set before the handle is checked, so the answer for a missing printer is kept too and not
  // worked out again at every pass.
  f.collected = true;
  f.nt6OrLater = IsNT6OrLater() != FALSE;
  if (printer == nullptr || printer == INVALID_HANDLE_VALUE) return f;
  WCHAR name[MAX_PATH] = {};
  // Access is asked by printer name; when the name can't be read, adminAccess keeps its default.
  if (QueryPrinterName(printer, name, MAX_PATH)) f.adminAccess = HasPrinterAdminAccess(name) != FALSE;
  f.rawOnly = IsPrinterRawOnly(printer) != FALSE;
  f.connection = IsPrinterKeyMissing(printer) != FALSE;
  return f;
}

}  // namespace

void ForgetPassFacts() { g_facts = FACTSCACHE{}; }

Win32ConstraintPlatform::Win32ConstraintPlatform(HWND page, PAGECONTEXT* context)
    : page_(page), context_(context), controls_(page) {
  const HGLOBAL* messageBlocks = MessageBlocks();
  for (size_t i = 0; i < static_cast<size_t>(MsgBlock::Count); ++i) {
    // The handle is copied beside its pointer so that the destructor unlocks exactly what was
    // locked here, whatever the library's table holds by then. A null handle or a failed lock
    // leaves a null block, which MessageRow answers with an empty text.
    locked_[i] = messageBlocks[i];
    blocks_[i] = locked_[i] != nullptr ? static_cast<const MSGSTRBLOCK*>(GlobalLock(locked_[i])) : nullptr;
  }
}

Win32ConstraintPlatform::~Win32ConstraintPlatform() {
  for (size_t i = 0; i < static_cast<size_t>(MsgBlock::Count); ++i) {
    if (blocks_[i] != nullptr) GlobalUnlock(locked_[i]);
  }
}

int32_t Win32ConstraintPlatform::PageId() { return PageOrDialogId(page_); }

bool Win32ConstraintPlatform::HasControl(int32_t id) { return id > 0 && controls_.Find(id) != nullptr; }

void Win32ConstraintPlatform::InvalidatePage() { InvalidateRect(page_, nullptr, FALSE); }

void Win32ConstraintPlatform::FocusPage() { SetFocus(page_); }

void Win32ConstraintPlatform::EnableControl(int32_t id, bool enable) {
  HWND control = controls_.Find(id);
  if (control != nullptr) EnableIfVisible(control, enable ? TRUE : FALSE);
}

int Win32ConstraintPlatform::ItemCount(int32_t id, bool list) {
  HWND control = controls_.Find(id);
  // A missing control counts as empty, and so does one that answers with a negative error.
  LRESULT n = control != nullptr ? SendMessageW(control, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0) : 0;
  return n < 0 ? 0 : static_cast<int>(n);
}

LPARAM Win32ConstraintPlatform::ItemData(int32_t id, bool list, int index) {
  // This also covers a missing control: its count is 0, so no index passes and the Find below has
  // a window to return.
  if (index < 0 || index >= ItemCount(id, list)) return 0;
  LRESULT data = SendMessageW(controls_.Find(id), list ? LB_GETITEMDATA : CB_GETITEMDATA, index, 0);
  // LB_ERR and CB_ERR are both -1, so an item whose stored data is -1 reads as 0 as well.
  return data == (list ? LB_ERR : CB_ERR) ? 0 : data;
}

// A control that shows the value already is left alone (no repaint).
void Win32ConstraintPlatform::SelectItem(int32_t id, bool list, int index) {
  HWND control = controls_.Find(id);
  if (control == nullptr) return;
  // Index -1 means no selection: it equals the answer of a list with nothing selected, and
  // otherwise the message below clears the selection.
  if (SendMessageW(control, list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0) == index) return;
  SendMessageW(control, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void Win32ConstraintPlatform::SetCheck(int32_t id, int32_t state) {
  HWND control = controls_.Find(id);
  if (control == nullptr) return;
  if (SendMessageW(control, BM_GETCHECK, 0, 0) == state) return;
  // BM_SETCHECK sends no BN_CLICKED, so the page doesn't take this for a click by the user.
  SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

void Win32ConstraintPlatform::SetNumber(int32_t id, int32_t value) {
  // TRUE has the UINT read back as signed, so -5 shows as "-5" and not as 4294967291. Unlike
  // SelectItem and SetCheck, this writes even when the value is already shown.
  SetDlgItemInt(page_, id, static_cast<UINT>(value), TRUE);
}

int Win32ConstraintPlatform::ShowMessage(const WCHAR* text, const WCHAR* caption, UINT type) {
  // The owner is the calling thread's active window, which stays disabled while the box is open;
  // with none active the box has no owner.
  return MessageBoxW(GetActiveWindow(), text, caption, type);
}

const WCHAR* Win32ConstraintPlatform::MessageRow(MsgBlock block, int row) {
  const MSGSTRBLOCK* b = blocks_[static_cast<size_t>(block)];
  if (b == nullptr || row < 0 || static_cast<size_t>(row) >= kMsgSlots) return L"";
  // The text comes from a block locked only for this object's life, so don't keep the pointer
  // beyond the pass.
  return b->Text(static_cast<size_t>(row));
}

PRINTERFACTS Win32ConstraintPlatform::Facts() { return SessionPrinterFacts(context_); }

PRINTERFACTS SessionPrinterFacts(PAGECONTEXT* context) {
  LPARAM session = context != nullptr ? context->lParam : 0;
  HANDLE printer = GetCurPrinter(context);
  // A change of either key part asks again, so a session value seen with another printer handle
  // never gets the earlier printer's facts.
  if (!g_facts.facts.collected || g_facts.session != session || g_facts.printer != printer) {
    g_facts.session = session;
    g_facts.printer = printer;
    g_facts.facts = AskSpooler(printer);
  }
  return g_facts.facts;
}

bool Win32ConstraintPlatform::HostEmfSpoolOn() { return HostSpoolsEmf(context_); }

bool HostSpoolsEmf(PAGECONTEXT* context) {
  // Systems before Windows 2000 spool EMF whatever the host's item says.
  if (GetOSVersionClass() <= kOsNT4) return true;
  const DOCSESSION* doc = GetSheetDocSession(context);
  const OEMCUIPPARAM* ui = doc != nullptr ? doc->cuipParam : nullptr;
  // Without a document session or its parameter block there are no option items to search, so the
  // answer is no.
  if (ui == nullptr) return false;
  return IsHostEMFSpoolOn(ui->pDrvOptItems, ui->cDrvOptItems) != FALSE;
}

// The hint area and the stop icons are kept by their own area.
void Win32ConstraintPlatform::ClearHints() {
  // The table ends at the row with page id 0. The hints of every page in it are cleared, not just
  // those of the page being passed.
  for (HINTPAGEINFO* row = HintTable(); row->pageId != 0; ++row) ClearHintRows(row->pageId);
}
void Win32ConstraintPlatform::AddHintRow(int32_t pageId, int row) {
  // The rule's page id is first mapped to the one the hint table uses, which depends on this
  // device switch.
  const DEVDESC& desc = UiDevDesc();
  ::AddHintRow(HintTablePageId(pageId, desc.sw(DevSwitch::PrinterOverlay_MgrType)), row);
}
void Win32ConstraintPlatform::ClearStopIcons() { ClearStopIconsForPass(controls_); }
// The leading :: picks the free function; without it the member would call itself without end. The
// same holds for the other methods here that share a name with a free function.
void Win32ConstraintPlatform::SetStopIconShown(int32_t iconId, bool shown) { ::SetStopIconShown(iconId, shown); }
bool Win32ConstraintPlatform::IsStopIconShown(int32_t iconId) { return ::IsStopIconShown(iconId); }
void Win32ConstraintPlatform::AppendStopIconReason(int32_t iconId, int tipRow) {
  AppendRuleStopIconReason(iconId, tipRow);
}
void Win32ConstraintPlatform::FreeItemReasons() { ::FreeItemReasons(); }
void Win32ConstraintPlatform::AddItemReason(int32_t controlId, int32_t optionValue, int tipRow) {
  AddItemReasonRow(controlId, optionValue, tipRow);
}
void Win32ConstraintPlatform::SetBuiltinStopIcons(int32_t, bool) {
  // Neither argument is used. The facts come from the session's cache and go to the stop icon code
  // through SetPassFacts, not as parameters, so they are set before the icons are. The RAW-only
  // fact is not handed on.
  const PRINTERFACTS facts = Facts();
  PASSFACTS pass;
  pass.collected = facts.collected;
  pass.nt6OrLater = facts.nt6OrLater;
  pass.printerConnection = facts.connection;
  pass.adminAccess = facts.adminAccess;
  pass.ohpMediaValues = OhpMediaValues(UiDevDesc());
  SetPassFacts(pass);
  ::SetBuiltinStopIcons(page_, controls_);
}
void Win32ConstraintPlatform::DrawStopIcons() { DrawPageStopIcons(controls_); }
