// Every test program writes its progress unbuffered: the C runtime buffers
// output to a pipe whole, so a program that dies (a crash, an abort, a kill
// at its time-out) would otherwise show nothing, not even the case it ran.
#include <cstdio>

namespace {

struct UnbufferedOutput {
  UnbufferedOutput() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
  }
};

const UnbufferedOutput kUnbufferedOutput;

}  // namespace
