// The wait cursor while the page asks the device, the earlier cursor back
// when the question is done.
#pragma once

#include <windows.h>

class WaitCursor {
 public:
  WaitCursor() : earlier_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(earlier_ != nullptr ? earlier_ : LoadCursorW(nullptr, IDC_ARROW)); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR earlier_;
};
