// Whole-file reads and writes and the code-page conversions of settings
// texts. Failures set the thread's last error.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Reads the whole file (others may read it meanwhile); a file larger than
// `limit` bytes fails with ERROR_FILE_TOO_LARGE, a device's name or a path
// too long as CheckFileName says (common/files/file_name_check.h).
bool ReadWholeFile(const WCHAR* path, DWORD limit, std::vector<char>* bytes);
// Writes every byte into a new file beside `path` and then puts it in the
// place of `path` in one step, so a failed write leaves the old file whole.
// A reserved device name (NUL, COM1, AUX, NUL.vsf, ...) is refused with
// ERROR_INVALID_NAME, a path longer than 259 characters with
// ERROR_FILENAME_EXCED_RANGE, a folder with ERROR_DIRECTORY.
bool WriteWholeFile(const WCHAR* path, const std::string& bytes);

// Whether the file's last byte is a line feed: a settings file written
// whole ends with CR LF, one cut short does not.
bool EndsWithLineFeed(const WCHAR* path);

// Strict UTF-8: a byte sequence that is not UTF-8 fails with
// ERROR_NO_UNICODE_TRANSLATION. Zero bytes give an empty text.
bool DecodeUtf8(const char* bytes, size_t count, std::wstring* text);
bool EncodeUtf8(const std::wstring& text, std::string* bytes);
// The system's ANSI code page, both ways.
bool DecodeAnsi(const char* text, std::wstring* wide);
// `count` bytes, zero bytes among them kept as zero characters.
bool DecodeAnsi(const char* bytes, size_t count, std::wstring* wide);
bool EncodeAnsi(const std::wstring& text, std::string* ansi);
