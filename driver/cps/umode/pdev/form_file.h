// The form file a job records into: handed to the renderer by the
// user-interface plug-in's escape, the renderer's to close from then on.
#pragma once

#include "common/handles/held_handle.h"
#include "common/oemdev/oemdev.h"
#include "common/render_pdev/render_pdev.h"

// Whether the job holds a form file to record into.
inline bool HoldsFormFile(const RENDER_PDEV* pdev) {
  return pdev->hFormFile != nullptr && pdev->hFormFile != INVALID_HANDLE_VALUE;
}

// Closes the job's form file, if one is held, and leaves the field empty
// (INVALID_HANDLE_VALUE; a null field counts as empty too).
inline void CloseFormFile(RENDER_PDEV* pdev) {
  if (pdev->hFormFile == nullptr) pdev->hFormFile = INVALID_HANDLE_VALUE;
  ReleaseHeld<FileHandle>(pdev->hFormFile);
}

// The end of a recording into the form file the job holds: when it is
// whole (`ended`: the host ended the document, and no write to the file
// failed) the size of its body goes into the file's head, the last write of
// the recording, so that whoever lays the form knows the body whole. False,
// with the refusal naming the file traced, when it is not.
bool FinishFormRecording(RENDER_PDEV* pdev, bool ended);

// The end of a job that asks to record a form and was handed no form file
// to record into: it printed as an ordinary job, and its note says so (not
// for a job whose output was suppressed: it printed nothing).
void NoteFormNotRecorded(const OEMDEV* oem, const RENDER_PDEV* pdev);
