// A stand-in ZEPLOR_U.DLL with the exports the user-interface plug-in binds
// for a job's prompts, device checks and form file. The test steers it:
//   ZEPLOR_PROMPT_ANSWER   what the authentication prompts answer (default 2)
//   ZEPLOR_FORM_PATH       the path the form dialog returns (unset: cancelled)
//   ZEPLOR_FORM_NAME       the form name it returns
//   ZEPLOR_DEVICE_KEY      the device key text (unset: the device gives none)
// and reads what happened in ZEPLOR_PROMPT_CALLS and ZEPLOR_FORM_CALLS.
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <type_traits>

#include "common/contracts/dproc_funcs.h"

#define STANDIN_EXPORT extern "C" __declspec(dllexport)
// Each export is an entry of ZEPLOR_U's contract, with its pointer type.
#define STANDIN_CHECK(name, type)                                        \
  static_assert(std::is_same_v<decltype(&name), type>, #name " type"); \
  static_assert(std::is_same_v<type, PFN_##name> && IsDprocEntry(#name), #name " contract");

#ifndef ZEPLOR_U_PROMPTS_BARE

namespace {

std::wstring Variable(const wchar_t* name) {
  wchar_t value[512] = {};
  DWORD n = GetEnvironmentVariableW(name, value, 512);
  return n > 0 && n < 512 ? value : L"";
}

bool Has(const wchar_t* name) { return GetEnvironmentVariableW(name, nullptr, 0) > 0; }

void Count(const wchar_t* name) {
  int n = _wtoi(Variable(name).c_str()) + 1;
  SetEnvironmentVariableW(name, std::to_wstring(n).c_str());
}

int PromptAnswer() {
  std::wstring answer = Variable(L"ZEPLOR_PROMPT_ANSWER");
  return answer.empty() ? 2 : _wtoi(answer.c_str());
}

DXLKSESSION* NewSession() {
  auto* session = static_cast<DXLKSESSION*>(LocalAlloc(LPTR, sizeof(DXLKSESSION)));
  if (session != nullptr) session->detail = "";
  return session;
}

}  // namespace

STANDIN_EXPORT int WINAPI Popup_UserAuthenticDlg(AUTHPROMPTARGS*) {
  Count(L"ZEPLOR_PROMPT_CALLS");
  return PromptAnswer();
}
STANDIN_CHECK(Popup_UserAuthenticDlg, PFN_Popup_AuthenticDlg)

STANDIN_EXPORT int WINAPI Popup_MiddleServerAuthenticDlg(AUTHPROMPTARGS*) {
  Count(L"ZEPLOR_PROMPT_CALLS");
  return PromptAnswer();
}
STANDIN_CHECK(Popup_MiddleServerAuthenticDlg, PFN_Popup_AuthenticDlg)

STANDIN_EXPORT BOOL WINAPI GetFormFileName(FORMFILEREQUEST* request) {
  Count(L"ZEPLOR_FORM_CALLS");
  if (request == nullptr || !Has(L"ZEPLOR_FORM_PATH")) return FALSE;
  wcsncpy(request->path, Variable(L"ZEPLOR_FORM_PATH").c_str(), 259);
  wcsncpy(request->formName, Variable(L"ZEPLOR_FORM_NAME").c_str(), 63);
  return TRUE;
}
STANDIN_CHECK(GetFormFileName, PFN_GetFormFileName)

STANDIN_EXPORT DXLKSESSION* WINAPI DXLK_StartupAndGetAuth(HANDLE, const char* address) {
  return address != nullptr && address[0] != '\0' ? NewSession() : nullptr;
}
STANDIN_CHECK(DXLK_StartupAndGetAuth, PFN_DXLK_StartupAndGetAuth)

STANDIN_EXPORT int16_t WINAPI DXLK_GetAuthType(DXLKSESSION*) { return 3; }  // the device authenticates
STANDIN_CHECK(DXLK_GetAuthType, PFN_DXLK_GetAuthType)

STANDIN_EXPORT DXLKSESSION* WINAPI DXLK_Hidden_StartupAndConnect(HANDLE, OEMDEV*, const char* address, int32_t) {
  return address != nullptr && address[0] != '\0' ? NewSession() : nullptr;
}
STANDIN_CHECK(DXLK_Hidden_StartupAndConnect, PFN_DXLK_Hidden_StartupAndConnect)

STANDIN_EXPORT void WINAPI DXLK_Cleanup(DXLKSESSION* session) {
  if (session != nullptr) LocalFree(session);
}
STANDIN_CHECK(DXLK_Cleanup, PFN_DXLK_Cleanup)

STANDIN_EXPORT BOOL WINAPI DXLK_GetEncryption(HWND, HANDLE, const char*, DEVOPTION*, OEMDEV*, int32_t* fetched,
                                              uint8_t* block) {
  if (fetched != nullptr) *fetched = 0;
  if (!Has(L"ZEPLOR_DEVICE_KEY")) return FALSE;
  std::memcpy(block, "UserDefined", 12);
  std::wstring key = Variable(L"ZEPLOR_DEVICE_KEY");
  for (size_t i = 0; i < key.size() && i < 31; ++i) block[kEncryptionKeyOffset + i] = static_cast<uint8_t>(key[i]);
  if (fetched != nullptr) *fetched = 1;
  return TRUE;
}
STANDIN_CHECK(DXLK_GetEncryption, PFN_DXLK_GetEncryption)

#endif

// Every build exports something, as a library of the driver set does.
STANDIN_EXPORT BOOL WINAPI ZeplorPromptsStandIn() { return TRUE; }
