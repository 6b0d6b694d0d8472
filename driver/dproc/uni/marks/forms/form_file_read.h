// The head of an overlay-form file as the form lists and dialogs read it.
#pragma once

#include <windows.h>

#include <string>

#include "common/jobrecords/form_file.h"

enum class FormFileCheck {
  Form,        // a form file: its head is in the header
  Unreadable,  // the file cannot be opened or read
  NotAForm,    // another magic or version, or a head size that does not go with its version
  Cut,         // shorter than the head it declares
};

// Reads and checks the head of the form file at `path` into `header` (224
// bytes; for a version-1 file the 128 bytes after its 96 are zero). The
// name fields of the copy are always terminated. Anything but Form leaves
// the header zero.
FormFileCheck ReadFormFileHeader(const WCHAR* path, FORMFILEHEADER* header);

// The same check over bytes already read (at most the first 224 of a file).
FormFileCheck CheckFormFileHead(const BYTE* bytes, size_t size, FORMFILEHEADER* header);

// The form name a list or dialog shows: the ANSI name, from the ANSI code
// page, when it is not empty, else the wide one.
std::wstring FormFileDisplayName(const FORMFILEHEADER& header);
