/*
 * Carries one request line to the device and brings one answer line back over a blocking TCP
 * socket. Open resolves a numeric address, connects within the time-out and sets the same time-out
 * on sending and receiving. Ask then sends the request, collects bytes up to a line feed and
 * splits them into words, turning OK or ERR into a result. The hexadecimal helpers keep texts and
 * records free of the blanks and line feeds that structure the lines. Open must succeed before Ask
 * can get an answer.
 */
#include "device_link.h"

#include <ws2tcpip.h>

#include <cstdlib>
#include <cstring>

namespace {

DWORD EnvNumber(const char* name, DWORD fallback) {
  char value[32] = {};
  DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  if (n == 0 || n >= sizeof value) return fallback;
  unsigned long v = std::strtoul(value, nullptr, 10);
  // Unset, overlong, non-numeric and zero values all end in the fallback, as does anything from
  // 0x7FFFFFFF up. "250" gives 250, "abc" gives the fallback.
  return v > 0 && v < 0x7FFFFFFF ? static_cast<DWORD>(v) : fallback;
}

bool StartWinsock() {
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return started;
}

// Connects within the time-out: a device that does not take the connection
// costs no more than one time-out.
SOCKET ConnectWithin(const char* address, uint16_t port, DWORD timeoutMs) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // Only literal addresses are accepted, because a name lookup could block for longer than the
  // time-out that covers the connect.
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* found = nullptr;
  char service[8];
  std::snprintf(service, sizeof service, "%u", port);
  if (getaddrinfo(address, service, &hints, &found) != 0 || found == nullptr) return INVALID_SOCKET;
  SOCKET s = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
  bool connected = false;
  if (s != INVALID_SOCKET) {
    u_long nonBlocking = 1;
    ioctlsocket(s, FIONBIO, &nonBlocking);
    if (connect(s, found->ai_addr, static_cast<int>(found->ai_addrlen)) == 0) {
      connected = true;
    } else if (WSAGetLastError() == WSAEWOULDBLOCK) {
      fd_set writable;
      fd_set failed;
      FD_ZERO(&writable);
      FD_ZERO(&failed);
      FD_SET(s, &writable);
      FD_SET(s, &failed);
      timeval wait{static_cast<long>(timeoutMs / 1000), static_cast<long>((timeoutMs % 1000) * 1000)};
      // Winsock reports a refused connection in the except set, not the write set. Watching both
      // ends the wait at once on refusal, and only a writable socket counts as connected.
      connected = select(0, nullptr, &writable, &failed, &wait) == 1 && FD_ISSET(s, &writable);
    }
    // Blocking mode comes back because Ask relies on send and recv waiting, bounded by the two
    // socket time-outs set below.
    nonBlocking = 0;
    ioctlsocket(s, FIONBIO, &nonBlocking);
  }
  freeaddrinfo(found);
  if (!connected) {
    if (s != INVALID_SOCKET) closesocket(s);
    return INVALID_SOCKET;
  }
  DWORD t = timeoutMs;
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&t), sizeof t);
  setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&t), sizeof t);
  return s;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    size_t end = line.find(' ', i);
    if (end == std::string::npos) end = line.size();
    // Runs of blanks yield no empty words: "OK  12 " gives "OK" and "12".
    if (end > i) words.push_back(line.substr(i, end - i));
    i = end + 1;
  }
  return words;
}

}  // namespace

uint16_t ConfigurationPort() { return static_cast<uint16_t>(EnvNumber("ZEPLOR_TEST_DXLK_PORT", 50003) & 0xFFFF); }
DWORD AnswerTimeoutMs() { return EnvNumber("ZEPLOR_TEST_DXLK_TIMEOUT_MS", 20000); }

bool DeviceLink::Open(const char* address, uint16_t port) {
  Close();
  if (address == nullptr || !StartWinsock()) return false;
  socket_ = ConnectWithin(address, port, AnswerTimeoutMs());
  return socket_ != INVALID_SOCKET;
}

void DeviceLink::Close() {
  if (socket_ != INVALID_SOCKET) closesocket(socket_);
  socket_ = INVALID_SOCKET;
}

DeviceAnswer DeviceLink::Ask(const std::string& request) {
  DeviceAnswer answer;
  detail.clear();
  if (socket_ == INVALID_SOCKET) return answer;
  std::string out = request;
  out += '\n';
  // send may accept only part of the data, so the loop continues from the first unsent byte.
  for (size_t sent = 0; sent < out.size();) {
    int n = send(socket_, out.data() + sent, static_cast<int>(out.size() - sent), 0);
    if (n <= 0) return answer;
    sent += static_cast<size_t>(n);
  }
  std::string line;
  char chunk[4096];
  constexpr size_t kLongestAnswer = 4 * 1024 * 1024;
  for (;;) {
    int n = recv(socket_, chunk, sizeof chunk, 0);
    if (n <= 0) return answer;  // closed or no answer within the time-out
    line.append(chunk, static_cast<size_t>(n));
    // Only a line feed at the very end of the received bytes completes the answer, which relies on
    // the device sending one line per request.
    if (line.back() == '\n') break;
    if (line.size() > kLongestAnswer) return answer;
  }
  line.pop_back();
  answer.words = Words(line);
  if (answer.words.empty()) return answer;
  if (answer.words[0] == "OK") {
    answer.result = 0;
    answer.words.erase(answer.words.begin());
  } else if (answer.words[0] == "ERR" && answer.words.size() >= 2) {
    answer.result = static_cast<int32_t>(std::strtol(answer.words[1].c_str(), nullptr, 10));
    // strtol gives 0 for "ERR 0" and for a code that is not a number; 1 replaces it so that a
    // failure cannot read as success.
    if (answer.result == 0) answer.result = 1;
    if (answer.words.size() >= 3) answer.detail = answer.words[2];
    detail = answer.detail;
  }
  return answer;
}

std::string ToHex(const void* data, size_t size) {
  static const char digits[] = "0123456789abcdef";
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::string hex;
  hex.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    hex.push_back(digits[bytes[i] >> 4]);
    hex.push_back(digits[bytes[i] & 15]);
  }
  // An empty word would vanish when the line is split and shift the words after it, so "-" takes
  // its place. FromHex turns it back into zero bytes.
  return hex.empty() ? "-" : hex;
}

std::string TextHex(const char* text) { return text == nullptr ? "-" : ToHex(text, std::strlen(text)); }

bool FromHex(const std::string& hex, std::vector<uint8_t>* out) {
  out->clear();
  if (hex == "-") return true;
  if (hex.size() % 2 != 0) return false;
  for (size_t i = 0; i < hex.size(); i += 2) {
    char pair[3] = {hex[i], hex[i + 1], 0};
    char* end = nullptr;
    unsigned long v = std::strtoul(pair, &end, 16);
    // strtoul stops at the first character it cannot use, so "4g" ends one short and is rejected.
    // Bytes decoded before that stay in the output.
    if (end != pair + 2) return false;
    out->push_back(static_cast<uint8_t>(v));
  }
  return true;
}
