// Files of the exchange tests in the temporary folder, read and written whole.
#pragma once

#include <windows.h>

#include <string>

#include "support/temp_files.h"

// Reads a file whole into a byte string and passes writes on to WriteText. A file that cannot be
// opened reads as an empty string, like an empty one, and the result is cut to the count ReadFile
// reports.
inline std::string ReadFileBytes(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  LARGE_INTEGER size{};
  GetFileSizeEx(file, &size);
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

inline bool WriteFileBytes(const std::wstring& path, const std::string& bytes) { return WriteText(path, bytes); }
