/*
 * Settles a recording job when its document ends. With a form file held, EndDocHook has the body's
 * size written into the head, and a false answer fails the document; without one, a trace note
 * tells that nothing was recorded. Neither function closes the handle: EndDocHook does that
 * afterwards through CloseFormFile.
 */
#include "cps/umode/pdev/form_file.h"

#include <cstddef>
#include <cstdint>
#include <cwchar>

#include "common/jobrecords/form_file.h"
#include "common/trace/trace.h"

bool FinishFormRecording(RENDER_PDEV* pdev, bool ended) {
  HANDLE file = pdev->hFormFile;
  if (ended && pdev->nFormFault == 0) {
    // The handle was handed over standing behind a head of this size.
    LARGE_INTEGER size{};
    LARGE_INTEGER field{};
    field.QuadPart = offsetof(FORMFILEHEADER, recordedBody);
    DWORD written = 0;
    if (GetFileSizeEx(file, &size) && size.QuadPart >= static_cast<LONGLONG>(sizeof(FORMFILEHEADER))) {
      // A file 5000 bytes longer than the head gives 5000, the count a later job compares with the
      // body it finds.
      const uint64_t body = static_cast<uint64_t>(size.QuadPart) - sizeof(FORMFILEHEADER);
      // Nothing recorded leaves the head alone, which no job lays.
      if (body == 0) return true;
      if (SetFilePointerEx(file, field, nullptr, FILE_BEGIN) &&
          WriteFile(file, &body, sizeof body, &written, nullptr) && written == sizeof body)
        return true;
    }
  }
  WCHAR path[MAX_PATH + 8] = {};
  const DWORD length = GetFinalPathNameByHandleW(file, path, ARRAYSIZE(path), FILE_NAME_NORMALIZED);
  // For a buffer too small the call returns the size needed, so a length at or past the array's
  // also means no usable path.
  if (length == 0 || length >= ARRAYSIZE(path)) path[0] = L'\0';
  // The name without the prefix that only the system's own calls need.
  const WCHAR* shown = wcsncmp(path, L"\\\\?\\", 4) == 0 ? path + 4 : path;
  Trace(L"job refused: the overlay form file %ls the job records into could not be written whole",
        shown[0] != L'\0' ? shown : L"(its name not known)");
  return false;
}

void NoteFormNotRecorded(const OEMDEV* oem, const RENDER_PDEV* pdev) {
  if (oem == nullptr || oem->bCreateForm == 0 || pdev->bSuppress != 0) return;
  TraceNote(
      L"the job asks to record an overlay form, but no form file was handed to it (the form file dialog "
      L"was cancelled, or the job was printed without the document events that ask for the file): no "
      L"form was recorded, and the job printed as an ordinary job");
}
