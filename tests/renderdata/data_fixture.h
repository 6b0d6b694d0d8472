// Data files for the tests: device data compiled from source text by our
// data compiler, and macro files written byte by byte, so a test can store
// what the compiler never writes (line texts beyond 511 bytes, counts that
// disagree with the chains, empty entry names).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace renderdata {

struct FixtureLine {
  FixtureLine(std::string n, std::string t, bool zero = false)
      : name(std::move(n)), text(std::move(t)), zeroSize(zero) {}
  std::string name;
  std::string text;
  bool zeroSize;  // store a text size of 0
};

struct FixtureEntry {
  FixtureEntry(std::string n, std::vector<FixtureLine> l) : name(std::move(n)), lines(std::move(l)) {}
  std::string name;
  std::vector<FixtureLine> lines;
  int64_t storedCount = -1;  // -1: the number of lines
};

struct FixtureSection {
  FixtureSection(std::string n, std::vector<FixtureEntry> e) : name(std::move(n)), entries(std::move(e)) {}
  FixtureSection(std::string n, std::vector<std::pair<std::string, std::string>> r)
      : name(std::move(n)), rows(std::move(r)) {}
  std::string name;
  std::vector<FixtureEntry> entries;                      // macro sections
  std::vector<std::pair<std::string, std::string>> rows;  // a table section when not empty
  int64_t storedCount = -1;                               // entry count; -1: as many as given
};

// A device data file (the 52-byte section form) from one source text.
std::vector<uint8_t> CompileDeviceData(const std::string& source);

std::vector<uint8_t> BuildMacroFile(const std::vector<FixtureSection>& sections);

// A file that exists while the object lives.
class TempFile {
 public:
  TempFile(const std::wstring& path, const std::vector<uint8_t>& bytes);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
};

// A fresh path in the temporary folder.
std::wstring TempPath(const wchar_t* prefix);

}  // namespace renderdata
