// Timing of the benchmarks: a clock in seconds, and how often a step runs
// per second over about half a second.
#pragma once

#include <windows.h>

inline double BenchNow() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Runs `step` (16 at a time) until half a second has passed; gives the runs per second.
template <typename Step>
double RunsPerSecond(Step step) {
  double start = BenchNow(), elapsed = 0;
  long runs = 0;
  do {
    for (int i = 0; i < 16; ++i) step();
    runs += 16;
    elapsed = BenchNow() - start;
  } while (elapsed < 0.5);
  return runs / elapsed;
}
