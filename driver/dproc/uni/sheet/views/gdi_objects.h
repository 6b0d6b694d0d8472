// Owners of the GDI objects a preview makes while it draws.
#pragma once

#include <windows.h>

#include "common/handles/handles.h"

// A memory device context compatible with another, with a bitmap of the
// given size selected into it.
class MemoryCanvas {
 public:
  MemoryCanvas(HDC like, int width, int height);
  ~MemoryCanvas();
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;
  bool ok() const { return dc_ && bitmap_; }
  HDC dc() const { return dc_.get(); }

 private:
  MemoryDc dc_;
  GdiObject bitmap_;
  HGDIOBJ old_ = nullptr;
};

// A GDI object selected into a device context for a scope, then deleted.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), old_(object ? SelectObject(dc, object) : nullptr) {}
  ~SelectedObject() {
    if (object_) SelectObject(dc_, old_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  GdiObject object_;
  HGDIOBJ old_;
};

// The device context's state saved for a scope.
class SavedDcState {
 public:
  explicit SavedDcState(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
  ~SavedDcState() {
    if (state_ != 0) RestoreDC(dc_, state_);
  }
  SavedDcState(const SavedDcState&) = delete;
  SavedDcState& operator=(const SavedDcState&) = delete;

 private:
  HDC dc_;
  int state_;
};
