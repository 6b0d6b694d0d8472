// The state of the open-interface device process (tests/signin/device) for
// its next conversations, in the folder ZEPLOR_DEVICE_DIR names.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>

// Writes the device's state and sets the stand-in's wait for its answers: a
// device told to stay silent is waited for 1.5 s; one that answers is waited
// for far longer than a loaded machine ever keeps its answer back, so a slow
// answer is never taken for none. A test may set its own wait after this.
inline void WriteDeviceState(const std::string& json) {
  const char* dir = std::getenv("ZEPLOR_DEVICE_DIR");
  std::ofstream(std::string(dir != nullptr ? dir : "signin_out") + "/device_state.json", std::ios::trunc) << json;
  const bool silent = json.find(R"("answer": false)") != std::string::npos;
  SetEnvironmentVariableW(L"ZEPLOR_TEST_DXLK_TIMEOUT_MS", silent ? L"1500" : L"30000");
}

// Leaves the stand-in's own wait to the tests that come later in the program.
inline void ForgetDeviceWait() { SetEnvironmentVariableW(L"ZEPLOR_TEST_DXLK_TIMEOUT_MS", nullptr); }
