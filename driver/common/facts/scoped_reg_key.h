// A registry key owned for the length of a scope: closed when the scope ends.
#pragma once

#include <windows.h>

#include "common/handles/handles.h"

class ScopedRegKey {
 public:
  // Null when the key could not be opened.
  HKEY get() const { return key_.get(); }

 protected:
  // Where an opening function leaves the key; a failed opening leaves null.
  HKEY* slot() { return key_.out(); }

 private:
  RegKey key_;
};
