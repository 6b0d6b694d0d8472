// The device-speaking stand-in ZEPLOR_O.DLL: each function asks the device
// over a DeviceLink and fills the interface's records from the answer.
#include "device_link.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "common/contracts/dxlk_records.h"

#define STUB_EXPORT extern "C" __declspec(dllexport)
#define STUB_CHECK(name) static_assert(std::is_same_v<decltype(&name), PFN_##name>, #name " type");

namespace {

// The error name of a configuration check, asked before there is an access.
// The caller makes one call at a time into this library.
char g_configurationDetail[64];

// A request word after a blank.
void Word(std::string& request, const std::string& word) {
  // The blank is the only separator on the wire, so a word must not contain a blank or a line
  // feed. Callers pass decimal numbers or TextHex output, which hold neither.
  request += ' ';
  request += word;
}

// The cast checks nothing: the handle must come from DXLKAccessInit and must not have gone through
// DXLKAccessEnd yet.
DeviceLink* Link(DXLKHANDLE access) { return static_cast<DeviceLink*>(access); }

// A record answer of exactly `size` bytes into `out`.
int32_t RecordAnswer(DXLKHANDLE access, const std::string& request, void* out, size_t size) {
  if (access == nullptr || out == nullptr) return 1;
  DeviceAnswer answer = Link(access)->Ask(request);
  if (answer.result != 0) return answer.result;
  std::vector<uint8_t> bytes;
  // Everything is checked before the copy, so a failure leaves the caller's record as it was. A
  // 388-byte record must arrive as a single word of 776 hexadecimal digits; one byte more or less
  // gives result 1.
  if (answer.words.size() != 1 || !FromHex(answer.words[0], &bytes) || bytes.size() != size) return 1;
  std::memcpy(out, bytes.data(), size);
  return 0;
}

// A record of a kind the interface names with its size (0: a kind it does not know).
int32_t SizedRecordAnswer(DXLKHANDLE access, const char* what, int32_t kind, size_t size, void* record) {
  // An unknown kind fails here without a request being sent.
  if (size == 0) return 1;
  std::string request = what;
  Word(request, std::to_string(kind));
  Word(request, std::to_string(size));
  return RecordAnswer(access, request, record, size);
}

}  // namespace

STUB_EXPORT int32_t WINAPI DXLKConfigurationCheck(double, double version, const char* address, DXLKCONFIG* out) {
  // Cleared before any early return, so a check that never reaches the device does not report the
  // error name of an earlier one.
  g_configurationDetail[0] = '\0';
  if (out == nullptr || version != kDxlkVersion) return 1;
  DeviceLink link;
  if (!link.Open(address, ConfigurationPort())) return 1;
  DeviceAnswer answer = link.Ask("CONFIG");
  // The link dies with this function, so its error name is copied out first, cut to 63 characters
  // if longer. This happens before the result is tested because the name matters on failure.
  std::snprintf(g_configurationDetail, sizeof g_configurationDetail, "%s", answer.detail.c_str());
  if (answer.result != 0) return answer.result;
  if (answer.words.size() != 3) return 1;
  out->port = static_cast<uint16_t>(std::strtoul(answer.words[0].c_str(), nullptr, 10));
  out->secure = static_cast<uint8_t>(std::strtoul(answer.words[1].c_str(), nullptr, 10));
  out->stop = static_cast<uint8_t>(std::strtoul(answer.words[2].c_str(), nullptr, 10));
  return 0;
}
STUB_CHECK(DXLKConfigurationCheck)

STUB_EXPORT DXLKHANDLE WINAPI DXLKAccessInit(double, int32_t, int32_t, const char* address, uint16_t port,
                                             uint8_t secure) {
  auto* link = new DeviceLink;
  // The order matters: the access is requested only once the connection stands. If either step
  // fails, the link is deleted, which also closes its socket, and the caller gets null. On success
  // the caller owns the link until DXLKAccessEnd.
  if (!link->Open(address, port) || link->Ask(secure != 0 ? "ACCESS 1" : "ACCESS 0").result != 0) {
    delete link;
    return nullptr;
  }
  return link;
}
STUB_CHECK(DXLKAccessInit)

STUB_EXPORT void WINAPI DXLKAccessEnd(DXLKHANDLE access) {
  if (access == nullptr) return;
  // END has to go out while the socket is still open; the delete then closes it. The answer is
  // ignored, so the access ends even when the device is silent.
  Link(access)->Ask("END");
  delete Link(access);
}
STUB_CHECK(DXLKAccessEnd)

STUB_EXPORT const char* WINAPI DXLKGetErrorDetail(DXLKHANDLE access) {
  // The pointer is borrowed. With an access it lasts until the next request on that link or its
  // end; with null it shows the text of the latest configuration check.
  return access == nullptr ? g_configurationDetail : Link(access)->detail.c_str();
}
STUB_CHECK(DXLKGetErrorDetail)

STUB_EXPORT int32_t WINAPI DXLKGetAuthCapability(DXLKHANDLE access, DXLKCAPABILITY* out) {
  return RecordAnswer(access, "CAPABILITY", out, sizeof(DXLKCAPABILITY));
}
STUB_CHECK(DXLKGetAuthCapability)

// LOGIN <kind|-> <user> <password> <department> <department password>
//       <server> <server name> <trailing text> <field count> {<key> <value count> <value>...}
STUB_EXPORT int32_t WINAPI DXLKLogin(DXLKHANDLE access, DXLKLOGIN* login, const char* server, DXLKFIELDLIST* fields) {
  if (access == nullptr) return 1;
  std::string request = "LOGIN";
  if (login != nullptr) {
    Word(request, std::to_string(login->kind));
    for (const char* text : {login->userName, login->userPassword, login->departmentName, login->departmentPassword})
      Word(request, TextHex(text));
    Word(request, std::to_string(login->server));
  } else {
    // Six words stand in for the absent login: kind, four texts and server. The words after them
    // thus keep their positions.
    request += " - - - - - 0";
  }
  Word(request, TextHex(server));
  if (fields != nullptr) {
    // The clamped count is both sent and used as the loop limit, so the device finds as many
    // fields as it was told. A negative count is sent as 0.
    int count = fields->fieldCount < 0 ? 0 : (fields->fieldCount > kDxlkMaxFields ? kDxlkMaxFields : fields->fieldCount);
    Word(request, TextHex(fields->trailingText));
    Word(request, std::to_string(count));
    for (int i = 0; i < count; ++i) {
      const DXLKFIELD& f = fields->fields[i];
      int values = f.valueCount < 0 ? 0 : (f.valueCount > kDxlkMaxValues ? kDxlkMaxValues : f.valueCount);
      Word(request, TextHex(f.key));
      Word(request, std::to_string(values));
      for (int v = 0; v < values; ++v) Word(request, TextHex(f.values[v]));
    }
  } else {
    // A count of -1 tells the device that there is no field list, whereas 0 means a list without
    // fields.
    request += " - -1";
  }
  DeviceAnswer answer = Link(access)->Ask(request);
  // The request holds the passwords, which hexadecimal does not hide, so its buffer is overwritten
  // before the string releases it.
  SecureZeroMemory(request.data(), request.size());
  return answer.result;
}
STUB_CHECK(DXLKLogin)

STUB_EXPORT void WINAPI DXLKLogout(DXLKHANDLE access) {
  if (access != nullptr) Link(access)->Ask("LOGOUT");
}
STUB_CHECK(DXLKLogout)

STUB_EXPORT void WINAPI DXLKGetDeviceInfo() {}
STUB_CHECK(DXLKGetDeviceInfo)
STUB_EXPORT void WINAPI DXLKGetDeviceInfoDetail() {}
STUB_CHECK(DXLKGetDeviceInfoDetail)

STUB_EXPORT int32_t WINAPI DXLKGetPrinterEncryptionSetting(DXLKHANDLE access, void* block64) {
  return RecordAnswer(access, "ENCRYPTION", block64, kDxlkEncryptionBytes);
}
STUB_CHECK(DXLKGetPrinterEncryptionSetting)

STUB_EXPORT int32_t WINAPI DXLKGetDevicePermanentSetting(DXLKHANDLE access, int32_t kind, void* record) {
  // Kind 4 sends "PERMANENT 4 2828" and needs exactly 2828 bytes back. The caller's record must
  // have room for the size of its kind, as no length is passed in.
  return SizedRecordAnswer(access, "PERMANENT", kind, kind == 4 ? 2828 : kind == 5 ? 20004 : 0, record);
}
STUB_CHECK(DXLKGetDevicePermanentSetting)

STUB_EXPORT int32_t WINAPI DXLKGetFileInfo(DXLKHANDLE access, int32_t kind, const int32_t*, void* record) {
  return SizedRecordAnswer(access, "FILEINFO", kind, kind == 6 ? 388 : kind == 8 ? 5364 : 0, record);
}
STUB_CHECK(DXLKGetFileInfo)

STUB_EXPORT int32_t WINAPI DXLKGetMiddleServerSetting(DXLKHANDLE access, const char* language32, void* out) {
  char language[33] = {};
  // All 32 bytes are read, so the caller's field must be that long but needs no terminator; the
  // 33rd byte stays zero and ends the text.
  if (language32 != nullptr) std::memcpy(language, language32, 32);
  std::string request = "MIDDLESERVER";
  Word(request, TextHex(language));
  // The record takes 1,807,544 hexadecimal digits, which fits below the 4 MiB at which Ask gives
  // up on an unfinished line.
  return RecordAnswer(access, request, out, 903772);
}
STUB_CHECK(DXLKGetMiddleServerSetting)
