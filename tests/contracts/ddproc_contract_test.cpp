// The device library ZEPLOR_D that the build makes exports every entry of
// the contract list its siblings bind, and its export table and .def file
// hold exactly the names of the contract's lists, at their ordinals, with
// the shared entry points shared.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <set>
#include <string>

#include "common/contracts/ddproc_funcs.h"
#include "export_names.h"
#include "dproc/uni/model/attach/ddproc_binding.h"

namespace {

struct Listed {
  const char* name;
  DWORD ordinal;
};

#define ZEPLOR_DDPROC_LISTED(name, ordinal) {#name, ordinal},
constexpr Listed kListed[] = {ZEPLOR_DDPROC_ENTRIES(ZEPLOR_DDPROC_LISTED)
                                  ZEPLOR_DDPROC_INFO_EXPORTS(ZEPLOR_DDPROC_LISTED)};
#undef ZEPLOR_DDPROC_LISTED

struct Shared {
  const char* name;
  const char* entry;
};

#define ZEPLOR_DDPROC_SHARED(name, entry) {#name, #entry},
constexpr Shared kShared[] = {ZEPLOR_DDPROC_SHARED_ENTRIES(ZEPLOR_DDPROC_SHARED)};
#undef ZEPLOR_DDPROC_SHARED

std::set<std::string> ListedNames() {
  std::set<std::string> names;
  for (const Listed& l : kListed) EXPECT_TRUE(names.insert(l.name).second) << "twice: " << l.name;
  return names;
}

TEST(DdprocContract, TheExportTableHoldsExactlyTheListsAtTheirOrdinals) {
  ExportNames built = ReadExportNames(L"ZEPLOR_D.DLL");
  ASSERT_TRUE(built.loaded);
  EXPECT_EQ(built.names, ListedNames());
  for (const Listed& l : kListed) EXPECT_EQ(built.ordinals[l.name], l.ordinal) << l.name;
  // One entry point for each pair of shared names, and one apiece for the others.
  std::map<DWORD, std::set<std::string>> namesAt;
  for (const auto& [name, entry] : built.entries) namesAt[entry].insert(name);
  EXPECT_EQ(namesAt.size(), std::size(kListed) - std::size(kShared));
  for (const Shared& s : kShared) {
    EXPECT_EQ(namesAt[built.entries[s.entry]], (std::set<std::string>{s.name, s.entry})) << s.name;
  }
}

TEST(DdprocContract, TheDefFileNamesTheLists) {
  DefNames def = ReadDefNames(ZEPLOR_D_DEF_FILE);
  ASSERT_TRUE(def.opened) << ZEPLOR_D_DEF_FILE;
  EXPECT_EQ(def.twice, std::set<std::string>{}) << "given twice";
  EXPECT_EQ(def.names, ListedNames());
}

TEST(DdprocContract, TheBuiltLibraryHasEveryBoundEntry) {
  HMODULE module = LoadLibraryW(L"ZEPLOR_D.DLL");
  ASSERT_NE(module, nullptr) << GetLastError();
  DDPROCFUNCS funcs;
  BindDDProcFuncs(module, &funcs);
  EXPECT_EQ(CountBoundDDProcFuncs(&funcs), kDDProcEntryCount);
  for (size_t i = 0; i < kDDProcEntryCount; ++i) {
    EXPECT_NE(GetProcAddress(module, DDProcEntryName(i)), nullptr) << DDProcEntryName(i);
  }
  FreeLibrary(module);
}

}  // namespace
