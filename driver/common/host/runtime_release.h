// Each library of the set carries its own copy of the C++ runtime, which
// keeps a reserve for exceptions thrown under memory pressure (about 73 KB,
// taken from the process heap when the library loads). Nothing frees it when
// the library is unloaded: a host that loads and unloads a library for every
// job would grow by that much each time. The entry points give it back.
#pragma once

namespace __gnu_cxx {
void __freeres();
}

// Called at process detach, last: frees the reserve of the calling library's
// runtime, unless the process is ending anyway (then nothing more runs that
// could need it, and the system takes the heap back).
inline void ReleaseRuntimeReserve(bool processTerminating) {
  if (!processTerminating) __gnu_cxx::__freeres();
}
