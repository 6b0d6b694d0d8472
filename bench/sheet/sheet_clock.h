// What the sheet benchmarks share: the performance counter in ticks (the
// same in every process, so a child's readings compare with its parent's),
// the median of samples, and running a thread's queued messages until it is
// idle, as a shown sheet is once painted.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

inline double Ticks() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart);
}

inline double TicksPerMs() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(frequency.QuadPart) / 1000.0;
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Dispatches what the thread's windows have queued (painting comes last,
// when nothing else is queued) until the queue stays empty.
inline void PumpUntilIdle() {
  MSG msg;
  do {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  } while (MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT) != WAIT_TIMEOUT);
}
