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

BITMAPCACHE& Cache() {
  static BITMAPCACHE cache;
  return cache;
}

const LOADEDBITMAP& Load(HMODULE module, int id) {
  BITMAPCACHE& cache = Cache();
  if (cache.module != module) {
    FreeViewBitmaps();
    cache.module = module;
  }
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
  BITMAPCACHE& cache = Cache();
  for (auto& [id, loaded] : cache.bitmaps)
    if (loaded.bitmap != nullptr) DeleteObject(loaded.bitmap);
  cache.bitmaps.clear();
  cache.module = nullptr;
}
