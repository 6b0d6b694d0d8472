#include <windows.h>
#include <winspool.h>

#include <fstream>
#include <sstream>

#include "render_fixture.h"
#include "render_print.h"

SpoolFile::SpoolFile(const wchar_t* name) {
  std::wstring error;
  printer_ = OpenStandinPrinter(&error);
  EXPECT_NE(printer_, nullptr);
  WCHAR folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  path_ = std::wstring(folder) + name;
  DOC_INFO_1W info{const_cast<WCHAR*>(name), const_cast<WCHAR*>(path_.c_str()), const_cast<WCHAR*>(L"RAW")};
  started_ = printer_ != nullptr && StartDocPrinterW(printer_, 1, reinterpret_cast<BYTE*>(&info)) != 0;
  EXPECT_TRUE(started_);
}

SpoolFile::~SpoolFile() {
  if (started_) EndDocPrinter(printer_);
  if (printer_ != nullptr) ClosePrinter(printer_);
  DeleteFileW(path_.c_str());
}

std::string SpoolFile::Finish() {
  if (started_) EndDocPrinter(printer_);
  // Keeps the destructor from ending the job a second time.
  started_ = false;
  std::ifstream in(path_.c_str(), std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}
