// The file a job's spool output goes to. The spooler writes into a new file
// beside the one asked for, and that file takes its place only when the job
// printed whole and every byte sent reached it: a failed job leaves whatever
// stood at the path untouched and never a cut file, and a job never deletes
// a file it did not make.
//
// Jobs of several processes on one Wine prefix share the spooler's numbered
// spool files (each process's first job is job 1), so a job holds the
// prefix-wide spooler turn from its start to its end.
#pragma once

#include <windows.h>

#include <string>

class SpoolTarget {
 public:
  SpoolTarget() = default;
  // Removes the new file unless it took its place.
  ~SpoolTarget();
  SpoolTarget(const SpoolTarget&) = delete;
  SpoolTarget& operator=(const SpoolTarget&) = delete;

  // Makes the new file beside `path`; false with *error saying why (the
  // path is a folder, its folder is missing, access denied, ...).
  bool Create(const std::wstring& path, std::wstring* error);
  // The file the spooler is to write (full path).
  const std::wstring& staging() const { return staging_; }
  // The new file takes the place of the one asked for once it holds the
  // `sent` bytes the job sent; false with *error (the disk is full, ...).
  bool Commit(unsigned long long sent, std::wstring* error);
  // Whether the new file holds the `sent` bytes; false with *error saying
  // what happened (the disk is full, ...) when it does not.
  bool Whole(unsigned long long sent, std::wstring* error) const;

 private:
  std::wstring target_;
  std::wstring staging_;
  bool staged_ = false;
};

// The spooler of this Wine prefix for one job at a time across processes.
class SpoolerTurn {
 public:
  SpoolerTurn();
  ~SpoolerTurn();
  SpoolerTurn(const SpoolerTurn&) = delete;
  SpoolerTurn& operator=(const SpoolerTurn&) = delete;

 private:
  HANDLE mutex_ = nullptr;
};

// Every byte a job sends the spooler is counted: the host's own writes go
// through CountedWritePrinter, and a rendering plug-in's writes are routed
// to it (once per loaded module). The count is per printer handle.
bool CountPluginWrites(HMODULE plugin);
BOOL WINAPI CountedWritePrinter(HANDLE printer, LPVOID data, DWORD size, LPDWORD written);
// Starts the count of `printer` at 0; the bytes counted since.
void ResetSpooledBytes(HANDLE printer);
unsigned long long SpooledBytes(HANDLE printer);
