// Output of a job that asks to record an overlay form, held back until it is
// known where it goes. The form file is handed over at a page start; until
// then nobody knows whether the job records a form (its bytes so far are not
// part of the form and are dropped) or prints as an ordinary job (its bytes
// go to the printer, whole, when the document ends). Nothing is thrown away
// while the job could still be an ordinary one.
#pragma once

#include <windows.h>

#include "common/render_pdev/render_pdev.h"

// Keeps `size` bytes for the record's job; false when no memory is left.
bool HoldOutput(const RENDER_PDEV* pdev, const void* data, DWORD size);

// The form file has arrived: what was held is not part of the form.
void DropHeldOutput(const RENDER_PDEV* pdev);

// The document ended without a form file: the held bytes go to the printer
// in order. False when the spooler did not take them all.
bool SendHeldOutput(const RENDER_PDEV* pdev, HANDLE printer);

// A reset inside a document carries the held bytes to the new record.
void MoveHeldOutput(const RENDER_PDEV* from, const RENDER_PDEV* to);
