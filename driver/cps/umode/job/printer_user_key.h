// The user's own per-printer key, where the user-interface plug-in stores
// what a job reads: opened for reading once at the start of a job's stream
// (by its RenderJob) and shared by the job's readers.
#pragma once

#include <windows.h>

#include "common/handles/handles.h"

namespace render {
class RenderJob;
}

// The user's per-printer key opened for reading, never created here: the
// job's open of it while its stream starts, else an open of its own, closed
// with it. Null when the key is not there.
class PrinterUserKey {
 public:
  explicit PrinterUserKey(const render::RenderJob& job);
  explicit PrinterUserKey(HANDLE printer);
  PrinterUserKey(const PrinterUserKey&) = delete;
  PrinterUserKey& operator=(const PrinterUserKey&) = delete;

  HKEY get() const { return shared_ != nullptr ? shared_ : own_.get(); }
  // At most `size` bytes of `name`; the bytes read, or -1 when it cannot be read.
  long Read(const WCHAR* name, void* data, DWORD size) const;

 private:
  HKEY shared_ = nullptr;
  RegKey own_;
};

// Opens the key "Software\<vendor>\<driver>\<printer>" at `path` in the
// calling user's own hive for reading; null when it is not there.
HKEY OpenPrinterUserKeyAt(const WCHAR* path);
