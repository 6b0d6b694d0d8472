/*
 * Stages a job's output in a new file beside the target and moves it over the target only when its
 * size equals the bytes sent. The order is Create, the job's writes into staging(), then Commit;
 * without a successful Commit the destructor deletes the staged file. The byte count comes from
 * CountedWritePrinter, which adds up writes per printer handle in a map under a lock, and
 * ResetSpooledBytes starts it afresh for a job. SpoolerTurn is independent of both: a named mutex
 * held for the object's lifetime.
 */
#include "spool_target.h"

#include <winspool.h>

#include <atomic>
#include <map>
#include <mutex>

#include "common/files/file_name_check.h"
#include "import_patch.h"
#include "system_error.h"

namespace {

// Empty on failure. When the buffer is too small, GetFullPathNameW returns the size it needs, so a
// length of MAX_PATH or more means `full` holds no usable path.
std::wstring FullPath(const std::wstring& path) {
  WCHAR full[MAX_PATH];
  const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  return length == 0 || length >= MAX_PATH ? std::wstring() : std::wstring(full, length);
}

// The slash is kept: C:\a.prn gives C:\, whereas C: alone would mean the current folder of that
// drive.
std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"/\\");
  return slash == std::wstring::npos ? L"." : path.substr(0, slash + 1);
}

bool FileSize(const std::wstring& path, unsigned long long* size) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return false;
  *size = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return true;
}

std::mutex g_countLock;
std::map<HANDLE, unsigned long long> g_counts;
using WritePrinterFn = BOOL(WINAPI*)(HANDLE, LPVOID, DWORD, LPDWORD);

}  // namespace

SpoolTarget::~SpoolTarget() {
  if (staged_) DeleteFileW(staging_.c_str());
}

bool SpoolTarget::Create(const std::wstring& path, std::wstring* error) {
  // A device (NUL, COM1, nul.prn) or a path too long is no file to write.
  if (const wchar_t* cause = FileNameFaultText(CheckFileName(path.c_str()))) {
    *error = L"the spool file " + path + L" cannot be written: " + cause;
    return false;
  }
  // Made absolute here, so a later change of the current folder cannot part the staged file from
  // its target.
  target_ = FullPath(path);
  if (target_.empty()) {
    *error = L"the spool file " + path + L" has no valid path";
    return false;
  }
  // Both checks refuse at the start what the move in Commit would refuse only after the whole job
  // was sent.
  const DWORD attributes = GetFileAttributesW(target_.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    *error = L"the spool file " + path + L" cannot be written: it is a folder";
    return false;
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    *error = L"the spool file " + path + L" cannot be written: access denied (the file is read-only)";
    return false;
  }
  // A name no other job uses: a file left by a process that died (whose
  // number Wine may give again) is passed over.
  static std::atomic<unsigned> serial{0};
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int tries = 0; file == INVALID_HANDLE_VALUE && tries < 1000; ++tries) {
    staging_ = target_ + L".~" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial) + L".tmp";
    // CREATE_NEW claims the name in one step. Only a name already taken leads to the next serial;
    // another error ends the loop at once, since a new name would not cure it.
    file = CreateFileW(staging_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) {
    *error = L"the spool file " + path + L" cannot be written: " + SystemErrorText(GetLastError());
    return false;
  }
  // The handle was opened without sharing, so it must be closed before the spooler can open the
  // file by name.
  CloseHandle(file);
  staged_ = true;
  return true;
}

bool SpoolTarget::Commit(unsigned long long sent, std::wstring* error) {
  if (!Whole(sent, error)) return false;
  if (!MoveFileExW(staging_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    *error = L"the spool file " + target_ + L" cannot be replaced: " + SystemErrorText(GetLastError());
    return false;
  }
  // Cleared only after the move; on the failing returns above it stays set and the destructor
  // removes the staged file.
  staged_ = false;
  return true;
}

bool SpoolTarget::Whole(unsigned long long sent, std::wstring* error) const {
  unsigned long long size = 0;
  if (!FileSize(staging_, &size)) {
    *error = L"the spool file " + target_ + L" was not written: " + SystemErrorText(GetLastError());
    return false;
  }
  if (size != sent) {
    ULARGE_INTEGER free{};
    // A short file does not tell its cause, so a full disk is inferred from free space below the
    // missing bytes plus 64 KiB. With 1000000 sent and 900000 written, that is below 165536. A
    // file larger than `sent` counts as 0 missing, which keeps the unsigned subtraction from
    // wrapping.
    const bool full = GetDiskFreeSpaceExW(FolderOf(target_).c_str(), &free, nullptr, nullptr) &&
                      free.QuadPart < (sent > size ? sent - size : 0) + 65536;
    *error = L"the spool file " + target_ + L" cannot be written whole: " +
             (full ? SystemErrorText(ERROR_DISK_FULL) + L" (" : std::wstring(L"(")) + std::to_wstring(size) +
             L" of " + std::to_wstring(sent) + L" bytes written)";
    return false;
  }
  return true;
}

SpoolerTurn::SpoolerTurn() {
  mutex_ = CreateMutexW(nullptr, FALSE, L"zeplorhost spooler jobs");
  if (mutex_ != nullptr) WaitForSingleObject(mutex_, INFINITE);  // an abandoned turn is taken over
}

SpoolerTurn::~SpoolerTurn() {
  if (mutex_ == nullptr) return;
  // A mutex belongs to the thread that waited for it, so the object must be destroyed on the
  // thread that made it.
  ReleaseMutex(mutex_);
  CloseHandle(mutex_);
}

namespace {

WritePrinterFn g_spoolerWrite = nullptr;

WritePrinterFn SpoolerWrite() {
  if (g_spoolerWrite == nullptr) g_spoolerWrite = &::WritePrinter;
  return g_spoolerWrite;
}

}  // namespace

BOOL WINAPI CountedWritePrinter(HANDLE printer, LPVOID data, DWORD size, LPDWORD written) {
  const BOOL ok = SpoolerWrite()(printer, data, size, written);
  // Adds what the spooler reports as taken, not `size`; a handle not yet in the map starts at 0.
  if (ok && written != nullptr) {
    std::lock_guard<std::mutex> hold(g_countLock);
    g_counts[printer] += *written;
  }
  return ok;
}

bool CountPluginWrites(HMODULE plugin) {
  void* original = nullptr;
  if (!PatchImport(plugin, "winspool.drv", "WritePrinter", reinterpret_cast<void*>(&CountedWritePrinter), &original))
    return false;
  // The first original is kept for all modules. CountedWritePrinter must never be stored here, or
  // it would call itself without end.
  if (original != nullptr && g_spoolerWrite == nullptr) g_spoolerWrite = reinterpret_cast<WritePrinterFn>(original);
  return true;
}

void ResetSpooledBytes(HANDLE printer) {
  std::lock_guard<std::mutex> hold(g_countLock);
  g_counts[printer] = 0;
}

unsigned long long SpooledBytes(HANDLE printer) {
  std::lock_guard<std::mutex> hold(g_countLock);
  auto found = g_counts.find(printer);
  return found == g_counts.end() ? 0 : found->second;
}
