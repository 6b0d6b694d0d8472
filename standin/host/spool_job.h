// The spool file of one job: everything the renderer sends for the job is
// appended to it, in order.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

class SpoolJob {
 public:
  // Creates (or empties) the file; null when it cannot be created.
  static std::unique_ptr<SpoolJob> Create(const std::wstring& path);
  ~SpoolJob();
  SpoolJob(const SpoolJob&) = delete;
  SpoolJob& operator=(const SpoolJob&) = delete;

  // FALSE when the file took fewer bytes than given; *written says how many.
  BOOL Append(const void* data, DWORD size, DWORD* written);
  const std::wstring& path() const { return path_; }

 private:
  SpoolJob(HANDLE file, std::wstring path) : file_(file), path_(std::move(path)) {}
  HANDLE file_;
  std::wstring path_;
};
