// The body of an overlay form file, read whole before any of it goes into a
// job: a form laid cut (its PostScript ends inside a string or a procedure)
// would swallow the lines that close it and break the page.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// Reads exactly `size` bytes from the file's current position into `body`.
// False, with `body` empty, when a read fails, the file ends before (it was
// cut or rewritten since its size was taken) or the memory is not there.
bool ReadFormBody(HANDLE file, uint64_t size, std::string* body);
