// ZEPLOR_U's contract list is what the built library exports, name for name,
// and what its .def file says; the stand-in ZEPLOR_U keeps to the contract.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "common/contracts/dproc_funcs.h"
#include "export_names.h"

namespace {

// Copies `count` names from the array into a sorted set; a name given twice is kept once, so the
// set can be smaller than the array.
std::set<std::string> NameSet(const char* const* names, size_t count) { return {names, names + count}; }

const std::set<std::string> kExports = NameSet(kDprocExportNames, std::size(kDprocExportNames));

TEST(DprocContract, ListsEachNameOnce) {
  EXPECT_EQ(kExports.size(), std::size(kDprocExportNames));
  EXPECT_TRUE(IsDprocEntry("Prc_MergeDMode"));
  EXPECT_TRUE(IsDprocEntry("Prc_DocPaper1Proc"));
  // A listed name short of its last letter, so matching by prefix would fail here.
  EXPECT_FALSE(IsDprocEntry("Prc_MergeDMod"));
  EXPECT_FALSE(IsDprocEntry(""));
}

TEST(DprocContract, TheLoadedLibraryHasEveryListedExport) {
  // Unlike ReadExportNames, this load runs the library's entry point and resolves its imports.
  HMODULE module = LoadLibraryW(L"ZEPLOR_U.DLL");
  ASSERT_NE(module, nullptr) << GetLastError();
  for (const char* name : kDprocExportNames) {
    EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
  }
  FreeLibrary(module);
}

TEST(DprocContract, TheLibraryExportsNothingOutsideTheList) {
  ExportNames built = ReadExportNames(L"ZEPLOR_U.DLL");
  ASSERT_TRUE(built.loaded);
  EXPECT_EQ(built.names, kExports);
  // No export by ordinal only.
  EXPECT_EQ(built.functionCount, kExports.size());
}

TEST(DprocContract, TheDefFileNamesTheList) {
  DefNames def = ReadDefNames(ZEPLOR_U_DEF_FILE);
  ASSERT_TRUE(def.opened) << ZEPLOR_U_DEF_FILE;
  // Looked at apart from `names`, because a set hides a repeated line.
  EXPECT_EQ(def.twice, std::set<std::string>{}) << "given twice";
  EXPECT_EQ(def.names, kExports);
}

TEST(DprocContract, TheStandInExportsOnlyContractNames) {
  ExportNames standIn = ReadExportNames(L"zeplor_u_prompts\\with\\ZEPLOR_U.DLL");
  ASSERT_TRUE(standIn.loaded);
  // The extra export must be there, and goes out of the set before the loop holds the rest to the
  // contract.
  EXPECT_EQ(standIn.names.erase("ZeplorPromptsStandIn"), 1u);
  // With no names left the loop below would pass without checking one.
  EXPECT_FALSE(standIn.names.empty());
  for (const std::string& name : standIn.names) EXPECT_TRUE(IsDprocEntry(name)) << name;
}

}  // namespace
