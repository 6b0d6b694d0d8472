/*
 * Holds two lists behind one reader-writer lock: outlines found by settings and area, and the
 * outline a job has defined, found by its PDEV's address. Lookups take the lock shared and copy
 * out a shared_ptr, so a caller's text outlives its removal from either list. Changes take it
 * exclusively, and a failed allocation is caught before the unlock so that the lock is released on
 * that path too.
 */
#include "cps/umode/watermark/outline_cache.h"

#include <windows.h>

#include <cstring>
#include <new>
#include <vector>

namespace {

// What an outline is made from: the watermark record, the resolutions and
// the printable area of the page.
struct OutlineKey {
  WMKINFO watermark;
  int32_t resoH, resoV;
  int32_t width, height;
};

OutlineKey KeyOf(const OEMDEV& oem, int width, int height) {
  OutlineKey key;
  // Keys are compared with memcmp, so padding bytes must be zeroed or equal settings might not
  // match.
  std::memset(&key, 0, sizeof key);
  std::memcpy(&key.watermark, &oem.WmkInfo, sizeof key.watermark);
  key.resoH = oem.nResoH;
  key.resoV = oem.nResoV;
  key.width = width;
  key.height = height;
  return key;
}

struct KeptOutline {
  OutlineKey key;
  std::shared_ptr<const std::string> text;
};

constexpr size_t kKeptOutlines = 4;

// Newest first. PDEVs of several device contexts may render at once.
SRWLOCK g_lock = SRWLOCK_INIT;
std::vector<KeptOutline> g_kept;

struct DefinedOutline {
  const RENDER_PDEV* pdev;
  std::shared_ptr<const std::string> text;
};
std::vector<DefinedOutline> g_defined;  // under g_lock

}  // namespace

std::shared_ptr<const std::string> KeptWatermarkOutline(const OEMDEV& oem, int width, int height) {
  const OutlineKey key = KeyOf(oem, width, height);
  std::shared_ptr<const std::string> text;
  AcquireSRWLockShared(&g_lock);
  for (const KeptOutline& kept : g_kept) {
    if (std::memcmp(&kept.key, &key, sizeof key) == 0) {
      text = kept.text;
      break;
    }
  }
  ReleaseSRWLockShared(&g_lock);
  return text;
}

void KeepWatermarkOutline(const OEMDEV& oem, int width, int height, std::string text) {
  KeptOutline kept;
  kept.key = KeyOf(oem, width, height);
  std::vector<KeptOutline> dropped;  // freed outside the lock
  AcquireSRWLockExclusive(&g_lock);
  try {
    kept.text = std::make_shared<const std::string>(std::move(text));
    g_kept.insert(g_kept.begin(), std::move(kept));
    // With four kept, a fifth goes in front and the last, oldest one moves to dropped, which is
    // destroyed after the unlock.
    while (g_kept.size() > kKeptOutlines) {
      dropped.push_back(std::move(g_kept.back()));
      g_kept.pop_back();
    }
  } catch (const std::bad_alloc&) {
    // Nothing kept: the next page makes its outline again.
  }
  ReleaseSRWLockExclusive(&g_lock);
}

void NoteJobWatermarkProcedure(const RENDER_PDEV* pdev, std::shared_ptr<const std::string> text) {
  if (pdev == nullptr) return;
  // This takes the same lock, which is not recursive, so it must run before the lock is taken
  // below; a null text therefore just clears the entry.
  ForgetJobWatermarkProcedure(pdev);
  if (text == nullptr) return;
  AcquireSRWLockExclusive(&g_lock);
  try {
    g_defined.push_back({pdev, std::move(text)});
  } catch (const std::bad_alloc&) {
    // Not noted: the job's pages write the outline themselves.
  }
  ReleaseSRWLockExclusive(&g_lock);
}

std::shared_ptr<const std::string> JobWatermarkProcedure(const RENDER_PDEV* pdev) {
  std::shared_ptr<const std::string> text;
  AcquireSRWLockShared(&g_lock);
  for (const DefinedOutline& defined : g_defined) {
    // Only the address is compared, so an entry left behind would answer for a new PDEV allocated
    // at the same place.
    if (defined.pdev == pdev) {
      text = defined.text;
      break;
    }
  }
  ReleaseSRWLockShared(&g_lock);
  return text;
}

void ForgetJobWatermarkProcedure(const RENDER_PDEV* pdev) {
  std::shared_ptr<const std::string> dropped;  // freed outside the lock
  AcquireSRWLockExclusive(&g_lock);
  for (size_t i = 0; i < g_defined.size(); ++i) {
    if (g_defined[i].pdev == pdev) {
      dropped = std::move(g_defined[i].text);
      g_defined.erase(g_defined.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  ReleaseSRWLockExclusive(&g_lock);
}
