// Settings and preset files off the happy path: a refused file names the
// section, key and line and what was wrong; a key or section given twice is
// refused; a last line without its line end reads like the others; a write
// goes beside the target and replaces it only when whole; device names are
// never written to.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/files/file_name_check.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"
#include "dproc/uni/presets/exchange/sprinst_errors.h"
#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/text/ini_doc.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"
#include "support/temp_files.h"

namespace {

std::string Narrow(const std::wstring& text) {
  std::string out;
  for (WCHAR c : text) out += static_cast<char>(c < 0x80 ? c : '?');
  return out;
}

// The header of a file read as an import reads it, and the note left.
struct HeaderRead {
  bool read;
  std::string note;
};

HeaderRead ReadHeaderOf(const std::string& bytes) {
  const std::wstring path = TempPath(L"file-faults.vsf");
  EXPECT_TRUE(WriteText(path, bytes));
  IniDocPtr doc(ReadSettingsText(path));
  EASYSETHEADER header{};
  const bool read =
      doc != nullptr && CodecHeader(kCodecRead, doc.get(), nullptr, &header, nullptr) != FALSE;
  return {read, Narrow(RefusalNote())};
}

TEST(FileFaults, ARefusedFileNamesSectionKeyLineAndWhat) {
  struct Case {
    const char* what;
    std::string bytes;
    bool read;
    std::string note;
  };
  const std::string head = "[DriverInfo]\r\nmodel=\"M\"\r\nversion=\"1\"\r\nversionnum=1\r\n";
  const Case cases[] = {
      {"a whole header", head + "[EasySetName]\r\nname=\"A\"\r\n", true, ""},
      {"a key given twice", head + "versionnum=2\r\n[EasySetName]\r\nname=\"A\"\r\n", false,
       "[DriverInfo] versionnum, line 5: the key is given a second time (first on line 4)"},
      {"a section given twice", head + "[EasySetName]\r\nname=\"A\"\r\n[DriverInfo]\r\nsystem=\"x\"\r\n", false,
       "[DriverInfo], line 7: the section is given a second time (first on line 1)"},
      {"a text too long for its field", head + "[EasySetName]\r\nname=\"" + std::string(40, 'n') + "\"\r\n", false,
       "[EasySetName] name, line 6: the text is longer than 31 characters"},
      {"versionnum not a number", "[DriverInfo]\r\nversionnum=one\r\n", false,
       "[DriverInfo] versionnum, line 2: \"one\" is not a whole number from -2147483648 to 2147483647"},
      {"not UTF-8", std::string("[DriverInfo]\r\nmodel=\"\xff\"\r\n"), false, "the file is not UTF-8 text"},
      {"a zero byte in a value", head + "[EasySetName]\r\nname=\"A\"" + std::string(1, '\0') + "junk\r\ncomment=\"c\"\r\n",
       false, "[EasySetName] name, line 6: the line holds a zero byte (NUL): a settings file is text"},
      {"a zero byte opening a line", head + std::string(1, '\0') + "[EasySetName]\r\nname=\"A\"\r\n", false,
       "[DriverInfo], line 5: the line holds a zero byte (NUL): a settings file is text"},
      {"zeros after the last line", head + "[EasySetName]\r\nname=\"A\"\r\n" + std::string(8, '\0'), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HeaderRead got = ReadHeaderOf(c.bytes);
    EXPECT_EQ(got.read, c.read);
    EXPECT_EQ(got.note, c.note);
    // The entry points' message of a refused file carries the note.
    const std::string message = GetSprinstErrorText(kSprinstFileRead);
    EXPECT_EQ(message.size() >= c.note.size() && message.compare(message.size() - c.note.size(), c.note.size(), c.note) == 0,
              true)
        << message;
  }
}

// The message handed out for one refused file still reads as it did after
// another file was refused: each caller's text is its own.
TEST(FileFaults, AMessageHandedOutKeepsItsNoteWhenAnotherFileIsRefused) {
  ReadHeaderOf("[DriverInfo]\r\nversionnum=one\r\n");
  const char* first = GetSprinstErrorText(kSprinstFileRead);
  const std::string firstText = first;
  ReadHeaderOf(std::string("[DriverInfo]\r\nmodel=\"\xff\"\r\n"));
  const std::string secondText = GetSprinstErrorText(kSprinstFileRead);
  EXPECT_NE(firstText, secondText);
  EXPECT_EQ(std::string(first), firstText);
  // Asking again for a text already handed out gives the same kept text.
  ReadHeaderOf("[DriverInfo]\r\nversionnum=one\r\n");
  EXPECT_EQ(GetSprinstErrorText(kSprinstFileRead), first);
}

TEST(FileFaults, TheLastLineReadsWithOrWithoutItsLineEnd) {
  for (const char* end : {"\r\n", "", "\r", "\n"}) {
    SCOPED_TRACE(testing::Message() << "end of " << strlen(end) << " bytes");
    const std::string text = std::string("[EasySetName]\r\nname=\"Last\"\r\n[OEMDEV]\r\nnCopies=12") + end;
    IniDocPtr doc(IniParseText(std::wstring(text.begin(), text.end()).c_str(), text.size()));
    ASSERT_NE(doc, nullptr);
    int32_t copies = 0;
    ASSERT_TRUE(IniGetInt(doc.get(), L"OEMDEV", L"nCopies", &copies));
    EXPECT_EQ(copies, 12);
    WCHAR raw[16] = {};
    IniGetValue(doc.get(), L"OEMDEV", L"nCopies", nullptr, raw, 16);
    EXPECT_STREQ(raw, L"12");
    EXPECT_EQ(IniKeyLine(doc.get(), L"OEMDEV", L"nCopies"), 4);
  }
}

// A write that cannot finish leaves the old file; a name of a device or a
// folder is refused before anything is opened.
TEST(FileFaults, AWriteGoesBesideAndReplacesOnlyWhenWhole) {
  const std::wstring path = TempPath(L"file-faults-target.vsf");
  ASSERT_TRUE(WriteWholeFile(path.c_str(), "old and whole\r\n"));
  ASSERT_TRUE(WriteWholeFile(path.c_str(), "new and whole\r\n"));
  EXPECT_EQ(ReadText(path), "new and whole\r\n");
  // Another process holds the target open without sharing: the new bytes
  // cannot take its place, and the old ones stay.
  HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(WriteWholeFile(path.c_str(), "never seen\r\n"));
  CloseHandle(held);
  EXPECT_EQ(ReadText(path), "new and whole\r\n");
  // Nothing is left beside it.
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(TempPath(L"*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  do {
    const std::wstring name = found.cFileName;
    EXPECT_FALSE(name.rfind(L"file-faults-target.vsf.", 0) == 0) << Narrow(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);

  for (const WCHAR* device : {L"NUL", L"nul", L"COM1", L"AUX", L"NUL.vsf", L"com1.VSF", L"C:\\temp\\LPT3.txt",
                              L"CON .vsf", L"PRN", L"CONOUT$"}) {
    SCOPED_TRACE(Narrow(device));
    EXPECT_TRUE(IsReservedDeviceName(device));
    EXPECT_FALSE(WriteWholeFile(device, "x"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
  }
  for (const WCHAR* file : {L"NULL.vsf", L"COM10.vsf", L"my AUX.vsf", L"CONSOLE", L"C:\\NUL\\a.vsf"})
    EXPECT_FALSE(IsReservedDeviceName(file)) << Narrow(file);
  // Read as written: a device is no settings file, and a path longer than
  // 259 characters is refused as such before anything is opened.
  std::vector<char> bytes;
  EXPECT_FALSE(ReadWholeFile(L"NUL", 1000, &bytes));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
  const std::wstring longPath = TempPath((std::wstring(250, L'L') + L".vsf").c_str());
  EXPECT_EQ(CheckFileName(longPath.c_str()), FileNameFault::TooLong);
  EXPECT_FALSE(WriteWholeFile(longPath.c_str(), "x"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
  EXPECT_FALSE(ReadWholeFile(longPath.c_str(), 1000, &bytes));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
  EXPECT_EQ(CheckFileName(TempPath((std::wstring(200, L'S') + L".vsf").c_str()).c_str()), FileNameFault::None);
  const std::wstring folder = TempPath(L"");
  EXPECT_FALSE(WriteWholeFile(folder.c_str(), "x"));
}

}  // namespace
