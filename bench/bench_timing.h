// Timing of the benchmarks: a clock in seconds, how often a step runs per
// second over about half a second, and the short run the test suite makes.
#pragma once

#include <windows.h>

// The short run (ZEPLOR_BENCH_SHORT set, as the test suite runs every
// benchmark): each figure from a few runs only, so a benchmark that no longer
// builds, starts or prints its figures fails the suite; the figures of a
// short run mean nothing. Child processes inherit the setting.
inline bool BenchShort() { return GetEnvironmentVariableW(L"ZEPLOR_BENCH_SHORT", nullptr, 0) > 0; }

// How many times a measured step is repeated: `whole`, or `brief` in the short run.
template <typename Count>
Count BenchCount(Count whole, Count brief) {
  return BenchShort() ? brief : whole;
}

inline double BenchNow() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Runs `step` (16 at a time) until half a second has passed (once in the
// short run); gives the runs per second.
template <typename Step>
double RunsPerSecond(Step step) {
  const double least = BenchCount(0.5, 0.0);
  double start = BenchNow(), elapsed = 0;
  long runs = 0;
  do {
    for (int i = 0; i < 16; ++i) step();
    runs += 16;
    elapsed = BenchNow() - start;
  } while (elapsed < least);
  return runs / elapsed;
}
