/*
 * Holds a single fault as a ready line of text with its error code; a non-empty text is what marks
 * a fault as present.
 */
#include "cps/umode/data/render_data_status.h"

#include <cwchar>

namespace {

WCHAR g_fault[512];
DWORD g_error = ERROR_SUCCESS;

}  // namespace

void ClearRenderDataFault() {
  g_fault[0] = L'\0';
  g_error = ERROR_SUCCESS;
}

void NoteRenderDataFault(const WCHAR* file, const char* section, const WCHAR* what, DWORD error) {
  // Later faults are dropped until ClearRenderDataFault empties the text.
  if (g_fault[0] != L'\0') return;
  if (section != nullptr && section[0] != '\0') {
    // Section names are ASCII (the reader compares them as such).
    WCHAR wide[33] = {};
    // Stopping at 32 characters keeps the last element of `wide` as the terminating zero.
    for (size_t i = 0; i < 32 && section[i] != '\0'; ++i) wide[i] = static_cast<unsigned char>(section[i]);
    swprintf(g_fault, ARRAYSIZE(g_fault), L"%ls, section \"%ls\": %ls", file, wide, what);
  } else {
    swprintf(g_fault, ARRAYSIZE(g_fault), L"%ls: %ls", file, what);
  }
  g_error = error;
}

const WCHAR* RenderDataFault() { return g_fault[0] != L'\0' ? g_fault : nullptr; }

DWORD RenderDataFaultError() { return g_error; }
