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
  bool refused = false;  // a file was made but cannot be listed: it is deleted and the user told
};

// Asks for the file, creates it anew with the form header and lists it
// (a path already listed is not listed twice). No path when the dialog is
// missing or cancelled or the file cannot be made. A file that cannot be
// written whole or listed (the list full, its lock held elsewhere, a write
// failed) is deleted again, the user is told why, and the registration is
// refused: the job that asked for the form cannot record it.
FormRegistration RegisterFormFile(HMODULE uiLibrary, HANDLE printer, const OEMDEV& oem);

// The job's form file opened for the renderer's recording: an existing file,
// cut behind its header, the file pointer there. INVALID_HANDLE_VALUE when it
// is gone or its header is not one this plug-in wrote.
HANDLE OpenFormFileForRecording(const std::wstring& path);
