#include "dproc/uni/sheet/views/view_bitmaps.h"

#include <map>
#include <mutex>
#include <utility>

#include "common/handles/handles.h"
#include "dproc/uni/sheet/controls/resource_dib.h"

namespace {

struct LOADEDBITMAP {
  GdiObject bitmap;  // empty: the library lacks the id
  SIZE size{};
};

// The bitmaps of one library by id; asked for another library's, it starts
// again, so a bitmap of one library is never handed out for another's id.
struct BITMAPCACHE {
  HMODULE module = nullptr;
  std::map<int, LOADEDBITMAP> bitmaps;
};

// Made on the first drawing and deleted at detach, so a library that never
// draws allocates nothing and one that is unloaded keeps nothing. Sheets of
// one process may paint on threads of their own: the lock keeps the map whole.
BITMAPCACHE* g_cache = nullptr;
std::mutex g_lock;

// A colour picture is kept as the DIB it is stored as, which takes a copy of
// its bits where a device bitmap converts every pixel, a cost each picture
// paid at its first paint; drawn onto a colour surface it gives the same
// pixels. A monochrome picture stays a device bitmap: drawn onto a colour
// surface it takes the surface's text and background colours, where a DIB
// would take its own colour table.
UINT LoadFlags(HMODULE module, int id) {
  const RESOURCEDIB dib = FindResourceDib(module, id);
  return dib.header != nullptr && dib.header->biBitCount > 1 ? LR_CREATEDIBSECTION : LR_DEFAULTCOLOR;
}

const LOADEDBITMAP& Load(HMODULE module, int id) {
  if (g_cache != nullptr && g_cache->module != module) {
    delete g_cache;
    g_cache = nullptr;
  }
  if (g_cache == nullptr) g_cache = new BITMAPCACHE{module, {}};
  auto found = g_cache->bitmaps.find(id);
  if (found != g_cache->bitmaps.end()) return found->second;
  LOADEDBITMAP loaded;
  if (module != nullptr && id > 0 && id < 65536) {
    loaded.bitmap.reset(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LoadFlags(module, id)));
    BITMAP info{};
    if (loaded.bitmap && GetObjectW(loaded.bitmap.get(), sizeof(info), &info) == sizeof(info))
      loaded.size = SIZE{info.bmWidth, info.bmHeight};
  }
  return g_cache->bitmaps.emplace(id, std::move(loaded)).first->second;
}

}  // namespace

HBITMAP GetViewBitmap(HMODULE imageModule, int id) {
  std::lock_guard<std::mutex> lock(g_lock);
  return static_cast<HBITMAP>(Load(imageModule, id).bitmap.get());
}

SIZE GetViewBitmapSize(HMODULE imageModule, int id) {
  std::lock_guard<std::mutex> lock(g_lock);
  return Load(imageModule, id).size;
}

void FreeViewBitmaps() {
  std::lock_guard<std::mutex> lock(g_lock);
  delete g_cache;
  g_cache = nullptr;
}
