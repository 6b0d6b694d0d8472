// The user's own per-printer key, where the user-interface plug-in stores
// what a job reads: opened for reading once per job start and shared by the
// job's readers.
#pragma once

#include <windows.h>

#include "common/handles/handles.h"

// While a scope lives, the readers of the user's per-printer key on its
// thread (the authentication keys, the stored entries, the option ids, the
// device key) share one
// open of it for `printer`, made when first asked for, instead of opening
// it each: a job's start opens it once.
class PrinterUserKeyScope {
 public:
  explicit PrinterUserKeyScope(HANDLE printer);
  ~PrinterUserKeyScope();
  PrinterUserKeyScope(const PrinterUserKeyScope&) = delete;
  PrinterUserKeyScope& operator=(const PrinterUserKeyScope&) = delete;

  // The scope's open of the key for `printer` (null when it does not open);
  // false when no scope lives for that printer on this thread.
  static bool Shared(HANDLE printer, HKEY* key);

 private:
  HANDLE printer_;
  RegKey key_;
  bool asked_ = false;
  PrinterUserKeyScope* outer_;
};

// The user's per-printer key opened for reading, never created here: the
// scope's shared open when one lives for the printer, else an open of its
// own, closed with it. Null when the key is not there.
class PrinterUserKey {
 public:
  explicit PrinterUserKey(HANDLE printer);
  PrinterUserKey(const PrinterUserKey&) = delete;
  PrinterUserKey& operator=(const PrinterUserKey&) = delete;

  HKEY get() const { return key_; }
  // At most `size` bytes of `name`; the bytes read, or -1 when it cannot be read.
  long Read(const WCHAR* name, void* data, DWORD size) const;

 private:
  HKEY key_ = nullptr;  // the scope's shared open or owned_
  RegKey owned_;        // an open of its own, when no scope shares one
};
