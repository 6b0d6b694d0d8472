// Row selection by key id and model id, the byte orders, and which material
// is accepted as key material.
#include <gtest/gtest.h>

#include <cstring>

#include "common/cipher/key_material.h"
#include "test_material.h"

namespace {

// Checks how a key id and a model id pick a table row, first on a small local table and then
// through the installed test material, and which material is refused. The tests that read
// installed material call InstallTestKeyMaterial first and take their expected bytes from a fresh
// MakeTestKeyMaterial copy.
struct Row {
  int32_t keyId;
  int32_t modelId;
};

// Rows of one key id lie together, and the closing row with key id -1 is the fallback, at index 6.
constexpr Row kRows[] = {{1, 0}, {1, 5}, {1, 7}, {2, 0}, {2, 5}, {3, 9}, {-1, 0}};
constexpr int kFallback = 6;

struct SelectionCase {
  int32_t keyId;
  int32_t modelId;
  int expected;
  const char* why;
};

TEST(KeySelection, RulesOverOneTable) {
  const SelectionCase cases[] = {
      {1, 0, 0, "model id 0 takes the key id's first row"},
      {1, 5, 1, "key id and model id"},
      {1, 7, 2, "later row of the same key id"},
      {1, 8, kFallback, "key id present, model id absent: fallback, not the key id's first row"},
      {2, 5, 4, "second group"},
      {2, 7, kFallback, "second group, model id absent"},
      {3, 0, 5, "model id 0 takes the first row even when its model id differs"},
      {3, 9, 5, "single-row group"},
      {4, 0, kFallback, "key id absent"},
      {0, 0, kFallback, "key id 0 is no table row"},
      {-1, 0, kFallback, "key id -1"},
      {-1, 5, kFallback, "key id -1 with a model id"},
      {2, 9, kFallback, "model id of another group is not searched"},
  };
  // The count of 7 includes the fallback row.
  for (const SelectionCase& c : cases) EXPECT_EQ(SelectKeyRow(kRows, 7, c.keyId, c.modelId), c.expected) << c.why;
}

TEST(KeySelection, NoFallbackRowSelectsNothing) {
  constexpr Row rows[] = {{1, 0}, {2, 0}};
  // Key id 1 and model id 0 match row 0, yet the answer is -1: a table that does not end in a
  // fallback row selects nothing, even on a match.
  EXPECT_EQ(SelectKeyRow(rows, 2, 1, 0), -1);
  EXPECT_EQ(SelectKeyRow(rows, 0, 1, 0), -1);
}

TEST(KeySelection, DesKeyComesInKeyOrder) {
  InstallTestKeyMaterial();
  CIPHERKEYMATERIAL m = MakeTestKeyMaterial();
  uint8_t key[8];
  ASSERT_TRUE(SelectDesKey(2, 3, key));  // row 7
  // The order array gives destinations: table byte i lands at key position desKeyOrder[i].
  for (int i = 0; i < 8; ++i) EXPECT_EQ(key[m.desKeyOrder[i]], m.desKeyTable[7].key[i]) << i;
  ASSERT_TRUE(SelectDesKey(2, 9, key));  // fallback row 23
  for (int i = 0; i < 8; ++i) EXPECT_EQ(key[m.desKeyOrder[i]], m.desKeyTable[23].key[i]) << i;
}

TEST(KeySelection, AesRowIsFoundUnpermutedAndPermutedApart) {
  InstallTestKeyMaterial();
  CIPHERKEYMATERIAL m = MakeTestKeyMaterial();
  uint8_t row[kAesMaterialSize], permuted[kAesMaterialSize];
  ASSERT_TRUE(FindAesKeyMaterial(3, 2, row));  // row 8
  EXPECT_EQ(std::memcmp(row, m.aesKeyMaterialTable[8].material, kAesMaterialSize), 0);
  // Finding a row leaves its bytes in stored order; the permutation is a second step, with the
  // destination buffer as first argument.
  ASSERT_TRUE(PermuteAesKeyMaterial(permuted, row));
  for (int i = 0; i < kAesMaterialSize; ++i) EXPECT_EQ(permuted[m.aesMaterialOrder[i]], row[i]) << i;
  uint8_t passphrase[kAesMaterialSize];
  ASSERT_TRUE(GetDefaultPassphrase(passphrase));
  EXPECT_EQ(std::memcmp(passphrase, "31415926535897932384", kAesMaterialSize), 0);
}

TEST(KeySelection, InvalidMaterialIsRefused) {
  struct Damage {
    const char* what;
    void (*apply)(CIPHERKEYMATERIAL&);
  };
  const Damage damages[] = {
      {"DES table without fallback row", [](CIPHERKEYMATERIAL& m) { m.desKeyTable[23].keyId = 7; }},
      {"AES table with a fallback row in the middle",
       [](CIPHERKEYMATERIAL& m) { m.aesKeyMaterialTable[4].keyId = -1; }},
      {"DES order repeats a position", [](CIPHERKEYMATERIAL& m) { m.desKeyOrder[1] = m.desKeyOrder[0]; }},
      {"AES order out of range", [](CIPHERKEYMATERIAL& m) { m.aesMaterialOrder[5] = 20; }},
      {"passphrase with a letter", [](CIPHERKEYMATERIAL& m) { m.defaultPassphrase[3] = 'A'; }},
  };
  // The undamaged material has to pass, or the refusals below would prove nothing.
  EXPECT_TRUE(IsValidCipherKeyMaterial(MakeTestKeyMaterial()));
  for (const Damage& d : damages) {
    // A new copy per case keeps the damages from adding up.
    CIPHERKEYMATERIAL m = MakeTestKeyMaterial();
    d.apply(m);
    EXPECT_FALSE(IsValidCipherKeyMaterial(m)) << d.what;
    // Installing must refuse the same material that the validity check refuses.
    EXPECT_FALSE(InstallCipherKeyMaterial(m)) << d.what;
  }
}

}  // namespace
