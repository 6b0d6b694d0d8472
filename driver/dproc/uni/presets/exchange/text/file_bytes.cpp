/*
 * Reads and writes whole files and converts text between UTF-16 and UTF-8 or the ANSI code page. A
 * write goes to a part file whose name carries the process and thread id; that name is also what
 * lets RemoveLeftParts recognise files left by ended processes. The public conversions are thin
 * wrappers that pick a code page and flags for Decode and Encode, which call Windows once for the
 * length and once for the text.
 */
#include "dproc/uni/presets/exchange/text/file_bytes.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

#include "common/files/file_name_check.h"
#include "common/handles/handles.h"
#include "common/trace/trace.h"

namespace {

// The Windows conversion calls take their lengths as int, so a larger count is refused before the
// cast could turn it negative.
bool TooLong(size_t count) {
  if (count <= INT_MAX) return false;
  SetLastError(ERROR_FILE_TOO_LARGE);
  return true;
}

// A device's name or a path too long is no file to read or write: refused
// with the last error that names the cause.
bool RefusedName(const WCHAR* path) {
  const FileNameFault fault = CheckFileName(path);
  if (fault == FileNameFault::None) return false;
  SetLastError(FileNameFaultError(fault));
  return true;
}

}  // namespace

bool ReadWholeFile(const WCHAR* path, DWORD limit, std::vector<char>* bytes) {
  bytes->clear();
  if (RefusedName(path)) return false;
  FileHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size)) return false;
  // Checked before the buffer is sized, so an oversized file costs no memory; it also keeps the
  // later casts to DWORD in range.
  if (size.QuadPart > static_cast<LONGLONG>(limit)) {
    SetLastError(ERROR_FILE_TOO_LARGE);
    return false;
  }
  bytes->resize(static_cast<size_t>(size.QuadPart));
  DWORD done = 0;
  // ReadFile may deliver less than asked, so the rest is requested until the buffer is full. Zero
  // bytes means the file became shorter after its size was taken; the buffer is then cut to what
  // arrived.
  while (done < bytes->size()) {
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes->data() + done, static_cast<DWORD>(bytes->size() - done), &got, nullptr))
      return false;
    if (got == 0) break;
    done += got;
  }
  bytes->resize(done);
  return true;
}

bool EndsWithLineFeed(const WCHAR* path) {
  FileHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  LARGE_INTEGER back{};
  back.QuadPart = -1;
  char last = 0;
  DWORD got = 0;
  // Seeking one byte back from the end fails on an empty file, which therefore gives false.
  return SetFilePointerEx(file.get(), back, nullptr, FILE_END) && ReadFile(file.get(), &last, 1, &got, nullptr) &&
         got == 1 && last == '\n';
}

namespace {

// Removes what writers of `path` that died left beside it: "<path>.<process
// id>-<thread id>.part" files of processes that no longer run.
void RemoveLeftParts(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
  WIN32_FIND_DATAW found{};
  FindHandle search(FindFirstFileW((path + L".*-*.part").c_str(), &found));
  if (!search) return;
  // Index of the process id in a found name. For "C:\a\s.ini" the path has 10 characters and the
  // folder 5, so it is 6, just behind "s.ini.".
  const size_t nameStart = path.size() - folder.size() + 1;
  do {
    const std::wstring name = found.cFileName;
    if (name.size() <= nameStart) continue;
    const DWORD pid = wcstoul(name.c_str() + nameStart, nullptr, 10);
    // Zero means no number stands there. Files of this process are skipped because another of its
    // threads may be writing one now.
    if (pid == 0 || pid == GetCurrentProcessId()) continue;
    KernelHandle writer(OpenProcess(SYNCHRONIZE, FALSE, pid));
    if (writer && WaitForSingleObject(writer.get(), 0) == WAIT_TIMEOUT) continue;  // still writing
    if (DeleteFileW((folder + name).c_str()))
      Trace(L"settings file: %ls left by an ended writer removed", name.c_str());
  } while (FindNextFileW(search.get(), &found));
}

}  // namespace

bool WriteWholeFile(const WCHAR* path, const std::string& bytes) {
  if (path == nullptr || path[0] == L'\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (RefusedName(path)) return false;
  // A target that exists must be a file: a folder or a device is left alone.
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    SetLastError(ERROR_DIRECTORY);
    return false;
  }
  // Written whole beside the target, then put in its place in one step: a
  // write that fails (a full disk) or a process that dies leaves the old
  // file as it was.
  RemoveLeftParts(path);
  // Process 12 and thread 34 writing "s.ini" use "s.ini.12-34.part". It lies in the target's
  // folder, so the final move is a rename within one folder, and it must keep matching the pattern
  // in RemoveLeftParts.
  const std::wstring beside = std::wstring(path) + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(GetCurrentThreadId()) + L".part";
  bool written = false;
  {
    // Opened without sharing, so the handle has to be closed by the end of this block before the
    // file can be moved or deleted.
    FileHandle file(CreateFileW(beside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
    if (!file) return false;
    size_t done = 0;
    written = true;
    while (written && done < bytes.size()) {
      DWORD wrote = 0;
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
      if (!WriteFile(file.get(), bytes.data() + done, chunk, &wrote, nullptr)) {
        written = false;
      } else if (wrote == 0) {
        // A successful call that writes nothing would repeat forever; it is treated as a failure
        // with an error of its own.
        SetLastError(ERROR_WRITE_FAULT);
        written = false;
      }
      done += wrote;
    }
    // Flushed before the move, so the target is not replaced by a file whose data has not reached
    // the disk.
    if (written && !FlushFileBuffers(file.get())) written = false;
  }
  if (written && MoveFileExW(beside.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  // Saved because DeleteFileW may overwrite the error the caller needs to see.
  const DWORD error = GetLastError();
  DeleteFileW(beside.c_str());
  SetLastError(error);
  return false;
}

namespace {

bool Decode(UINT codePage, DWORD flags, const char* bytes, size_t count, std::wstring* text) {
  text->clear();
  if (count == 0) return true;
  if (TooLong(count)) return false;
  // The first call only measures. An explicit count is passed, so no terminator is counted and
  // zero bytes inside the text are converted like others.
  const int n = MultiByteToWideChar(codePage, flags, bytes, static_cast<int>(count), nullptr, 0);
  if (n <= 0) return false;
  text->resize(n);
  return MultiByteToWideChar(codePage, flags, bytes, static_cast<int>(count), text->data(), n) == n;
}

bool Encode(UINT codePage, const std::wstring& text, std::string* bytes) {
  bytes->clear();
  if (text.empty()) return true;
  if (TooLong(text.size())) return false;
  // Sized for the whole converted form: in UTF-8 characters from U+0800 on
  // take three bytes.
  const int count = static_cast<int>(text.size());
  // With no flags and no default character given, a character the ANSI code page lacks is replaced
  // rather than reported, so EncodeAnsi can lose text without failing.
  const int n = WideCharToMultiByte(codePage, 0, text.data(), count, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return false;
  bytes->resize(n);
  return WideCharToMultiByte(codePage, 0, text.data(), count, bytes->data(), n, nullptr, nullptr) == n;
}

}  // namespace

bool DecodeUtf8(const char* bytes, size_t count, std::wstring* text) {
  return Decode(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, count, text);
}

bool EncodeUtf8(const std::wstring& text, std::string* bytes) { return Encode(CP_UTF8, text, bytes); }

bool DecodeAnsi(const char* text, std::wstring* wide) { return Decode(CP_ACP, 0, text, strlen(text), wide); }

bool DecodeAnsi(const char* bytes, size_t count, std::wstring* wide) { return Decode(CP_ACP, 0, bytes, count, wide); }

bool EncodeAnsi(const std::wstring& text, std::string* ansi) { return Encode(CP_ACP, text, ansi); }
