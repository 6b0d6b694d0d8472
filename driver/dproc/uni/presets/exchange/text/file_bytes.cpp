#include "dproc/uni/presets/exchange/text/file_bytes.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

struct FileHandle {
  HANDLE h;
  explicit FileHandle(HANDLE handle) : h(handle) {}
  ~FileHandle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
};

bool TooLong(size_t count) {
  if (count <= INT_MAX) return false;
  SetLastError(ERROR_FILE_TOO_LARGE);
  return true;
}

}  // namespace

bool ReadWholeFile(const WCHAR* path, DWORD limit, std::vector<char>* bytes) {
  bytes->clear();
  FileHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.h, &size)) return false;
  if (size.QuadPart > static_cast<LONGLONG>(limit)) {
    SetLastError(ERROR_FILE_TOO_LARGE);
    return false;
  }
  bytes->resize(static_cast<size_t>(size.QuadPart));
  DWORD done = 0;
  while (done < bytes->size()) {
    DWORD got = 0;
    if (!ReadFile(file.h, bytes->data() + done, static_cast<DWORD>(bytes->size() - done), &got, nullptr)) return false;
    if (got == 0) break;
    done += got;
  }
  bytes->resize(done);
  return true;
}

bool EndsWithLineFeed(const WCHAR* path) {
  FileHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER back{};
  back.QuadPart = -1;
  char last = 0;
  DWORD got = 0;
  return SetFilePointerEx(file.h, back, nullptr, FILE_END) && ReadFile(file.h, &last, 1, &got, nullptr) && got == 1 &&
         last == '\n';
}

bool WriteWholeFile(const WCHAR* path, const std::string& bytes) {
  FileHandle file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.h == INVALID_HANDLE_VALUE) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD wrote = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    if (!WriteFile(file.h, bytes.data() + done, chunk, &wrote, nullptr)) return false;
    if (wrote == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    done += wrote;
  }
  return true;
}

namespace {

bool Decode(UINT codePage, DWORD flags, const char* bytes, size_t count, std::wstring* text) {
  text->clear();
  if (count == 0) return true;
  if (TooLong(count)) return false;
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

bool EncodeAnsi(const std::wstring& text, std::string* ansi) { return Encode(CP_ACP, text, ansi); }
