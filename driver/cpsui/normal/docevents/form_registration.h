// The overlay-form file of a recording job: named by the user through
// ZEPLOR_U's dialog, created with its header, listed in the user's form list,
// and handed to the renderer at the job's first page.
#pragma once

#include <windows.h>

#include <string>

#include "common/oemdev/oemdev.h"

// Asks for the file, creates it anew with the form header and lists it
// (a path already listed is not listed twice). The created path, or empty
// when the dialog is missing or cancelled or the file cannot be made.
std::wstring RegisterFormFile(HMODULE uiLibrary, HANDLE printer, const OEMDEV& oem);

// The job's form file opened for the renderer's recording: an existing file,
// cut behind its header, the file pointer there. INVALID_HANDLE_VALUE when it
// is gone or its header is not one this plug-in wrote.
HANDLE OpenFormFileForRecording(const std::wstring& path);
