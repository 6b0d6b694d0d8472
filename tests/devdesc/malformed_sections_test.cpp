// Damaged or missing sections of the model's data: the feature they describe
// is off, everything else still reads.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "devdesc_test_util.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Damages a copy of the model's data in memory, writes it out, builds a description from it and
// checks what is lost and what still reads. The helpers find the place to damage by following the
// file's own offsets: section header, item list behind it, offset table, record. They trust those
// offsets, so a case looks up what it needs before it overwrites it. The table of cases pairs each
// damage with its check, and one loop runs them.
Bytes ReadModel() {
  std::ifstream in("ZEPLOR_D.XQF", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Copies bytes because an offset need not be aligned for a 32-bit read. The offset is not checked
// against the size.
uint32_t U32(const Bytes& b, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
void Put32(Bytes& b, size_t at, uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

// Offset of a section header, walking the chain of the undamaged file.
size_t SectionAt(const Bytes& b, const char* name) {
  const uint32_t end = U32(b, 4);
  // Offsets count from the start of the file, and a header has to fit completely before it is
  // read.
  for (size_t at = xqf::kFirstSection; at + sizeof(xqf::Section) <= b.size() && at < end;
       at = U32(b, at + offsetof(xqf::Section, next))) {
    if (XqfNameEquals(reinterpret_cast<const char*>(b.data() + at), name)) return at;
  }
  ADD_FAILURE() << "no section " << name;
  return 0;
}
// The list starts right behind the section header. The cases use its word at 0 as the item count,
// at 4 as the first item's offset and at 8 as the offset of the table of item offsets.
size_t ItemListAt(const Bytes& b, const char* name) { return SectionAt(b, name) + sizeof(xqf::Section); }

struct Case {
  const char* what;
  std::function<void(Bytes&)> damage;
  std::function<void(const DEVDESC&)> check;
};

// Probes two sources: the Staple switch comes from FeatureSetting, while the print rate survives
// damage to that section.
void ExpectRestWorks(const DEVDESC& d) {
  EXPECT_EQ(d.sw(DevSwitch::Staple), 1);
  EXPECT_EQ(d.PrintRatePPM, 35);
}

const PAPERROW* A4(const DEVDESC& d) { return FindRow(d.PaperSizeRows, "A4"); }

const Case kCases[] = {
    {"missing Copies: no copy limits", [](Bytes& b) { b[SectionAt(b, "Copies")] = 'X'; },
     [](const DEVDESC& d) {
       // The section stays in the chain under the name "Xopies", so the sections behind it are
       // still reached.
       EXPECT_EQ(d.CopiesMax, 0);
       EXPECT_NE(A4(d), nullptr);
       ExpectRestWorks(d);
     }},
    {"missing PaperSize: no papers, no user size", [](Bytes& b) { b[SectionAt(b, "PaperSize")] = 'X'; },
     [](const DEVDESC& d) {
       EXPECT_EQ(d.PaperSizeRows, nullptr);
       EXPECT_EQ(d.UserPaperMaxWidth, 0);
       // The user-size limits exist twice: one set goes away with the paper rows, the other has a
       // section of its own.
       EXPECT_EQ(d.UserPaperWidthMax, 2970) << "the range section still reads";
       EXPECT_EQ(CountRows(d.InTrayRows), 6u);
     }},
    {"InTray offset table past the end: no trays",
     [](Bytes& b) { Put32(b, ItemListAt(b, "InTray") + 8, static_cast<uint32_t>(b.size()) + 64); },
     [](const DEVDESC& d) {
       // A section that is present but unreadable gives a list holding just its end row; a missing
       // section gives null.
       ASSERT_NE(d.InTrayRows, nullptr);
       EXPECT_EQ(CountRows(d.InTrayRows), 0u);
       EXPECT_NE(FindRow(d.MediaTypeRows, "Plain"), nullptr);
       ExpectRestWorks(d);
     }},
    {"Staple item offsets pointing past the end: no staple positions",
     [](Bytes& b) {
       const size_t list = ItemListAt(b, "Staple");
       // Entry i of the offset table lies at table + 4 * i, and each one now points beyond the
       // file.
       for (uint32_t i = 0; i < U32(b, list); ++i) Put32(b, U32(b, list + 8) + 4 * i, 0xFFFFFF00u);
     },
     [](const DEVDESC& d) {
       EXPECT_EQ(CountRows(d.StapleRows), 0u);
       EXPECT_EQ(CountRows(d.HolePunchRows), 9u);
     }},
    {"FeatureSetting rows past the end: default switches",
     [](Bytes& b) {
       // Two hops lead to the table header: the list's offset table, then its first entry. The
       // header's word at 0 is the row count, the one at 4 the offset of the rows.
       const uint32_t header = U32(b, U32(b, ItemListAt(b, "FeatureSetting") + 8));
       Put32(b, header + 4, 0x7FFFFFF0u);
       Put32(b, header + 8, 0x7FFFFFF0u);
     },
     [](const DEVDESC& d) {
       EXPECT_EQ(d.sw(DevSwitch::Staple), 0);
       // Together with Staple at 0 this shows defaults and not zeroes, as this switch is on by
       // default.
       EXPECT_EQ(d.sw(DevSwitch::Separator_HostName), 1);
       EXPECT_EQ(d.PrintRatePPM, 35);
       EXPECT_NE(A4(d), nullptr);
     }},
    {"FeatureSetting with a huge row count: only the rows in the file",
     [](Bytes& b) { Put32(b, U32(b, U32(b, ItemListAt(b, "FeatureSetting") + 8)), 0xFFFFFFFFu); },
     [](const DEVDESC& d) { ExpectRestWorks(d); }},
    {"a keyword given twice: its later row wins",
     [](Bytes& b) {
       // The table's last row is renamed to an earlier keyword of it.
       const uint32_t header = U32(b, U32(b, ItemListAt(b, "FeatureSetting") + 8));
       // With n rows the last starts n - 1 row sizes behind the first: for three rows, at rows + 2
       // * sizeof(TableRow).
       const size_t last = U32(b, header + 4) + sizeof(xqf::TableRow) * (U32(b, header) - 1);
       xqf::TableRow row{};
       std::strcpy(row.name, "Staple");
       std::strcpy(row.value, "Disable");
       std::memcpy(b.data() + last, &row, sizeof row);
     },
     [](const DEVDESC& d) {
       // The undamaged model has Staple at 1, so the 0 can come only from the renamed last row.
       EXPECT_EQ(d.sw(DevSwitch::Staple), 0);
       EXPECT_EQ(d.sw(DevSwitch::HolePunch), 1);
     }},
    {"a looping item chain with a huge count: the walk ends",
     [](Bytes& b) {
       const size_t list = ItemListAt(b, "MediaTypeList_Tray");
       const uint32_t first = U32(b, list + 4);
       // Has to be read before the count is overwritten, because the count picks the table's last
       // entry.
       const uint32_t last = U32(b, U32(b, list + 8) + 4 * (U32(b, list) - 1));
       // The last item's link now leads back to the first and closes a ring.
       Put32(b, last + 12, first);
       Put32(b, list, 0xFFFFFFFFu);
     },
     [](const DEVDESC& d) {
       ASSERT_NE(d.MediaTypeTrayRows, nullptr);
       EXPECT_STREQ(d.MediaTypeTrayRows[1].head.keyword, "MediaType_InTray1");
       ExpectRestWorks(d);
     }},
    {"MachineInfo entries past the end: rows without entries",
     [](Bytes& b) {
       const uint32_t rec = U32(b, U32(b, ItemListAt(b, "MachineInfo") + 8));
       Put32(b, rec + 16, 0x00FFFFFFu);
       // The offset itself is still inside the file; it is the extent of the entries that runs
       // past the end.
       Put32(b, rec + 20, static_cast<uint32_t>(b.size()) - 8);
     },
     [](const DEVDESC& d) {
       ASSERT_EQ(d.MachineInfoCount, 4);
       EXPECT_EQ(d.MachineInfoRows[0].entryCount, 1);
       EXPECT_STREQ(d.MachineInfoRows[1].entries[0].key, "PrintRate");
     }},
    {"a section chain that loops: the sections behind the loop are missing",
     [](Bytes& b) {
       const size_t copies = SectionAt(b, "Copies");
       Put32(b, copies + offsetof(xqf::Section, next), static_cast<uint32_t>(copies));
     },
     [](const DEVDESC& d) {
       // The copy range is read before the chain turns back on itself; the paper and tray sections
       // lie behind it.
       EXPECT_EQ(d.CopiesMax, 9999);
       EXPECT_EQ(d.PaperSizeRows, nullptr);
       EXPECT_EQ(d.InTrayRows, nullptr);
       ExpectRestWorks(d);
     }},
    {"a file cut behind the copy range: the sections behind the cut are missing",
     [](Bytes& b) {
       // Leaves the header, the item list and one range record, just enough for the copy limits.
       b.resize(SectionAt(b, "Copies") + sizeof(xqf::Section) + sizeof(xqf::ItemList) + sizeof(xqf::RangeRecord));
     },
     [](const DEVDESC& d) {
       EXPECT_EQ(d.CopiesMax, 9999);
       EXPECT_EQ(d.UserPaperWidthMax, 0);
       EXPECT_EQ(d.PaperSizeRows, nullptr);
       EXPECT_EQ(d.InTrayRows, nullptr);
     }},
};

TEST(MalformedSections, LeaveTheirFeatureOffAndTheRestWorking) {
  const Bytes model = ReadModel();
  // A data file that does not open reads as zero bytes, and the damage functions would then index
  // into nothing.
  ASSERT_GT(model.size(), 1000u);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the undamaged bytes, so damage does not add up.
    Bytes damaged = model;
    c.damage(damaged);
    const char* path = "DEVDESC_DAMAGED.XQF";
    {
      // The inner block closes the stream, so the bytes are on disk before the file is opened for
      // reading.
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    }
    DevDescPtr d = BuildFrom(L"DEVDESC_DAMAGED.XQF");
    ASSERT_NE(d, nullptr);
    c.check(*d);
    DeleteFileA(path);
  }
}

}  // namespace
