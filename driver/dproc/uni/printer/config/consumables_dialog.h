// The Consumables dialog (template 152) of the Configure page: the state of
// up to twelve supplies of the device, a level bar with its percentage or a
// status word for each, asked over SNMP through the device library, and the
// web shop for new supplies.
#pragma once

#include <windows.h>

#include <string>

#include "common/contracts/ddproc_funcs.h"
#include "dproc/uni/pages/protocol/page_services.h"

inline constexpr int kSupplyRowCount = 12;
inline constexpr int kConsumablesRefresh = 1782;
inline constexpr int kConsumablesShop = 1783;

// The controls of supply row r (1 to 12).
inline int SupplyLabel(int r) { return 1784 + 4 * (r - 1); }
inline int SupplyStatus(int r) { return 1785 + 4 * (r - 1); }
inline int SupplyBar(int r) { return 1786 + 4 * (r - 1); }
inline int SupplyPercentText(int r) { return 1787 + 4 * (r - 1); }

// The bar of one supply row as a real dialog shows it; a recording view has none.
class SupplyBars {
 public:
  virtual ~SupplyBars() = default;
  virtual void Set(int barId, int percent, COLORREF colour) = 0;
};

class ConsumablesDialog {
 public:
  ConsumablesDialog(PAGEENV& env, const DDPROCFUNCS& dd, SupplyBars& bars) : env_(env), dd_(dd), bars_(bars) {}
  void Init();
  // Asks the device; false when it could not be asked or did not answer
  // (the rows stay as they were).
  bool Refresh();
  INT_PTR Command(WORD code, WORD id);

 private:
  PAGEENV& env_;
  const DDPROCFUNCS& dd_;
  SupplyBars& bars_;
};

// The status word's key of a status value (1 to 5, or the device's "some
// left"), empty for any other.
const char* SupplyStatusKey(int32_t value);
// The words the dialog shows for a status value: the model's text of its
// key (found in any letter case); empty for a value without a key.
std::wstring SupplyStatusText(int32_t value);

// The supply rows the dialog hides leave no gap: the shown rows close up
// and the hint, the buttons and the dialog's bottom follow (on the real
// window, after Init).
void LayOutConsumables(HWND dialog);

// The web shop: the model's address, or ours when it names none.
std::wstring ConsumablesShopUrl(const char* configured);

const DWORD* ConsumablesHelpIds();
// F1 away from a supply row: the dialog belongs to the Configure page.
inline constexpr DWORD kConsumablesHelpTopic = 7140;
