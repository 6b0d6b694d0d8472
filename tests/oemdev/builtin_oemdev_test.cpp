// The built-in default image: header, names, checksum and field defaults.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_validate.h"

namespace {

// Checks what InitBuiltinOEMDev writes, both as little-endian words at fixed offsets and as named
// fields. Builtin hands out a fresh record by value, so a test can change its copy without
// affecting the others. The record starts uninitialised, so a byte the initialiser skipped would
// enter the checksum and the written image as garbage. Dword lets a test sum the image
// independently of CalcOEMDevChecksum, which the last test then exercises on altered records.
OEMDEV Builtin() {
  OEMDEV d;
  InitBuiltinOEMDev(&d);
  return d;
}

// Joins single bytes, so the offset needs no alignment, but it must leave four bytes inside the
// record. Widening to uint32_t comes before the shifts because a byte of 128 or more shifted by 24
// would not fit an int.
uint32_t Dword(const OEMDEV& d, size_t offset) {
  const auto* b = reinterpret_cast<const uint8_t*>(&d) + offset;
  return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

TEST(BuiltinOEMDev, HeaderNamesAndChecksum) {
  OEMDEV d = Builtin();
  const auto* b = reinterpret_cast<const uint8_t*>(&d);
  EXPECT_EQ(Dword(d, 0), 10592u);
  EXPECT_EQ(std::memcmp(b + 4, "SPLX", 4), 0);
  EXPECT_EQ(Dword(d, 8), 1u);
  EXPECT_EQ(Dword(d, 12), 10592u);
  EXPECT_STREQ(reinterpret_cast<const char*>(b + 16), "M5X");
  EXPECT_STREQ(reinterpret_cast<const char*>(b + 32), "PS");
  uint32_t sum = 0;
  // Covers the 2646 words at offsets 0 to 10580, wrapping modulo 2^32. The word at 10584 stays out
  // because it holds the sum itself.
  for (size_t i = 0; i < 10584; i += 4) sum += Dword(d, i);
  EXPECT_EQ(Dword(d, 10584), sum);
  EXPECT_EQ(Dword(d, 10588), 0u);
  EXPECT_TRUE(IsValidOEMDev(nullptr, nullptr, &d));
  // For the independent check of the image (check_oemdev_image.py).
  FILE* f = std::fopen("oemdev_default.bin", "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::fwrite(&d, 1, sizeof d, f), sizeof d);
  std::fclose(f);
}

TEST(BuiltinOEMDev, FieldDefaults) {
  OEMDEV d = Builtin();
  EXPECT_EQ(d.nOrientation, 1);
  EXPECT_EQ(d.nPaperSize, 9);
  EXPECT_EQ(d.sizPaper.cx, 2100);
  EXPECT_EQ(d.sizPaper.cy, 2970);
  EXPECT_EQ(d.rcMargin.bottom, 43);
  EXPECT_EQ(d.sizInUserDefPaperIN.cx, 827);
  EXPECT_EQ(d.sizInUserDefPaperIN.cy, 1169);
  EXPECT_EQ(d.nOutPaperSize, 357);
  EXPECT_EQ(d.nScale, 100);
  EXPECT_EQ(d.nDefaultSource, 7);
  EXPECT_EQ(d.nMediaType, 257);
  EXPECT_EQ(d.nCopies, 1);
  EXPECT_EQ(d.nFoldingMode, 3);
  EXPECT_EQ(d.nTabImageShift, 125);
  EXPECT_EQ(d.nFrontCoverTray, 32767);
  EXPECT_EQ(d.nBackCoverTray, 32767);
  EXPECT_EQ(d.CoverPrinter.nSeparatorTray, 32767);
  EXPECT_EQ(d.CoverPrinter.nSeparatorMode, 2);
  EXPECT_EQ(d.WmkInfo.wSize, 72);
  EXPECT_EQ(d.WmkInfo.crColor, 255);
  EXPECT_EQ(d.nFormListPos, -1);
  EXPECT_EQ(d.ColorICM.nIntent, 2);
  EXPECT_EQ(d.nResoHV, 848);
  EXPECT_EQ(d.ColorGraphics.nScreen, 2);
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(d.ImageRGBSc.szProfileName), L"sRGB");
  EXPECT_EQ(d.nJpegCompressRatio, 95);
  EXPECT_EQ(d.bRectOutMode, 1);
  EXPECT_EQ(d.sizServerPaper.cy, 2970);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&d)[10478], 128);
  for (const PTINFO& p : d.PTInfoEach) {
    EXPECT_EQ(p.nPaperType2, 256);
    EXPECT_EQ(p.nPaperWeight, 257);
    EXPECT_EQ(p.nPaperColor, 257);
  }
}

TEST(BuiltinOEMDev, FontSubstitutionRows) {
  OEMDEV d = Builtin();
  // Rows 0 to 8 are in use; row 9, checked at the end, is the first free one and must be empty.
  ASSERT_EQ(d.SubFontEntryNum, 9);
  EXPECT_STREQ(d.SubTTFontName[1], "Courier New");
  EXPECT_STREQ(d.SubPrnFontName[1], "Courier");
  EXPECT_EQ(d.bySubPrnFontIndex[8], 32);
  // Row 6 is "MS PGothic" in code page 932: full-width M, S, blank, full-width P, katakana.
  EXPECT_STREQ(d.SubTTFontName[6], "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E");
  // The number of a name is the sum of its character codes: 65 + 114 + 105 + 97 + 108 = 489.
  EXPECT_EQ(d.SubTTFontNameNumber[0], 'A' + 'r' + 'i' + 'a' + 'l');
  EXPECT_EQ(d.SubTTFontNameNumber[5], 1383);
  EXPECT_EQ(d.SubTTFontName[9][0], 0);
  EXPECT_EQ(d.SubTTFontNameNumber[9], 0);
}

TEST(OEMDevChecksum, SumsReservedBytesAndWraps) {
  OEMDEV d = Builtin();
  EXPECT_EQ(CalcOEMDevChecksum(nullptr), 0u);
  const DWORD base = CalcOEMDevChecksum(&d);
  d.reserved52[0] = 1;  // a reserved byte counts like any other
  // The sum grows by exactly 1 because this byte is the lowest of its word; the highest byte would
  // add 1 << 24.
  EXPECT_EQ(CalcOEMDevChecksum(&d), base + 1);
  d.reserved10588[0] = 7;  // the four bytes behind the checksum do not
  EXPECT_EQ(CalcOEMDevChecksum(&d), base + 1);
  std::memset(&d, 0xFF, sizeof d);
  // Modulo 2^32 each full word counts as -1, so the result is 2^32 - 2646 = 4294964650.
  EXPECT_EQ(CalcOEMDevChecksum(&d), static_cast<DWORD>(2646ull * 0xFFFFFFFFull));
}

}  // namespace
