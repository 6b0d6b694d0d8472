// Time of ZEPLOR_U's attach (LoadLibrary) and detach (FreeLibrary) from the
// output folder with the model's data files, and the memory the attached
// library holds: committed private memory and busy heap bytes of the process.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "process_memory.h"

namespace {

double Ms(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  constexpr int kCycles = 50;
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  HMODULE warm = LoadLibraryW(L"ZEPLOR_U.DLL");
  if (warm == nullptr) {
    std::printf("attach: ZEPLOR_U.DLL does not load (error %lu)\n", GetLastError());
    return 1;
  }
  FreeLibrary(warm);

  std::vector<double> attach, detach;
  SIZE_T heldPrivate = 0, heldHeap = 0;
  for (int i = 0; i < kCycles; ++i) {
    const SIZE_T privateBefore = PrivateBytes();
    const SIZE_T heapBefore = HeapBusyBytes();
    LARGE_INTEGER t0, t1, t2, t3;
    QueryPerformanceCounter(&t0);
    HMODULE library = LoadLibraryW(L"ZEPLOR_U.DLL");
    QueryPerformanceCounter(&t1);
    heldPrivate = PrivateBytes() - privateBefore;
    heldHeap = HeapBusyBytes() - heapBefore;
    QueryPerformanceCounter(&t2);
    FreeLibrary(library);
    QueryPerformanceCounter(&t3);
    attach.push_back(Ms(t0, t1, frequency));
    detach.push_back(Ms(t2, t3, frequency));
  }
  std::printf("attach: ZEPLOR_U attach %.2f ms, detach %.2f ms (median of %d)\n", Median(attach), Median(detach),
              kCycles);
  std::printf("attach: held while attached: %.2f MB committed private, %.2f MB heap\n", heldPrivate / 1048576.0,
              heldHeap / 1048576.0);
  return 0;
}
