#include "cps/umode/watermark/outline_cache.h"

#include <windows.h>

#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>

namespace {

// What the outline was made from: the watermark record, the resolutions and
// the printable area of the page.
struct OutlineKey {
  WMKINFO watermark;
  int32_t resoH, resoV;
  int32_t area[4];
};

OutlineKey KeyOf(const RENDER_PDEV& pdev, const OEMDEV& oem) {
  OutlineKey key;
  std::memset(&key, 0, sizeof key);
  std::memcpy(&key.watermark, &oem.WmkInfo, sizeof key.watermark);
  key.resoH = oem.nResoH;
  key.resoV = oem.nResoV;
  key.area[0] = pdev.cxPhys;
  key.area[1] = pdev.cyPhys;
  key.area[2] = pdev.xPhysOffset;
  key.area[3] = pdev.yPhysOffset;
  return key;
}

struct KeptOutline {
  OutlineKey key;
  std::string text;
};

// The lock guards the table only; each PDEV's outline is used by its own
// rendering thread.
SRWLOCK g_lock = SRWLOCK_INIT;
std::unordered_map<const RENDER_PDEV*, std::unique_ptr<KeptOutline>>* g_kept = nullptr;

}  // namespace

const std::string* KeptWatermarkOutline(const RENDER_PDEV* pdev, const OEMDEV& oem) {
  if (pdev == nullptr) return nullptr;
  const OutlineKey key = KeyOf(*pdev, oem);
  const std::string* text = nullptr;
  AcquireSRWLockShared(&g_lock);
  if (g_kept != nullptr) {
    if (auto it = g_kept->find(pdev); it != g_kept->end() && std::memcmp(&it->second->key, &key, sizeof key) == 0)
      text = &it->second->text;
  }
  ReleaseSRWLockShared(&g_lock);
  return text;
}

void KeepWatermarkOutline(const RENDER_PDEV* pdev, const OEMDEV& oem, std::string text) {
  if (pdev == nullptr) return;
  std::unique_ptr<KeptOutline> kept(new (std::nothrow) KeptOutline);
  if (!kept) return;
  kept->key = KeyOf(*pdev, oem);
  kept->text = std::move(text);
  std::unique_ptr<KeptOutline> replaced;
  AcquireSRWLockExclusive(&g_lock);
  try {
    if (g_kept == nullptr) g_kept = new std::unordered_map<const RENDER_PDEV*, std::unique_ptr<KeptOutline>>();
    std::unique_ptr<KeptOutline>& slot = (*g_kept)[pdev];
    replaced = std::move(slot);
    slot = std::move(kept);
  } catch (const std::bad_alloc&) {
    // Nothing kept: the next page makes its outline again.
  }
  ReleaseSRWLockExclusive(&g_lock);
}

void ReleaseWatermarkOutline(const RENDER_PDEV* pdev) {
  std::unique_ptr<KeptOutline> released;
  AcquireSRWLockExclusive(&g_lock);
  if (g_kept != nullptr) {
    if (auto it = g_kept->find(pdev); it != g_kept->end()) {
      released = std::move(it->second);
      g_kept->erase(it);
    }
  }
  ReleaseSRWLockExclusive(&g_lock);
}
