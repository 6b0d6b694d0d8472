#include "job_password.h"

#include <cstring>

#include "common/auth/auth_store.h"
#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/xqf/xqf_reader.h"

namespace {

constexpr wchar_t kPrefix[] = L"password=";
constexpr size_t kDigits = 4;

}  // namespace

bool IsJobPasswordSetting(const std::wstring& setting) { return setting.rfind(kPrefix, 0) == 0; }

bool SetJobPassword(const std::wstring& setting, HANDLE printer, const std::wstring& folder, OEMDEV* oem,
                    std::wstring* error) {
  const std::wstring text = setting.substr(std::wcslen(kPrefix));
  if (text.size() != kDigits || text.find_first_not_of(L"0123456789") != std::wstring::npos) {
    *error = L"the job password is four digits";
    return false;
  }
  XQFHANDLE* file = XqfOpen((folder + L"\\ZEPLOR_D.XQF").c_str());
  const BOOL loaded = file != nullptr && LoadEncryptionSetting(file);
  if (file != nullptr) XqfClose(file);
  char buffer[sizeof oem->szJobPassword] = {};
  for (size_t i = 0; i < text.size(); ++i) buffer[i] = static_cast<char>(text[i]);
  const int32_t length = loaded ? EncryptSettingString(printer, buffer, sizeof buffer) : 0;
  if (length <= 0) {
    SecureZeroMemory(buffer, sizeof buffer);
    *error = L"the job password cannot be enciphered with the model's cipher";
    return false;
  }
  std::memcpy(oem->szJobPassword, buffer, sizeof buffer);
  oem->nJobPasswordLen = static_cast<int16_t>(length);
  SecureZeroMemory(buffer, sizeof buffer);
  // The renderer starts a job from the user's stored authentication
  // settings, where the printing preferences keep them on apply.
  if (!SaveAuthenticationSettings(printer, oem)) {
    *error = L"the job password cannot be stored for the printer";
    return false;
  }
  return true;
}
