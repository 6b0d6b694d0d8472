// What the user-interface plug-in stores for a job is what the renderer reads.
#include "common/jobvalues/option_id_list.h"

#include <gtest/gtest.h>

namespace {

// Each test works on its own scratch key below HKEY_CURRENT_USER, which is closed and then deleted
// with all its values.
class OptionIdList : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kScratch, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    RegCloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
  }
  static constexpr WCHAR kScratch[] = L"Software\\ZeplorTests\\OptionIdList";
  HKEY key_ = nullptr;
};

TEST_F(OptionIdList, StoredChoicesReadBackWithTheCountTakenIntoTheSlots) {
  DEVOPTION stored{};
  for (int i = 0; i < kMaxDevOptions; ++i) stored.Option[i] = i % 5;
  // A count above the slots, 70, reads back as kMaxDevOptions, and -2 as 0. All rounds share one
  // key, so the last also shows that the full list before it leaves nothing behind.
  for (const auto& [count, expected] : {std::pair{3, 3}, {70, kMaxDevOptions}, {-2, 0}}) {
    stored.OptionCount = count;
    ASSERT_TRUE(StoreOptionIdList(key_, stored));
    DEVOPTION read{};
    ASSERT_TRUE(LoadOptionIdList(key_, nullptr, &read));
    EXPECT_EQ(read.OptionCount, expected) << count;
    for (int i = 0; i < expected; ++i) EXPECT_EQ(read.Option[i], i % 5) << i;
    // stored keeps i % 5 in slots past the count as well, so zeros here mean those were not handed
    // on.
    for (int i = expected; i < kMaxDevOptions; ++i) EXPECT_EQ(read.Option[i], 0) << i;
  }
  EXPECT_FALSE(LoadOptionIdList(nullptr, nullptr, &stored));
}

}  // namespace
