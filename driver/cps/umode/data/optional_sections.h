// The sections of the data files a job can print without. A file that lacks
// one is still read (its tables keep their built-in values or stay absent);
// the attach notes which are missing, and each job is made without them,
// unless it needs what one of them holds.
#pragma once

#include <windows.h>

#include <cstddef>

struct XQFHANDLE;

// What a job must hold for a missing section to matter.
enum class SectionNeed {
  kNever,    // built-in values stand in for it whole
  kSecrets,  // the job's header sends a password or a sign-in
  kColour,   // the job prints on a colour device
};

struct OptionalSection {
  const WCHAR* file;  // ZEPLOR_D.XQF or ZEPLOR_M.XQF
  const char* section;
  SectionNeed need;
  const WCHAR* without;  // what a job made without it lacks, in words for the user
};

// Notes every optional section of `fileName` that `file` lacks (the macro
// file's sections are found by its own header form when `macroForm`).
void NoteMissingOptionalSections(const WCHAR* fileName, XQFHANDLE* file, bool macroForm);

// Forgets what was noted (before the files are read again).
void ClearMissingOptionalSections();

// The i-th optional section noted missing since the files were last read,
// in the table's order; null past the last.
const OptionalSection* MissingOptionalSection(size_t i);
