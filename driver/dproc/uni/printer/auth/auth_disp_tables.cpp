// The sign-in dialogs' display texts: row 0 is the caption, the other rows
// name the labels, groups and buttons that show their text (never the edit
// fields beside the labels, which hold what the user typed).
#include "dproc/uni/printer/auth/auth_disp_tables.h"

#include "common/resid/dialog_ids.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/load_helpers.h"

DISPSTRTBL g_DispAuthenticationSetting[] = {
    {{IDD_USER_AUTHENTICATION}, L"", "Dlg_AuthenticationSetting"},
    {{2172}, L"", "UserAuthentication_M"},
    {{1871}, L"", "PublicUser"},
    {{1872}, L"", "RecipientUser"},
    {{1873}, L"", "RecipientUserName"},
    {{2173}, L"", "RecipientPassword"},
    {{2174}, L"", "AuthenticationSVSetting"},
    {{2175}, L"", "AccountTrack_M"},
    {{1876}, L"", "DepartmentName"},
    {{2176}, L"", "DepartmentPassword"},
    {{2177}, L"", "Verify"},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispAuthenticationSVSetting[] = {
    {{IDD_AUTHENTICATION_SERVER}, L"", "Dlg_AuthenticationSVSetting"},
    {{2179}, L"", "ServerSetting"},
    {{2181}, L"", "TreeDomainName"},
    {{2183}, L"", "ExpenseCode"},
    {{2185}, L"", "ExpenseCodePassword"},
    {{0}, L"", ""},
};

namespace {
const DISPTABLESECTION kAuthDialogTables[] = {
    {"Dlg_AuthenticationSetting", g_DispAuthenticationSetting},
    {"Dlg_AuthenticationSVSetting", g_DispAuthenticationSVSetting},
};
}  // namespace

void LoadAuthDialogTexts(const DEVICEDATAREAD& data) { ReadTextSections(data.file, kAuthDialogTables); }
