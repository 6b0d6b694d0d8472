// The macro tables as the rendering plug-in loads them from ZEPLOR_M.XQF.
#include <windows.h>
#include <winspool.h>

#include <gtest/gtest.h>

#include <string>

#include "cps/umode/data/data_path.h"
#include "cps/umode/data/macro_file.h"
#include "data_fixture.h"
#include "common/xqf/xqf_reader.h"

using namespace renderdata;

namespace {

// The tables of a fixture file, freed at the end.
class LoadedTables {
 public:
  // Writes the sections to a temporary file and loads them back with ReadMacroTables. The file is
  // made in the initializer list because the body opens it by path. A failed open only records a
  // test failure: nothing is read, and the destructor still hands the tables to FreeMacroTables.
  explicit LoadedTables(const std::vector<FixtureSection>& sections)
      : file_(TempPath(L"mac"), BuildMacroFile(sections)) {
    XQFHANDLE* h = XqfOpen(file_.path().c_str());
    EXPECT_NE(h, nullptr);
    if (h != nullptr) {
      ReadMacroTables(h, &tables_);
      // The handle closes here while the tests go on reading the tables, so the loaded entries
      // must not depend on the open file.
      XqfClose(h);
    }
  }
  ~LoadedTables() { FreeMacroTables(&tables_); }
  const MACRO_FILE& operator*() const { return tables_; }
  const MACRO_FILE* operator->() const { return &tables_; }

 private:
  TempFile file_;
  MACRO_FILE tables_;
};

// Counts up to the first empty name, so a table must end with such an entry. A null table gives 0
// just as an empty one does; tests that care about an absent table compare the pointer.
template <typename Entry>
int CountEntries(const Entry* table) {
  int n = 0;
  while (table != nullptr && table[n].name[0] != '\0') ++n;
  return n;
}

// A line ends the list only when its name and text are both empty, so a named line without text
// still counts.
template <typename Line>
int CountLines(const Line* lines) {
  int n = 0;
  while (lines != nullptr && (lines[n].name[0] != '\0' || lines[n].text[0] != '\0')) ++n;
  return n;
}

FixtureEntry Entry(const std::string& name, std::vector<FixtureLine> lines) { return FixtureEntry(name, lines); }

std::wstring ModuleFolderPath(const wchar_t* file) {
  WCHAR self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path = self;
  // The + 1 keeps the backslash. With no backslash, rfind gives npos, npos + 1 wraps to 0, and the
  // file name comes back alone.
  return path.substr(0, path.rfind(L'\\') + 1) + file;
}

}  // namespace

TEST(MacroFile, SectionsLoadIntoTheirTablesWithLinesInChainOrder) {
  LoadedTables t({
      {"pjl_startcommand", {Entry("NonUI1", {{"StartJob", "@PJL JOB"}, {"Comment", "@PJL COMMENT"}})}},
      {"BeginPage", {Entry("BP_Staple", {{"StapleOFF", "<< /Staple 0 >> setpagedevice"}})}},
      {"Macro", {Entry("MacroA", {{"Count", "1"}, {"L1", "gsave"}})}},
  });
  ASSERT_NE(t->pjlStart, nullptr);  // the section name matches in any letter case
  ASSERT_EQ(CountEntries(t->pjlStart), 1);
  EXPECT_STREQ(t->pjlStart[0].name, "NonUI1");
  ASSERT_EQ(CountLines(t->pjlStart[0].lines), 2);
  EXPECT_STREQ(t->pjlStart[0].lines[1].name, "Comment");
  EXPECT_STREQ(t->pjlStart[0].lines[1].text, "@PJL COMMENT");
  EXPECT_STREQ(t->beginPage[0].lines[0].text, "<< /Staple 0 >> setpagedevice");
  EXPECT_STREQ(t->namedMacros[0].lines[1].text, "gsave");
  // No "PJL_EndCommand": that table alone is absent.
  EXPECT_EQ(t->pjlEnd, nullptr);
  // The fixture has no PJL_Encryption section, so 1 and 0 are the values that stand when no row
  // sets them.
  EXPECT_EQ(t->pjlKeyId, 1);
  EXPECT_EQ(t->pjlModelId, 0);
}

// The shorter of stored count and chain wins: "Two" keeps 2 of its 3 lines, and "Huge" gets 1 line
// although it claims 4294967295.
TEST(MacroFile, TheStoredLineCountDecidesHowManyLinesAnEntryHas) {
  FixtureEntry two = Entry("Two", {{"A", "a"}, {"B", "b"}, {"C", "c"}});
  two.storedCount = 2;  // the second record still chains to the third
  FixtureEntry huge = Entry("Huge", {{"A", "a"}});
  huge.storedCount = 0xFFFFFFFF;  // more lines than the file has room for
  LoadedTables t({{"PJL_EndCommand", {two, huge}}});
  ASSERT_EQ(CountEntries(t->pjlEnd), 2);
  ASSERT_EQ(CountLines(t->pjlEnd[0].lines), 2);
  EXPECT_STREQ(t->pjlEnd[0].lines[1].name, "B");
  EXPECT_EQ(CountLines(t->pjlEnd[1].lines), 1);  // the chain ends after its one line
}

TEST(MacroFile, AnEntryWithAnEmptyNameEndsTheTable) {
  LoadedTables t(
      {{"BeginPage", {Entry("First", {{"L", "x"}}), Entry("", {{"L", "y"}}), Entry("Behind", {{"L", "z"}})}}});
  // CountEntries itself stops at an empty name, so this checks what a walk over the table sees,
  // not whether "Behind" was stored after it.
  ASSERT_EQ(CountEntries(t->beginPage), 1);
  EXPECT_STREQ(t->beginPage[0].name, "First");
}

TEST(MacroFile, LongTextsAndNamesAreCutToTheirFields) {
  const std::string text(600, 't');
  const std::string name(40, 'n');
  FixtureLine empty{"Empty", "ignored", true};  // text size 0
  LoadedTables t({{"BeginPage", {Entry(name, {{name, text}, empty})}}, {"Macro", {Entry("MacroLong", {{"L", text}})}}});
  ASSERT_EQ(CountEntries(t->beginPage), 1);
  EXPECT_EQ(std::string(t->beginPage[0].name), name.substr(0, 31));
  EXPECT_EQ(std::string(t->beginPage[0].lines[0].name), name.substr(0, 31));
  EXPECT_EQ(std::string(t->beginPage[0].lines[0].text), text.substr(0, 511));
  EXPECT_STREQ(t->beginPage[0].lines[1].name, "Empty");
  EXPECT_STREQ(t->beginPage[0].lines[1].text, "");
  EXPECT_EQ(std::string(t->namedMacros[0].lines[0].text), text.substr(0, 255));
}

TEST(MacroFile, ASectionBeyondTheFormatsEntryLimitIsNotLoaded) {
  // One entry over the limit costs the whole section instead of being cut to fit, while exactly
  // kMaxMacroEntries entries load in full, even from a section behind the refused one.
  std::vector<FixtureEntry> entries(kMaxMacroEntries + 1, Entry("E", {{"L", "x"}}));
  std::vector<FixtureEntry> fitting(kMaxMacroEntries, Entry("E", {{"L", "x"}}));
  LoadedTables t({{"BeginPage", entries}, {"PJL_StartCommand", fitting}});
  EXPECT_EQ(t->beginPage, nullptr);
  EXPECT_EQ(CountEntries(t->pjlStart), static_cast<int>(kMaxMacroEntries));
}

TEST(MacroFile, PjlEncryptionRowsSetTheKeySelection) {
  LoadedTables only_key({{"PJL_Encryption", {{"EncKeyID", "3"}, {"Other", "9"}}}});
  EXPECT_EQ(only_key->pjlKeyId, 3);
  EXPECT_EQ(only_key->pjlModelId, 0);
  // The model row comes twice in different letter case; the later 45 replaces the earlier value.
  LoadedTables later_wins({{"pjl_encryption", {{"modelid", " -4"}, {"EncKeyID", "2"}, {"ModelID", "45"}}}});
  EXPECT_EQ(later_wins->pjlKeyId, 2);
  EXPECT_EQ(later_wins->pjlModelId, 45);
}

TEST(MacroFile, TheShippedFileCarriesTheModelsKeySelection) {
  XQFHANDLE* h = XqfOpen(ModuleFolderPath(L"ZEPLOR_M.XQF").c_str());
  ASSERT_NE(h, nullptr);
  MACRO_FILE tables;
  ReadMacroTables(h, &tables);
  XqfClose(h);
  EXPECT_EQ(tables.pjlKeyId, 1);
  EXPECT_EQ(tables.pjlModelId, 35);
  FreeMacroTables(&tables);
}

TEST(DataPath, FilesLieBesideTheModuleOrUnderTheDriverDirectory) {
  WCHAR path[MAX_PATH * 2];
  ASSERT_TRUE(BuildRenderDataPath(GetModuleHandleW(nullptr), L"ZEPLOR_M.XQF", path, ARRAYSIZE(path)));
  EXPECT_EQ(std::wstring(path), ModuleFolderPath(L"ZEPLOR_M.XQF"));

  WCHAR drivers[MAX_PATH];
  DWORD needed = 0;
  ASSERT_TRUE(
      GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(drivers), sizeof drivers, &needed));
  const std::wstring folder = std::wstring(drivers) + L"\\3";
  ASSERT_TRUE(BuildRenderDataPath(nullptr, L"ZEPLOR_M.XQF", path, ARRAYSIZE(path)));
  EXPECT_EQ(std::wstring(path), folder + L"\\ZEPLOR_M.XQF");
  // The file name alone has 12 characters, so 8 cannot hold the result. The call must also empty
  // the buffer, which still holds the path built above.
  EXPECT_FALSE(BuildRenderDataPath(nullptr, L"ZEPLOR_M.XQF", path, 8));
  EXPECT_STREQ(path, L"");

  // Without a module handle the process's tables come from there, once.
  CreateDirectoryW(folder.c_str(), nullptr);
  TempFile placed(folder + L"\\ZEPLOR_M.XQF",
                  BuildMacroFile({{"PJL_EndCommand", {Entry("Trailer", {{"EndJob", "@PJL EOJ"}})}},
                                  {"PJL_Encryption", {{"EncKeyID", "4"}}}}));
  LoadMacroFile(nullptr);
  ASSERT_NE(PjlEndCommandTable(), nullptr);
  EXPECT_STREQ(PjlEndCommandTable()[0].lines[0].text, "@PJL EOJ");
  EXPECT_EQ(BeginPageTable(), nullptr);
  EXPECT_EQ(PjlKeyId(), 4);
  FreeMacroFile();
  EXPECT_EQ(PjlEndCommandTable(), nullptr);
  // Freeing also puts the key ID back to 1, its value without a PJL_Encryption row, so the 4 from
  // the file does not outlive the tables.
  EXPECT_EQ(PjlKeyId(), 1);
}
