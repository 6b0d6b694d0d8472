/*
 * Reads the start of a form file and accepts it only when magic, version and length agree.
 * ReadFormFileHeader gathers the bytes and leaves the verdict to CheckFormFileHead, which builds
 * the head in a local copy and hands it over only after the last check.
 */
#include "dproc/uni/marks/forms/form_file_read.h"

#include <cstring>

#include "common/handles/handles.h"
#include "dproc/uni/sheet/fields/edit_text_filter.h"

FormFileCheck CheckFormFileHead(const BYTE* bytes, size_t size, FORMFILEHEADER* header) {
  if (header == nullptr) return FormFileCheck::NotAForm;
  std::memset(header, 0, sizeof *header);
  if (bytes == nullptr || size < 4 || std::memcmp(bytes, "VFO2", 4) != 0) return FormFileCheck::NotAForm;
  if (size < kFormFileVersion1HeaderSize) return FormFileCheck::Cut;
  FORMFILEHEADER head{};
  // The version-1 part is common ground: it is enough for FormFileHeaderSize to tell the full
  // length. With a declared head of 224 bytes, a file of 100 passes the first size test and is Cut
  // at the second.
  std::memcpy(&head, bytes, kFormFileVersion1HeaderSize);
  const uint16_t headSize = FormFileHeaderSize(head);
  if (headSize == 0) return FormFileCheck::NotAForm;
  if (size < headSize) return FormFileCheck::Cut;
  std::memcpy(&head, bytes, headSize);
  head.formNameA[sizeof head.formNameA - 1] = '\0';
  head.formNameW[ARRAYSIZE(head.formNameW) - 1] = L'\0';
  *header = head;
  return FormFileCheck::Form;
}

FormFileCheck ReadFormFileHeader(const WCHAR* path, FORMFILEHEADER* header) {
  if (header != nullptr) std::memset(header, 0, sizeof *header);
  if (path == nullptr || header == nullptr) return FormFileCheck::Unreadable;
  FileHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
  if (!file) return FormFileCheck::Unreadable;
  BYTE bytes[sizeof(FORMFILEHEADER)];
  DWORD have = 0;
  while (have < sizeof bytes) {
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes + have, static_cast<DWORD>(sizeof bytes) - have, &got, nullptr))
      return FormFileCheck::Unreadable;
    // End of file is no error here: a 3-byte file goes on to the check and comes back as NotAForm.
    if (got == 0) break;
    have += got;
  }
  return CheckFormFileHead(bytes, have, header);
}

std::wstring FormFileDisplayName(const FORMFILEHEADER& header) {
  const size_t ansi = strnlen(header.formNameA, sizeof header.formNameA);
  if (ansi != 0) return FromAnsi(std::string(header.formNameA, ansi));
  return std::wstring(header.formNameW, wcsnlen(header.formNameW, ARRAYSIZE(header.formNameW)));
}
