// Binding one export of a sibling library by name as its contract's pointer
// type.
#pragma once

#include <windows.h>

// A name bound in a library, null when the library or the name is missing.
template <class Fn>
Fn BindExport(HMODULE library, const char* name) {
  return library != nullptr ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}
