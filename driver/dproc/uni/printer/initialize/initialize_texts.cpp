/*
 * Ties the control ids of the Initialize page and its dialogs to the keys of their display texts
 * and has the texts filled from the device data. Each table begins with the window's own row and
 * ends with a row of id 0. LoadInitializeTexts passes all four tables on in one call.
 */
#include "dproc/uni/printer/initialize/initialize_texts.h"

#include "common/resid/dialog_ids.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/load_helpers.h"

DISPSTRTBL g_DispInitializePage[] = {
    {{IDD_PAGE_INITIALIZE}, L"", "Prop_Initialize"},
    {{1866}, L"", "Init_Attestation"},
    {{1867}, L"", "Init_AttestationSetting"},
    {{1229}, L"", "Init_Department"},
    {{1220}, L"", "Init_DepartmentSetting"},
    {{1868}, L"", "Init_AccessNumber"},
    {{1869}, L"", "Init_AccessNumberRange"},
    {{1218}, L"", "Init_EmailNotify"},
    {{1233}, L"", "Init_EmailSetting"},
    {{1865}, L"", "Init_DriverVersion"},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispAttestationSetting[] = {
    {{IDD_ATTESTATION_SETTING}, L"", "Dlg_UserAuthenticationSetting"},
    {{1871}, L"", "UA_PublicUser"},
    {{1872}, L"", "UA_RecordUser"},
    {{1873}, L"", "UA_UserName"},
    {{1340}, L"", "UA_Password"},
    {{0}, L"", ""},
};

// Control 1340 also stands in the attestation table under another key, so an id has meaning only
// within its own table.
DISPSTRTBL g_DispDepartmentSetting[] = {
    {{IDD_DEPARTMENT_SETTING}, L"", "Dlg_AccountTrackSetting"},
    {{1876}, L"", "AT_DepartmentName"},
    {{1340}, L"", "AT_Password"},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispEmailSetting[] = {
    {{IDD_EMAIL_SETTING}, L"", "Dlg_EmailAddressSetting"},
    {{1879}, L"", "EmailAddress"},
    {{0}, L"", ""},
};

namespace {
// The page's section is Property_13, not the Prop_Initialize key of its first row; for the dialogs
// the two are the same.
const DISPTABLESECTION kInitializeTables[] = {
    {"Property_13", g_DispInitializePage},
    {"Dlg_UserAuthenticationSetting", g_DispAttestationSetting},
    {"Dlg_AccountTrackSetting", g_DispDepartmentSetting},
    {"Dlg_EmailAddressSetting", g_DispEmailSetting},
};
}  // namespace

void LoadInitializeTexts(const DEVICEDATAREAD& data) { ReadTextSections(data.file, kInitializeTables); }
