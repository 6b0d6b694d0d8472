/*
 * Opens the job's file once, emptied, and writes each block through that one handle, so blocks
 * land in call order until the destructor closes it.
 */
#include "spool_job.h"

std::unique_ptr<SpoolJob> SpoolJob::Create(const std::wstring& path) {
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::unique_ptr<SpoolJob>(new SpoolJob(file, path));
}

SpoolJob::~SpoolJob() { CloseHandle(file_); }

BOOL SpoolJob::Append(const void* data, DWORD size, DWORD* written) {
  *written = 0;
  if (size == 0) return TRUE;
  return WriteFile(file_, data, size, written, nullptr) && *written == size;
}
