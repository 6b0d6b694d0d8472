/*
 * Turns source text into file bytes in memory, and bytes into a temporary file that the reader
 * opens. The two steps are separate so that a test can patch or cut the bytes in between. The file
 * and its handle last only as long as the TempXqf object.
 */
#include "fixture.h"

#include <atomic>

#include "file_writer.h"
#include "source_reader.h"

namespace xqftest {

std::vector<uint8_t> CompileSource(const std::string& source, xqfc::FileForm form, std::string* listing) {
  xqfc::Output out = xqfc::WriteFile(xqfc::BuildModel(form, {}, {{xqfc::SourceFile{"t.xqs", source}}}));
  if (listing) *listing = out.listing;
  return out.file;
}

std::string CompileError(const std::string& source, xqfc::FileForm form) {
  try {
    CompileSource(source, form);
  } catch (const xqfc::SourceError& e) {
    return e.what();
  }
  return "";
}

TempXqf::TempXqf(const std::vector<uint8_t>& bytes, bool readThrough) {
  static std::atomic<int> counter{0};
  WCHAR dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  // The process id keeps parallel test runs apart, and the counter keeps apart several files that
  // are open in one process.
  path_ = std::wstring(dir) + L"xqftest_" + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(counter++) +
          L".xqf";
  HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  if (!bytes.empty()) WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  handle_ = readThrough ? XqfOpenReadThrough(path_.c_str()) : XqfOpen(path_.c_str());
}

TempXqf::~TempXqf() {
  // The handle is closed first, because Windows can refuse to delete a file that is still open.
  XqfClose(handle_);
  DeleteFileW(path_.c_str());
}

DWORD SectionAt(XQFHANDLE* h, const char* name) {
  XqfSectionWalk walk = XqfSections(h);
  DWORD at = 0;
  char stored[33];
  while (XqfNextSection(h, &walk, &at, stored)) {
    if (XqfNameEquals(stored, name)) return at;
  }
  return 0;
}

}  // namespace xqftest
