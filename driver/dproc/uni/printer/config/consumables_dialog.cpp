#include "dproc/uni/printer/config/consumables_dialog.h"

#include <cstring>

#include "common/contracts/ddproc_records.h"
#include "common/facts/printer_facts.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/printer/config/printer_page_texts.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/sheet/controls/web_address.h"
#include "dproc/uni/sheet/controls/row_stack.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

constexpr int kNoSuppliesRow = 452;
constexpr int kHintIcon = 1015;
constexpr int kHintText = 1016;
constexpr int kSeparator = 1069;
constexpr BUILTINTEXT kConsumablesDialogBuiltinRows[] = {
    {MsgBlock::Message, kNoSuppliesRow, L"This printer does not report its supplies."},
};

// The words of a supply the device tells only as "some left", when the
// model's texts have none.
constexpr wchar_t kSomeLeftText[] = L"Some left";
constexpr int32_t kEmptyStatus = 1;

// The shop the dialog opens when the model's data names none.
constexpr wchar_t kDefaultShop[] = L"https://supplies.example.com/lumero";

// Each supply row's four controls (from 1784 on) answer with the row's topic.
const DWORD kConsumablesDialogHelpIds[] = {1784, 7150, 1785, 7150, 1786, 7150, 1787, 7150,
                          1788, 7160, 1789, 7160, 1790, 7160, 1791, 7160,
                          1792, 7170, 1793, 7170, 1794, 7170, 1795, 7170,
                          1796, 7180, 1797, 7180, 1798, 7180, 1799, 7180,
                          1800, 7190, 1801, 7190, 1802, 7190, 1803, 7190,
                          1804, 7191, 1805, 7191, 1806, 7191, 1807, 7191,
                          1808, 7192, 1809, 7192, 1810, 7192, 1811, 7192,
                          1812, 7193, 1813, 7193, 1814, 7193, 1815, 7193,
                          1816, 7194, 1817, 7194, 1818, 7194, 1819, 7194,
                          1820, 7195, 1821, 7195, 1822, 7195, 1823, 7195,
                          1824, 7200, 1825, 7200, 1826, 7200, 1827, 7200,
                          1828, 7196, 1829, 7196, 1830, 7196, 1831, 7196,
                          kConsumablesShop, 7240, kConsumablesRefresh, 7250, kHintIcon, kNoHelpTopic,
                          kHintText, kNoHelpTopic, kSeparator, kNoHelpTopic, 0, 0};

void Row(DlgView& view, int id, bool show) {
  view.Show(id, show);
  view.Enable(id, show);
}

void HideSupplyRow(DlgView& view, int r) {
  for (int id : {SupplyLabel(r), SupplyStatus(r), SupplyBar(r), SupplyPercentText(r)}) Row(view, id, false);
}

// The model names each supply it has; an empty label is a supply it lacks
// (the colour toners of a monochrome model).
bool OffersSupply(int r) {
  const std::string key = "Consumable" + std::to_string(r);
  return !DispKeyText(g_DispConsumables, key.c_str()).empty();
}

}  // namespace

const DWORD* ConsumablesHelpIds() { return kConsumablesDialogHelpIds; }

const char* SupplyStatusKey(int32_t value) {
  switch (value) {
    case 1: return "ConsumEmpty";
    case 2: return "ConsumNearEmpty";
    case 3: return "ConsumNearFull";
    case 4: return "ConsumFull";
    case 5: return "ConsumReady";
    case kSupplySomeLeft: return "ConsumSomeLeft";
    default: return "";
  }
}

std::wstring SupplyStatusText(int32_t value) {
  std::wstring text = DispKeyTextAnyCase(g_DispConsumables, SupplyStatusKey(value));
  if (text.empty() && value == kSupplySomeLeft) text = kSomeLeftText;
  return text;
}

void LayOutConsumables(HWND dialog) {
  int labels[kSupplyRowCount];
  for (int r = 1; r <= kSupplyRowCount; ++r) labels[r - 1] = SupplyLabel(r);
  StackShownControlRows(dialog, labels, kSupplyRowCount, SupplyPercentText(1) - SupplyLabel(1) + 1,
                        {kHintIcon, kHintText, kSeparator, kConsumablesShop, kConsumablesRefresh, IDCANCEL});
  // Without a hint its area leaves no empty band: the line and the buttons
  // come up to the last supply. The hint's own style tells, not whether it
  // is in sight: the dialog is laid out before it is shown.
  HWND hint = GetDlgItem(dialog, kHintText);
  if (hint != nullptr && (GetWindowLongW(hint, GWL_STYLE) & WS_VISIBLE) == 0 &&
      GetDlgItem(dialog, kSeparator) != nullptr) {
    const LONG band = GetDlgItemClientRect(dialog, kSeparator).top - GetDlgItemClientRect(dialog, kHintText).top;
    RaiseAndShrink(dialog, {kSeparator, kConsumablesShop, kConsumablesRefresh, IDCANCEL}, static_cast<int>(band));
  }
}

std::wstring ConsumablesShopUrl(const char* configured) {
  if (configured == nullptr || configured[0] == '\0') return kDefaultShop;
  WCHAR wide[300] = {};
  MultiByteToWideChar(CP_ACP, 0, configured, static_cast<int>(strnlen(configured, 256)), wide, 299);
  return wide;
}

void ConsumablesDialog::Init() {
  // Indented supplies (the colours under a heading) start with four blanks.
  // A supply the model does not have (no label in its texts) or the device
  // library never asks about is not shown, before or after an answer.
  const auto* rows = dd_.GET_MrkSupItemList != nullptr ? static_cast<const MRKSUP_ROW*>(dd_.GET_MrkSupItemList()) : nullptr;
  for (int r = 1; r <= kSupplyRowCount; ++r) {
    const std::string key = "Consumable" + std::to_string(r);
    std::wstring text = DispKeyText(g_DispConsumables, key.c_str());
    bool asked = true;
    bool heading = false;
    for (const MRKSUP_ROW* row = rows; row != nullptr && row->kind >= 0 && row->kind <= 3; ++row) {
      if (strncmp(row->name, key.c_str(), sizeof row->name) != 0) continue;
      if (row->indent != 0) text = L"    " + text;
      asked = row->kind != 3;
      heading = row->kind == 0;
    }
    if (!OffersSupply(r) || !asked) {
      HideSupplyRow(env_.view, r);
      continue;
    }
    env_.view.SetText(SupplyLabel(r), text);
    // A heading ("Toner" over its colours) never has a level or a status:
    // only its label shows, also before the device answered.
    if (heading) {
      for (int id : {SupplyStatus(r), SupplyBar(r), SupplyPercentText(r)}) Row(env_.view, id, false);
    }
  }
  Refresh();
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  if (UiLibrary().consumables.webShop == 0) {
    env_.view.Show(kConsumablesShop, false);
    env_.view.Enable(kConsumablesShop, false);
  }
}

bool ConsumablesDialog::Refresh() {
  const SESSIONWORK* work = GetSessionWork(env_.context);
  if (work == nullptr || work->deviceHost[0] == '\0') return false;
  char host[kDeviceHostChars + 1] = {};
  std::memcpy(host, work->deviceHost, kDeviceHostChars);
  if (dd_.MIB_IsModelOK == nullptr || !dd_.MIB_IsModelOK(host)) {
    WCHAR printer[256] = {};
    QueryPrinterName(GetCurPrinter(env_.context), printer, 256);
    env_.view.ShowMessage(MessageRowOr(MsgBlock::Message, kNoSuppliesRow, kConsumablesDialogBuiltinRows), printer,
                          MB_OK | MB_ICONWARNING);
    return false;
  }
  MRKSUP_ITEM items[kSupplyRowCount] = {};
  for (int r = 1; r <= kSupplyRowCount; ++r) {
    snprintf(items[r - 1].name, sizeof items[r - 1].name, "Consumable%d", r);
  }
  if (dd_.MIB_MrkSupRequest == nullptr || !dd_.MIB_MrkSupRequest(host, kSupplyRowCount, items)) return false;
  for (int r = 1; r <= kSupplyRowCount; ++r) {
    const MRKSUP_ITEM& item = items[r - 1];
    if (!OffersSupply(r)) {
      HideSupplyRow(env_.view, r);
      continue;
    }
    // A supply at 0 % is empty: its words say so, as a status row's do.
    const bool empty = item.kind == kSupplyPercent && item.value <= 0;
    const int32_t kind = empty ? kSupplyStatus : item.kind;
    const int32_t value = empty ? kEmptyStatus : item.value;
    switch (kind) {
      case 1: {
        const int percent = value > 100 ? 100 : value;
        Row(env_.view, SupplyStatus(r), false);
        Row(env_.view, SupplyBar(r), true);
        Row(env_.view, SupplyPercentText(r), true);
        bars_.Set(SupplyBar(r), percent, item.colour);
        env_.view.SetText(SupplyPercentText(r), std::to_wstring(percent) + L"%");
        break;
      }
      case 2:
        Row(env_.view, SupplyStatus(r), true);
        Row(env_.view, SupplyBar(r), false);
        Row(env_.view, SupplyPercentText(r), false);
        env_.view.SetText(SupplyStatus(r), SupplyStatusText(value));
        break;
      case 3:
        HideSupplyRow(env_.view, r);
        break;
      case 0:
        for (int id : {SupplyStatus(r), SupplyBar(r), SupplyPercentText(r)}) Row(env_.view, id, false);
        break;
      default:
        break;
    }
  }
  return true;
}

INT_PTR ConsumablesDialog::Command(WORD code, WORD id) {
  if (code != BN_CLICKED) return 0;
  if (id == kConsumablesRefresh) Refresh();
  if (id == kConsumablesShop) OpenWebAddress(env_.view, ConsumablesShopUrl(UiLibrary().consumables.url));
  return 0;
}
