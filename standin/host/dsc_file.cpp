/*
 * Serves pages straight from an open file. Open has ParseDscFile record where each page lies; Page
 * then seeks to one such place, reads it and parses it with the label kept in the head. Open has
 * to succeed before Page is called.
 */
#include "dsc_file.h"

#include <algorithm>

#include "system_error.h"

bool DscFile::Open(const std::wstring& path, std::string* why) {
  file_.reset(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                          nullptr));
  if (!file_) {
    const std::wstring said = SystemErrorText(GetLastError());
    *why = std::string(said.begin(), said.end());  // our own words are ASCII
    return false;
  }
  return ParseDscFile(file_.get(), &head_, &places_, why);
}

const DscPage& DscFile::Page(size_t index) {
  const DscPagePlace& place = places_[index];
  std::string text;
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(place.begin);
  bool read = place.end >= place.begin && SetFilePointerEx(file_.get(), at, nullptr, FILE_BEGIN);
  if (read) text.resize(static_cast<size_t>(place.end - place.begin));
  for (size_t done = 0; read && done < text.size();) {
    // At most 16 MiB a call, as ReadFile counts in a DWORD: a 40 MiB page takes three reads.
    const DWORD ask = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1u << 24));
    DWORD got = 0;
    // Success with no bytes means the end of the file; without this test the loop would not end.
    read = ::ReadFile(file_.get(), &text[done], ask, &got, nullptr) && got > 0;
    done += got;
  }
  if (!read || !ParseDscPage(head_.pages[index].label, text, &current_)) {
    // The file changed or failed under the job: the job fails.
    healthy_ = false;
    current_ = DscPage{head_.pages[index].label, "", ""};
  }
  return current_;
}
