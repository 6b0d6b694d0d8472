// Start-up, type answers and clean-up of a device session.
#include "dproc/uni/printer/openiface/dxlk_session.h"

#include <cstring>
#include <memory>

#include "common/contracts/dproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/trace/barrier.h"
#include "common/handles/handles.h"
#include "dproc/uni/printer/middleserver/middle_server_cache.h"
#include "dproc/uni/printer/openiface/dxlk_call.h"
#include "dproc/uni/sheet/controls/library_texts.h"

namespace {

const char kEmptyDetail[] = "";

// 1-based index of `text` among `words` when the capability's 32-byte field
// holds exactly that word and its terminator; 0 otherwise.
int16_t TypeIndex(const char* field, const char* const* words, int16_t count) {
  // The comparison includes the terminator, so "Server" compares 7 bytes and a longer word
  // starting with it does not match. With the authentication words, "Device" gives 3.
  for (int16_t i = 0; i < count; ++i)
    if (std::memcmp(field, words[i], std::strlen(words[i]) + 1) == 0) return static_cast<int16_t>(i + 1);
  return 0;
}

// First half of the start-up: asks for port and security and keeps both in the session for
// StartupAccess. A failed check stores the fallback port without security, and a nonzero stop in
// the answer refuses the start even when the check succeeded.
bool StartupCheck(DXLKSESSION* s, const char* address) {
  auto* config = reinterpret_cast<DXLKCONFIG*>(s->config);
  JudgeDxlkResult(s, CallDxlk<&DXLKFUNCS::DXLKConfigurationCheck>(0.0, kDxlkVersion, address, config));
  if (s->lastResult != 0) {
    s->port = kDxlkFallbackPort;
    s->secure = 0;
    return false;
  }
  s->port = config->port;
  s->secure = config->secure;
  return config->stop == 0;
}

// Opens the access with the port and security left by StartupCheck, so it has to run second, then
// fills the capability that the type questions read later.
bool StartupAccess(DXLKSESSION* s, const char* address) {
  s->access = CallDxlk<&DXLKFUNCS::DXLKAccessInit>(0.0, 0, 0, address, s->port, s->secure);
  if (s->access == nullptr) {
    s->detail = kEmptyDetail;
    return false;
  }
  auto* capability = reinterpret_cast<DXLKCAPABILITY*>(s->capability);
  JudgeDxlkResult(s, CallDxlk<&DXLKFUNCS::DXLKGetAuthCapability>(s->access, capability));
  return s->lastResult == 0;
}

bool InterimAuthenticationOn() {
  const DEVDESC& desc = UiDevDesc();
  return desc.sw(DevSwitch::InterimAuthenticSetting) != 0;
}

bool LoadMiddleServerSetting(DXLKSESSION* s, MIDDLESERVERSETTING* setting) {
  char tag[260] = {};
  WideCharToMultiByte(CP_ACP, 0, GetLanguageTag(), -1, tag, sizeof tag - 1, nullptr, nullptr);
  char word[32];
  ChooseMiddleServerLanguage(tag, word);
  JudgeDxlkResult(s, CallDxlk<&DXLKFUNCS::DXLKGetMiddleServerSetting>(s->access, word, setting));
  return s->lastResult == 0;
}

// Keeps the per-user copy of the middle-server setting in step with the
// device: fetched again only when the stamps differ, deleted when the fetch
// fails. False only when there was no memory for the record.
bool RefreshMiddleServerCache(DXLKSESSION* s, HANDLE printer) {
  const int32_t stamp = SessionCapability(s)->middleServerStamp;
  std::unique_ptr<MIDDLESERVERSETTING> setting(new (std::nothrow) MIDDLESERVERSETTING{});
  if (setting == nullptr) return false;
  int32_t cached = 0;
  if (LoadMiddleServerCache(printer, &cached, setting.get()) && cached == stamp) return true;
  // The fetch goes through JudgeDxlkResult, which overwrites both fields, so they are kept here
  // and put back afterwards.
  const int32_t startupResult = s->lastResult;
  const char* startupDetail = s->detail;
  if (LoadMiddleServerSetting(s, setting.get()))
    SaveMiddleServerCache(printer, stamp, setting.get());
  else
    DeleteMiddleServerCache(printer);
  // The session itself started: a failed fetch costs only the copy.
  s->lastResult = startupResult;
  s->detail = startupDetail;
  return true;
}

}  // namespace

void JudgeDxlkResult(DXLKSESSION* s, int32_t result) {
  s->lastResult = result;
  s->detail = kEmptyDetail;
  // Only result 4 asks the library for a detail text; other results leave it empty. The pointer is
  // kept as given, without a copy.
  if (result != 4) return;
  const char* detail = CallDxlk<&DXLKFUNCS::DXLKGetErrorDetail>(s->access);
  if (detail != nullptr) s->detail = detail;
}

// Starts a session in a fixed order: configuration check, access and capability, then the
// middle-server copy. The copy is touched only with the interim authentication switch on: it is
// brought up to date for a middle server and deleted for another type. A failure on the way cleans
// up and returns null.
extern "C" DXLKSESSION* WINAPI DXLK_StartupAndGetAuth(HANDLE printer, const char* address) {
  return Barrier("DXLK_StartupAndGetAuth", nullptr, [&]() -> DXLKSESSION* {
    if (!DxlkBound() || address == nullptr) return nullptr;
    // Zeroed memory lets DXLK_Cleanup handle a half-started session: access is null and loggedIn
    // is 0 until a step sets them.
    auto* s = static_cast<DXLKSESSION*>(LocalAlloc(LPTR, sizeof(DXLKSESSION)));
    if (s == nullptr) return nullptr;
    s->detail = kEmptyDetail;
    s->library = UiLibrary().openInterfaceModule;
    if (!StartupCheck(s, address) || !StartupAccess(s, address)) {
      DXLK_Cleanup(s);
      return nullptr;
    }
    if (!InterimAuthenticationOn()) return s;
    if (DXLK_GetAuthType(s) != kAuthTypeMiddleServer) {
      DeleteMiddleServerCache(printer);
      return s;
    }
    if (!RefreshMiddleServerCache(s, printer)) {
      DXLK_Cleanup(s);
      return nullptr;
    }
    return s;
  });
}

extern "C" void WINAPI DXLK_Cleanup(DXLKSESSION* s) {
  Barrier("DXLK_Cleanup", [&] {
    if (s == nullptr) return;
    LocalBlock<DXLKSESSION> owned(s);
    // Logging out needs the open access, so it comes before DXLKAccessEnd.
    if (s->loggedIn != 0 && s->access != nullptr) CallDxlk<&DXLKFUNCS::DXLKLogout>(s->access);
    if (s->access != nullptr) CallDxlk<&DXLKFUNCS::DXLKAccessEnd>(s->access);
    SecureZeroMemory(s, sizeof *s);
  });
}

extern "C" int16_t WINAPI DXLK_GetAuthType(DXLKSESSION* s) {
  return Barrier("DXLK_GetAuthType", 0, [&]() -> int16_t {
    // The order sets the returned numbers, 1 for "None" to 4 for "MiddleServer", and
    // HiddenStartupAndConnect relies on 2 and 3. An unknown word or a null session gives 0.
    static const char* const kTypes[] = {"None", "Server", "Device", "MiddleServer"};
    return s == nullptr ? 0 : TypeIndex(SessionCapability(s)->authType, kTypes, 4);
  });
}

int16_t DXLK_GetAccountTrackType(DXLKSESSION* s) {
  // Numbered the same way from 1, so "Password" gives 3.
  static const char* const kTypes[] = {"None", "AccountPassword", "Password", "OnWithUserAuthentication"};
  return s == nullptr ? 0 : TypeIndex(SessionCapability(s)->accountTrackType, kTypes, 4);
}
