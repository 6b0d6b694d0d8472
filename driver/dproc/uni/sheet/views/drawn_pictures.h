// The last picture drawn into each window's picture panel, kept beside what
// it was drawn from: a repaint of a panel whose sources are unchanged (a
// return to its page, a window uncovered) copies the picture instead of
// drawing it again.
#pragma once

#include <windows.h>

#include <string>

// What a drawing depends on, written down field by field; two drawings from
// equal keys are equal.
class PictureKey {
 public:
  template <class T>
  PictureKey& Add(const T& value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
  PictureKey& AddText(const WCHAR* text, size_t capacity);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Copies the picture kept for `window`'s panel `panel` to (0, 0) of `dc` when
// it was drawn from `key`; false when there is none or it was drawn from
// other sources.
bool CopyDrawnPicture(HWND window, int panel, const PictureKey& key, HDC dc);
// Keeps a copy of the `width` x `height` picture at (0, 0) of `drawn` for
// `window`'s panel `panel`, replacing the one before.
void KeepDrawnPicture(HWND window, int panel, const PictureKey& key, HDC drawn, int width, int height);
// Deletes every kept picture (at detach).
void FreeDrawnPictures();
