// Where the device agents of the test run listen
// (tests/device/agent/run_with_agents.sh): each on UDP port 161, where the
// driver asks a device, of a loopback address of its own, the host a test
// names as a person would; and on a port of its own of 127.0.0.1.
#pragma once

#include <cstdlib>
#include <string>

// The value of `state` in the list the environment variable `variable`
// holds ("state=value,..."); empty when the list or the state is missing.
inline std::string AgentListValue(const char* variable, const char* state) {
  const char* list = std::getenv(variable);
  if (list == nullptr) return "";
  const std::string all = std::string(",") + list, key = std::string(",") + state + "=";
  size_t at = all.find(key);
  if (at == std::string::npos) return "";
  at += key.size();
  return all.substr(at, all.find(',', at) - at);
}

// The address of the agent that plays `state`; empty when it is not running.
inline std::string AgentHost(const char* state) { return AgentListValue("ZEPLOR_AGENT_HOSTS", state); }
inline std::wstring AgentHostW(const char* state) {
  const std::string host = AgentHost(state);
  return std::wstring(host.begin(), host.end());
}

// A loopback address where no device answers: the run hands out none of
// 127.0.0.0/16 to its agents.
inline constexpr char kNoDeviceHost[] = "127.0.0.9";
inline constexpr wchar_t kNoDeviceHostW[] = L"127.0.0.9";
