// The overlay-form file of a recording job: named by the user through
// ZEPLOR_U's dialog, created with its header, listed in the user's form list,
// and handed to the renderer at the job's first page.
#pragma once

#include <windows.h>

#include <string>

#include "common/oemdev/oemdev.h"

// What the registration of a recording job's form file came to.
struct FormRegistration {
  std::wstring path;     // the listed form file the job records into; empty when none
  bool refused = false;  // the form cannot be recorded: the user was told why
};

// Asks for the file, creates it anew with the form header and lists it
// (a path already listed is not listed twice). The file is made only under
// the list's lock, once the list is known to take it. No path when the
// dialog is missing or cancelled or the file cannot be made. When the form
// cannot be listed or its head written (the list full, its lock held
// elsewhere, a write failed) the user is told why and the registration is
// refused: the job that asked for the form cannot record it. A file made
// for it goes again unless the list names it.
FormRegistration RegisterFormFile(HMODULE uiLibrary, HANDLE printer, const OEMDEV& oem);

// The job's form file opened for the renderer's recording: an existing file,
// cut behind its header, the file pointer there. INVALID_HANDLE_VALUE when it
// is gone or its header is not one this plug-in wrote.
HANDLE OpenFormFileForRecording(const std::wstring& path);
