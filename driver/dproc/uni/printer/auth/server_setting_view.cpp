/*
 * Moves the server entries between OEMDEV and the dialog's controls, working only through DlgView
 * and never on a window handle. Filling the view also decides which entries are shown, from the
 * model's feature switches, and which are enabled, from the printer's authentication option.
 * Storing runs the field checks before it writes anything. The caller applies rule greys and the
 * lock after the filling, since the filling sets the enabled state itself.
 */
#include "dproc/uni/printer/auth/server_setting_view.h"

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption_list.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/printer/auth/user_auth_entries.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"

namespace {

struct SERVERENTRY {
  DevSwitch feature;
  int label;
  int edit;
};

// The entries the model may ask for, each behind its own feature switch.
constexpr SERVERENTRY kEntries[] = {
    {DevSwitch::TreeDomainName, kTreeDomainLabel, kTreeDomain},
    {DevSwitch::ExpenseCode, kExpenseCodeLabel, kExpenseCode},
    {DevSwitch::ExpenseCodePassword, kExpensePasswordLabel, kExpensePassword},
};

bool Switch(const DEVDESC& desc, DevSwitch s) { return desc.sw(s) != 0; }

// The printer signs its users in through an intervening server.
bool Intervening(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list) {
  // Without the options, their list or the model's switch the answer is no, and the option's value
  // is not looked up.
  return opt != nullptr && list != nullptr && Switch(desc, DevSwitch::InterimAuthenticSetting) &&
         IsDevOptionValue(opt, list, "DevUserAuthentication", "DevUserAuthentic_InterSV") != 0;
}

}  // namespace

void InitServerSettingView(DlgView& view, const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list,
                           HANDLE printer, const OEMDEV& oem, const std::vector<SERVERROW>& rows) {
  LimitEditFieldText(view, kTreeDomain, 80);
  LimitEditFieldText(view, kExpenseCode, 8);
  LimitEditFieldText(view, kExpensePassword, 8);
  FillServerList(view, kServerList, rows, oem.nServerSetting);
  view.SetText(kTreeDomain, AnsiFieldText(oem.szTreeDomainName, sizeof oem.szTreeDomainName));
  view.SetText(kExpenseCode, AnsiFieldText(oem.szExpenseCode, sizeof oem.szExpenseCode));
  ShowDeciphered(view, kExpensePassword, printer, oem.szExpenseCodePassword, sizeof oem.szExpenseCodePassword,
                 oem.nExpenseCodePasswordLen);
  const bool intervening = Intervening(desc, opt, list);
  // Label and edit are treated as a pair. An entry whose feature switch is set is shown, but it
  // can be used only with the intervening server: with the switch on and another kind of
  // authentication chosen, it is visible and grey.
  for (const SERVERENTRY& e : kEntries) {
    const bool asked = Switch(desc, e.feature);
    for (int id : {e.label, e.edit}) {
      view.Show(id, asked);
      view.Enable(id, asked && intervening);
    }
  }
}

void LockServerSettingControls(DlgView& view) {
  for (int id = kServerLabel; id <= kExpensePassword; ++id) view.Enable(id, false);
}

bool StoreServerSetting(DlgView& view, HANDLE printer, OEMDEV* oem) {
  // The three checks come before the first write, so a text that fails one leaves the record
  // untouched. Their lengths, 80, 8 and 8, must match the limits set in InitServerSettingView.
  if (!ValidateEditField(view, kTreeDomain, false, 0, 0, 80)) return false;
  if (!ValidateEditField(view, kExpenseCode, false, 0, 0, 8)) return false;
  if (!ValidateEditField(view, kExpensePassword, false, 0, 0, 8)) return false;
  const int selection = view.GetSel(kServerList);
  // The record takes the number attached to the item, not its position in the list. With nothing
  // selected the earlier server stays.
  if (selection != kNoItem) oem->nServerSetting = static_cast<int16_t>(view.ItemData(kServerList, selection));
  ReadAnsiText(view, kTreeDomain, oem->szTreeDomainName, sizeof oem->szTreeDomainName);
  ReadAnsiText(view, kExpenseCode, oem->szExpenseCode, sizeof oem->szExpenseCode);
  // This step can still fail after the checks have passed; the warning then puts the focus on the
  // password, and false keeps the dialog open.
  if (!StoreEnciphered(view, kExpensePassword, printer, oem->szExpenseCodePassword,
                       sizeof oem->szExpenseCodePassword, &oem->nExpenseCodePasswordLen)) {
    WarnUnstorablePassword(view, kExpensePassword);
    return false;
  }
  return true;
}
