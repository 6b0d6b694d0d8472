// Whether a public DEVMODE's own size can be trusted to say where its
// private bytes begin. A DEVMODE comes from an application; a dmSize that no
// version of the structure has (0, 68, 60220, ...) would make every reader
// of the private bytes look in the wrong place or beyond the buffer.
#pragma once

#include <windows.h>

#include <cstddef>

// The sizes of the public part that the versions of DEVMODEW have: from the
// oldest form that ends behind dmFormName to the current one.
inline bool IsPublicDevModeSize(WORD size) {
  return size >= offsetof(DEVMODEW, dmLogPixels) && size <= sizeof(DEVMODEW) && size % 2 == 0;
}
