// Dialog 2178, "Authentication Server Setting": the server the user signs in
// at, the tree or domain name and the expense code with its password, shown
// from and stored into OEMDEV through the dialog-view layer.
#pragma once

#include <windows.h>

#include <vector>

#include "common/resid/control_ids.h"
#include "dproc/uni/printer/auth/server_rows.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

struct DEVDESC;
struct DEVOPTION;
struct DEVOPTITEM;
struct OEMDEV;

enum : int {
  kServerLabel = IDC_AUTHSV_SERVER_LABEL,
  kServerList = IDC_AUTHSV_SERVER,
  kTreeDomainLabel = IDC_AUTHSV_TREE_DOMAIN_LABEL,
  kTreeDomain = IDC_AUTHSV_TREE_DOMAIN,
  kExpenseCodeLabel = IDC_AUTHSV_EXPENSE_CODE_LABEL,
  kExpenseCode = IDC_AUTHSV_EXPENSE_CODE,
  kExpensePasswordLabel = IDC_AUTHSV_EXPENSE_PASSWORD_LABEL,
  kExpensePassword = IDC_AUTHSV_EXPENSE_PASSWORD,
};

// Limits, the server list, the texts (the expense-code password deciphered)
// and which entries the model and the printer's authentication call for.
void InitServerSettingView(DlgView& view, const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list,
                           HANDLE printer, const OEMDEV& oem, const std::vector<SERVERROW>& rows);

// Page mode without the right to change the document settings: the labels
// and entries (2179-2186) are disabled.
void LockServerSettingControls(DlgView& view);

// The field checks, then the chosen server, the texts and the enciphered
// expense-code password into `oem`; false (nothing stored) when a check
// fails.
bool StoreServerSetting(DlgView& view, HANDLE printer, OEMDEV* oem);
