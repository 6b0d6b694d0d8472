// The static threads runtime linked into this library takes a TLS index of
// the process the first time a thread-safe static or a thread_local is used,
// and never gives it back: a host that loads and unloads the library for
// every job or settings escape ran out of the process's 1,088 indexes after
// about a thousand cycles, and the process ended. The library's link sends
// the runtime's TlsAlloc and TlsFree through a record of the indexes taken,
// and the detach gives back what is still held.
#pragma once

// Called at process detach, last: frees every TLS index the library's code
// took and still holds, unless the process is ending anyway.
void ReleaseHeldTlsIndexes(bool processTerminating);
