// Binding of ZEPLOR_D's entry points by name, driven by the one entry list.
#include "dproc/uni/model/attach/ddproc_binding.h"

#include <cstring>

namespace {

struct EntrySlot {
  const char* name;
  size_t offset;
};

// The entry list expands to one name and field offset per entry, so names and slots cannot drift
// apart.
constexpr EntrySlot kSlots[] = {
#define ZEPLOR_DDPROC_SLOT(name, ...) {#name, offsetof(DDPROCFUNCS, name)},
    ZEPLOR_DDPROC_ENTRIES(ZEPLOR_DDPROC_SLOT)
#undef ZEPLOR_DDPROC_SLOT
};
static_assert(sizeof(kSlots) / sizeof(kSlots[0]) == kDDProcEntryCount);

// Treats the struct as raw bytes to reach field i; this relies on every entry being a plain
// function pointer. i must be below kDDProcEntryCount.
FARPROC* SlotOf(DDPROCFUNCS* funcs, size_t i) {
  return reinterpret_cast<FARPROC*>(reinterpret_cast<unsigned char*>(funcs) + kSlots[i].offset);
}

}  // namespace

const char* DDProcEntryName(size_t i) { return i < kDDProcEntryCount ? kSlots[i].name : nullptr; }

void BindDDProcFuncs(HMODULE library, DDPROCFUNCS* funcs) {
  if (funcs == nullptr) {
    return;
  }
  // Every slot is written, so no pointer from an earlier library survives a rebind.
  for (size_t i = 0; i < kDDProcEntryCount; ++i) {
    *SlotOf(funcs, i) = library != nullptr ? GetProcAddress(library, kSlots[i].name) : nullptr;
  }
}

void ClearDDProcFuncs(DDPROCFUNCS* funcs) {
  if (funcs != nullptr) {
    std::memset(funcs, 0, sizeof *funcs);
  }
}

size_t CountBoundDDProcFuncs(const DDPROCFUNCS* funcs) {
  size_t bound = 0;
  // A null table skips the loop and counts as 0.
  for (size_t i = 0; funcs != nullptr && i < kDDProcEntryCount; ++i) {
    bound += *SlotOf(const_cast<DDPROCFUNCS*>(funcs), i) != nullptr ? 1 : 0;
  }
  return bound;
}
