// What the user-interface plug-in binds by name in ZEPLOR_U for the device's
// authentication, its encryption key and its authentication options: the
// session record of one conversation with the device (ZEPLOR_U creates and
// frees it; the plug-in reads its last result and error detail) and the
// pointer types of the exports. A missing export turns its feature off.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/loader/bind_export.h"

struct OEMDEV;
struct DEVOPTION;

struct DXLKSESSION {
  HMODULE library;        // the device interface library at start-up
  int32_t loggedIn;       // 1 after a successful login
  void* access;           // the interface's access handle, null until then
  uint8_t config[4];      // configuration answer: port, flags
  uint8_t capability[768];
  uint16_t port;
  uint8_t secure;
  int32_t lastResult;  // 0 success, 4 failure with an error detail, other values failures
  const char* detail;  // error detail name, never null
};
static_assert(offsetof(DXLKSESSION, access) == 16);
static_assert(offsetof(DXLKSESSION, capability) == 28);
static_assert(offsetof(DXLKSESSION, lastResult) == 800);
static_assert(offsetof(DXLKSESSION, detail) == 808);

// The device's encryption setting: the key's origin text, then the key text.
inline constexpr size_t kEncryptionBlockBytes = 64;
inline constexpr size_t kEncryptionKeyOffset = 32;

// Authentication types the device reports.
inline constexpr int16_t kAuthTypeMiddleServer = 4;

using PFN_DXLK_StartupAndGetAuth = DXLKSESSION*(WINAPI*)(HANDLE printer, const char* address);
using PFN_DXLK_GetAuthType = int16_t(WINAPI*)(DXLKSESSION* session);
using PFN_DXLK_Cleanup = void(WINAPI*)(DXLKSESSION* session);
using PFN_DXLK_Hidden_StartupAndConnect = DXLKSESSION*(WINAPI*)(HANDLE printer, OEMDEV* oem, const char* address,
                                                                 int32_t useCustomFields);
using PFN_DXLK_StartupAndConnect = DXLKSESSION*(WINAPI*)(HWND owner, HANDLE printer, OEMDEV* oem,
                                                          const char* address, int32_t useCustomFields);
// The device's key block: with an owner window a failed sign-in is told in
// a message it owns, without one nothing is shown. TRUE (and *fetched 1,
// when given) when the device gave its block.
using PFN_DXLK_GetEncryption = BOOL(WINAPI*)(HWND owner, HANDLE printer, const char* address, DEVOPTION* opt,
                                             OEMDEV* oem, int32_t* fetched, uint8_t* block);
using PFN_DXLK_GetAuthDevOption = BOOL(WINAPI*)(HANDLE printer, const char* address, DEVOPTION* opt,
                                                BOOL* changed);

// The authentication prompts: 1 when the user confirmed, 2 on Cancel.
struct AUTHPROMPTARGS {
  OEMDEV* oem;
  DEVOPTION* devOption;
  HANDLE* printer;
};
using PFN_Popup_AuthenticDlg = int(WINAPI*)(AUTHPROMPTARGS* args);

// The overlay-form file dialog's request; its pointer fields are unaligned.
#pragma pack(push, 1)
struct FORMFILEREQUEST {
  int32_t mode;  // 0 create a new form file, 1 import one
  const WCHAR* vendor;
  const WCHAR* printerName;
  const WCHAR* driverName;
  HWND owner;
  WCHAR path[260];
  WCHAR formName[64];
};
#pragma pack(pop)
static_assert(offsetof(FORMFILEREQUEST, vendor) == 4 && offsetof(FORMFILEREQUEST, printerName) == 12 &&
              offsetof(FORMFILEREQUEST, driverName) == 20 && offsetof(FORMFILEREQUEST, owner) == 28 &&
              offsetof(FORMFILEREQUEST, path) == 36 && offsetof(FORMFILEREQUEST, formName) == 556 &&
              sizeof(FORMFILEREQUEST) == 684);
using PFN_GetFormFileName = BOOL(WINAPI*)(FORMFILEREQUEST* request);
