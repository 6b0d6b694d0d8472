// The device agents the test run started (agent/run_with_agents.sh), and
// small UDP peers of the tests' own on loopback.
#pragma once

// clang-format off
#include <winsock2.h>
#include <windows.h>
// clang-format on

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// The UDP port of the agent that plays `state`; 0 when it is not running.
uint16_t AgentPort(const char* state);
// Points the own client at the agent of `state` (the client is bound first).
void UseAgent(const char* state);

// A UDP socket on 127.0.0.1 that receives datagrams and answers each with
// what `reply` makes of it (nothing when it gives no bytes); it counts what
// it received.
class LoopbackPeer {
 public:
  using Reply = std::function<std::vector<std::vector<uint8_t>>(const std::vector<uint8_t>& request)>;
  explicit LoopbackPeer(Reply reply);
  ~LoopbackPeer();
  uint16_t port() const { return port_; }
  int received() const { return received_.load(); }
  // Waits up to `ms` until `reply` has returned for `count` datagrams: what
  // it recorded is then there to read. The sender's time-out says nothing
  // about when the peer's thread, on a loaded machine, gets to a datagram.
  bool WaitHandled(int count, int ms) const;

 private:
  void Run();
  SOCKET socket_ = INVALID_SOCKET;
  uint16_t port_ = 0;
  Reply reply_;
  std::atomic<int> received_{0};
  std::atomic<int> handled_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
