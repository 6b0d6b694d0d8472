// The default DEVOPTION, the fixed DEVDMODE, option look-ups and the
// repair of DEVOPTION records from printer data.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/devoption/devoption_builtin.h"
#include "common/devoption/devoption_list.h"
#include "dproc/uni/model/settings/devoption_validate.h"
#include "common/oemdev/oemdev_text.h"

namespace {

using Option = std::pair<const char*, std::vector<const char*>>;

// A device option list shaped as the builder leaves it: heap rows, end rows.
DEVOPTITEM* MakeList(const std::vector<Option>& options) {
  // One row more than there are options makes room for the end row. The trailing parentheses zero
  // the memory, which gives that row its empty keyword and null choices.
  auto* list = new DEVOPTITEM[options.size() + 1]();
  // Runs up to and including the end row, which needs its size too; the loop that fills in
  // keywords stops one earlier.
  for (size_t i = 0; i <= options.size(); ++i) list[i].head.rowSize = kDevOptItemSize;
  for (size_t i = 0; i < options.size(); ++i) {
    SetFieldTextA(list[i].head.keyword, options[i].first);
    list[i].head.value = static_cast<int32_t>(i);
    const auto& names = options[i].second;
    // Choices follow the same pattern: two names give three rows, the last one empty. They are
    // separate heap arrays because FreeDevOptionList takes the whole list over in TearDown.
    list[i].pChoices = new DEVOPTCHOICE[names.size() + 1]();
    for (size_t j = 0; j <= names.size(); ++j) list[i].pChoices[j].head.rowSize = kDevOptChoiceSize;
    for (size_t j = 0; j < names.size(); ++j) {
      SetFieldTextA(list[i].pChoices[j].head.keyword, names[j]);
      list[i].pChoices[j].head.value = static_cast<int32_t>(j);
    }
  }
  return list;
}

// Gives each test its own three-option list and a matching record whose defaults are choices 0, 1
// and 0. The list is also registered as the library's list, which SetDevOptionValue uses when it
// is passed none.
struct ListFixture : ::testing::Test {
  DEVOPTITEM* list = MakeList({
      {"OpMachine", {"M5X_Std", "M5X_Fin"}},
      {"OpDuplex", {"DisOpDuplex", "EnaOpDuplex"}},
      {"DevUserAuthentication", {"DevUserAuthentic_Dis", "DevUserAuthentic_Dev", "DevUserAuthentic_InterSV"}},
  });
  DEVOPTION defaults{};
  void SetUp() override {
    InitBuiltinDevOption(&defaults);
    // The built-in record has a count of 0, so the count must be raised to the list's length
    // before its options can be looked up.
    defaults.OptionCount = 3;
    defaults.Option[1] = 1;
    SetLibraryDevOptionList(list);
  }
  void TearDown() override {
    // Unregister before freeing, or the library would keep a pointer to released rows into the
    // next test.
    SetLibraryDevOptionList(nullptr);
    FreeDevOptionList(list);
  }
};

TEST(BuiltinDevOption, DefaultsAndDevDMode) {
  DEVOPTION d;
  // Fills the record with a non-zero pattern first, so a field the initialiser forgets is not
  // mistaken for a zero default.
  std::memset(&d, 0xCC, sizeof d);
  InitBuiltinDevOption(&d);
  for (const DEVOPTTRAY& t : d.Tray) {
    EXPECT_EQ(t.szKey[0], 0);
    EXPECT_EQ(t.nBin, 0);
    EXPECT_EQ(t.nPaperSize, 9);
    EXPECT_EQ(t.nPaperDir, 1);
    EXPECT_EQ(t.nPaperType, 256);
    EXPECT_EQ(t.nPaperWeight, 257);
    EXPECT_EQ(t.nPaperColor, 257);
    EXPECT_EQ(t.nPaperPrePunched, 0);
  }
  EXPECT_EQ(d.AutoAcquisition, 1);
  EXPECT_EQ(d.DisplayConstMsg, 1);
  EXPECT_EQ(d.CustomAcquisition, 0);
  EXPECT_EQ(d.OptionCount, 0);
  EXPECT_EQ(d.EMFSpool, 0);
  EXPECT_EQ(d.AuthPromptOnPrint, 0);
  EXPECT_EQ(d.reserved966[1], 0);

  DEVDMODE m;
  InitDevDMode(&m, d);
  // Reads the head of the DEVDMODE as 33 consecutive 32-bit words. They take 132 bytes, which is
  // where the embedded copy of the DEVOPTION must begin.
  const auto* w = reinterpret_cast<const int32_t*>(&m);
  const int32_t fixed[33] = {2,    7,     0,     6810,  3050,  0,    2260, 6550, 0,    1810, 500,
                             0,    2000,  2450,  65534, 5210,  2100, 0,    4750, 5100, 0,    3324,
                             3474, 10000, 10000, 10000, 10000, 1422, 952,  787,  495,  324,  248};
  for (int i = 0; i < 33; ++i) EXPECT_EQ(w[i], fixed[i]) << "word " << i;
  EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(&m) + 132, &d, sizeof d), 0);
  for (uint8_t b : m.reserved) EXPECT_EQ(b, 0);
}

TEST_F(ListFixture, LooksUpChosenChoices) {
  DEVOPTION opt = defaults;
  EXPECT_EQ(IsDevOptionValue(&opt, list, "OpDuplex", "EnaOpDuplex"), 1);
  EXPECT_EQ(IsDevOptionValue(&opt, list, "OpDuplex", "DisOpDuplex"), 0);
  EXPECT_EQ(IsDevOptionValue(&opt, list, "opduplex", "EnaOpDuplex"), 0);  // keywords are exact
  EXPECT_EQ(IsDevOptionValue(&opt, list, "OpHDD", "EnaOpHDD"), 0);
  // A null list means no match here, although the fixture has registered a library list.
  EXPECT_EQ(IsDevOptionValue(&opt, nullptr, "OpDuplex", "EnaOpDuplex"), 0);

  // With a null list the setter falls back to the registered one. The option is row 2 and the
  // choice is its third, so Option[2] becomes 2.
  ASSERT_EQ(SetDevOptionValue(&opt, nullptr, "DevUserAuthentication", "DevUserAuthentic_InterSV"), 1);
  EXPECT_EQ(opt.Option[2], 2);
  EXPECT_EQ(SetDevOptionValue(&opt, nullptr, "DevUserAuthentication", "Nope"), 0);
  EXPECT_EQ(SetDevOptionValue(&opt, nullptr, "Nope", "DevUserAuthentic_Dis"), 0);
  // Neither an unknown choice nor an unknown option changes the record; the index set above is
  // still there.
  EXPECT_EQ(opt.Option[2], 2);

  // An index past the choices, or an option past the count, is never used.
  opt.Option[1] = 7;
  // Option 1 has choices 0 and 1, so index 7 would reach past its end row; the look-up gives null
  // instead.
  EXPECT_EQ(GetChosenDevOptChoice(&opt, list, 1), nullptr);
  EXPECT_EQ(IsDevOptionValue(&opt, list, "OpDuplex", "EnaOpDuplex"), 0);
  // The index is made valid again so that the count alone decides: with a count of 1 only row 0 is
  // usable, and OpDuplex is row 1.
  opt.Option[1] = 1;
  opt.OptionCount = 1;
  EXPECT_EQ(IsDevOptionValue(&opt, list, "OpDuplex", "EnaOpDuplex"), 0);
}

// One kind of damage: the first function spoils a good record, the second checks the field after
// the repair.
struct DamageCase {
  const char* what;
  std::function<void(DEVOPTION&)> damage;
  std::function<void(const DEVOPTION&)> check;
};

TEST_F(ListFixture, RepairsDamagedRecords) {
  DEVOPTION stored = defaults;
  // Both indexes differ from their default of 0, so the case of kept indexes can tell a preserved
  // choice from one that was reset.
  stored.Option[0] = 1;
  stored.Option[2] = 1;
  const DamageCase cases[] = {
      {"count far too high", [](DEVOPTION& o) { o.OptionCount = 1000; },
       [](const DEVOPTION& o) { EXPECT_EQ(o.OptionCount, 3); }},
      {"count negative", [](DEVOPTION& o) { o.OptionCount = -5; },
       [](const DEVOPTION& o) { EXPECT_EQ(o.OptionCount, 0); }},
      {"index past the choices", [](DEVOPTION& o) { o.Option[0] = 2; },
       [](const DEVOPTION& o) { EXPECT_EQ(o.Option[0], 0); }},
      {"index negative", [](DEVOPTION& o) { o.Option[1] = -1; },
       [](const DEVOPTION& o) { EXPECT_EQ(o.Option[1], 1); }},  // the default choice
      {"good indexes kept", [](DEVOPTION&) {},
       [](const DEVOPTION& o) {
         EXPECT_EQ(o.Option[0], 1);
         EXPECT_EQ(o.Option[2], 1);
       }},
      {"key length too long", [](DEVOPTION& o) { o.nKeyLength = 500; },
       [](const DEVOPTION& o) { EXPECT_EQ(o.nKeyLength, 73); }},
      {"unterminated host", [](DEVOPTION& o) { std::fill(std::begin(o.IPAddress), std::end(o.IPAddress), L'a'); },
       [](const DEVOPTION& o) { EXPECT_EQ(FieldTextLength(o.IPAddress), 63u); }},
      {"unterminated tray keyword", [](DEVOPTION& o) { std::memset(o.Tray[9].szKey, 'T', 32); },
       [](const DEVOPTION& o) { EXPECT_EQ(FieldTextLength(o.Tray[9].szKey), 31u); }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from the good record again, so damage from one case does not carry over to the next.
    DEVOPTION in = stored;
    c.damage(in);
    DEVOPTION out;
    // Damaged fields are mended and the record is still accepted. A count of 1000 drops to the
    // list's 3, index 2 of a two-choice option returns to its default, and full text fields lose
    // their last character to a terminator.
    ASSERT_TRUE(AcceptDevOptionRecord(&in, sizeof in, list, defaults, &out));
    c.check(out);
  }
  // A wrong size is not repaired but refused. 10592 is the size an OEMDEV states in its header, so
  // that record is not taken for a DEVOPTION.
  for (size_t size : {size_t{0}, size_t{967}, size_t{969}, size_t{10592}}) {
    // Holds at least one byte so that the pointer is valid for size 0 as well, leaving the size as
    // the reason for the refusal.
    std::vector<uint8_t> bytes(std::max<size_t>(size, 1), 0xEE);
    DEVOPTION out;
    EXPECT_FALSE(AcceptDevOptionRecord(bytes.data(), size, list, defaults, &out)) << size;
    // Even on refusal the output is filled with the defaults, so a caller has a usable record
    // either way.
    EXPECT_EQ(std::memcmp(&out, &defaults, sizeof out), 0);
  }
}

TEST_F(ListFixture, WithoutListNoOptionIsUsable) {
  DEVOPTION in = defaults;
  DEVOPTION out;
  // The record comes in with a count of 3, but its indexes can't be checked without a list, so the
  // count drops to 0. The list registered by the fixture does not stand in for the missing
  // argument.
  ASSERT_TRUE(AcceptDevOptionRecord(&in, sizeof in, nullptr, defaults, &out));
  EXPECT_EQ(out.OptionCount, 0);
}

}  // namespace
