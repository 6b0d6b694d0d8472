// The readers of an application's DEVMODE that both plug-ins carry: a dmSize
// no DEVMODE has is refused before anything is read behind the public part.
// Each DEVMODE lies right before a page that cannot be read, so a read past
// its bytes ends the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_locate.h"
#include "common/oemdev/oemdev_validate.h"
#include "outcome_tally.h"

namespace {

constexpr size_t kHostPart = 256;

// `size` bytes that end where an unreadable page begins.
class Fenced {
 public:
  explicit Fenced(size_t size) {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    page_ = info.dwPageSize;
    span_ = (size + page_ - 1) / page_ * page_;
    base_ = static_cast<BYTE*>(VirtualAlloc(nullptr, span_ + page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD old = 0;
    VirtualProtect(base_ + span_, page_, PAGE_NOACCESS, &old);
    data_ = base_ + span_ - size;
  }
  ~Fenced() { VirtualFree(base_, 0, MEM_RELEASE); }
  BYTE* data() const { return data_; }

 private:
  size_t page_ = 0, span_ = 0;
  BYTE* base_ = nullptr;
  BYTE* data_ = nullptr;
};

TEST(DevModeReadersTest, ASizeNoDevModeHasIsRefusedWithoutReadingBeyondTheBuffer) {
  // A whole DEVMODE as the host builds it: public part, host part, record.
  const size_t whole = sizeof(DEVMODEW) + kHostPart + sizeof(OEMDEV);
  for (WORD size : {0, 1, 2, 68, 101, 60220, 65535}) {
    Fenced fence(whole);
    auto* dm = reinterpret_cast<DEVMODEW*>(fence.data());
    std::memset(dm, 0, whole);
    dm->dmSize = size;
    dm->dmDriverExtra = static_cast<WORD>(kHostPart + sizeof(OEMDEV));
    const WORD host = kHostPart;
    std::memcpy(fence.data() + sizeof(DEVMODEW) + 114, &host, 2);
    InitBuiltinOEMDev(reinterpret_cast<OEMDEV*>(fence.data() + sizeof(DEVMODEW) + kHostPart));
    const bool refused =
        FindOEMDevPtr(dm) == nullptr && GetLastError() == ERROR_INVALID_DATA &&
        !IsValidOEMDev(nullptr, dm, reinterpret_cast<OEMDEV*>(fence.data() + sizeof(DEVMODEW) + kHostPart));
    Tally(refused ? Outcome::kCleanError : Outcome::kOther, "dmSize " + std::to_string(size));
    EXPECT_TRUE(refused) << size;
  }
  // The DEVMODE as built is found and valid: the fence itself reads nothing wrong.
  Fenced fence(whole);
  auto* dm = reinterpret_cast<DEVMODEW*>(fence.data());
  std::memset(dm, 0, whole);
  dm->dmSize = sizeof(DEVMODEW);
  dm->dmDriverExtra = static_cast<WORD>(kHostPart + sizeof(OEMDEV));
  const WORD host = kHostPart;
  std::memcpy(fence.data() + sizeof(DEVMODEW) + 114, &host, 2);
  auto* oem = reinterpret_cast<OEMDEV*>(fence.data() + sizeof(DEVMODEW) + kHostPart);
  InitBuiltinOEMDev(oem);
  EXPECT_EQ(FindOEMDevPtr(dm), oem);
  EXPECT_TRUE(IsValidOEMDev(nullptr, dm, oem));
}

}  // namespace
