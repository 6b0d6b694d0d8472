// Logging in to the device with the user's stored credentials: passwords
// deciphered, every text converted to UTF-8, a department step first where
// it applies, the middle-server entries as a field list. Plain texts live
// only in this file's buffers and are wiped when the login is done.
#include <cstring>

#include "common/cipher/setting_cipher.h"
#include "common/contracts/dproc_funcs.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/oemdev/oemdev.h"
#include "common/trace/barrier.h"
#include "dproc/uni/printer/openiface/custom_field_list.h"
#include "dproc/uni/printer/openiface/dxlk_call.h"
#include "dproc/uni/printer/openiface/dxlk_session.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/sheet/controls/library_texts.h"

namespace {

constexpr int kMsgLoginRefused = 441;

// The text sizes allow three UTF-8 bytes per character: 243 is 3 * 81 and 219 is 3 * 73.
struct CREDENTIALS {
  char userName[243];
  char userPassword[243];
  char departmentName[27];
  char departmentPassword[219];
  uint16_t server;
  uint8_t userType;  // 0 public user, 1 registered user
};

// Holds the UTF-8 credentials for one login. Copying is disabled and the destructor wipes the
// record, so the plain texts end with the object on every way out of the connect functions.
class Credentials {
 public:
  Credentials(HANDLE printer, const OEMDEV* oem) : c_{} {
    // One buffer serves both passwords in turn and is wiped after each, so nothing of the first
    // remains behind the second.
    char plain[81] = {};
    Decipher(printer, oem->szRecipientPassword, oem->nRecipientPasswordLen, plain);
    AnsiToUtf8(static_cast<int>(strnlen(plain, sizeof plain)), c_.userPassword, sizeof c_.userPassword, plain);
    SecureZeroMemory(plain, sizeof plain);
    Decipher(printer, oem->szDepartmentPassword, oem->nDepartmentPasswordLen, plain);
    AnsiToUtf8(static_cast<int>(strnlen(plain, 73)), c_.departmentPassword, sizeof c_.departmentPassword, plain);
    SecureZeroMemory(plain, sizeof plain);

    WCHAR name[81] = {};
    // Copies at most 80 characters into the zeroed buffer, so the name is terminated even when it
    // fills its stored field.
    std::memcpy(name, oem->szRecipientUserName, sizeof name - sizeof(WCHAR));
    char ansi[243] = {};
    // AnsiToUtf8 starts from ANSI text, so the wide name goes through the system code page first;
    // characters that page lacks are replaced there.
    WideCharToMultiByte(CP_ACP, 0, name, -1, ansi, sizeof ansi - 1, nullptr, nullptr);
    AnsiToUtf8(static_cast<int>(std::strlen(ansi)), c_.userName, sizeof c_.userName, ansi);
    AnsiToUtf8(static_cast<int>(strnlen(oem->szDepartmentName, sizeof oem->szDepartmentName)), c_.departmentName,
               sizeof c_.departmentName, oem->szDepartmentName);
    c_.server = static_cast<uint16_t>(oem->nServerSetting);
    c_.userType = oem->nUserAuthType;
  }
  ~Credentials() { SecureZeroMemory(&c_, sizeof c_); }
  Credentials(const Credentials&) = delete;
  Credentials& operator=(const Credentials&) = delete;

  const CREDENTIALS& get() const { return c_; }

 private:
  // A stored password into `plain` (room for the 81-byte field); a length
  // outside its field gives the empty text.
  template <size_t N>
  static void Decipher(HANDLE printer, const char (&field)[N], int16_t length, char (&plain)[81]) {
    static_assert(N <= 81);
    std::memset(plain, 0, sizeof plain);
    if (length <= 0 || static_cast<size_t>(length) > N) return;
    std::memcpy(plain, field, N);
    if (DecryptSettingString(printer, plain, static_cast<uint32_t>(length), static_cast<int32_t>(N)) <= 0)
      SecureZeroMemory(plain, sizeof plain);
    plain[N - 1] = '\0';
  }

  CREDENTIALS c_;
};

const char kNoText[] = "";

// Makes one login call and records its outcome in the session. With a field list outside the
// department step, the list and the server name go in place of the credentials record; otherwise
// serverName is not used.
bool LoginSession(DXLKSESSION* s, bool departmentStep, uint8_t userType, const CREDENTIALS& c,
                  const char* serverName, DXLKFIELDLIST* list) {
  DXLKLOGIN login{};
  login.kind = userType == 1 ? kDxlkLoginRegistered : kDxlkLoginOther;
  login.userName = departmentStep ? kNoText : c.userName;
  login.userPassword = departmentStep ? kNoText : c.userPassword;
  login.departmentName = c.departmentName;
  login.departmentPassword = c.departmentPassword;
  login.server = c.server;
  login.empty = kNoText;
  // A nonzero departmentStep capability makes the department step pass null instead of the record.
  const bool noRecord = departmentStep && SessionCapability(s)->departmentStep != 0;
  int32_t result = list != nullptr && !departmentStep
                       ? CallDxlk<&DXLKFUNCS::DXLKLogin>(s->access, nullptr, serverName, list)
                       : CallDxlk<&DXLKFUNCS::DXLKLogin>(s->access, noRecord ? nullptr : &login, nullptr, nullptr);
  JudgeDxlkResult(s, result);
  // DXLK_Cleanup logs out only when this flag is set.
  if (result == 0) s->loggedIn = 1;
  return result == 0;
}

// The block's server name, terminated within its 32 bytes.
struct ServerName {
  explicit ServerName(const OEMDEV* oem) {
    std::memcpy(text, oem->CustomFields.reserved + 4, 32);
    text[32] = '\0';
  }
  char text[33];
};

void ShowLoginRefused(HWND owner) {
  WCHAR text[290] = {};
  LoadMessageString(kMsgLoginRefused, text, 290);
  const WCHAR* caption = GetDXLKMessageText(kDxlkMsgCaption);
  // MessageBoxW shows its own default title for a null caption, so a missing text becomes an empty
  // one.
  MessageBoxW(owner, text, caption != nullptr ? caption : L"", MB_OK | MB_ICONINFORMATION);
}

}  // namespace

namespace {

// Returns a session only when logged in. The department step comes first where it applies and its
// success is enough; if it fails, the user login follows on the same session, and a failure there
// shows a message and ends the session. A failed start-up returns null without a message.
DXLKSESSION* StartupAndConnect(HWND owner, HANDLE printer, OEMDEV* oem, const char* address, int32_t useCustomFields) {
  if (oem == nullptr) return nullptr;
  DXLKSESSION* s = DXLK_StartupAndGetAuth(printer, address);
  if (s == nullptr) return nullptr;
  Credentials credentials(printer, oem);
  const CREDENTIALS& c = credentials.get();
  const bool custom = useCustomFields != 0;
  // Only custom fields with a nonzero user type skip the department step. With custom off and type
  // 1 it is tried, then the user login.
  if (!(custom && c.userType != 0) && LoginSession(s, true, 0, c, nullptr, nullptr)) return s;
  DXLKFIELDLIST* list = custom ? BuildCustomFieldList(printer, &oem->CustomFields) : nullptr;
  ServerName server(oem);
  const bool loggedIn = LoginSession(s, false, c.userType, c, custom ? server.text : nullptr, list);
  FreeCustomFieldList(list);
  if (loggedIn) return s;
  ShowLoginRefused(owner);
  DXLK_Cleanup(s);
  return nullptr;
}

// Makes a single login attempt, shows nothing and returns the session even when that attempt is
// refused; a caller has to look at loggedIn or lastResult to know.
DXLKSESSION* HiddenStartupAndConnect(HANDLE printer, OEMDEV* oem, const char* address, int32_t useCustomFields) {
  if (oem == nullptr) return nullptr;
  DXLKSESSION* s = DXLK_StartupAndGetAuth(printer, address);
  if (s == nullptr) return nullptr;
  Credentials credentials(printer, oem);
  const CREDENTIALS& c = credentials.get();
  const int16_t type = DXLK_GetAuthType(s);
  // 2 and 3 are "Server" and "Device" in DXLK_GetAuthType's list; for other answers the user login
  // below sends type 1 in place of the stored user type.
  const bool serverOrDevice = type == 2 || type == 3;
  const bool custom = useCustomFields != 0;
  DXLKFIELDLIST* list = custom ? BuildCustomFieldList(printer, &oem->CustomFields) : nullptr;
  ServerName server(oem);
  if (custom && c.userType == 0)
    LoginSession(s, true, 0, c, nullptr, nullptr);
  else
    LoginSession(s, false, serverOrDevice ? c.userType : 1, c, custom ? server.text : nullptr, list);
  FreeCustomFieldList(list);
  return s;
}

}  // namespace

extern "C" DXLKSESSION* WINAPI DXLK_StartupAndConnect(HWND owner, HANDLE printer, OEMDEV* oem, const char* address,
                                                      int32_t useCustomFields) {
  return Barrier("DXLK_StartupAndConnect", static_cast<DXLKSESSION*>(nullptr),
                 [&] { return StartupAndConnect(owner, printer, oem, address, useCustomFields); });
}

extern "C" DXLKSESSION* WINAPI DXLK_Hidden_StartupAndConnect(HANDLE printer, OEMDEV* oem, const char* address,
                                                             int32_t useCustomFields) {
  return Barrier("DXLK_Hidden_StartupAndConnect", static_cast<DXLKSESSION*>(nullptr),
                 [&] { return HiddenStartupAndConnect(printer, oem, address, useCustomFields); });
}
