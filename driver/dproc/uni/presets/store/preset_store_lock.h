// The lock around a read-modify-write of a printer's stored presets (the
// shared list, the personal list and the order), held across processes: two
// sheets of two applications that save at once each keep their preset.
#pragma once

#include <windows.h>

#include "common/handles/handles.h"

class PresetStoreLock {
 public:
  // Waits for the printer's lock (a named mutex); a lock left by a process
  // that died while holding it is taken over, as the store it guarded is
  // whole at any instant. Not held when the wait timed out.
  explicit PresetStoreLock(const WCHAR* printerName);
  ~PresetStoreLock();
  PresetStoreLock(const PresetStoreLock&) = delete;
  PresetStoreLock& operator=(const PresetStoreLock&) = delete;
  bool Held() const { return held_; }

 private:
  KernelHandle mutex_;
  bool held_ = false;
};
