// The head of an overlay-form file: both versions, and heads that are not a
// form's, cut short or lying about their size, over bytes and real files.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/marks/forms/form_file_read.h"
#include "support/temp_files.h"

namespace {

// Checks overlay-form heads in two ways: bytes built in memory go straight to CheckFormFileHead,
// and temporary files go through ReadFormFileHeader. Head copies out a zeroed FORMFILEHEADER with
// whatever version and size the caller claims, so a test can make the two disagree. Its fixed
// paper width 2100 and resolution 600 let an accepted head be recognised. FormFileDisplayName is
// then asked which of the two names is shown.
std::vector<BYTE> Head(uint16_t version, uint16_t size, const char* ansi, const WCHAR* wide = L"") {
  FORMFILEHEADER h{};
  std::memcpy(h.magic, "VFO2", 4);
  h.version = version;
  h.headerSize = size;
  std::strncpy(h.formNameA, ansi, sizeof h.formNameA - 1);
  wcsncpy(h.formNameW, wide, 63);
  h.paperWidth = 2100;
  h.resolution = 600;
  const BYTE* bytes = reinterpret_cast<const BYTE*>(&h);
  return std::vector<BYTE>(bytes, bytes + sizeof h);
}

TEST(FormFileHead, ChecksMagicVersionSizeAndLength) {
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
    size_t keep;  // bytes of the file
    FormFileCheck expected;
  };
  std::vector<BYTE> otherMagic = Head(2, 224, "x");
  // Only the fourth byte changes, giving "VFO1"; the version, size and length stay right, so the
  // magic alone must cause the refusal.
  otherMagic[3] = '1';
  // The length is held against the head's own claim: 150 bytes of a 224-byte head are Cut. Three
  // bytes cannot hold the four-byte magic, so they are NotAForm, not Cut.
  const Case cases[] = {
      {"version 2", Head(2, 224, "Letterhead"), 224, FormFileCheck::Form},
      {"version 1", Head(1, 96, "Old form"), 96, FormFileCheck::Form},
      {"another magic", otherMagic, 224, FormFileCheck::NotAForm},
      {"version 3", Head(3, 224, "x"), 224, FormFileCheck::NotAForm},
      {"version 1 claiming 224", Head(1, 224, "x"), 224, FormFileCheck::NotAForm},
      {"version 2 claiming 96", Head(2, 96, "x"), 224, FormFileCheck::NotAForm},
      {"version 2 cut at 150", Head(2, 224, "x"), 150, FormFileCheck::Cut},
      {"cut inside the first 96", Head(1, 96, "x"), 50, FormFileCheck::Cut},
      {"three bytes", Head(2, 224, "x"), 3, FormFileCheck::NotAForm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FORMFILEHEADER out;
    // With 0xCC everywhere beforehand, the zeros expected below can only come from
    // CheckFormFileHead itself.
    std::memset(&out, 0xCC, sizeof out);
    EXPECT_EQ(CheckFormFileHead(c.bytes.data(), c.keep, &out), c.expected);
    if (c.expected != FormFileCheck::Form) {
      EXPECT_EQ(out.version, 0) << "a refused head leaves the header zero";
      continue;
    }
    EXPECT_EQ(out.paperWidth, 2100);
    EXPECT_EQ(out.resolution, 600);
    if (out.version == 1) {
      // A version 1 head ends at byte 96, so the 64 wide characters after it (128 bytes, up to
      // 224) must be cleared.
      const BYTE* tail = reinterpret_cast<const BYTE*>(&out) + 96;
      EXPECT_EQ(std::vector<BYTE>(tail, tail + 128), std::vector<BYTE>(128, 0)) << "no wide name in version 1";
    }
  }
}

TEST(FormFileHead, NamesAreTerminatedAndShownAnsiFirst) {
  // A head whose name fields fill every byte reads with both cut at 63.
  std::vector<BYTE> full = Head(2, 224, "");
  std::memset(full.data() + 16, 'A', 64);
  // Only the low byte of each wide character is written; the high bytes are still zero from Head,
  // which makes 64 times L'W' with no terminator.
  for (size_t i = 0; i < 64; ++i) full[96 + 2 * i] = 'W';
  FORMFILEHEADER out{};
  ASSERT_EQ(CheckFormFileHead(full.data(), full.size(), &out), FormFileCheck::Form);
  EXPECT_EQ(std::string(out.formNameA), std::string(63, 'A'));
  EXPECT_EQ(std::wstring(out.formNameW), std::wstring(63, L'W'));
  EXPECT_EQ(FormFileDisplayName(out), std::wstring(63, L'A'));

  // The wide name stands in when the ANSI one is empty.
  const std::vector<BYTE> wide = Head(2, 224, "", L"Briefkopf \u00DC\u20AC\u4E2D");
  ASSERT_EQ(CheckFormFileHead(wide.data(), wide.size(), &out), FormFileCheck::Form);
  EXPECT_EQ(FormFileDisplayName(out), L"Briefkopf \u00DC\u20AC\u4E2D");
}

TEST(FormFileHead, ReadsTheHeadOfARealFile) {
  OEMDEV oem{};
  oem.sizOutPaper.cx = 2159;
  oem.sizOutPaper.cy = 2794;
  oem.nOrientation = 2;
  oem.nResoH = 1200;
  FORMFILEHEADER made{};
  BuildFormFileHeader(oem, L"Letterhead", &made);
  const std::wstring path = TempPath(L"form_head_test.vfo");
  std::string bytes(reinterpret_cast<const char*>(&made), sizeof made);
  bytes += "%!PS\n/Helvetica findfont 12 scalefont setfont 72 720 moveto (Letterhead) show\n";
  ASSERT_TRUE(WriteText(path, bytes));
  FORMFILEHEADER read{};
  ASSERT_EQ(ReadFormFileHeader(path.c_str(), &read), FormFileCheck::Form);
  EXPECT_EQ(FormFileDisplayName(read), L"Letterhead");
  EXPECT_EQ(read.paperWidth, 2159);
  EXPECT_EQ(read.orientation, 2);
  EXPECT_EQ(read.resolution, 1200);
  // Cut inside its head, the file is refused; a missing file is unreadable.
  ASSERT_TRUE(WriteText(path, bytes.substr(0, 200)));
  EXPECT_EQ(ReadFormFileHeader(path.c_str(), &read), FormFileCheck::Cut);
  DeleteFileW(path.c_str());
  EXPECT_EQ(ReadFormFileHeader(path.c_str(), &read), FormFileCheck::Unreadable);
  EXPECT_EQ(ReadFormFileHeader(nullptr, &read), FormFileCheck::Unreadable);
}

}  // namespace
