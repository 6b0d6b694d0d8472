/*
 * Holds the control-to-topic tables behind the help of the two sign-in dialogs and hands out
 * pointers to them. A label and its field share a topic, so either one leads to the same help.
 */
#include "dproc/uni/printer/auth/dialog_help.h"

#include "dproc/uni/printer/auth/server_setting_view.h"
#include "dproc/uni/printer/auth/user_auth_kinds.h"

namespace {

// These three controls are listed with kNoHelp instead of a topic.
constexpr DWORD kHintIcon = 1015;
constexpr DWORD kHintText = 1016;
constexpr DWORD kSeparator = 1069;

// Pairs of control and topic, one pair to a line.
// clang-format off
const DWORD kUserAuthIds[] = {
    kAuthGroupUser, 13012,
    kAuthPublicUser, 13100,
    kAuthRecordUser, 13110,
    kAuthUserNameLabel, 13120,
    kAuthUserName, 13120,
    kAuthPasswordLabel, 13130,
    kAuthPassword, 13130,
    kAuthServerButton, 13132,
    kAuthGroupDepartment, 13032,
    kAuthDepartmentLabel, 13150,
    kAuthDepartment, 13150,
    kAuthDepartmentPasswordLabel, 13160,
    kAuthDepartmentPassword, 13160,
    kAuthVerify, 13180,
    kHintIcon, kNoHelp,
    kHintText, kNoHelp,
    kSeparator, kNoHelp,
    0, 0};

// Like the table above, it must end with the 0, 0 pair, since callers get a bare pointer without a
// length.
const DWORD kServerSettingIds[] = {
    kServerLabel, 13210,
    kServerList, 13210,
    kTreeDomainLabel, 13220,
    kTreeDomain, 13220,
    kExpenseCodeLabel, 13230,
    kExpenseCode, 13230,
    kExpensePasswordLabel, 13240,
    kExpensePassword, 13240,
    kSeparator, kNoHelp,
    0, 0};
// clang-format on

}  // namespace

// Both tables are static, so the pointers stay valid and are not to be freed.
const DWORD* UserAuthHelpIds() { return kUserAuthIds; }
const DWORD* ServerSettingHelpIds() { return kServerSettingIds; }
