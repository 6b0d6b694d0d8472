/*
 * Gives the device tests something to talk to over UDP: an agent whose port is looked up by its
 * state, or a peer inside the test process. The peer binds to port 0, so the system picks a free
 * one, and starts its thread only once the socket is ready. That thread answers datagrams until
 * the destructor stops it, and the test follows it through atomic counters.
 */
#include "device_agents.h"

#include <cstdlib>
#include <cstring>

#include "ddproc/uni/snmp/own_client.h"
#include "ddproc/uni/snmp/snmp_api_table.h"
#include "support/agent_hosts.h"

uint16_t AgentPort(const char* state) {
  return static_cast<uint16_t>(std::atoi(AgentListValue("ZEPLOR_AGENT_PORTS", state).c_str()));
}

void UseAgent(const char* state) {
  if (CurrentSnmpBinding() != SnmpBinding::kOwnClient) BindOwnSnmpClient();
  SetSnmpAgentPort(AgentPort(state));
}

LoopbackPeer::LoopbackPeer(Reply reply) : reply_(std::move(reply)) {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  socket_ = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  int length = sizeof address;
  getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

LoopbackPeer::~LoopbackPeer() {
  // The thread sees the flag after at most one 50 ms select, unless it is busy with a datagram.
  // The socket is closed after the join because Run uses it until then.
  stop_ = true;
  thread_.join();
  closesocket(socket_);
  WSACleanup();
}

void LoopbackPeer::Run() {
  while (!stop_) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket_, &readable);
    timeval tv{0, 50000};
    if (select(0, &readable, nullptr, nullptr, &tv) <= 0) continue;
    uint8_t buffer[4096];
    sockaddr_in from{};
    int fromLength = sizeof from;
    int n = recvfrom(socket_, reinterpret_cast<char*>(buffer), sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from),
                     &fromLength);
    if (n <= 0) continue;
    ++received_;
    if (reply_) {
      for (const auto& answer : reply_(std::vector<uint8_t>(buffer, buffer + n))) {
        sendto(socket_, reinterpret_cast<const char*>(answer.data()), static_cast<int>(answer.size()), 0,
               reinterpret_cast<sockaddr*>(&from), fromLength);
      }
    }
    // Counted after the reply and its sends, unlike received_, so WaitHandled cannot return while
    // the reply is still recording.
    ++handled_;
  }
}

bool LoopbackPeer::WaitHandled(int count, int ms) const {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
  while (handled_.load() < count) {
    if (GetTickCount64() >= end) return false;
    Sleep(5);
  }
  return true;
}
