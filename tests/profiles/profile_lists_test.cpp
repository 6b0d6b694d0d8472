// The stored profile lists read back from what may be in the registry (a
// count beyond the buffer, entries of other sizes, names without an end,
// stages whole or broken) and written so that a write failing at any step
// leaves the old list or the new one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/stores/staged_rows.h"
#include "dproc/uni/quality/profiles/profile_lists.h"
#include "support/memory_values.h"

namespace {

// _TRUNCATE cuts a long text to 40 characters and a terminator instead of treating it as an error.
// The entry is zeroed first, so its unused bytes are known and whole entries can be compared byte
// by byte.
PROFILEENTRY Entry(const std::wstring& file, const std::wstring& name = L"", int32_t location = 0) {
  PROFILEENTRY e{};
  wcsncpy_s(e.szDownloadName, 41, file.c_str(), _TRUNCATE);
  wcsncpy_s(e.szProfileName, 41, name.c_str(), _TRUNCATE);
  e.dwSrcType = location;
  return e;
}

// Sets a value directly in the map, without going through a write of the store, so a test can
// plant sizes and types that WriteProfileList would never produce. The bytes are copied, so the
// source may be a local.
void PutBytes(MemoryValues& store, const std::wstring& name, const void* data, size_t size, DWORD type = REG_BINARY) {
  const auto* b = static_cast<const BYTE*>(data);
  store.values[name] = MemoryValues::Value{type, std::vector<BYTE>(b, b + size)};
}

void PutCount(MemoryValues& store, const std::wstring& name, uint32_t count) {
  PutBytes(store, name, &count, sizeof count, REG_DWORD);
}

std::vector<std::wstring> Files(const std::vector<PROFILEENTRY>& list) {
  std::vector<std::wstring> out;
  for (const PROFILEENTRY& e : list) out.push_back(e.szDownloadName);
  return out;
}

// Gives back only the file names, which is enough to tell which entries were read and in what
// order. The load result is optional.
std::vector<std::wstring> Read(const MemoryValues& store, ProfileList list, ProfileLoad* load = nullptr) {
  std::vector<PROFILEENTRY> out;
  const ProfileLoad got = ReadProfileList(store, list, &out);
  if (load != nullptr) *load = got;
  return Files(out);
}

TEST(ProfileListStore, ValueNamesOfTheThreeLists) {
  const struct {
    ProfileList list;
    const WCHAR* count;
    const WCHAR* first;
  } kCases[] = {{ProfileList::RgbSource, L"RGBScNum", L"RGBSc0"},
                {ProfileList::Simulation, L"ICCSmNum", L"ICCSm0"},
                {ProfileList::Destination, L"DESTiNum", L"DESTi0"}};
  for (const auto& c : kCases) {
    MemoryValues store;
    const PROFILEENTRY one = Entry(L"a.icc", L"A", 3);
    ASSERT_TRUE(WriteProfileList(store, c.list, &one, 1));
    ASSERT_EQ(store.values.count(c.count), 1u) << c.count;
    EXPECT_EQ(store.values[c.count].type, static_cast<DWORD>(REG_DWORD));
    ASSERT_EQ(store.values.count(c.first), 1u) << c.first;
    // An entry is stored as its raw bytes: two names of 41 two-byte characters take 164, and the
    // location and the reserved part fill the rest to 172. A change to the structure's layout
    // would make lists that are already stored unreadable.
    EXPECT_EQ(store.values[c.first].bytes.size(), 172u);
    EXPECT_EQ(std::memcmp(store.values[c.first].bytes.data(), &one, 172), 0);
    EXPECT_EQ(store.values.size(), 2u) << "the stage is gone once the list is whole";
  }
}

TEST(ProfileListStore, DamagedStoredListsReadAsFarAsTheyCanBeTrusted) {
  // The fill step is a plain function pointer, so the lambdas in the table cannot capture anything
  // and must create their own data.
  struct Case {
    const char* what;
    void (*fill)(MemoryValues&);
    ProfileLoad load;
    std::vector<std::wstring> files;
  };
  // Absent means that neither a count nor a usable stage was found, Failed that there is a count
  // which cannot be read. Everything else is Loaded, even when single entries are damaged.
  const Case kCases[] = {
      {"nothing stored", [](MemoryValues&) {}, ProfileLoad::Absent, {}},
      {"a count above the buffer is cut to 12",
       [](MemoryValues& s) {
         // As a signed 32-bit number this count would be negative, so a signed comparison with 12
         // would let it through.
         PutCount(s, L"RGBScNum", 4000000000u);
         // Fourteen entries are stored, so p12 and p13 are there to be read if the limit were not
         // kept.
         for (int i = 0; i < 14; ++i) {
           const PROFILEENTRY e = Entry(L"p" + std::to_wstring(i));
           PutBytes(s, L"RGBSc" + std::to_wstring(i), &e, sizeof e);
         }
       },
       ProfileLoad::Loaded,
       {L"p0", L"p1", L"p2", L"p3", L"p4", L"p5", L"p6", L"p7", L"p8", L"p9", L"p10", L"p11"}},
      {"a count of another size cannot be read",
       [](MemoryValues& s) {
         const uint16_t two = 2;
         PutBytes(s, L"RGBScNum", &two, sizeof two);
       },
       ProfileLoad::Failed,
       {}},
      {"entries missing or of another size stay in their places, empty",
       [](MemoryValues& s) {
         // Index 1 is one byte short and index 2 is missing. Both become empty rows instead of
         // being skipped, which keeps "d" at index 3; a stored choice refers to an entry by its
         // index.
         PutCount(s, L"RGBScNum", 4);
         const PROFILEENTRY a = Entry(L"a"), d = Entry(L"d");
         PutBytes(s, L"RGBSc0", &a, sizeof a);
         PutBytes(s, L"RGBSc1", &a, sizeof a - 1);
         PutBytes(s, L"RGBSc3", &d, sizeof d);
       },
       ProfileLoad::Loaded,
       {L"a", L"", L"", L"d"}},
      {"entries past the count are not read",
       [](MemoryValues& s) {
         PutCount(s, L"RGBScNum", 1);
         const PROFILEENTRY a = Entry(L"a"), b = Entry(L"b");
         PutBytes(s, L"RGBSc0", &a, sizeof a);
         PutBytes(s, L"RGBSc1", &b, sizeof b);
       },
       ProfileLoad::Loaded,
       {L"a"}},
      {"a whole stage is the list",
       [](MemoryValues& s) {
         // The old list is complete and readable too. A whole stage still wins over it, because it
         // is the newer list whose copying was not finished.
         PutCount(s, L"RGBScNum", 1);
         const PROFILEENTRY old = Entry(L"old");
         PutBytes(s, L"RGBSc0", &old, sizeof old);
         const PROFILEENTRY staged[] = {Entry(L"n1"), Entry(L"n2")};
         ASSERT_TRUE(WriteStagedRows(s, L"RGBScStage", staged, 2));
       },
       ProfileLoad::Loaded,
       {L"n1", L"n2"}},
      {"a broken stage is left out",
       [](MemoryValues& s) {
         PutCount(s, L"RGBScNum", 1);
         const PROFILEENTRY old = Entry(L"old");
         PutBytes(s, L"RGBSc0", &old, sizeof old);
         const PROFILEENTRY staged[] = {Entry(L"n1"), Entry(L"n2")};
         ASSERT_TRUE(WriteStagedRows(s, L"RGBScStage", staged, 2));
         // One byte less makes the stage incomplete, so the reader goes back to the count and its
         // entries.
         s.values[L"RGBScStage"].bytes.pop_back();
       },
       ProfileLoad::Loaded,
       {L"old"}},
      {"a stage claiming more than 12 entries is left out",
       [](MemoryValues& s) {
         // This stage is whole but one entry over the limit, so it is ignored and not cut to 12,
         // unlike a count that is too high. With no count stored either, the result is Absent.
         std::vector<PROFILEENTRY> staged(13, Entry(L"x"));
         ASSERT_TRUE(WriteStagedRows(s, L"RGBScStage", staged.data(), staged.size()));
       },
       ProfileLoad::Absent,
       {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    MemoryValues store;
    c.fill(store);
    ProfileLoad load{};
    EXPECT_EQ(Read(store, ProfileList::RgbSource, &load), c.files);
    EXPECT_EQ(load, c.load);
  }
}

TEST(ProfileListStore, NamesWithoutAnEndAreEndedWithinTheirFields) {
  MemoryValues store;
  PROFILEENTRY full;
  std::memset(&full, 0x41, sizeof full);  // every byte 'A', no terminator anywhere
  PutCount(store, L"ICCSmNum", 1);
  PutBytes(store, L"ICCSm0", &full, sizeof full);
  std::vector<PROFILEENTRY> out;
  ASSERT_EQ(ReadProfileList(store, ProfileList::Simulation, &out), ProfileLoad::Loaded);
  ASSERT_EQ(out.size(), 1u);
  // The fields hold 41 characters, so a length of 40 shows that the last one was replaced by the
  // terminator.
  EXPECT_EQ(wcslen(out[0].szDownloadName), 40u);
  EXPECT_EQ(wcslen(out[0].szProfileName), 40u);
}

TEST(ProfileListStore, AShorterListLeavesTheOldEntriesBesideItsCount) {
  MemoryValues store;
  const std::vector<PROFILEENTRY> five = {Entry(L"1"), Entry(L"2"), Entry(L"3"), Entry(L"4"), Entry(L"5")};
  ASSERT_TRUE(WriteProfileList(store, ProfileList::Destination, five.data(), five.size()));
  const std::vector<PROFILEENTRY> three = {Entry(L"a"), Entry(L"b"), Entry(L"c")};
  ASSERT_TRUE(WriteProfileList(store, ProfileList::Destination, three.data(), three.size()));
  // Writing a shorter list does not delete the surplus values. They do no harm because the count,
  // now 3, ends the reading before them.
  EXPECT_EQ(store.values.count(L"DESTi3"), 1u);
  EXPECT_EQ(store.values.count(L"DESTi4"), 1u);
  EXPECT_EQ(Read(store, ProfileList::Destination), (std::vector<std::wstring>{L"a", L"b", L"c"}));
}

TEST(ProfileListStore, MoreThanTwelveEntriesAreRefused) {
  MemoryValues store;
  std::vector<PROFILEENTRY> many(13, Entry(L"x"));
  EXPECT_FALSE(WriteProfileList(store, ProfileList::RgbSource, many.data(), many.size()));
  // The size is checked before the first write, so not even a stage is left behind.
  EXPECT_TRUE(store.values.empty());
}

TEST(ProfileListStore, AWriteFailingAtAnyStepLeavesTheOldListOrTheNew) {
  // The old list is longer and shares no name with the new one, so any mixture shows. If writing
  // n2 failed and no stage helped, the values would read n1, o2, o3, o4, which is neither list.
  const std::vector<PROFILEENTRY> oldList = {Entry(L"o1"), Entry(L"o2"), Entry(L"o3"), Entry(L"o4")};
  const std::vector<PROFILEENTRY> newList = {Entry(L"n1"), Entry(L"n2")};
  const std::vector<std::wstring> before = {L"o1", L"o2", L"o3", L"o4"}, after = {L"n1", L"n2"};
  // Stage, two entries, the count, the stage removed (or, when removing
  // fails, written empty).
  for (int failAt = 1; failAt <= 5; ++failAt) {
    SCOPED_TRACE(failAt);
    MemoryValues store;
    ASSERT_TRUE(WriteProfileList(store, ProfileList::RgbSource, oldList.data(), oldList.size()));
    // Set only after the old list is stored, so the steps are counted from the start of the second
    // write.
    store.FailAt(failAt);
    const bool written = WriteProfileList(store, ProfileList::RgbSource, newList.data(), newList.size());
    // Steps 1 to 4 are the stage, the two entries and the count, and a failure there is reported.
    // Step 5 only clears the stage; by then the list is in place, so the write still succeeds.
    EXPECT_EQ(written, failAt > 4);
    const std::vector<std::wstring> read = Read(store, ProfileList::RgbSource);
    // A write that reported failure may still read as the new list, since a whole stage counts as
    // the list. Callers can rely on getting one list or the other, not on the old one being kept.
    EXPECT_TRUE(read == before || read == after);
    if (written) {
      EXPECT_EQ(read, after);
    }
    // The next write completes the list.
    store.FailAt(0);
    // Runs on whatever the failed write left behind, so a leftover stage must not get in the way
    // of a new write.
    ASSERT_TRUE(WriteProfileList(store, ProfileList::RgbSource, newList.data(), newList.size()));
    EXPECT_EQ(Read(store, ProfileList::RgbSource), after);
  }
}

}  // namespace
