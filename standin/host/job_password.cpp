#include "job_password.h"

#include <cwchar>

namespace {

constexpr wchar_t kPrefix[] = L"password=";
// The Basic page's "User Setting..." button and the dialog's password edit.
constexpr wchar_t kUserSettingButton[] = L"1285";
constexpr wchar_t kPasswordEdit[] = L"2027";

}  // namespace

bool IsJobPasswordSetting(const std::wstring& setting) { return setting.rfind(kPrefix, 0) == 0; }

std::vector<std::wstring> JobPasswordActions(const std::wstring& setting) {
  const std::wstring text = setting.substr(std::wcslen(kPrefix));
  return {L"dialog=" + std::wstring(kPasswordEdit) + L":type=" + text + L";ok",
          std::wstring(kUserSettingButton) + L":click=1"};
}
