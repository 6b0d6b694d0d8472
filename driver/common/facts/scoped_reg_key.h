// A registry key owned for the length of a scope: closed when the scope ends.
#pragma once

#include <windows.h>

class ScopedRegKey {
 public:
  ScopedRegKey() = default;
  ~ScopedRegKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  ScopedRegKey(const ScopedRegKey&) = delete;
  ScopedRegKey& operator=(const ScopedRegKey&) = delete;

  // Null when the key could not be opened.
  HKEY get() const { return key_; }

 protected:
  // Where an opening function leaves the key; a failed opening leaves null.
  HKEY* slot() { return &key_; }

 private:
  HKEY key_ = nullptr;
};
