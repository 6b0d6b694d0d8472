// Damaged data files: every cut, broken section chain, huge count and missing
// file is refused when the PDEV is enabled, with a reason that names the file
// (and the section where one is at fault); nothing reaches the spool file.
// A section a job cannot do without refuses the job when it is missing; an
// optional one refuses only the jobs that need it, and the others print
// without it and say so in the trace. The model's own files print.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <functional>
#include <set>
#include <vector>

#include "badinput_fixture.h"
#include "debug_capture.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/xqf/xqf_format.h"
#include "numbered_pages.h"
#include "outcome_tally.h"
#include "temp_files.h"

namespace {

uint32_t U32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
  return v;
}
void SetU32(std::string* bytes, size_t at, uint32_t v) { std::memcpy(bytes->data() + at, &v, 4); }

// A section header of a data file: where it is, its name, and where its
// item list lies (right behind the header).
struct SectionAt {
  uint32_t offset;
  std::string name;
  uint32_t items;
};

// The chain of section headers as the file stores it (52-byte headers in the
// device data file, 40-byte ones in the macro file).
std::vector<SectionAt> Sections(const std::string& bytes, uint32_t header_size) {
  std::vector<SectionAt> out;
  const uint32_t end = U32(bytes, 4);
  for (uint32_t at = xqf::kFirstSection; at < end && out.size() < 1000; at = U32(bytes, at + header_size - 4))
    out.push_back({at, std::string(bytes.data() + at, strnlen(bytes.data() + at, 32)), at + header_size});
  return out;
}

// One damaged file: which file, its bytes (none: the file is missing), and
// the section the reason must name (empty: any).
struct Damage {
  std::string name;
  const wchar_t* file;
  bool missing;
  std::string bytes;
  std::string section;
};

class DataFilesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    device_ = new std::string(ReadAll(L"ZEPLOR_D.XQF"));
    macros_ = new std::string(ReadAll(L"ZEPLOR_M.XQF"));
  }
  static void TearDownTestSuite() {
    delete device_;
    delete macros_;
  }

  // Cuts at every section boundary (headers, item lists, offset tables,
  // first entries) and at 40 places spread over the file.
  static std::vector<Damage> Cuts(const wchar_t* file, const std::string& bytes, uint32_t header_size) {
    std::set<size_t> at = {0, 4, 7, 8, bytes.size() - 1};
    for (const SectionAt& s : Sections(bytes, header_size)) {
      const uint32_t table = U32(bytes, s.items + (header_size == 40 ? 4 : 8));
      for (size_t cut : {size_t(s.offset), size_t(s.offset + 1), size_t(s.items), size_t(table), size_t(U32(bytes, table))})
        if (cut < bytes.size()) at.insert(cut);
    }
    for (size_t i = 1; i < 40; ++i) at.insert(bytes.size() * i / 40);
    std::vector<Damage> out;
    for (size_t cut : at) {
      if (cut >= bytes.size()) continue;
      out.push_back({"cut at " + std::to_string(cut), file, false, bytes.substr(0, cut), ""});
    }
    return out;
  }

  // Next offsets that leave the chain: to nothing, to the header itself (a
  // loop), far beyond the file, and to the end offset (the rest is lost).
  static std::vector<Damage> BrokenChains(const wchar_t* file, const std::string& bytes, uint32_t header_size) {
    const std::vector<SectionAt> sections = Sections(bytes, header_size);
    std::vector<Damage> out;
    for (size_t i : {size_t(0), sections.size() / 2, sections.size() - 2}) {
      const SectionAt& s = sections[i];
      for (uint32_t next : {0u, s.offset, 0xFFFFFFF0u, U32(bytes, 4)}) {
        std::string damaged = bytes;
        SetU32(&damaged, s.offset + header_size - 4, next);
        out.push_back({"chain of " + s.name + " to " + std::to_string(next), file, false, damaged, ""});
      }
    }
    return out;
  }

  static void Expect(const std::vector<Damage>& cases) {
    for (const Damage& d : cases) {
      PluginCopy copy;
      copy.Put(d.file, d.missing ? nullptr : &d.bytes);
      std::wstring refusal;
      bool context = false;
      const bool started = copy.StartJob(&refusal, &context);
      const std::string reason(refusal.begin(), refusal.end());
      const bool names_file = refusal.find(d.file) != std::wstring::npos;
      const bool names_section = d.section.empty() || reason.find("\"" + d.section + "\"") != std::string::npos;
      Tally(!started && names_file && names_section ? Outcome::kCleanError : Outcome::kOther, d.name);
      EXPECT_FALSE(started) << d.name;
      EXPECT_TRUE(names_file && names_section) << d.name << ": " << reason;
      // The job is refused, not the device context an application makes to
      // ask about the printer.
      EXPECT_TRUE(context) << d.name;
    }
  }

  // The file with the section renamed, as if it were not there.
  static std::string Without(const std::string& bytes, uint32_t header_size, const std::string& section) {
    std::string out = bytes;
    for (const SectionAt& s : Sections(bytes, header_size))
      if (s.name == section) out[s.offset] = 'X';
    EXPECT_NE(out, bytes) << "no section " << section;
    return out;
  }
  static std::string Without(const wchar_t* file, const std::string& section) {
    const bool macro = std::wstring(file) == L"ZEPLOR_M.XQF";
    return macro ? Without(*macros_, 40, section) : Without(*device_, 52, section);
  }

  static std::string* device_;
  static std::string* macros_;
};

std::string* DataFilesTest::device_ = nullptr;
std::string* DataFilesTest::macros_ = nullptr;

TEST_F(DataFilesTest, TheModelsOwnFilesPrintAJobWithItsWholeWrapper) {
  PluginCopy copy;
  std::wstring error;
  const std::wstring spool = TempPath(L"badinput_intact.prn");
  ASSERT_TRUE(copy.Print(NumberedPages(2), spool, &error)) << std::string(error.begin(), error.end());
  const std::string job = ReadAll(spool);
  DeleteFileW(spool.c_str());
  const bool whole = job.rfind("\x1b%-12345X@PJL", 0) == 0 && Count(job, "@PJL ENTER LANGUAGE=POSTSCRIPT") == 1 &&
                     Count(job, "@PJL EOJ") == 1 && Count(job, "@PJL SET PAPER=") == 1 &&
                     Count(job, "%page-body 2") == 1;
  Tally(whole ? Outcome::kCorrectJob : Outcome::kOther, "intact data files");
  EXPECT_TRUE(whole) << job.substr(0, 2000);
}

TEST_F(DataFilesTest, MissingFilesAreRefused) {
  Expect({{"no ZEPLOR_D.XQF", L"ZEPLOR_D.XQF", true, "", ""}, {"no ZEPLOR_M.XQF", L"ZEPLOR_M.XQF", true, "", ""}});
}

TEST_F(DataFilesTest, EveryCutOfTheMacroFileIsRefused) { Expect(Cuts(L"ZEPLOR_M.XQF", *macros_, 40)); }

TEST_F(DataFilesTest, EveryCutOfTheDeviceDataIsRefused) { Expect(Cuts(L"ZEPLOR_D.XQF", *device_, 52)); }

TEST_F(DataFilesTest, BrokenSectionChainsAreRefused) {
  Expect(BrokenChains(L"ZEPLOR_M.XQF", *macros_, 40));
  Expect(BrokenChains(L"ZEPLOR_D.XQF", *device_, 52));
}

TEST_F(DataFilesTest, HugeCountsAreRefusedNamingTheirSection) {
  std::vector<Damage> cases;
  for (const SectionAt& s : Sections(*macros_, 40)) {
    if (s.name == "Version") continue;  // the renderer does not read it
    const bool table = s.name == "PJL_Encryption";
    for (uint32_t count : {513u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
      std::string damaged = *macros_;
      // A table section's rows are counted in its head; the others' entries
      // in the item list.
      const uint32_t at = table ? U32(damaged, U32(damaged, s.items + 4)) : s.items;
      SetU32(&damaged, at, count);
      cases.push_back({s.name + " counts " + std::to_string(count), L"ZEPLOR_M.XQF", false, damaged, s.name});
    }
    if (!table) {
      std::string damaged = *macros_;
      const uint32_t entry = U32(damaged, U32(damaged, s.items + 4));
      SetU32(&damaged, entry + 32, 0xFFFFFFFFu);  // the first entry's line count
      cases.push_back({s.name + " first entry's lines", L"ZEPLOR_M.XQF", false, damaged, s.name});
    }
  }
  const std::vector<SectionAt> device = Sections(*device_, 52);
  for (size_t i = 0; i < device.size(); i += device.size() / 12) {
    std::string damaged = *device_;
    SetU32(&damaged, device[i].items, 0x40000000u);
    cases.push_back({device[i].name + " counts 2^30", L"ZEPLOR_D.XQF", false, damaged, device[i].name});
  }
  Expect(cases);
}

TEST_F(DataFilesTest, ARefusedJobLeavesNothingInTheSpoolFile) {
  PluginCopy copy;
  const std::string cut = macros_->substr(0, 11967);
  copy.Put(L"ZEPLOR_M.XQF", &cut);
  const std::wstring spool = TempPath(L"badinput_refused.prn");
  const std::string older = "an older job's bytes\n";
  WriteText(spool, older);
  std::wstring error;
  const bool printed = copy.Print(NumberedPages(2), spool, &error);
  const std::string left = ReadAll(spool);
  DeleteFileW(spool.c_str());
  // Nothing of the refused job reaches the path: the file that stood there
  // is left as it was (a job never cuts or deletes a file it did not make).
  const bool clean = !printed && left == older && error.find(L"ZEPLOR_M.XQF") != std::wstring::npos;
  Tally(clean ? Outcome::kCleanError : Outcome::kOther, "cut macro file, printed");
  EXPECT_FALSE(printed);
  EXPECT_EQ(left, older);
  EXPECT_NE(error.find(L"ZEPLOR_M.XQF"), std::wstring::npos) << std::string(error.begin(), error.end());
}

TEST_F(DataFilesTest, AMissingSectionEveryJobNeedsIsRefusedNamingIt) {
  std::vector<Damage> cases;
  for (const char* section : {"PaperSize", "Copies", "InTray", "Resolution", "FeatureSetting"})
    cases.push_back({std::string("no ") + section, L"ZEPLOR_D.XQF", false, Without(L"ZEPLOR_D.XQF", section), section});
  for (const char* section : {"PJL_StartCommand", "PJL_EndCommand", "BeginPage", "Macro"})
    cases.push_back({std::string("no ") + section, L"ZEPLOR_M.XQF", false, Without(L"ZEPLOR_M.XQF", section), section});
  Expect(cases);
}

TEST_F(DataFilesTest, AMissingOptionalSectionPrintsWithoutItAndRefusesOnlyTheJobsThatNeedIt) {
  const struct {
    const wchar_t* file;
    const char* section;
    bool secureJobRefused;  // a secure-print job needs it
  } cases[] = {
      {L"ZEPLOR_D.XQF", "Country", false},          {L"ZEPLOR_D.XQF", "SeparatorPage", false},
      {L"ZEPLOR_D.XQF", "ColorSettingCommand", false}, {L"ZEPLOR_D.XQF", "RegistryKeySetting", true},
      {L"ZEPLOR_D.XQF", "UI_Encryption", true},     {L"ZEPLOR_M.XQF", "PJL_Encryption", true},
  };
  const std::wstring spool = TempPath(L"badinput_optional.prn");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    PluginCopy copy;
    const std::string bytes = Without(c.file, c.section);
    copy.Put(c.file, &bytes);
    const std::string named = "section \"" + std::string(c.section) + "\"";
    const std::string refusedFor =
        "job refused: " + std::string(c.file, c.file + wcslen(c.file)) + ", " + named;
    std::wstring error;
    std::string trace;
    {
      DebugCapture capture;
      EXPECT_TRUE(copy.Print(NumberedPages(2), spool, &error)) << std::string(error.begin(), error.end());
      trace = capture.text();
    }
    const std::string job = ReadAll(spool);
    DeleteFileW(spool.c_str());
    EXPECT_EQ(Count(job, "@PJL EOJ"), 1u);
    EXPECT_EQ(Count(job, "%page-body 2"), 1u);
    EXPECT_NE(trace.find("printing without ZEPLOR_"), std::string::npos) << trace;
    EXPECT_NE(trace.find(named), std::string::npos) << trace;

    // A secure-print job without its password: the section it needs is
    // named before the password is asked for.
    HostDevMode dm = DefaultDevMode();
    dm.oem()->nOutputMethod = 3;
    UpdateOEMDevChecksum(dm.oem());
    error.clear();
    EXPECT_FALSE(copy.Print(NumberedPages(1), spool, &error, &dm));
    const std::string reason(error.begin(), error.end());
    EXPECT_EQ(reason.find(refusedFor) != std::string::npos, c.secureJobRefused) << reason;
    DeleteFileW(spool.c_str());
  }
}

}  // namespace
