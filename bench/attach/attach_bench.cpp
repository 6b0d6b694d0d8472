// Time of ZEPLOR_U's attach (LoadLibrary) and detach (FreeLibrary) from the
// output folder with the model's data files, and the memory the attached
// library holds: committed private memory and busy heap bytes of the process.
// The attach leaves the device data to the first call into an export; that
// call is timed apart in each cycle of ZEPLOR_U.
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
// Then the first load in a fresh process, the figure a user pays once per
// process that shows the driver's user interface: each library loaded once
// in a child process of its own (nothing else loaded there), in turn.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "bench_child.h"
#include "bench_timing.h"
#include "common/contracts/dproc_funcs.h"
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
  std::vector<double> attach, detach, firstCall;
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
  // The first call into an export, which reads the device data that the
  // attach leaves to it (the floor has no exports).
  if (auto call = ZEPLOR_BIND_DPROC(library, Prc_GetDefaultInPaperKey)) {
    LARGE_INTEGER c0, c1;
    QueryPerformanceCounter(&c0);
    call(nullptr, 0);
    QueryPerformanceCounter(&c1);
    s->firstCall.push_back(Ms(c0, c1, frequency));
  }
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
  if (!s.firstCall.empty()) {
    std::printf("attach: %-15s first call into an export (reads the device data) %6.2f ms\n", what,
                Median(s.firstCall));
  }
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

// The child of the fresh-process figure: loads and frees `name` once and
// prints the milliseconds of each.
int FirstLoad(const wchar_t* name) {
  LARGE_INTEGER frequency, t0, t1, t2;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&t0);
  HMODULE library = LoadLibraryW(name);
  QueryPerformanceCounter(&t1);
  if (library == nullptr) return 1;
  FreeLibrary(library);
  QueryPerformanceCounter(&t2);
  std::printf("%.3f %.3f\n", Ms(t0, t1, frequency), Ms(t1, t2, frequency));
  return 0;
}

// The first attach and detach of each library in fresh processes, in turn.
bool ReportFirstLoads() {
  const int kProcesses = BenchCount(7, 1);
  const wchar_t* names[] = {L"ZEPLOR_U.DLL", L"ATTACH_FLOOR.DLL"};
  Samples samples[2];
  for (int i = 0; i < kProcesses; ++i) {
    for (int n = 0; n < 2; ++n) {
      std::string output;
      LARGE_INTEGER start;
      double attach = 0, detach = 0;
      if (!RunSelf(std::wstring(L"--first ") + names[n], &output, &start) ||
          std::sscanf(output.c_str(), "%lf %lf", &attach, &detach) != 2) {
        std::printf("attach: the first load of %ls in a fresh process fails\n", names[n]);
        return false;
      }
      samples[n].attach.push_back(attach);
      samples[n].detach.push_back(detach);
    }
  }
  std::printf("attach: first load in a fresh process, median of %d processes each, alternated\n", kProcesses);
  Report("first", samples[0]);
  Report("floor first", samples[1]);
  std::printf("attach: above the floor: first %.2f ms; first/floor %.2f\n", Total(samples[0]) - Total(samples[1]),
              Total(samples[0]) / Total(samples[1]));
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"--first") == 0) return FirstLoad(argv[2]);
  const int kCycles = BenchCount(60, 2);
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
  std::printf(
      "attach: above the floor: cold %.2f ms, resident %.2f ms; cold/resident %.2f; cold/floor %.2f; "
      "resident/floor %.2f\n",
      Total(cold) - Total(floorCold), Total(resident) - Total(floorResident), Total(cold) / Total(resident),
      Total(cold) / Total(floorCold), Total(resident) / Total(floorResident));
  return ReportFirstLoads() ? 0 : 1;
}
