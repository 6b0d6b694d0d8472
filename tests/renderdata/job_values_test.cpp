// The per-user values a job's document events store, read back by the
// renderer over its copy of the printer's DEVOPTION.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/auth/auth_keys.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/data/user_job_values.h"
#include "cps/umode/job/render_job.h"
#include "common/devoption/devoption_list.h"
#include "common/facts/user_reg_key.h"
#include "render_printer.h"
#include "test_printers.h"

namespace {

const bool g_jobValuesPrinters = RegisterTestPrinters({{kRenderDataPrinter, 0}});

class JobValues : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadDeviceDescription(GetModuleHandleW(nullptr)));
    ASSERT_NE(RenderModel().optionList, nullptr);
    devobj_.dwSize = sizeof devobj_;
    devobj_.hPrinter = OpenTestPrinter(kRenderDataPrinter);
    ASSERT_TRUE(BuildPrinterRegPath(devobj_.hPrinter, path_));
    ASSERT_EQ(OpenUserRegKeyEx(path_, true, KEY_ALL_ACCESS, &key_), static_cast<DWORD>(ERROR_SUCCESS));
    for (const WCHAR* name : {L"OptionIdList", L"EncryptionKeyChk", L"EncryptionKeyData", L"EncryptionKeyLen"}) {
      RegDeleteValueW(key_, name);
    }
    printer_ = RenderModel().defaultDevOption;  // the printer's stored record
  }
  void TearDown() override {
    if (key_ != nullptr) RegCloseKey(key_);
    if (devobj_.hPrinter != nullptr) ClosePrinter(devobj_.hPrinter);
    FreeDeviceDescription();
  }

  void Store(const WCHAR* name, DWORD type, const void* data, size_t size) {
    ASSERT_EQ(RegSetValueExW(key_, name, 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size)),
              ERROR_SUCCESS);
  }
  void StoreList(uint32_t count, std::vector<uint32_t> choices) {
    std::vector<uint32_t> value{count};
    value.insert(value.end(), choices.begin(), choices.end());
    Store(L"OptionIdList", REG_BINARY, value.data(), value.size() * 4);
  }
  static int Choices(int row) { return CountDevOptChoices(RenderModel().optionList[row].pChoices); }

  DEVOBJ devobj_{};
  WCHAR path_[kAuthRegPathChars] = {};
  HKEY key_ = nullptr;
  DEVOPTION printer_{};
};

}  // namespace

TEST_F(JobValues, OptionIdListChangesTheFirstCountChoicesOnly) {
  ASSERT_GE(CountDevOptionRows(RenderModel().optionList), 4);
  DEVOPTION opt = printer_;
  EXPECT_FALSE(ReadOptionIdList(render::RenderJob(&devobj_), &opt));  // no value: the printer's record stands
  EXPECT_EQ(std::memcmp(&opt, &printer_, sizeof opt), 0);

  StoreList(3, {static_cast<uint32_t>(Choices(0) - 1), static_cast<uint32_t>(Choices(1) - 1),
                static_cast<uint32_t>(Choices(2) - 1), static_cast<uint32_t>(Choices(3) - 1)});
  ASSERT_TRUE(ReadOptionIdList(render::RenderJob(&devobj_), &opt));
  EXPECT_EQ(opt.OptionCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(opt.Option[i], Choices(i) - 1) << i;
  EXPECT_EQ(opt.Option[3], printer_.Option[3]);
}

TEST_F(JobValues, AnOptionIdListFromOutsideStaysWithinItsSlotsAndChoices) {
  const int rows = CountDevOptionRows(RenderModel().optionList);
  // A count beyond the two stored slots, and a choice the first option lacks.
  StoreList(1000, {static_cast<uint32_t>(Choices(0)), 1});
  DEVOPTION opt = printer_;
  ASSERT_TRUE(ReadOptionIdList(render::RenderJob(&devobj_), &opt));
  EXPECT_EQ(opt.OptionCount, 2);
  EXPECT_EQ(opt.Option[0], printer_.Option[0]);
  EXPECT_EQ(opt.Option[1], Choices(1) > 1 ? 1 : printer_.Option[1]);

  // A full value whose count exceeds the model's options.
  StoreList(64, std::vector<uint32_t>(64, 0));
  ASSERT_TRUE(ReadOptionIdList(render::RenderJob(&devobj_), &opt));
  EXPECT_EQ(opt.OptionCount, rows);
}

TEST_F(JobValues, TheUsersDeviceKeyIsTakenOnlyWhenAllThreeValuesFit) {
  const DWORD state = 0x10001, length = 0x10020;  // only the low 16 bits count
  BYTE key[kDeviceKeyBytes];
  for (size_t i = 0; i < sizeof key; ++i) key[i] = static_cast<BYTE>(0xA0 + i);
  Store(L"EncryptionKeyChk", REG_DWORD, &state, sizeof state);
  Store(L"EncryptionKeyData", REG_BINARY, key, sizeof key);

  DEVOPTION opt = printer_;
  EXPECT_TRUE(ApplyUserEncryptionKey(render::RenderJob(&devobj_), &opt));  // no length: unchanged
  EXPECT_EQ(std::memcmp(&opt, &printer_, sizeof opt), 0);

  Store(L"EncryptionKeyLen", REG_DWORD, &length, sizeof length);
  EXPECT_TRUE(ApplyUserEncryptionKey(render::RenderJob(&devobj_), &opt));
  EXPECT_EQ(opt.nKeyState, 1);
  EXPECT_EQ(opt.nKeyLength, 0x20);
  EXPECT_EQ(std::memcmp(opt.szDeviceKey, key, sizeof key), 0);

  const DWORD tooLong = 200;  // longer than the key's field
  Store(L"EncryptionKeyLen", REG_DWORD, &tooLong, sizeof tooLong);
  DEVOPTION again = printer_;
  EXPECT_TRUE(ApplyUserEncryptionKey(render::RenderJob(&devobj_), &again));
  EXPECT_EQ(std::memcmp(&again, &printer_, sizeof again), 0);
  DWORD readState = 0, readLength = 0;
  BYTE readKey[kDeviceKeyBytes];
  ASSERT_TRUE(ReadEncryptionKeyRegistry(devobj_.hPrinter, 0, &readState, readKey, &readLength));
  EXPECT_EQ(readState, state);
  EXPECT_EQ(readLength, tooLong);

  BYTE longer[kDeviceKeyBytes + 1] = {};
  Store(L"EncryptionKeyData", REG_BINARY, longer, sizeof longer);  // more than the field: unreadable
  EXPECT_FALSE(ReadEncryptionKeyRegistry(devobj_.hPrinter, 0, &readState, readKey, &readLength));
}

// A job's start opens the user's per-printer key once: while its stream
// starts every reader of the job shares that open (and reads what an own
// open reads), the end of the start closes it; before, or for a reader of
// the printer alone, each reader opens the key itself.
TEST_F(JobValues, ReadersShareOneOpenOfTheKeyWhileTheJobsStreamStarts) {
  StoreList(1, {static_cast<uint32_t>(Choices(0) - 1)});
  render::RenderJob job(&devobj_);
  {
    const PrinterUserKey a(job), b(job);
    ASSERT_NE(a.get(), nullptr);
    EXPECT_NE(a.get(), b.get()) << "before the start: each its own open";
  }
  HKEY shared = nullptr;
  {
    job.BeginStreamStart();
    {
      const PrinterUserKey other(devobj_.hPrinter);
      const PrinterUserKey a(job), b(job);
      shared = a.get();
      ASSERT_NE(shared, nullptr);
      EXPECT_EQ(b.get(), shared);
      {
        // Another printer's job starting meanwhile changes nothing of what
        // this job's readers share.
        DEVOBJ elsewhere = devobj_;
        elsewhere.hPrinter = reinterpret_cast<HANDLE>(0x1234);
        render::RenderJob otherJob(&elsewhere);
        otherJob.BeginStreamStart();
        EXPECT_EQ(PrinterUserKey(job).get(), shared) << "another printer's job took over this job's key";
        otherJob.EndStreamStart();
      }
      EXPECT_NE(other.get(), shared) << "a reader of the printer alone opens its own";
      uint32_t list[2] = {};
      EXPECT_EQ(a.Read(L"OptionIdList", list, sizeof list), 8);
      EXPECT_EQ(list[0], 1u);
    }
    EXPECT_EQ(PrinterUserKey(job).get(), shared) << "still open after its readers end";
    DEVOPTION opt = printer_;
    ASSERT_TRUE(ReadOptionIdList(job, &opt));
    EXPECT_EQ(opt.Option[0], Choices(0) - 1);
    job.EndStreamStart();
  }
  EXPECT_NE(RegQueryValueExW(shared, L"OptionIdList", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS)
      << "closed with the end of the start";
}
