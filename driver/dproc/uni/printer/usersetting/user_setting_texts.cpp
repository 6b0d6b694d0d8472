// The User Setting dialog's texts: row 0 is the caption, the other rows name
// the labels, groups and buttons of template 131 that show their text (never
// the edits, which hold the logon name, the job name and the password).
#include "dproc/uni/printer/usersetting/user_setting_texts.h"

#include "common/resid/dialog_ids.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

DISPSTRTBL g_DispUserSetting[] = {
    {{IDD_USER_SETTING}, L"", "Dlg_UserSetting"},
    {{1085}, L"", "US_UserName"},
    {{1413}, L"", "US_JobName"},
    {{1414}, L"", "US_JobNameAuto"},
    {{1416}, L"", "US_JobNameCustom"},
    {{1420}, L"", "US_SecurePassword"},
    {{1422}, L"", "US_PasswordDigits"},
    {{1418}, L"", "US_HidePassword"},
    {{0}, L"", ""},
};

namespace {
const DISPTABLESECTION kUserSettingTables[] = {
    {"Dlg_UserSetting", g_DispUserSetting},
};
}  // namespace

void LoadUserSettingTexts(const DEVICEDATAREAD& data) { ReadTextSections(data.file, kUserSettingTables); }

HWND DressUserSettingWindow(HWND dialog) {
  ReplaceDlgDispStringCmnItem(dialog, g_DispProperty0);
  ReplaceDlgDispString(dialog, g_DispUserSetting);
  CreateStopIconToolWnds(dialog);
  HWND tooltip = CreateToolTipWnd(dialog);
  StoreStopIconRect(dialog);
  return tooltip;
}
