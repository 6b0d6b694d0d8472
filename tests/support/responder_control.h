// Speaks to the hostile responder of the test run
// (tests/device/agent/hostile_responder.py) on its control port of
// 127.0.0.1: tells it how to answer from now on, asks what reached it.
#pragma once

// clang-format off
#include <winsock2.h>
#include <windows.h>
// clang-format on

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/agent_hosts.h"

// The responder's reply to a control command ("mode NAME SEED", "stats");
// empty when it did not answer within three tries.
inline std::string AskHostileResponder(const char* command) {
  WSADATA data;
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return "";
  SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  to.sin_port = htons(static_cast<u_short>(std::atoi(AgentListValue("ZEPLOR_AGENT_PORTS", "hostile").c_str())));
  const std::string text = std::string("CTL ") + command;
  std::string reply;
  for (int attempt = 0; attempt < 3 && reply.empty(); ++attempt) {
    sendto(s, text.c_str(), static_cast<int>(text.size()), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(s, &readable);
    timeval tv{2, 0};
    char buffer[128] = {};
    if (select(0, &readable, nullptr, nullptr, &tv) > 0) {
      const int n = recv(s, buffer, sizeof buffer - 1, 0);
      if (n > 0) reply.assign(buffer, static_cast<size_t>(n));
    }
  }
  closesocket(s);
  WSACleanup();
  return reply;
}

// Tells the responder how to break the answers from now on; true once it acknowledged.
inline bool SetResponderMode(const char* mode, int seed) {
  char command[96];
  std::snprintf(command, sizeof command, "mode %s %d", mode, seed);
  return AskHostileResponder(command).compare(0, 2, "OK") == 0;
}

// The requests that reached the responder since its mode was last set; -1
// when it did not tell.
inline int ResponderRequests() {
  const std::string stats = AskHostileResponder("stats");
  const size_t at = stats.find("requests=");
  return at == std::string::npos ? -1 : std::atoi(stats.c_str() + at + 9);
}
