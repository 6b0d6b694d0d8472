// The lock around a read-modify-write of one kind of a printer's stored
// lists (its presets, its watermarks, its forms), held across processes:
// two sheets of two applications that save at once each keep their entries.
#pragma once

#include <windows.h>

#include "common/handles/handles.h"

class PrinterStoreLock {
 public:
  // Waits for the lock of `kind` of the printer (a named mutex); a lock left
  // by a process that died while holding it is taken over, as the store it
  // guarded is whole at any instant. Not held when the wait timed out.
  PrinterStoreLock(const WCHAR* kind, const WCHAR* printerName);
  ~PrinterStoreLock();
  PrinterStoreLock(const PrinterStoreLock&) = delete;
  PrinterStoreLock& operator=(const PrinterStoreLock&) = delete;
  bool Held() const { return held_; }

 private:
  KernelHandle mutex_;
  bool held_ = false;
};
