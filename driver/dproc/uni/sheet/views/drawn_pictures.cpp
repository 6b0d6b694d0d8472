#include "dproc/uni/sheet/views/drawn_pictures.h"

#include <cwchar>
#include <map>
#include <utility>

#include "common/handles/handles.h"

namespace {

struct KEPTPICTURE {
  std::string key;
  GdiObject picture;
  int width = 0;
  int height = 0;
};

// Made on the first kept picture and deleted at detach.
std::map<std::pair<HWND, int>, KEPTPICTURE>* g_kept = nullptr;

void Delete(KEPTPICTURE& kept) { kept.picture.reset(); }

// Copies `width` x `height` at (0, 0) between `dc` and `bitmap` (selected
// into a memory context): into the bitmap, or out of it onto `dc`.
bool Copy(HDC dc, HGDIOBJ bitmap, int width, int height, bool intoBitmap) {
  MemoryDc memory(CreateCompatibleDC(dc));
  if (!memory) return false;
  HGDIOBJ old = SelectObject(memory.get(), bitmap);
  const BOOL copied = intoBitmap ? BitBlt(memory.get(), 0, 0, width, height, dc, 0, 0, SRCCOPY)
                                 : BitBlt(dc, 0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
  SelectObject(memory.get(), old);
  return copied != FALSE;
}

}  // namespace

PictureKey& PictureKey::AddText(const WCHAR* text, size_t capacity) {
  const size_t length = text != nullptr ? wcsnlen(text, capacity) : 0;
  Add(length);
  bytes_.append(reinterpret_cast<const char*>(text), length * sizeof(WCHAR));
  return *this;
}

bool CopyDrawnPicture(HWND window, int panel, const PictureKey& key, HDC dc) {
  if (g_kept == nullptr || dc == nullptr) return false;
  const auto found = g_kept->find({window, panel});
  if (found == g_kept->end() || !found->second.picture || found->second.key != key.bytes()) return false;
  return Copy(dc, found->second.picture.get(), found->second.width, found->second.height, false);
}

void KeepDrawnPicture(HWND window, int panel, const PictureKey& key, HDC drawn, int width, int height) {
  if (drawn == nullptr || width <= 0 || height <= 0) return;
  if (g_kept == nullptr) g_kept = new std::map<std::pair<HWND, int>, KEPTPICTURE>;
  // The pictures of windows gone go first, so a handle used again never
  // finds a picture of the window before.
  for (auto it = g_kept->begin(); it != g_kept->end();) {
    if (IsWindow(it->first.first)) {
      ++it;
    } else {
      Delete(it->second);
      it = g_kept->erase(it);
    }
  }
  KEPTPICTURE& kept = (*g_kept)[{window, panel}];
  Delete(kept);
  kept.key.clear();
  GdiObject picture(CreateCompatibleBitmap(drawn, width, height));
  if (!picture) return;
  if (!Copy(drawn, picture.get(), width, height, true)) return;
  kept = KEPTPICTURE{key.bytes(), std::move(picture), width, height};
}

void FreeDrawnPictures() {
  if (g_kept == nullptr) return;
  for (auto& [place, kept] : *g_kept) Delete(kept);
  delete g_kept;
  g_kept = nullptr;
}
