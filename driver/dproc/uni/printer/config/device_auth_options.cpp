// What the device says about its authentication, account track and
// encryption key, for the printer's device options: DXLK_GetAuthDevOption
// selects the matching choices, DXLK_GetEncryption fetches the key block.
#include <cstring>

#include "common/contracts/dproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption_list.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/config/device_auth_options.h"
#include "dproc/uni/printer/openiface/dxlk_call.h"
#include "dproc/uni/printer/openiface/dxlk_session.h"

namespace {

// Gates the intervening-server choice both when the device reports it (AuthChoice) and when the
// stored option is read back (IsInterveningServerAuth), so the two agree on one model.
bool InterimOn() {
  const DEVDESC& desc = UiDevDesc();
  return desc.sw(DevSwitch::InterimAuthenticSetting) != 0;
}

// Null means the type names no choice, and Select then leaves the option as it is. Type 4 on a
// model without the intervening server falls back to the disabled choice.
const char* AuthChoice(int16_t type) {
  switch (type) {
    case 1: return "DevUserAuthentic_Dis";
    case 2: return "DevUserAuthentic_GeneralSV";
    case 3: return "DevUserAuthentic_Engin";
    case 4: return InterimOn() ? "DevUserAuthentic_InterSV" : "DevUserAuthentic_Dis";
    default: return nullptr;
  }
}

// Type 0 gives null, so the option stays untouched; 1 is disabled, and any other value, a negative
// one too, counts as enabled.
const char* AccountChoice(int16_t type) {
  if (type == 0) return nullptr;
  return type == 1 ? "DevAccountTrack_Dis" : "DevAccountTrack_Ena";
}

// Selects `choice` of `option`; true when the selection changed.
bool Select(DEVOPTION* opt, const char* option, const char* choice) {
  if (choice == nullptr) return false;
  // Read ahead of the set: afterwards the new choice would already match and no change could be
  // seen.
  const int before = IsDevOptionValue(opt, GetLibraryDevOptionList(), option, choice);
  return SetDevOptionValue(opt, GetLibraryDevOptionList(), option, choice) != 0 && before == 0;
}

BOOL GetAuthDevOption(HANDLE printer, const char* address, DEVOPTION* opt, BOOL* changed) {
  if (address == nullptr || address[0] == '\0' || opt == nullptr) return FALSE;
  // Cleared only after the argument check, so a call refused there leaves the caller's value as it
  // was.
  if (changed != nullptr) *changed = FALSE;
  DXLKSESSION* session = DXLK_StartupAndGetAuth(printer, address);
  if (session == nullptr) return FALSE;
  // Both types are read while the session is open; the choices are string literals and outlive its
  // cleanup.
  const char* auth = AuthChoice(DXLK_GetAuthType(session));
  const char* account = AccountChoice(DXLK_GetAccountTrackType(session));
  DXLK_Cleanup(session);
  if (auth == nullptr && account == nullptr) return FALSE;
  // Two separate statements, because joining the calls with || would skip the account track once
  // the authentication changed. Types 2 and 1, for example, select DevUserAuthentic_GeneralSV and
  // DevAccountTrack_Dis.
  const bool authChanged = Select(opt, "DevUserAuthentication", auth);
  const bool accountChanged = Select(opt, "DevAccountTrack", account);
  if (changed != nullptr) *changed = authChanged || accountChanged ? TRUE : FALSE;
  return TRUE;
}

}  // namespace

bool IsInterveningServerAuth(const DEVOPTION* opt) {
  return InterimOn() && opt != nullptr &&
         IsDevOptionValue(opt, GetLibraryDevOptionList(), "DevUserAuthentication", "DevUserAuthentic_InterSV") != 0;
}

bool FetchDeviceEncryption(HWND owner, HANDLE printer, const char* address, DEVOPTION* opt, OEMDEV* oem,
                           uint8_t* block) {
  if (address == nullptr || address[0] == '\0' || opt == nullptr || block == nullptr) return false;
  // Taken from the options as they stand now, so AcquireAuthAndEncryption, which updates the
  // authentication choice first, logs in by the new choice.
  const int32_t intervening = IsInterveningServerAuth(opt) ? 1 : 0;
  // With an owner window the start-up tells a failed login itself.
  DXLKSESSION* session = owner != nullptr ? DXLK_StartupAndConnect(owner, printer, oem, address, intervening)
                                          : DXLK_Hidden_StartupAndConnect(printer, oem, address, intervening);
  if (session == nullptr) return false;
  // The device answers into a local buffer, which keeps the caller's block untouched on failure.
  uint8_t answer[kEncryptionBlockBytes] = {};
  const bool fetched = CallDxlk<&DXLKFUNCS::DXLKGetPrinterEncryptionSetting>(session->access, answer) == 0;
  if (fetched) {
    answer[kEncryptionKeyOffset - 1] = '\0';  // the origin text ends inside its field
    answer[kEncryptionBlockBytes - 1] = '\0';
    std::memcpy(block, answer, sizeof answer);
  }
  // The buffer may hold key text, so it is wiped whether or not the call succeeded.
  SecureZeroMemory(answer, sizeof answer);
  DXLK_Cleanup(session);
  return fetched;
}

extern "C" BOOL WINAPI DXLK_GetAuthDevOption(HANDLE printer, const char* address, DEVOPTION* opt, BOOL* changed) {
  return Barrier("DXLK_GetAuthDevOption", FALSE, [&] { return GetAuthDevOption(printer, address, opt, changed); });
}

// The owner window is that of a login message; callers that show none pass
// null, and the login is then made without one.
extern "C" BOOL WINAPI DXLK_GetEncryption(HWND owner, HANDLE printer, const char* address, DEVOPTION* opt, OEMDEV* oem,
                                          int32_t* fetched, uint8_t* block) {
  return Barrier("DXLK_GetEncryption", FALSE, [&]() -> BOOL {
    // Zeroed first, so a failed fetch reports 0 along with FALSE.
    if (fetched != nullptr) *fetched = 0;
    if (!FetchDeviceEncryption(owner, printer, address, opt, oem, block)) return FALSE;
    if (fetched != nullptr) *fetched = 1;
    return TRUE;
  });
}
