/*
 * Process-wide cache of one built-in preset beside the bytes it was made from, both changed
 * together under one lock, so a lookup hits only on identical bytes and hands out a copy the
 * caller owns.
 */
#include "dproc/uni/presets/store/kept_builtin_preset.h"

#include <mutex>
#include <new>
#include <utility>

#include "dproc/uni/presets/store/preset_list.h"

namespace {

// Sheets of one process may be opened from more than one thread.
std::mutex g_keptBuiltinPresetLock;
std::vector<BYTE> g_source;
EasySetEntry* g_kept = nullptr;

}  // namespace

EasySetEntry* CopyKeptBuiltinPreset(const std::vector<BYTE>& source) {
  const std::lock_guard<std::mutex> lock(g_keptBuiltinPresetLock);
  return g_kept != nullptr && g_source == source ? DuplicateEasySet(g_kept) : nullptr;
}

void KeepBuiltinPreset(std::vector<BYTE> source, const EasySetEntry& entry) {
  // Copying happens before the lock is taken; if it fails, the old preset is still dropped and the
  // source emptied, so later lookups return null.
  EasySetEntry* copy = DuplicateEasySet(&entry);
  const std::lock_guard<std::mutex> lock(g_keptBuiltinPresetLock);
  FreePresetEntry(g_kept);
  g_kept = copy;
  g_source = copy != nullptr ? std::move(source) : std::vector<BYTE>();
}

void ForgetKeptBuiltinPreset() {
  const std::lock_guard<std::mutex> lock(g_keptBuiltinPresetLock);
  FreePresetEntry(g_kept);
  g_kept = nullptr;
  g_source.clear();
  g_source.shrink_to_fit();
}
