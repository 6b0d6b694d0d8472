/*
 * Turns an error code into a phrase that fits inside a sentence: from the fixed table first, else
 * from the system's message, else as the bare number. Table phrases come without the number.
 */
#include "system_error.h"

namespace {

struct Words {
  DWORD code;
  const wchar_t* text;
};

// The codes a job's files and the spooler meet.
constexpr Words kWords[] = {
    {ERROR_DISK_FULL, L"the disk is full"},
    {ERROR_HANDLE_DISK_FULL, L"the disk is full"},
    {ERROR_ACCESS_DENIED, L"access denied"},
    {ERROR_WRITE_PROTECT, L"the disk is read-only"},
    {ERROR_FILE_NOT_FOUND, L"the file does not exist"},
    {ERROR_PATH_NOT_FOUND, L"the folder does not exist"},
    {ERROR_INVALID_NAME, L"the name is not a valid file name"},
    {ERROR_BAD_PATHNAME, L"the name is not a valid file name"},
    {ERROR_FILENAME_EXCED_RANGE, L"the name is too long"},
    {ERROR_SHARING_VIOLATION, L"the file is in use by another program"},
    {ERROR_LOCK_VIOLATION, L"the file is locked by another program"},
    {ERROR_FILE_EXISTS, L"a file of that name is already there"},
    {ERROR_ALREADY_EXISTS, L"a file of that name is already there"},
    {ERROR_DIRECTORY, L"the name is a folder, not a file"},
    {ERROR_NOT_ENOUGH_MEMORY, L"there is not enough memory"},
    {ERROR_OUTOFMEMORY, L"there is not enough memory"},
    {ERROR_INVALID_PRINTER_NAME, L"there is no printer of that name"},
    {ERROR_INVALID_HANDLE, L"the printer or file was not open"},
    {ERROR_PRINT_CANCELLED, L"the job was cancelled"},
};

}  // namespace

std::wstring SystemErrorText(DWORD code) {
  for (const Words& w : kWords)
    if (w.code == code) return w.text;
  // FormatMessageW allocates the text and stores its address here, which is why the pointer's own
  // address is passed, cast; LocalFree must release it. Inserts are ignored because no arguments
  // are given for them.
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring said = length > 0 && text != nullptr ? std::wstring(text, length) : std::wstring();
  if (text != nullptr) LocalFree(text);
  // System messages usually end in a full stop and a line break, which would cut the caller's
  // sentence. "Some text.\r\n" for code 1234 becomes "Some text (system error 1234)".
  while (!said.empty() && (said.back() == L'\n' || said.back() == L'\r' || said.back() == L' ' || said.back() == L'.'))
    said.pop_back();
  return said.empty() ? L"system error " + std::to_wstring(code) : said + L" (system error " + std::to_wstring(code) + L")";
}
