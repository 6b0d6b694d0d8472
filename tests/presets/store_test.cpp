// The persisted preset lists: chunks of 16384 bytes in the printer data and
// the per-user key, the order rows, the built-in "Default", the limits, and
// damaged stored data that costs only the presets it touches.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/facts/vendor_word.h"
#include "common/oemdev/oemdev_builtin.h"
#include "dproc/uni/presets/store/kept_builtin_preset.h"
#include "dproc/uni/presets/store/preset_chunks.h"
#include "dproc/uni/presets/store/preset_order.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "presets/preset_fixtures.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kStorePrinter[] = L"Preset Store";
const bool kStorePrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kStorePrinter, 0}});

// The value names of the slot that holds the list now.
const PresetSlotNames& Slot(const NamedValues& values) { return kPresetSlots[CurrentPresetSlot(values)]; }
std::wstring Chunk(const NamedValues& values, unsigned n) { return NumberedValueName(Slot(values).chunkFormat, n); }

std::vector<std::wstring> Names(const EasySetList* list) {
  std::vector<std::wstring> names;
  for (const EasySetEntry* e = list->first; e != nullptr; e = e->next)
    names.push_back(std::to_wstring(e->kind) + L":" + e->header.name);
  return names;
}

class PresetStore : public ::testing::Test {
 protected:
  void SetUp() override {
    DeleteUserTree(L"Software\\" + std::wstring(GetVendorWord()) + L"\\" + kModelDriver);
    printer_ = OpenTestPrinterForWrite(kStorePrinter);
    PrinterDataValues values(printer_);
    WritePresetChunks(&values, {});
    values.Remove(kDefaultPresetTextValue);
    InitBuiltinOEMDev(&defaults_);
  }
  void TearDown() override { ClosePrinter(printer_); }

  ListPtr Load() { return ListPtr(LoadPrinterEasySets(printer_, defaults_)); }
  RegistryValues Personal() { return OpenPersonalPresetValues(GetVendorWord(), kStorePrinter, kModelDriver); }

  // Stores shared presets of the given text sizes and personal ones.
  void Store(const std::vector<std::pair<std::wstring, size_t>>& shared,
             const std::vector<std::pair<std::wstring, size_t>>& personal) {
    EasySetList list;
    for (const auto& [name, chars] : shared) ASSERT_TRUE(AppendEasySet(&list, SmallPreset(name, chars), 0));
    for (const auto& [name, chars] : personal) ASSERT_TRUE(AppendEasySet(&list, SmallPreset(name, chars), 1));
    EXPECT_TRUE(SaveSharedEasySetsByName(&list, kStorePrinter));
    EXPECT_TRUE(SavePersonalEasySets(&list, GetVendorWord(), kStorePrinter, kModelDriver));
    ClearEasySetList(&list);
  }

  HANDLE printer_ = nullptr;
  OEMDEV defaults_{};
};

TEST_F(PresetStore, APrinterWithoutPresetsOffersOnlyDefault) {
  ListPtr list = Load();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Names(list.get()), (std::vector<std::wstring>{L"0:Default"}));
  EXPECT_EQ(list->first->isDefault, 1u);
  EXPECT_EQ(list->first->header.isProtected, 1);
  EXPECT_STREQ(list->first->header.model, kModelDriver);
  // The built-in preset is never stored: saving the list writes no chunk.
  EXPECT_TRUE(SaveSharedEasySetsByName(list.get(), kStorePrinter));
  DWORD count = 99;
  PrinterDataValues values(printer_);
  EXPECT_TRUE(ReadPresetCount(values, Slot(values).count, &count));
  EXPECT_EQ(count, 0u);
}

TEST_F(PresetStore, DefaultComesFromThePrintersDefaultSettingsText) {
  const std::wstring text = L"[DriverInfo]\r\nmodel=\"other\"\r\n[EasySetName]\r\nname=\"DD-SETTING\"\r\n"
                            L"[OEMDEV]\r\nnCopies=7\r\n";
  PrinterDataValues values(printer_);
  ASSERT_EQ(values.Write(kDefaultPresetTextValue, REG_BINARY, reinterpret_cast<const BYTE*>(text.data()),
                         static_cast<DWORD>(text.size() * sizeof(WCHAR))),
            0u);
  ListPtr list = Load();
  ASSERT_NE(list, nullptr);
  const EasySetEntry& builtin = *list->first;
  EXPECT_STREQ(builtin.header.name, L"Default");
  EXPECT_STREQ(builtin.header.model, kModelDriver);
  EXPECT_EQ(builtin.header.isProtected, 1);
  const std::wstring stored = TextOf(builtin);
  EXPECT_NE(stored.find(L"nCopies=7"), std::wstring::npos);
  EXPECT_NE(stored.find(L"name=\"Default\""), std::wstring::npos);
  EXPECT_EQ(stored.find(L"DD-SETTING"), std::wstring::npos);
}

// "Default" is kept for the next sheet with what it was made from: after
// each change of what it is made from, the list's "Default" is the one made
// anew (the kept one forgotten), and differs from the one before the change.
TEST_F(PresetStore, TheKeptDefaultFollowsWhatItIsMadeFrom) {
  PrinterDataValues values(printer_);
  auto setText = [&](const std::wstring& copies) {
    const std::wstring text = L"[DriverInfo]\r\nmodel=\"other\"\r\n[EasySetName]\r\nname=\"x\"\r\n[OEMDEV]\r\nnCopies=" +
                              copies + L"\r\n";
    ASSERT_EQ(values.Write(kDefaultPresetTextValue, REG_BINARY, reinterpret_cast<const BYTE*>(text.data()),
                           static_cast<DWORD>(text.size() * sizeof(WCHAR))),
              0u);
  };
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // Wine's spooler keeps deleted printer data: an empty value is no text.
  auto noText = [&] { ASSERT_EQ(values.Write(kDefaultPresetTextValue, REG_BINARY, nullptr, 0), 0u); };
  const Change changes[] = {
      {"no default-settings text", noText},
      {"nothing", [] {}},
      {"the default copies", [&] { defaults_.nCopies = 3; }},
      {"the locale's paper", [&] { defaults_.nPaperSize = defaults_.nPaperSize == 9 ? 1 : 9; }},
      {"a default-settings text", [&] { setText(L"7"); }},
      {"another default-settings text", [&] { setText(L"8"); }},
      {"the text emptied", noText},
  };
  std::wstring before;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    ListPtr list = Load();
    ASSERT_NE(list, nullptr);
    const std::wstring shown = TextOf(*list->first);
    EXPECT_EQ(list->first->isDefault, 1u);
    ForgetKeptBuiltinPreset();
    ListPtr fresh = Load();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(shown, TextOf(*fresh->first));
    EXPECT_EQ(memcmp(&list->first->header, &fresh->first->header, sizeof(EASYSETHEADER)), 0);
    if (!before.empty()) {
      EXPECT_EQ(shown == before, std::string(change.what) == "nothing");
    }
    before = shown;
    // Taken again, as the next sheet takes it.
    EXPECT_EQ(TextOf(*Load()->first), shown);
  }
}

// Records back to back, cut at 16384 bytes: the chunk count and the size of
// the last chunk, and surplus chunks of a longer list deleted (in the
// per-user key: Wine's spooler cannot delete printer data).
TEST_F(PresetStore, ChunksAreWholeButTheLastAndSurplusChunksGo) {
  RegistryValues values = Personal();
  struct Case {
    size_t bytes;
    DWORD chunks;
    DWORD lastChunk;
  };
  const Case cases[] = {{16384 * 3 + 5, 4, 5}, {16384, 1, 16384}, {16385, 2, 1}, {0, 0, 0}, {100, 1, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::vector<BYTE> bytes(c.bytes);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<BYTE>(i * 7);
    ASSERT_TRUE(WritePresetChunks(&values, bytes));
    DWORD count = 0;
    ASSERT_TRUE(ReadPresetCount(values, Slot(values).count, &count));
    EXPECT_EQ(count, c.chunks);
    DWORD type = 0, got = 0;
    if (c.chunks > 0) {
      std::vector<BYTE> last(kPresetChunkBytes);
      EXPECT_EQ(values.Read(Chunk(values, c.chunks).c_str(), &type, last.data(),
                            kPresetChunkBytes, &got),
                0u);
      EXPECT_EQ(got, c.lastChunk);
      EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    }
    EXPECT_EQ(values.Read(Chunk(values, c.chunks + 1).c_str(), &type, nullptr, 0, &got),
              static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    PresetChunkBytes back;
    ASSERT_TRUE(ReadPresetChunks(values, &back));
    EXPECT_EQ(back.bytes, bytes);
  }
}

TEST_F(PresetStore, SharedAndPersonalListsRoundTripAcrossChunksInTheUsersOrder) {
  // 9000 characters each: every record spans a chunk boundary somewhere.
  Store({{L"Booklet A5", 9000}, {L"Draft 2-up", 9000}, {L"Report", 9000}},
        {{L"Mine", 9000}, {L"Report", 9000}});
  ListPtr list = Load();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Names(list.get()), (std::vector<std::wstring>{L"0:Default", L"0:Booklet A5", L"0:Draft 2-up",
                                                          L"0:Report", L"1:Mine", L"1:Report"}));
  Entry expected(SmallPreset(L"Draft 2-up", 9000));
  const EasySetEntry* found = FindEasySet(list.get(), L"Draft 2-up", 0);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(TextOf(*found), TextOf(*expected));
  EXPECT_EQ(memcmp(&found->header, &expected->header, sizeof(EASYSETHEADER)), 0);
  EXPECT_EQ(FindEasySet(list.get(), L"draft 2-up", 0), nullptr);  // names are matched with case

  // The user moves the personal "Report" first and "Default" last.
  EasySetEntry* report = FindEasySet(list.get(), L"Report", 1);
  EasySetEntry* builtin = list->first;
  UnlinkEasySet(list.get(), report);
  UnlinkEasySet(list.get(), builtin);
  EasySetList front;
  AppendEasySet(&front, report, 1);
  for (EasySetEntry* e = list->first; e != nullptr;) {
    EasySetEntry* next = e->next;
    UnlinkEasySet(list.get(), e);
    AppendEasySet(&front, e, e->kind);
    e = next;
  }
  AppendEasySet(&front, builtin, 0);
  ASSERT_TRUE(SaveEasySetOrderOf(&front, GetVendorWord(), kStorePrinter, kModelDriver));
  ClearEasySetList(&front);

  ListPtr again = Load();
  EXPECT_EQ(Names(again.get()), (std::vector<std::wstring>{L"1:Report", L"0:Booklet A5", L"0:Draft 2-up",
                                                           L"0:Report", L"1:Mine", L"0:Default"}));
  RegistryValues personal = Personal();
  WCHAR row[96] = {};
  DWORD type = 0, got = 0;
  ASSERT_EQ(personal.Read(L"EasySetOrder01", &type, reinterpret_cast<BYTE*>(row), sizeof row, &got), 0u);
  EXPECT_STREQ(row, L"1,Report");
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
}

// The lists at the limits the bar and the dialogs keep: 30 shared presets
// ("Default" among them) and 20 personal ones, stored and read back whole.
TEST_F(PresetStore, FullListsRoundTripAndRefuseOneMore) {
  std::vector<std::pair<std::wstring, size_t>> shared, personal;
  for (int i = 1; i <= 29; ++i) shared.push_back({L"Shared " + std::to_wstring(i), 3000});
  for (int i = 1; i <= 20; ++i) personal.push_back({L"Personal " + std::to_wstring(i), 3000});
  Store(shared, personal);
  ListPtr list = Load();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(CountEasySets(list.get(), 0), 30);
  EXPECT_EQ(CountEasySets(list.get(), 1), 20);
  EXPECT_EQ(Names(list.get()).back(), L"1:Personal 20");
  EXPECT_FALSE(CanAddEasySet(list.get(), 0));
  EXPECT_FALSE(CanAddEasySet(list.get(), 1));

  struct Case {
    int shared;
    int personal;
    bool sharedFits;
    bool personalFits;
  };
  const Case cases[] = {{1, 0, true, true}, {29, 19, true, true}, {30, 19, false, true},
                        {29, 20, true, false}, {30, 20, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shared) + "/" + std::to_string(c.personal));
    EasySetList counted;
    for (int i = 0; i < c.shared; ++i) AppendEasySet(&counted, SmallPreset(L"s" + std::to_wstring(i)), 0);
    for (int i = 0; i < c.personal; ++i) AppendEasySet(&counted, SmallPreset(L"p" + std::to_wstring(i)), 1);
    EXPECT_EQ(CanAddEasySet(&counted, 0), c.sharedFits);
    EXPECT_EQ(CanAddEasySet(&counted, 1), c.personalFits);
    ClearEasySetList(&counted);
  }
}

// Personal records of 10,780 bytes: P1 in chunk 1, P2 to P4 touching chunk
// 2, P5 and P6 in chunks 3 and 4. A damaged chunk 2 costs
// only the presets that touch it.
TEST_F(PresetStore, ADamagedChunkLosesOnlyThePresetsThatTouchIt) {
  std::vector<std::pair<std::wstring, size_t>> presets;
  for (int i = 1; i <= 6; ++i) presets.push_back({L"P" + std::to_wstring(i), 5000});
  const std::vector<std::wstring> kept{L"0:Default", L"1:P1", L"1:P5", L"1:P6"};
  struct Case {
    const char* what;
    void (*damage)(NamedValues* values);
    std::vector<std::wstring> names;
  };
  const Case cases[] = {
      {"missing", [](NamedValues* v) { v->Remove(Chunk(*v, 2).c_str()); }, kept},
      {"short", [](NamedValues* v) { v->Write(Chunk(*v, 2).c_str(), REG_BINARY, reinterpret_cast<const BYTE*>("QVES"), 4); }, kept},
      {"text type",
       [](NamedValues* v) {
         std::vector<BYTE> junk(kPresetChunkBytes, 'x');
         v->Write(Chunk(*v, 2).c_str(), REG_SZ, junk.data(), kPresetChunkBytes);
       },
       kept},
      {"overwritten header",
       [](NamedValues* v) {
         std::vector<BYTE> chunk(kPresetChunkBytes);
         DWORD type = 0, got = 0;
         v->Read(Chunk(*v, 2).c_str(), &type, chunk.data(), kPresetChunkBytes, &got);
         // Record P3 starts at 21,560, byte 5,176 of chunk 2: its length now runs past the data.
         const DWORD huge = 0x7ffffff0;
         memcpy(chunk.data() + 21560 - 16384 + 776, &huge, 4);
         v->Write(Chunk(*v, 2).c_str(), REG_BINARY, chunk.data(), kPresetChunkBytes);
       },
       {L"0:Default", L"1:P1", L"1:P2", L"1:P4", L"1:P5", L"1:P6"}},
      {"count beyond any list",
       [](NamedValues* v) {
         const DWORD count = kMaxPresetChunks + 1;
         v->Write(Slot(*v).count, REG_DWORD, reinterpret_cast<const BYTE*>(&count), 4);
       },
       {L"0:Default"}},
      {"count of more chunks than stored",
       [](NamedValues* v) {
         const DWORD count = 9;
         v->Write(Slot(*v).count, REG_DWORD, reinterpret_cast<const BYTE*>(&count), 4);
       },
       {L"0:Default", L"1:P1", L"1:P2", L"1:P3", L"1:P4", L"1:P5", L"1:P6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Store({}, presets);
    RegistryValues values = Personal();
    c.damage(&values);
    ListPtr list = Load();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Names(list.get()), c.names);
    for (const EasySetEntry* e = list->first->next; e != nullptr; e = e->next) {
      Entry expected(SmallPreset(e->header.name, 5000));
      EXPECT_EQ(TextOf(*e), TextOf(*expected));
    }
  }
}

// Stored order rows: rows naming nothing are ignored, any kind but 0 is
// personal, a shared and a personal preset of one name are told apart,
// rows without a comma or too long are skipped, and presets the order does
// not name follow in Default, shared, personal order.
TEST_F(PresetStore, OrderRowsPlaceWhatTheyNameAndNothingElse) {
  Store({{L"Twin", 100}, {L"Alpha", 100}}, {{L"Twin", 100}, {L"Beta", 100}});
  RegistryValues personal = Personal();
  ASSERT_TRUE(personal.IsOpen());
  const std::wstring tooLong = L"1," + std::wstring(120, L'x');
  const std::vector<std::wstring> rows{L"1,Gone", L"2,Twin", L"Beta", tooLong, L"0,Alpha", L"7,Beta"};
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::wstring& r = rows[i];
    personal.Write(NumberedValueName(L"EasySetOrder%02u", static_cast<unsigned>(i + 1)).c_str(), REG_SZ,
                   reinterpret_cast<const BYTE*>(r.c_str()), static_cast<DWORD>((r.size() + 1) * 2));
  }
  const DWORD count = static_cast<DWORD>(rows.size()) + 1;  // one row more than stored
  personal.Write(L"EasySetOrderCnt", REG_DWORD, reinterpret_cast<const BYTE*>(&count), 4);
  ListPtr list = Load();
  EXPECT_EQ(Names(list.get()), (std::vector<std::wstring>{L"1:Twin", L"0:Alpha", L"1:Beta", L"0:Default",
                                                          L"0:Twin"}));

  EasySetOrderTable table{};
  ReadEasySetOrder(personal, &table);
  EXPECT_EQ(table.count, 4);

  // Saving a shorter order deletes the surplus rows.
  ASSERT_TRUE(SaveEasySetOrder(list.get(), &personal));
  DWORD type = 0, got = 0;
  EXPECT_EQ(personal.Read(L"EasySetOrder05", &type, nullptr, 0, &got), 0u);
  EXPECT_NE(personal.Read(L"EasySetOrder06", &type, nullptr, 0, &got), 0u);
}

// Two sheets open at once: one saves a personal preset from a list read
// before another sheet's personal save, the other a shared preset from a
// list that knows only that other save. Each keeps the personal order the
// store holds, so the list shown is the stored one.
TEST_F(PresetStore, ASaveKeepsTheOrderOfWhatOtherSheetsStored) {
  Store({{L"Shared", 100}}, {{L"Mine", 100}});
  auto save = [](EasySetList* list, uint32_t kind, const WCHAR* name) {
    const std::vector<std::wstring> known = EasySetNamesOf(list, kind);
    ASSERT_TRUE(AppendEasySet(list, SmallPreset(name, 100), kind));
    ASSERT_TRUE(StoreEasySetsMerged(list, kind, known, GetVendorWord(), kStorePrinter, kModelDriver));
  };
  ListPtr early = Load();
  ListPtr first = Load();
  save(first.get(), 1, L"A");
  ListPtr late = Load();
  save(early.get(), 1, L"B");  // stores Mine, B, A
  save(late.get(), 0, L"S");   // knows Mine, A only
  std::vector<std::wstring> personal;
  ListPtr shown = Load();
  for (const std::wstring& name : Names(shown.get()))
    if (name[0] == L'1') personal.push_back(name);
  EXPECT_EQ(personal, (std::vector<std::wstring>{L"1:Mine", L"1:B", L"1:A"}));
  EXPECT_NE(FindEasySet(shown.get(), L"S", 0), nullptr);
}

TEST_F(PresetStore, AppendRefusesEntriesThatAreNoPresets) {
  EasySetList list;
  struct Case {
    const char* what;
    void (*spoil)(EASYSETHEADER* h);
  };
  const Case cases[] = {
      {"magic", [](EASYSETHEADER* h) { h->magic[0] = 'X'; }},
      {"version", [](EASYSETHEADER* h) { h->versionnum = 2; }},
      {"empty name", [](EASYSETHEADER* h) { h->name[0] = L'\0'; }},
      {"unterminated name", [](EASYSETHEADER* h) { wmemset(h->name, L'n', 32); }},
      {"unterminated comment", [](EASYSETHEADER* h) { wmemset(h->comment, L'c', 256); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entry entry(SmallPreset(L"Fine"));
    c.spoil(&entry->header);
    EXPECT_FALSE(AppendEasySet(&list, entry.get(), 0));
  }
  Entry orphan(SmallPreset(L"x"));
  EXPECT_FALSE(AppendEasySet(nullptr, orphan.get(), 0));
  EXPECT_EQ(list.first, nullptr);
  Entry fine(SmallPreset(L"Fine"));
  ASSERT_TRUE(AppendEasySet(&list, fine.get(), 1));
  Entry copy(DuplicateEasySet(fine.release()));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(TextOf(*copy), TextOf(*list.first));
  EXPECT_NE(copy->text, list.first->text);
  ClearEasySetList(&list);
}

}  // namespace
