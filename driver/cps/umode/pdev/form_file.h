// The form file a job records into: handed to the renderer by the
// user-interface plug-in's escape, the renderer's to close from then on.
#pragma once

#include "common/handles/held_handle.h"
#include "common/render_pdev/render_pdev.h"

// Closes the job's form file, if one is held, and leaves the field empty
// (INVALID_HANDLE_VALUE; a null field counts as empty too).
inline void CloseFormFile(RENDER_PDEV* pdev) {
  if (pdev->hFormFile == nullptr) pdev->hFormFile = INVALID_HANDLE_VALUE;
  ReleaseHeld<FileHandle>(pdev->hFormFile);
}
