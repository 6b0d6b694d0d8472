// Damaged files: each fails cleanly (a clear result, no crash, no hang), and
// a full walk over every section, item, text and row ends.
#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"

using namespace xqftest;

namespace {

// Version comes first, so its header sits at offset 8 and the damages can poke it directly. Copies
// comes last, so a broken section chain loses it. Version has three strings, enough for an item
// chain to loop. Rec has two records reached through the offset table, and DevInfo supplies a
// table header with a row count.
const char* kSource = R"(
[Version] strings
Ver_Basic    "6"
Ver_UISetup  "6"  ascii="six"
Ver_Localize "6"
[layout Rec] 40 head
width i32 @16
name  wtext @20
[Rec] records Rec
A "first" value=1 width=10 name="a name"
B "second" value=2 width=20
[DevInfo] table
PrintRate 35
[Copies] range
range min=1 max=99 default=1
)";

// Reads everything the way the section readers do; gives the number of
// things read. Must end whatever the file holds.
size_t ReadEverything(XQFHANDLE* h) {
  size_t things = 0;
  XqfSectionWalk walk = XqfSections(h);
  DWORD at = 0;
  char name[33];
  while (XqfNextSection(h, &walk, &at, name)) {
    ++things;
    XqfItems items;
    // The section itself is already counted. When its item list can't be opened, nothing below has
    // a base to read from.
    if (!XqfOpenItemsAt(h, at, &items)) continue;
    XqfChain chain = XqfChainStart(h, items);
    xqf::ItemHead head{};
    // The chain is followed in sections of every kind. In Rec the last dword of a head holds the
    // record's value (1 for A, 2 for B), not a link, so the chain reader also meets numbers that
    // were never offsets.
    while (XqfChainNext(h, &chain, nullptr, &head)) {
      char key[xqf::kKeyChars];
      WCHAR text[xqf::kTextUnits];
      // The narrow read takes its capacity in bytes, the wide read in WCHAR units. Each result
      // adds at most one to the count.
      things += XqfReadStringA(h, head.key, key, sizeof key) + XqfReadStringW(h, head.textW, text, xqf::kTextUnits);
    }
    for (DWORD i = 0; i < items.count; ++i) things += XqfReadItemHead(h, XqfItemAt(h, items, i), &head);
    XqfRows rows;
    // Rows are opened on whatever item list the section has, so lists that hold no table header
    // are tried as tables too.
    if (XqfOpenRowsAt(h, items, sizeof(xqf::TableRow), &rows)) {
      xqf::TableRow row;
      for (DWORD i = 0; i < rows.count; ++i) things += XqfReadTableRow(h, rows, i, &row);
    }
    int32_t lo, hi, def;
    // This reads at the range position in every section, so sections without a range record are
    // read there too.
    things += XqfReadRange(h, at + xqf::kRangeOffset, &lo, &hi, &def);
  }
  return things;
}

// One way to damage a file. apply edits a copy of the good bytes and gets a reader on the
// undamaged file to look up offsets. expect then runs on a file opened from the edited bytes.
struct Damage {
  const char* what;
  std::function<void(std::vector<uint8_t>&, XQFHANDLE* original)> apply;
  std::function<void(XQFHANDLE*)> expect;
};

// Reads one dword of the file. v starts at 0, so a read that stores nothing comes back as offset
// 0.
DWORD Field(XQFHANDLE* h, DWORD at) {
  DWORD v = 0;
  XqfReadDword(h, at, &v);
  return v;
}

// Offsets looked up in the undamaged file stay valid in the copy, because a poke overwrites in
// place and extra bytes are added at the end. In a section header, offset 48 holds the next
// section, 52 the item count and 60 the offset table. In an item head, 0 holds the key, 8 the wide
// text and 12 the link.
const Damage kDamages[] = {
    {"truncated inside the first section header", [](auto& b, auto) { b.resize(30); },
     [](XQFHANDLE* h) { EXPECT_EQ(XqfFindSection(h, "Version"), 0u); }},
    {"truncated at half", [](auto& b, auto) { b.resize(b.size() / 2); },
     [](XQFHANDLE* h) { EXPECT_EQ(XqfFindSection(h, "Missing"), 0u); }},
    {"end offset of the section area past the end of the file",
     [](auto& b, auto) { Poke<uint32_t>(b, 4, 0xFFFFFFF0u); },
     [](XQFHANDLE* h) { EXPECT_EQ(XqfFindSection(h, "Missing"), 0u); }},
    {"next section offset past the end",
     [](auto& b, auto) { Poke<uint32_t>(b, 4, 0xFFFFFFF0u), Poke<uint32_t>(b, 8 + 48, 0x7FFFFFF0u); },
     [](XQFHANDLE* h) {
       // The end offset of the section area was raised as well, so the bad link 0x7FFFFFF0 still
       // lies below it and only the size of the file can end the walk. Version's own name is
       // intact and is found before the link is used.
       EXPECT_NE(XqfFindSection(h, "Version"), 0u);
       EXPECT_EQ(XqfFindSection(h, "Copies"), 0u);
     }},
    {"section chain loops back to the first section",
     [](auto& b, XQFHANDLE* o) { Poke<uint32_t>(b, XqfFindSection(o, "DevInfo") + 48, 8u); },
     [](XQFHANDLE* h) {
       // The missing name forces the search right round the loop, so it has to end without a
       // match. DevInfo lies before the bad link and must still be found.
       EXPECT_EQ(XqfFindSection(h, "Missing"), 0u);
       EXPECT_NE(XqfFindSection(h, "DevInfo"), 0u);
     }},
    {"section chain points to itself", [](auto& b, auto) { Poke<uint32_t>(b, 8 + 48, 8u); },
     [](XQFHANDLE* h) { EXPECT_EQ(XqfFindSection(h, "Rec"), 0u); }},
    {"item chain loops",
     [](auto& b, XQFHANDLE* o) {
       XqfItems items;
       XqfOpenItems(o, "Version", &items);
       // Index 2 is the last of the three strings. Its link at offset 12 now points to the first
       // one, a cycle of three.
       Poke<uint32_t>(b, XqfItemAt(o, items, 2) + 12, items.firstItem);
     },
     [](XQFHANDLE* h) {
       XqfItems items;
       ASSERT_TRUE(XqfOpenItems(h, "Version", &items));
       XqfChain chain = XqfChainStart(h, items);
       size_t steps = 0;
       while (XqfChainNext(h, &chain, nullptr, nullptr)) ++steps;
       // An item head takes 16 bytes, so a file of 1600 bytes holds at most 100 that do not
       // overlap. A walk that takes more steps than this is going round the loop.
       EXPECT_LE(steps, XqfFileSize(h) / 16 + 1);
     }},
    {"item chain leaves the file",
     [](auto& b, XQFHANDLE* o) {
       XqfItems items;
       XqfOpenItems(o, "Version", &items);
       // The link points inside the file, but only 4 bytes are left there, too few for a 16-byte
       // head.
       Poke<uint32_t>(b, items.firstItem + 12, static_cast<uint32_t>(b.size() - 4));
     },
     [](XQFHANDLE* h) {
       XqfItems items;
       XqfOpenItems(h, "Version", &items);
       XqfChain chain = XqfChainStart(h, items);
       size_t steps = 0;
       while (XqfChainNext(h, &chain, nullptr, nullptr)) ++steps;
       // The first item is still delivered. The walk stops only when it would have to read the
       // next one.
       EXPECT_EQ(steps, 1u);
     }},
    {"item count far past the end",
     [](auto& b, XQFHANDLE* o) { Poke<uint32_t>(b, XqfFindSection(o, "Version") + 52, 0xFFFFFFFFu); },
     [](XQFHANDLE* h) {
       XqfItems items;
       ASSERT_TRUE(XqfOpenItems(h, "Version", &items));
       // The count must have been cut to what the file can hold. The 4ull keeps the product in 64
       // bits, since 4 * 0xFFFFFFFF would wrap in 32 bits and could pass by accident.
       EXPECT_LE(items.table + 4ull * items.count, XqfFileSize(h));
       // Valid indexes run from 0 to count - 1, so count itself gives 0, the value for no item.
       EXPECT_EQ(XqfItemAt(h, items, items.count), 0u);
     }},
    {"offset table past the end",
     [](auto& b, XQFHANDLE* o) { Poke<uint32_t>(b, XqfFindSection(o, "Rec") + 60, 0xFFFFFFF0u); },
     [](XQFHANDLE* h) {
       XqfItems items;
       ASSERT_TRUE(XqfOpenItems(h, "Rec", &items));
       // The file still states two items. With no readable offset table the count drops to 0,
       // although opening the list succeeds.
       EXPECT_EQ(items.count, 0u);
       EXPECT_EQ(XqfItemAt(h, items, 0), 0u);
     }},
    {"item offset in the table past the end",
     [](auto& b, XQFHANDLE* o) {
       XqfItems items;
       XqfOpenItems(o, "Rec", &items);
       // Entries are 4 bytes each, so table + 4 is the entry of index 1.
       Poke<uint32_t>(b, items.table + 4, 0xFFFFFF00u);
     },
     [](XQFHANDLE* h) {
       XqfItems items;
       XqfOpenItems(h, "Rec", &items);
       EXPECT_EQ(XqfItemAt(h, items, 1), 0u);
       xqf::ItemHead head{};
       EXPECT_FALSE(XqfReadItemHead(h, 0xFFFFFF00u, &head));
     }},
    {"table row count far past the end",
     [](auto& b, XQFHANDLE* o) {
       XqfItems items;
       XqfOpenItems(o, "DevInfo", &items);
       // Item 0 of a table section is the table header, and its first dword is the row count.
       Poke<uint32_t>(b, XqfItemAt(o, items, 0), 0x10000000u);
     },
     [](XQFHANDLE* h) {
       XqfRows rows;
       ASSERT_TRUE(XqfOpenRows(h, "DevInfo", sizeof(xqf::TableRow), &rows));
       // Rows are 64 bytes here. 0x10000000 * 64 is 2^34, which wraps to 0 in 32 bits and would
       // look as if it fitted, hence the 64-bit product.
       EXPECT_LE(rows.rows + 64ull * rows.count, XqfFileSize(h));
     }},
    {"key without a terminator (over-long key)",
     [](auto& b, XQFHANDLE* o) {
       XqfItems items;
       XqfOpenItems(o, "Version", &items);
       DWORD key = Field(o, items.firstItem);
       size_t at = b.size();
       // The new key runs to the very end of the file, so no zero byte follows it.
       b.resize(at + 400, 'K');
       Poke<uint32_t>(b, items.firstItem, static_cast<uint32_t>(at));
       (void)key;
     },
     [](XQFHANDLE* h) {
       XqfItems items;
       XqfOpenItems(h, "Version", &items);
       char key[300] = "kept";
       // An over-long key is refused, not cut, and the destination keeps what it held.
       EXPECT_FALSE(XqfReadStringA(h, Field(h, items.firstItem), key, sizeof key));
       EXPECT_STREQ(key, "kept");
       char first[32];
       EXPECT_FALSE(XqfReadFirstItemName(h, "Version", first, sizeof first));
     }},
    {"text without a terminator (over-long text)",
     [](auto& b, XQFHANDLE* o) {
       XqfItems items;
       XqfOpenItems(o, "Version", &items);
       size_t at = b.size();
       for (int i = 0; i < 400; ++i) b.push_back('T'), b.push_back(0);
       Poke<uint32_t>(b, items.firstItem + 8, static_cast<uint32_t>(at));
     },
     [](XQFHANDLE* h) {
       XqfItems items;
       XqfOpenItems(h, "Version", &items);
       // The buffer is longer than the format's longest text and filled with a non-zero character,
       // so the length measured below depends on the reader writing a terminator.
       std::vector<WCHAR> text(400, L'x');
       ASSERT_TRUE(XqfReadStringW(h, Field(h, items.firstItem + 8), text.data(), text.size()));
       EXPECT_EQ(std::wstring(text.data()).size(), 290u);  // cut to the format's longest text
       WCHAR small[5];
       // Unlike a key, a text is cut to fit: room for 5 units gives 4 characters and the
       // terminator.
       ASSERT_TRUE(XqfReadStringW(h, Field(h, items.firstItem + 8), small, 5));
       EXPECT_STREQ(small, L"TTTT");
     }},
    {"zero-length text",
     [](auto& b, XQFHANDLE* o) {
       XqfItems items;
       XqfOpenItems(o, "Version", &items);
       size_t at = b.size();
       // Two zero bytes are a lone UTF-16 terminator.
       b.resize(at + 2, 0);
       Poke<uint32_t>(b, items.firstItem + 8, static_cast<uint32_t>(at));
     },
     [](XQFHANDLE* h) {
       XqfItems items;
       XqfOpenItems(h, "Version", &items);
       WCHAR text[8] = L"kept";
       // An empty text counts as no text: the read fails and leaves the destination alone.
       EXPECT_FALSE(XqfReadStringW(h, Field(h, items.firstItem + 8), text, 8));
       EXPECT_STREQ(text, L"kept");
     }},
    {"text offset past the end and a text cut by the end of the file",
     [](auto& b, XQFHANDLE* o) {
       XqfItems items;
       XqfOpenItems(o, "Version", &items);
       // Adding one 2-byte unit to 0xFFFFFFFE wraps to 0 in 32 bits, so a bounds check done on the
       // sum would let this offset through.
       Poke<uint32_t>(b, items.firstItem + 8, 0xFFFFFFFEu);
       b.push_back('Z'), b.push_back(0), b.push_back('Y');  // "Z" and half a unit, no terminator
       Poke<uint32_t>(b, XqfItemAt(o, items, 1) + 8, static_cast<uint32_t>(b.size() - 3));
     },
     [](XQFHANDLE* h) {
       XqfItems items;
       XqfOpenItems(h, "Version", &items);
       WCHAR text[8] = L"kept";
       EXPECT_FALSE(XqfReadStringW(h, Field(h, items.firstItem + 8), text, 8));
       EXPECT_TRUE(XqfReadStringW(h, Field(h, XqfItemAt(h, items, 1) + 8), text, 8));
       EXPECT_STREQ(text, L"Z");  // the end of the file ends the text
     }},
};

TEST(ReaderMalformed, EachDamageFailsCleanlyAndAFullWalkEnds) {
  const auto good = CompileSource(kSource);
  TempXqf original(good);
  // The walk has to find something in the undamaged file, otherwise its ending on the damaged ones
  // would prove little.
  ASSERT_GT(ReadEverything(original), 10u);
  for (const auto& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    auto bytes = good;
    damage.apply(bytes, original);
    for (bool readThrough : {false, true}) {
      TempXqf f(bytes, readThrough);
      // Damage inside the file does not stop it from opening. It shows only when the parts are
      // read.
      ASSERT_TRUE(f.get());
      damage.expect(f);
      // The count is ignored, since it differs from damage to damage. What matters is that the
      // call returns.
      ReadEverything(f);
    }
  }
}

// Steps of 3 bytes, starting with an empty file, make the cut fall on every remainder modulo 4 (0,
// 3, 6, 9), so dwords get split at each possible byte.
TEST(ReaderMalformed, EveryTruncationOfAGoodFileReadsWithoutFault) {
  const auto good = CompileSource(kSource);
  for (size_t n = 0; n <= good.size(); n += 3) {
    TempXqf f(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)));
    ASSERT_TRUE(f.get());
    ReadEverything(f);
  }
}

TEST(ReaderMalformed, MacroLinesOfADamagedEntryStop) {
  auto bytes = CompileSource(R"(
[BeginPage] macros
entry Setup
line  A 'first'
line  B 'second'
)",
                             xqfc::FileForm::Macro);
  DWORD entryAt = 0;
  xqf::MacroEntry entry{};
  {
    TempXqf f(bytes);
    XqfItems items;
    ASSERT_TRUE(XqfOpenMacroItemsAt(f, XqfFindMacroSection(f, "BeginPage"), &items));
    // The offsets come from a reader on the good bytes, which is closed again before the bytes are
    // changed.
    entryAt = XqfItemAt(f, items, 0);
    ASSERT_TRUE(XqfReadMacroEntry(f, entryAt, &entry));
  }
  Poke<uint32_t>(bytes, entryAt + 32, 0x7FFFFFFFu);              // line count far too big
  // With the count raised as well, neither the number of lines nor the end of the chain can stop
  // the walk.
  Poke<uint32_t>(bytes, entry.firstLine + 40, entry.firstLine);  // the first line points to itself
  Poke<uint32_t>(bytes, entry.firstLine + 32, 0xFFFFFFFFu);      // text size far too big
  TempXqf f(bytes);
  // The entry is read again so that the walk starts from the damaged line count and not from the
  // good one read above.
  ASSERT_TRUE(XqfReadMacroEntry(f, entryAt, &entry));
  XqfLineWalk walk = XqfMacroLines(f, entry);
  xqf::MacroLine line{};
  size_t lines = 0;
  while (XqfNextMacroLine(f, &walk, &line)) {
    char text[16];
    XqfReadMacroText(f, line, text, sizeof text);  // cut to the destination or refused; never beyond
    ++lines;
  }
  // As with the item chain, the limit is how many line records the file could hold side by side.
  EXPECT_LE(lines, XqfFileSize(f) / sizeof(xqf::MacroLine) + 1);
}

}  // namespace
