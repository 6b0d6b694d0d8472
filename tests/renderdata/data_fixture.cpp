/*
 * Builds test data files as byte vectors and puts them on disk for as long as a test needs them.
 * Macro files grow in one buffer where records refer to each other by file offset, so a record
 * whose links are not known yet is reserved as zeros and filled in later. Offset 0 falls in the
 * file header and therefore doubles as "no link".
 */
#include "data_fixture.h"

#include <algorithm>
#include <cstring>

#include "file_writer.h"
#include "source_reader.h"
#include "common/xqf/xqf_format.h"

namespace renderdata {
namespace {

class Bytes {
 public:
  uint32_t Size() const { return static_cast<uint32_t>(data_.size()); }
  uint32_t Append(const void* p, size_t n) {
    uint32_t at = Size();
    data_.insert(data_.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    return at;
  }
  uint32_t Zeros(size_t n) {
    uint32_t at = Size();
    data_.resize(data_.size() + n, 0);
    return at;
  }
  // Overwrites bytes that already exist and never grows the buffer, so the range must have been
  // appended or reserved before. The copy also works at unaligned offsets, which texts of odd
  // length produce.
  template <typename T>
  void Put(uint32_t at, const T& value) {
    std::memcpy(data_.data() + at, &value, sizeof value);
  }
  std::vector<uint8_t>& data() { return data_; }

 private:
  std::vector<uint8_t> data_;
};

template <size_t N>
void Name(char (&dst)[N], const std::string& src) {
  std::memset(dst, 0, N);
  // Keeps at most N - 1 bytes, so the zeroed last byte still ends the name: a 32-byte field takes
  // 31 characters.
  std::memcpy(dst, src.data(), std::min(src.size(), N - 1));
}

uint32_t WriteEntry(Bytes& out, const FixtureEntry& entry) {
  xqf::MacroEntry record{};
  Name(record.name, entry.name);
  record.lineCount =
      entry.storedCount < 0 ? static_cast<uint32_t>(entry.lines.size()) : static_cast<uint32_t>(entry.storedCount);
  uint32_t previous = 0;
  for (const FixtureLine& l : entry.lines) {
    // The size counts the terminating zero: "ab" stores 3 bytes. With zeroSize the text is still
    // written and only its recorded size is 0.
    const uint32_t text = out.Append(l.text.c_str(), l.text.size() + 1);
    xqf::MacroLine line{};
    Name(line.name, l.name);
    line.textSize = l.zeroSize ? 0 : static_cast<uint32_t>(l.text.size() + 1);
    line.text = text;
    const uint32_t at = out.Append(&line, sizeof line);
    // The next line's offset is known only once its text is written, so each line is linked into
    // its predecessor afterwards.
    if (previous != 0) out.Put(previous + offsetof(xqf::MacroLine, next), at);
    if (record.firstLine == 0) record.firstLine = at;
    previous = at;
  }
  return out.Append(&record, sizeof record);
}

uint32_t WriteTable(Bytes& out, const FixtureSection& s) {
  const uint32_t head = out.Zeros(sizeof(xqf::TableHeader));
  const uint32_t rows = out.Size();
  for (const auto& [key, value] : s.rows) {
    xqf::TableRow row{};
    Name(row.name, key);
    Name(row.value, value);
    out.Append(&row, sizeof row);
  }
  out.Put(head, xqf::TableHeader{static_cast<uint32_t>(s.rows.size()), rows, rows});
  return head;
}

}  // namespace

std::vector<uint8_t> CompileDeviceData(const std::string& source) {
  return xqfc::WriteFile(xqfc::BuildModel(xqfc::FileForm::Xqf, {}, {{xqfc::SourceFile{"t.xqs", source}}})).file;
}

std::vector<uint8_t> BuildMacroFile(const std::vector<FixtureSection>& sections) {
  Bytes out;
  out.Zeros(sizeof(xqf::FileHeader));
  std::vector<uint32_t> headers;
  for (size_t i = 0; i < sections.size(); ++i) {
    // All section headers are reserved side by side before any content, so each can name the next
    // one's offset.
    headers.push_back(out.Zeros(sizeof(xqf::MacroSection) + sizeof(xqf::MacroItemList)));
  }
  const uint32_t end = out.Size();
  out.Put(4, end);
  for (size_t i = 0; i < sections.size(); ++i) {
    const FixtureSection& s = sections[i];
    std::vector<uint32_t> items;
    if (!s.rows.empty()) {
      items.push_back(WriteTable(out, s));
    } else {
      for (const FixtureEntry& e : s.entries) items.push_back(WriteEntry(out, e));
    }
    const uint32_t table = items.empty() ? 0 : out.Append(items.data(), items.size() * 4);
    xqf::MacroSection header{};
    Name(header.name, s.name);
    header.firstItem = items.empty() ? 0 : items[0];
    // The last section points to the end of the header block, the same offset stored at byte 4.
    header.next = i + 1 < headers.size() ? headers[i + 1] : end;
    out.Put(headers[i], header);
    // A stored count changes only this number; the offset table keeps its real length.
    const uint32_t count =
        s.storedCount < 0 ? static_cast<uint32_t>(items.size()) : static_cast<uint32_t>(s.storedCount);
    out.Put(headers[i] + sizeof header, xqf::MacroItemList{count, table});
  }
  return out.data();
}

TempFile::TempFile(const std::wstring& path, const std::vector<uint8_t>& bytes) : path_(path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(h);
}

// Windows refuses the deletion while a handle without delete sharing is open, so readers must
// close the file first.
TempFile::~TempFile() { DeleteFileW(path_.c_str()); }

std::wstring TempPath(const wchar_t* prefix) {
  WCHAR folder[MAX_PATH], file[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // With 0 as the number, Windows picks an unused name and creates an empty file there, which
  // TempFile then overwrites and deletes.
  GetTempFileNameW(folder, prefix, 0, file);
  return file;
}

}  // namespace renderdata
