// Time of ZEPLOR_U's attach (LoadLibrary) and detach (FreeLibrary) from the
// output folder with the model's data files, and the memory the attached
// library holds: committed private memory and busy heap bytes of the process.
// Two cases in one run, their cycles alternated so the machine's load falls
// on both alike:
//   cold      nothing but this program is loaded: every library ZEPLOR_U and
//             its siblings need is mapped and unmapped with it, as in a
//             process that loads the library once;
//   resident  the system libraries are already loaded (a host process that
//             shows dialogs or prints has them): only our own work is left.
// Beside each, the floor: ATTACH_FLOOR.DLL, a library with ZEPLOR_U's imports
// and C++ runtime that does nothing, loaded and unloaded in the same cycles.
// What ZEPLOR_U takes above the floor is ours; the floor is the loader's.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "process_memory.h"

namespace {

// What a host process has loaded before it loads the user-interface library.
constexpr const wchar_t* kSystemLibraries[] = {L"gdi32.dll",   L"comctl32.dll", L"shell32.dll", L"ole32.dll",
                                               L"winspool.drv", L"ws2_32.dll",  L"compstui.dll", L"mgmtapi.dll",
                                               L"snmpapi.dll",  L"netapi32.dll"};

double Ms(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Samples {
  std::vector<double> attach, detach;
  SIZE_T heldPrivate = 0, heldHeap = 0;
};

// One attach and detach of `name`; false when the library does not load.
bool Cycle(const wchar_t* name, LARGE_INTEGER frequency, Samples* s) {
  const SIZE_T privateBefore = PrivateBytes();
  const SIZE_T heapBefore = HeapBusyBytes();
  LARGE_INTEGER t0, t1, t2, t3;
  QueryPerformanceCounter(&t0);
  HMODULE library = LoadLibraryW(name);
  QueryPerformanceCounter(&t1);
  if (library == nullptr) return false;
  s->heldPrivate = std::max(s->heldPrivate, PrivateBytes() - privateBefore);
  s->heldHeap = std::max(s->heldHeap, HeapBusyBytes() - heapBefore);
  QueryPerformanceCounter(&t2);
  FreeLibrary(library);
  QueryPerformanceCounter(&t3);
  s->attach.push_back(Ms(t0, t1, frequency));
  s->detach.push_back(Ms(t2, t3, frequency));
  return true;
}

double Total(const Samples& s) { return Median(s.attach) + Median(s.detach); }

void Report(const char* what, const Samples& s) {
  const double a = Median(s.attach), d = Median(s.detach);
  std::printf("attach: %-15s attach %6.2f ms  detach %5.2f ms  attach+detach %6.2f ms  held %.2f MB heap, %.2f MB private\n",
              what, a, d, a + d, s.heldHeap / 1048576.0, s.heldPrivate / 1048576.0);
}

void LoadSystemLibraries(std::vector<HMODULE>* system) {
  for (const wchar_t* name : kSystemLibraries) {
    if (HMODULE m = LoadLibraryW(name)) system->push_back(m);
  }
}

void FreeSystemLibraries(std::vector<HMODULE>* system) {
  for (HMODULE m : *system) FreeLibrary(m);
  system->clear();
}

}  // namespace

int main() {
  constexpr int kCycles = 60;
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  for (const wchar_t* name : {L"ZEPLOR_U.DLL", L"ATTACH_FLOOR.DLL"}) {
    HMODULE warm = LoadLibraryW(name);
    if (warm == nullptr) {
      std::printf("attach: %ls does not load (error %lu)\n", name, GetLastError());
      return 1;
    }
    FreeLibrary(warm);
  }

  Samples cold, resident, floorCold, floorResident;
  std::vector<HMODULE> system;
  for (int i = 0; i < kCycles; ++i) {
    if (!Cycle(L"ZEPLOR_U.DLL", frequency, &cold) || !Cycle(L"ATTACH_FLOOR.DLL", frequency, &floorCold)) return 1;
    LoadSystemLibraries(&system);
    if (!Cycle(L"ZEPLOR_U.DLL", frequency, &resident) || !Cycle(L"ATTACH_FLOOR.DLL", frequency, &floorResident))
      return 1;
    FreeSystemLibraries(&system);
  }
  std::printf("attach: ZEPLOR_U and the floor, median of %d cycles each, alternated\n", kCycles);
  Report("cold", cold);
  Report("floor cold", floorCold);
  Report("resident", resident);
  Report("floor resident", floorResident);
  std::printf("attach: above the floor: cold %.2f ms, resident %.2f ms; cold/resident %.2f\n",
              Total(cold) - Total(floorCold), Total(resident) - Total(floorResident), Total(cold) / Total(resident));
  return 0;
}
