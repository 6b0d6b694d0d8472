#include "dproc/uni/sheet/views/view_bitmaps.h"

#include <map>

namespace {

struct LOADEDBITMAP {
  HBITMAP bitmap;
  SIZE size;
};

struct BITMAPCACHE {
  HMODULE module = nullptr;
  std::map<int, LOADEDBITMAP> bitmaps;  // a null bitmap remembers an id the library lacks
};

// Made on the first drawing and deleted at detach, so a library that never
// draws allocates nothing and one that is unloaded keeps nothing.
BITMAPCACHE* g_cache = nullptr;

const LOADEDBITMAP& Load(HMODULE module, int id) {
  if (g_cache != nullptr && g_cache->module != module) FreeViewBitmaps();
  if (g_cache == nullptr) {
    g_cache = new BITMAPCACHE;
    g_cache->module = module;
  }
  BITMAPCACHE& cache = *g_cache;
  auto found = cache.bitmaps.find(id);
  if (found != cache.bitmaps.end()) return found->second;
  LOADEDBITMAP loaded{};
  if (module != nullptr && id > 0 && id < 65536) {
    loaded.bitmap = static_cast<HBITMAP>(
        LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    BITMAP info{};
    if (loaded.bitmap != nullptr && GetObjectW(loaded.bitmap, sizeof(info), &info) == sizeof(info))
      loaded.size = SIZE{info.bmWidth, info.bmHeight};
  }
  return cache.bitmaps.emplace(id, loaded).first->second;
}

}  // namespace

HBITMAP GetViewBitmap(HMODULE imageModule, int id) { return Load(imageModule, id).bitmap; }

SIZE GetViewBitmapSize(HMODULE imageModule, int id) { return Load(imageModule, id).size; }

void FreeViewBitmaps() {
  if (g_cache == nullptr) return;
  for (auto& [id, loaded] : g_cache->bitmaps)
    if (loaded.bitmap != nullptr) DeleteObject(loaded.bitmap);
  delete g_cache;
  g_cache = nullptr;
}
