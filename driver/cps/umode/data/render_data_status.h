// Whether the data files read at attach hold everything a job needs. While
// they do not, no job is made: PDEV enabling fails with the first fault
// found, which names the file and the section.
#pragma once

#include <windows.h>

// Forgets any fault (before the files are read again).
void ClearRenderDataFault();

// Keeps the first fault only: `file` is the data file's name, `section` the
// section concerned (null or empty for the whole file), `what` the words for
// the user; `error` is the system error a refused job reports.
void NoteRenderDataFault(const WCHAR* file, const char* section, const WCHAR* what, DWORD error);

// Null while the data is complete, else the fault as one line of text.
const WCHAR* RenderDataFault();

// The system error that goes with the fault (ERROR_SUCCESS without one).
DWORD RenderDataFaultError();
