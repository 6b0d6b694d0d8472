/*
 * Keeps one block of authentication entries per PDEV in a locked table, made on first request. The
 * returned pointer is valid until ReleaseJobAuthEntries for that PDEV, so release comes after the
 * last use.
 */
#include "cps/umode/jobid/job_auth_entries.h"

#include <memory>
#include <new>
#include <unordered_map>

namespace {

struct Wiped {
  void operator()(JOBAUTHENTRIES* entries) const {
    // SecureZeroMemory, since a compiler may drop a plain memset of memory about to be freed.
    SecureZeroMemory(entries, sizeof *entries);
    delete entries;
  }
};
using EntriesPtr = std::unique_ptr<JOBAUTHENTRIES, Wiped>;

// The lock guards the table only; each PDEV's entries are used by its own
// rendering thread.
SRWLOCK g_lock = SRWLOCK_INIT;
std::unordered_map<const RENDER_PDEV*, EntriesPtr>* g_entries = nullptr;

}  // namespace

JOBAUTHENTRIES* JobAuthEntries(const RENDER_PDEV* pdev) {
  if (pdev == nullptr) return nullptr;
  AcquireSRWLockExclusive(&g_lock);
  JOBAUTHENTRIES* result = nullptr;
  try {
    if (g_entries == nullptr) g_entries = new std::unordered_map<const RENDER_PDEV*, EntriesPtr>();
    // A new PDEV gets an empty slot; if its block cannot be allocated, the slot stays empty and
    // the next call tries again.
    EntriesPtr& slot = (*g_entries)[pdev];
    if (!slot) slot.reset(new (std::nothrow) JOBAUTHENTRIES{});
    result = slot.get();
  } catch (const std::bad_alloc&) {
    result = nullptr;
  }
  ReleaseSRWLockExclusive(&g_lock);
  return result;
}

void ClearJobAuthEntries(const RENDER_PDEV* pdev) {
  if (JOBAUTHENTRIES* entries = JobAuthEntries(pdev); entries != nullptr) SecureZeroMemory(entries, sizeof *entries);
}

void ReleaseJobAuthEntries(const RENDER_PDEV* pdev) {
  // Declared outside the locked stretch, so the wipe and free happen on return, after the lock is
  // released.
  EntriesPtr released;
  AcquireSRWLockExclusive(&g_lock);
  if (g_entries != nullptr) {
    if (auto it = g_entries->find(pdev); it != g_entries->end()) {
      released = std::move(it->second);
      g_entries->erase(it);
    }
    // The table goes with its last job, so an unloaded library keeps nothing.
    if (g_entries->empty()) {
      delete g_entries;
      g_entries = nullptr;
    }
  }
  ReleaseSRWLockExclusive(&g_lock);
}
