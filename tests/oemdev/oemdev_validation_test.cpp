// Records from outside: damaged ones are refused (replaced by the default
// image), good ones are taken with their run-time slot and texts made safe.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_locate.h"
#include "common/oemdev/oemdev_validate.h"

namespace {

OEMDEV BuiltinImage() {
  OEMDEV d;
  InitBuiltinOEMDev(&d);
  return d;
}

// A settings record that differs from the default image in a few fields.
OEMDEV Custom() {
  OEMDEV d = BuiltinImage();
  d.nCopies = 12;
  d.nDuplex = 2;
  UpdateOEMDevChecksum(&d);
  return d;
}

struct RecordDamage {
  const char* what;
  std::function<void(std::vector<uint8_t>&)> damage;
  bool restamp;  // recompute the checksum after the damage
};

TEST(AcceptOEMDevRecord, RefusesDamagedRecords) {
  const OEMDEV fallback = BuiltinImage();
  const RecordDamage cases[] = {
      {"one byte short", [](auto& b) { b.pop_back(); }, false},
      {"one byte long", [](auto& b) { b.push_back(0); }, false},
      {"empty", [](auto& b) { b.clear(); }, false},
      {"size field", [](auto& b) { b[0] = 0x61; }, true},
      {"signature", [](auto& b) { b[7] = 'Y'; }, true},
      {"version", [](auto& b) { b[8] = 2; }, true},
      {"second size field", [](auto& b) { b[12] = 0; }, true},
      {"model name", [](auto& b) { b[18] = 'Y'; }, true},
      {"model name longer", [](auto& b) { b[19] = 'Z'; }, true},
      {"language name", [](auto& b) { b[33] = 'D'; }, true},
      {"checksum", [](auto& b) { b[10584] ^= 1; }, false},
      {"field changed, old checksum", [](auto& b) { b[600] ^= 1; }, false},
      {"reserved byte changed, old checksum", [](auto& b) { b[10478] = 0; }, false},
  };
  for (const RecordDamage& c : cases) {
    SCOPED_TRACE(c.what);
    OEMDEV good = Custom();
    std::vector<uint8_t> bytes(reinterpret_cast<uint8_t*>(&good), reinterpret_cast<uint8_t*>(&good) + sizeof good);
    c.damage(bytes);
    if (c.restamp && bytes.size() == sizeof(OEMDEV)) {
      OEMDEV tmp;
      std::memcpy(&tmp, bytes.data(), sizeof tmp);
      UpdateOEMDevChecksum(&tmp);
      std::memcpy(bytes.data(), &tmp, sizeof tmp);
    }
    OEMDEV out;
    std::memset(&out, 0xAB, sizeof out);
    EXPECT_FALSE(AcceptOEMDevRecord(bytes.data(), bytes.size(), fallback, &out));
    EXPECT_EQ(std::memcmp(&out, &fallback, sizeof out), 0);
  }
  OEMDEV out;
  EXPECT_FALSE(AcceptOEMDevRecord(nullptr, sizeof(OEMDEV), fallback, &out));
}

TEST(AcceptOEMDevRecord, TakesGoodRecordAndZeroesPrinterSlot) {
  OEMDEV in = Custom();
  in.hPrinterSlot = 0x1234;                                     // a handle value from another process
  std::memset(in.szOvlFname_PS, 'x', sizeof in.szOvlFname_PS);  // no terminator
  in.nJobPasswordLen = 500;
  UpdateOEMDevChecksum(&in);
  OEMDEV out;
  ASSERT_TRUE(AcceptOEMDevRecord(&in, sizeof in, BuiltinImage(), &out));
  EXPECT_EQ(out.nCopies, 12);
  EXPECT_EQ(out.nDuplex, 2);
  EXPECT_EQ(out.hPrinterSlot, 0u);
  EXPECT_EQ(std::strlen(out.szOvlFname_PS), sizeof out.szOvlFname_PS - 1);
  EXPECT_EQ(out.nJobPasswordLen, 73);
  EXPECT_TRUE(IsValidOEMDev(nullptr, nullptr, &out));  // the checksum follows the repairs
}

// A DEVMODE whose private bytes hold the host's part (with its size at 114)
// and then, somewhere, an OEMDEV.
struct DevModeBuffer {
  std::vector<uint8_t> bytes;
  DevModeBuffer(size_t hostPart, size_t oemPos, size_t extra) : bytes(sizeof(DEVMODEW) + extra) {
    dm()->dmSize = sizeof(DEVMODEW);
    dm()->dmDriverExtra = static_cast<WORD>(extra);
    if (hostPart > 116) {
      uint16_t s = static_cast<uint16_t>(hostPart);
      std::memcpy(priv() + 114, &s, 2);
    }
    OEMDEV d;
    InitBuiltinOEMDev(&d);
    if (oemPos + 12 <= extra) std::memcpy(priv() + oemPos, &d, std::min<size_t>(sizeof d, extra - oemPos));
  }
  DEVMODEW* dm() { return reinterpret_cast<DEVMODEW*>(bytes.data()); }
  uint8_t* priv() { return bytes.data() + sizeof(DEVMODEW); }
};

TEST(FindOEMDevPtr, FindsHeaderAtAnyByte) {
  DevModeBuffer b(200, 201, 201 + 10592);  // odd position behind the host part
  SetLastError(0);
  OEMDEV* p = FindOEMDevPtr(b.dm());
  ASSERT_EQ(reinterpret_cast<uint8_t*>(p), b.priv() + 201);
  EXPECT_TRUE(IsValidOEMDev(nullptr, nullptr, p));
}

TEST(FindOEMDevPtr, RefusesMissingOrCutRecords) {
  SetLastError(0);
  EXPECT_EQ(FindOEMDevPtr(nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  DevModeBuffer none(200, 20000, 200 + 10592);
  SetLastError(0);
  EXPECT_EQ(FindOEMDevPtr(none.dm()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  // The header is there, but the record would run past the private bytes.
  DevModeBuffer cut(200, 200, 200 + 10591);
  EXPECT_EQ(FindOEMDevPtr(cut.dm()), nullptr);
}

TEST(IsValidOEMDev, DriverExtraMustMatchHostPart) {
  DevModeBuffer ok(300, 300, 300 + 10592);
  OEMDEV* p = FindOEMDevPtr(ok.dm());
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(IsValidOEMDev(nullptr, ok.dm(), p));
  DevModeBuffer wrongHost(299, 300, 300 + 10592);  // host says 299 bytes
  EXPECT_FALSE(IsValidOEMDev(nullptr, wrongHost.dm(), FindOEMDevPtr(wrongHost.dm())));
  // With 116 private bytes or fewer the host size counts as 0 and the sum cannot match.
  DevModeBuffer tiny(0, 0, 100);
  OEMDEV d;
  InitBuiltinOEMDev(&d);
  EXPECT_FALSE(IsValidOEMDev(nullptr, tiny.dm(), &d));
  EXPECT_FALSE(IsValidOEMDev(nullptr, nullptr, nullptr));
}

}  // namespace
