// The records exchanged with the device open interface library ZEPLOR_O:
// the configuration answer, the authentication capability, the login record
// and the custom-field list. ZEPLOR_U fills the login and the list and reads
// the answers; byte layouts are fixed by the interface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/contracts/dxlk_funcs.h"

struct DXLKCONFIG {
  uint16_t port;
  uint8_t secure;
  uint8_t stop;  // not 0: no session may start
};
static_assert(sizeof(DXLKCONFIG) == 4);

inline constexpr int kDxlkMaxServers = 20;
inline constexpr size_t kDxlkTypeText = 32;

#pragma pack(push, 1)
struct DXLKSERVERENTRY {
  int16_t number;  // 1-20
  char name[32];   // UTF-8, terminated when it fits
};
#pragma pack(pop)

struct DXLKCAPABILITY {
  uint8_t reserved0[16];
  char authType[kDxlkTypeText];  // "None", "Server", "Device", "MiddleServer"
  int16_t serverCount;           // at most 20
  DXLKSERVERENTRY servers[kDxlkMaxServers];
  char accountTrackType[kDxlkTypeText];  // "None", "AccountPassword", "Password", "OnWithUserAuthentication"
  uint8_t departmentStep;  // not 0: the department step is made without a login record
  uint8_t reserved763;
  int32_t middleServerStamp;
};
static_assert(sizeof(DXLKSERVERENTRY) == 34);
static_assert(offsetof(DXLKCAPABILITY, authType) == 16 && offsetof(DXLKCAPABILITY, serverCount) == 48 &&
              offsetof(DXLKCAPABILITY, servers) == 50 && offsetof(DXLKCAPABILITY, accountTrackType) == 730 &&
              offsetof(DXLKCAPABILITY, departmentStep) == 762 && offsetof(DXLKCAPABILITY, middleServerStamp) == 764 &&
              sizeof(DXLKCAPABILITY) == 768);

// Login kinds.
inline constexpr int32_t kDxlkLoginRegistered = 0;
inline constexpr int32_t kDxlkLoginOther = 2;  // public user, department step

struct DXLKLOGIN {
  int32_t kind;
  const char* userName;  // UTF-8
  const char* userPassword;
  const char* departmentName;
  const char* departmentPassword;
  uint16_t server;  // 1-20
  const char* empty;
};
static_assert(offsetof(DXLKLOGIN, userName) == 8 && offsetof(DXLKLOGIN, userPassword) == 16 &&
              offsetof(DXLKLOGIN, departmentName) == 24 && offsetof(DXLKLOGIN, departmentPassword) == 32 &&
              offsetof(DXLKLOGIN, server) == 40 && offsetof(DXLKLOGIN, empty) == 48 && sizeof(DXLKLOGIN) == 56);

inline constexpr int kDxlkMaxFields = 10;
inline constexpr int kDxlkMaxValues = 20;

struct DXLKFIELD {
  char* key;
  int16_t valueCount;  // 0 or 1
  char* values[kDxlkMaxValues];
};
struct DXLKFIELDLIST {
  char* trailingText;
  int16_t fieldCount;  // at most 10
  DXLKFIELD fields[kDxlkMaxFields];
};
static_assert(sizeof(DXLKFIELD) == 176 && offsetof(DXLKFIELD, valueCount) == 8 && offsetof(DXLKFIELD, values) == 16);
static_assert(offsetof(DXLKFIELDLIST, fieldCount) == 8 && offsetof(DXLKFIELDLIST, fields) == 16);

// Sizes of the records the other functions fill.
inline constexpr size_t kDxlkEncryptionBytes = 64;
inline constexpr double kDxlkVersion = 31.09;
// Port and secure flag recorded when the configuration check fails.
inline constexpr uint16_t kDxlkFallbackPort = 50001;

// The colour profiles stored in the device, the answer to DXLKGetFileInfo of
// kind 8 with the request {0, 1, 20, 0}: a 16-bit count (20 or more counts
// as 20) and 20 entries of 268 bytes. Texts are ASCII in fixed fields that
// need not end within them.
inline constexpr int32_t kDxlkProfileKind = 8;
inline constexpr int kDxlkProfileEntries = 20;

#pragma pack(push, 1)
struct DXLKPROFILEENTRY {
  uint8_t unread[4];
  char state[32];        // "On" for a usable profile
  char text[64];         // display text
  char file[64];         // file name
  char location[32];     // "DownloadHdd", "DownloadFlashRom" or "DownloadRam"
  char profileClass[32]; // "Scnr", "Mntr" or "Prtr"
  char colourSpace[32];  // "RGB" or "CMYK"
  uint8_t tail[8];
};
struct DXLKPROFILEANSWER {
  int16_t count;
  uint8_t unread[2];
  DXLKPROFILEENTRY entries[kDxlkProfileEntries];
};
#pragma pack(pop)
static_assert(sizeof(DXLKPROFILEENTRY) == 268 && offsetof(DXLKPROFILEENTRY, location) == 164 &&
              offsetof(DXLKPROFILEENTRY, colourSpace) == 228);
static_assert(sizeof(DXLKPROFILEANSWER) == 5364 && offsetof(DXLKPROFILEANSWER, entries) == 4);
