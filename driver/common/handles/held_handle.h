// Handles that a plain record holds, released through their owner type.
#pragma once

#include "common/handles/handles.h"

// Releases, through its owner type, a handle that a plain record holds (a
// record that crosses a library boundary, or library-wide state that must
// stay trivially destructible), and empties the record's field.
template <class Owner>
void ReleaseHeld(typename Owner::Handle& held) {
  Owner owner(held);
  held = Owner().get();
}

// Frees, through its block owner (GlobalBlock or LocalBlock), a block that a
// plain pointer holds (a plain record's field, or a block not yet handed
// out), and empties the pointer.
template <template <class> class Block, class T>
void FreeHeld(T*& held) {
  Block<T> owner(held);
  held = nullptr;
}
