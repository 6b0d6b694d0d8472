// What the process holds in memory, for the attach's loop test and benchmark.
#pragma once

#include <windows.h>

// Committed private memory of the process, summed over its address space
// (the process counters of Wine leave private bytes at 0).
inline SIZE_T PrivateBytes() {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION info{};
  for (BYTE* at = nullptr; VirtualQuery(at, &info, sizeof info) == sizeof info;
       at = static_cast<BYTE*>(info.BaseAddress) + info.RegionSize) {
    if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE) {
      total += info.RegionSize;
    }
  }
  return total;
}

// Bytes of the busy blocks of every heap of the process.
inline SIZE_T HeapBusyBytes() {
  HANDLE heaps[64];
  const DWORD count = GetProcessHeaps(ARRAYSIZE(heaps), heaps);
  SIZE_T total = 0;
  for (DWORD i = 0; i < count && i < ARRAYSIZE(heaps); ++i) {
    HeapLock(heaps[i]);
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heaps[i], &entry)) {
      total += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? entry.cbData : 0;
    }
    HeapUnlock(heaps[i]);
  }
  return total;
}
