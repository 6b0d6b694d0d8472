// The barrier at the library edges turns every escaping exception into the
// interface's failure and says which entry failed; trace lines are written
// only when ZEPLOR_TRACE is 1, and begin with the writing module's name.
#include <gtest/gtest.h>
#include <windows.h>

#include <new>
#include <stdexcept>
#include <string>

#include "common/trace/barrier.h"
#include "debug_capture.h"

namespace {

TEST(Barrier, AnswersTheWorkOrTheInterfacesFailure) {
  EXPECT_EQ(Barrier("Plain", E_FAIL, [] { return S_OK; }), S_OK);
  EXPECT_EQ(Barrier("OutOfMemory", E_FAIL, []() -> HRESULT { throw std::bad_alloc(); }), E_FAIL);
  EXPECT_EQ(Barrier("Logic", FALSE, []() -> BOOL { throw std::length_error("too long"); }), FALSE);
  EXPECT_EQ(Barrier("Anything", static_cast<const char*>(nullptr), []() -> const char* { throw 7; }), nullptr);
  int ran = 0;
  Barrier("Void", [&] {
    ++ran;
    throw std::runtime_error("x");
  });
  EXPECT_EQ(ran, 1);
}

TEST(Trace, IsSilentUnlessSwitchedOn) {
  std::string off;
  {
    DebugCapture capture;
    SetEnvironmentVariableW(L"ZEPLOR_TRACE", nullptr);
    Trace(L"hidden %d", 1);
    Barrier("Quiet", E_FAIL, []() -> HRESULT { throw std::bad_alloc(); });
    off = capture.text();
  }
  EXPECT_EQ(off, "");

  DebugCapture capture;  // switches tracing on for its length
  Trace(L"shown %d", 2);
  EXPECT_EQ(Barrier("OemRenderPlugin::Command", E_FAIL, []() -> HRESULT { throw std::bad_alloc(); }), E_FAIL);
  EXPECT_EQ(Barrier("Prc_MergeDMode", FALSE, []() -> BOOL { throw std::length_error("too long"); }), FALSE);
  EXPECT_EQ(capture.text(),
            "test_trace: shown 2\n"
            "test_trace: OemRenderPlugin::Command: out of memory\n"
            "test_trace: Prc_MergeDMode: too long\n");
}

}  // namespace
