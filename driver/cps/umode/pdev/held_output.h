// Output of a job that asks to record an overlay form, held back until it is
// known where it goes. The form file is handed over at a page start; until
// then nobody knows whether the job records a form (its bytes so far are not
// part of the form and are dropped) or prints as an ordinary job (its bytes
// go to the printer, whole, when the document ends). Nothing is thrown away
// while the job could still be an ordinary one. The hold is bounded: a job
// that has written kHeldOutputLimit bytes without a form file (a job played
// where no document events hand one over) is an ordinary job from then on.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/render_pdev/render_pdev.h"

// The most bytes held for one job: far more than a document writes before
// its first page starts.
inline constexpr size_t kHeldOutputLimit = size_t{32} << 20;

// What became of bytes a recording job wrote before its form file came.
enum class HeldWrite {
  kHeld,    // kept for the job
  kSent,    // the job passed the limit: what was held and these bytes went to the printer
  kFailed,  // no memory left, or the spooler did not take every byte
};
HeldWrite HoldOutput(const RENDER_PDEV* pdev, HANDLE printer, const void* data, DWORD size);

// Whether the job's output already goes to the printer (it passed the
// limit): a form file handed over now would record a cut form.
bool HeldOutputPassed(const RENDER_PDEV* pdev);

// The form file has arrived: what was held is not part of the form.
void DropHeldOutput(const RENDER_PDEV* pdev);

// The document ended without a form file: the held bytes go to the printer
// in order. False when the spooler did not take them all.
bool SendHeldOutput(const RENDER_PDEV* pdev, HANDLE printer);

// A reset inside a document carries the held bytes to the new record.
void MoveHeldOutput(const RENDER_PDEV* from, const RENDER_PDEV* to);
