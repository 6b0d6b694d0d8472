// One conversation with the device's open interface over TCP: a request
// line out, one answer line back, within a time-out. Requests and answers are
// words separated by blanks; texts and records travel as hexadecimal.
//   answer "OK <words...>"        success
//   answer "ERR <code> <detail>"  failure with the device's result and error name
#pragma once

#include <winsock2.h>

#include <cstdint>
#include <string>
#include <vector>

// The port of the device's configuration service (ZEPLOR_TEST_DXLK_PORT,
// else 50003) and the time-out of every connect and answer in milliseconds
// (ZEPLOR_TEST_DXLK_TIMEOUT_MS, else 20000: far longer than a device process
// on a loaded machine keeps an answer back; tests of a silent device set
// their own).
uint16_t ConfigurationPort();
DWORD AnswerTimeoutMs();

struct DeviceAnswer {
  int32_t result = 1;  // 0 success, the device's code, 1 when it did not answer
  std::vector<std::string> words;
  std::string detail;  // error name with a failure the device explained
};

class DeviceLink {
 public:
  DeviceLink() = default;
  ~DeviceLink() { Close(); }
  DeviceLink(const DeviceLink&) = delete;
  DeviceLink& operator=(const DeviceLink&) = delete;

  bool Open(const char* address, uint16_t port);
  void Close();
  DeviceAnswer Ask(const std::string& request);

  std::string detail;  // the last failure's error name, valid until the next call

 private:
  SOCKET socket_ = INVALID_SOCKET;
};

std::string ToHex(const void* data, size_t size);
std::string TextHex(const char* text);  // "-" for null
bool FromHex(const std::string& hex, std::vector<uint8_t>* out);
