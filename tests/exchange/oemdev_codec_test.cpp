// The [OEMDEV] section: its one key table checked against the record, and
// what a read takes, refuses and leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_builtin.h"
#include "dproc/uni/presets/exchange/codec/oemdev_codec.h"
#include "dproc/uni/presets/exchange/codec/oemdev_keys.h"
#include "dproc/uni/presets/exchange/text/ini_doc.h"

namespace {

using Doc = IniDocPtr;

// Every restore flag set, so the read is held back by none of them. The write helper passes the
// same array.
constexpr uint8_t kAllFlags[8] = {1, 1, 1, 1, 1, 1, 1, 1};
// The empty initialiser zeroes all eight flags. A read under them shows which fields depend on a
// flag and which are taken regardless.
constexpr uint8_t kNoFlags[8] = {};

// make_unique value-initialises the record before the built-in settings go in, so fields the
// initialiser might not touch do not start with stray memory.
std::unique_ptr<OEMDEV> Builtin() {
  auto oem = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(oem.get());
  return oem;
}

// The codec has one entry point for both directions and so takes a writable record, hence the
// const_cast on a write. EXPECT is used because ASSERT cannot stand in a function that returns a
// value: after a failed write the document still goes back to the caller.
Doc Written(const OEMDEV& oem, BOOL outputMethod = TRUE) {
  Doc doc(IniCreate());
  EXPECT_TRUE(CodecOEMDev(kCodecWrite, doc.get(), outputMethod, const_cast<OEMDEV*>(&oem), kAllFlags));
  return doc;
}

// Gathers the keys in the order they stand, repeated ones included, so callers can check position
// and count. A document without the section gives an empty list.
std::vector<std::wstring> KeysOf(const IniDoc* doc) {
  std::vector<std::wstring> keys;
  for (size_t s = 0; s < IniSectionCount(doc); ++s) {
    if (std::wstring(IniSectionName(doc, s)) != L"OEMDEV") continue;
    for (size_t l = 0; l < IniLineCount(doc, s); ++l) keys.push_back(IniLineAt(doc, s, l).key);
  }
  return keys;
}

TEST(OemDevKeys, EveryKeyLandsOnItsFieldWithItsWidthAndSignedness) {
  const auto& keys = OemDevKeys();
  // The size of the table is pinned. A key added or removed also changes the 504, 503 and 505
  // expected in the tests below.
  ASSERT_EQ(keys.size(), 504u);
  std::set<std::wstring> names;
  std::set<uint32_t> offsets;
  for (const OemKey& key : keys) {
    SCOPED_TRACE(testing::PrintToString(key.key));
    // insert().second is false when the set already held the value, which is how a repeated key,
    // and on the next line a repeated offset, shows up.
    EXPECT_TRUE(names.insert(key.key).second) << "duplicate key";
    EXPECT_TRUE(offsets.insert(key.spec.offset).second) << "two keys on one field";
    switch (key.spec.form) {
      case FieldForm::Text:
        // For UTF-16 text the size counts characters, so a field of 32 takes 64 bytes. ANSI text
        // below takes one byte for each.
        EXPECT_EQ(key.fieldBytes, key.spec.size * sizeof(WCHAR));
        break;
      case FieldForm::TextA:
        EXPECT_EQ(key.fieldBytes, key.spec.size);
        break;
      default:
        EXPECT_EQ(key.fieldBytes, FieldFormBytes(key.spec.form));
        // The 32-bit fields are written signed whatever their declared type.
        if (key.fieldBytes < 4) {
          // Signedness decides the range of a narrow field: the same byte is 255 unsigned and -1
          // signed, so a mismatch here would refuse good values or take bad ones.
          EXPECT_EQ(key.fieldSigned, FieldFormSigned(key.spec.form));
        }
    }
    // A field may end where the checksum begins but not reach into it. This also keeps the
    // checksum itself out of the table, which is why the list of offsets below need not name it.
    EXPECT_LE(key.spec.offset + key.fieldBytes, offsetof(OEMDEV, dwCheckSum));
  }
  // Neither the header, the enciphered passwords, the middle-server fields
  // nor the checksum are carried.
  for (uint32_t offset : {static_cast<uint32_t>(offsetof(OEMDEV, dwSize)),
                          static_cast<uint32_t>(offsetof(OEMDEV, szJobPassword)),
                          static_cast<uint32_t>(offsetof(OEMDEV, szRecipientPassword)),
                          static_cast<uint32_t>(offsetof(OEMDEV, CustomFields)),
                          static_cast<uint32_t>(offsetof(OEMDEV, szPresetName))})
    EXPECT_EQ(offsets.count(offset), 0u) << offset;
}

TEST(OemDevKeys, OrderAndCountOfTheWrittenSection) {
  auto oem = Builtin();
  const auto settings = KeysOf(Written(*oem, TRUE).get());
  const auto preset = KeysOf(Written(*oem, FALSE).get());
  // TRUE writes the whole table. FALSE leaves out nOutputMethod alone, which gives 504 - 1 = 503
  // keys.
  EXPECT_EQ(settings.size(), 504u);
  ASSERT_EQ(preset.size(), 503u);
  EXPECT_EQ(std::count(preset.begin(), preset.end(), L"nOutputMethod"), 0);
  EXPECT_EQ(settings.front(), L"bPassthruOff");
  EXPECT_EQ(settings.back(), L"sizServerPaper.cy");
  // Gives a key's position in the section. A key that is not there gives 504, the size, which
  // cannot pass as a neighbour below because none of the keys compared against is the last one.
  auto at = [&](const wchar_t* key) { return std::find(settings.begin(), settings.end(), key) - settings.begin(); };
  EXPECT_EQ(at(L"PTInfoEach[0].szKey"), at(L"PTInfoAuto.nPaperPrePunched") + 1);
  EXPECT_EQ(at(L"nCopies"), at(L"PTInfoEach[9].nPaperPrePunched") + 1);
  EXPECT_EQ(at(L"bySubPrnFontIndex[0]"), at(L"SubTTFontName[26]") + 1);
  EXPECT_EQ(at(L"SubTTFontNameNumber[0]"), at(L"SubFontEntryNum") + 1);
  // rfind from position 0 matches only at the start of the key. The 66 keys fit eleven records,
  // PTInfoAuto and PTInfoEach[0] to [9], with six keys in each.
  EXPECT_EQ(std::count_if(settings.begin(), settings.end(),
                          [](const std::wstring& k) { return k.rfind(L"PTInfo", 0) == 0; }),
            66);
}

TEST(OemDevCodec, ValuesOfEveryFormComeBackUnchanged) {
  auto oem = Builtin();
  // The values sit at the ends of their fields' ranges, where a wrong width or sign would change
  // them. Read as signed 8-bit, for example, 255 would be -1.
  oem->ColorAdjustMFP.MatchAll.nBrightness = -128;  // signed 8-bit
  oem->nNup = 255;                                  // unsigned 8-bit
  oem->nBindingUp = -32768;                         // signed 16-bit
  oem->nCopies = 65535;                             // unsigned 16-bit
  // The top bit is set, so as a signed 32-bit number this is -16744193. It has to keep all its
  // bits through the decimal text.
  oem->WmkInfo.crColor = static_cast<int32_t>(0xFF0080FFu);
  oem->dwOvlSrcType = INT32_MIN;
  strcpy(oem->szChapterPage, "1-3,5");
  // Quotes and a line break could end a quoted one-line value early, and the other characters
  // would be lost in an ANSI conversion.
  wcscpy(oem->WmkInfo.szWmkStr, L"Entw\x00FCrf \"vertraulich\"\r\n\x65E5\x672C");
  Doc doc = Written(*oem);
  // The receiving record starts zeroed rather than built-in, so a value other than zero can only
  // have come from the document.
  auto back = std::make_unique<OEMDEV>();
  ASSERT_TRUE(CodecOEMDev(kCodecRead, doc.get(), TRUE, back.get(), kAllFlags));
  for (const OemKey& key : OemDevKeys()) {
    if (key.secret) continue;
    // The full width of the field is compared. For texts that takes in what follows the
    // terminator, so the read must leave the same tail as the source has.
    EXPECT_EQ(memcmp(reinterpret_cast<BYTE*>(back.get()) + key.spec.offset,
                     reinterpret_cast<BYTE*>(oem.get()) + key.spec.offset, key.fieldBytes),
              0)
        << testing::PrintToString(key.key);
  }
}

TEST(OemDevCodec, ValuesThatDoNotFitTheirFieldFailTheirKeyOnly) {
  struct Case {
    const wchar_t* key;
    const wchar_t* value;
  } cases[] = {
      {L"nNup", L"300"},                          // unsigned 8-bit
      {L"nNup", L"-1"},
      {L"ColorAdjustMFP.MatchAll.nContrast", L"128"},  // signed 8-bit
      {L"nScale", L"40000"},                      // signed 16-bit
      {L"nCopies", L"65536"},                     // unsigned 16-bit
      {L"dwStartNumber", L"2147483648"},          // 32-bit
      {L"nDuplex", L"2x"},                        // not a number
      {L"nDuplex", L"\"2\""},
      {L"szChapterPage", L"\"" L"01234567890123456789012345678901234567890123456789"
                          L"01234567890123456789012345678901234567890123456789"
                          L"01234567890123456789012345678901234567890123456789" L"0123456789012\""},  // 163 > 160
      {L"WmkInfo.szWmkTitle", L"\"0123456789012345678901234567890123\""},  // 34 characters > 31
  };
  // Each case starts from a sound section and spoils one key. Storing just the low bits would hide
  // the error: 300 in an unsigned 8-bit field would become 44, and 65536 in a 16-bit one would
  // become 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.key) + L"=" + c.value));
    auto oem = Builtin();
    Doc doc = Written(*oem);
    ASSERT_TRUE(IniSetValue(doc.get(), L"OEMDEV", c.key, c.value));
    ASSERT_TRUE(IniSetValue(doc.get(), L"OEMDEV", L"bStaple", L"1"));  // a later key still read
    auto back = Builtin();
    // A new case must name a key of the table, since the result of the search is dereferenced
    // directly.
    const OemKey& key = *std::find_if(OemDevKeys().begin(), OemDevKeys().end(),
                                      [&](const OemKey& k) { return k.key == c.key; });
    // Only the bytes of the spoiled field are kept for comparison. The others may change, because
    // the read goes on past the bad key.
    std::vector<BYTE> before(reinterpret_cast<BYTE*>(back.get()) + key.spec.offset,
                             reinterpret_cast<BYTE*>(back.get()) + key.spec.offset + key.fieldBytes);
    // Cleared first, so that an error left by an earlier call cannot pass for the one this read
    // must set.
    SetLastError(0);
    EXPECT_FALSE(CodecOEMDev(kCodecRead, doc.get(), TRUE, back.get(), kAllFlags));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    EXPECT_EQ(memcmp(before.data(), reinterpret_cast<BYTE*>(back.get()) + key.spec.offset, before.size()), 0);
    EXPECT_EQ(back->bStaple, 1);
  }
}

// A section that lacks keys is still read with success. What happens to a field whose key is
// missing depends on its form, so each field starts with a value that would show the difference.
TEST(OemDevCodec, MissingKeysByForm) {
  auto oem = Builtin();
  oem->nColorMode = 2;
  wcscpy(oem->WmkInfo.szWmkTitle, L"Kept");
  strcpy(oem->WmkInfo.szKey, "WM_001");
  Doc doc(IniCreate());
  ASSERT_TRUE(IniSetInt(doc.get(), L"OEMDEV", L"nDuplex", 2));
  ASSERT_TRUE(CodecOEMDev(kCodecRead, doc.get(), TRUE, oem.get(), kAllFlags));
  EXPECT_EQ(oem->nColorMode, 0);                    // integer: 0
  EXPECT_STREQ(oem->WmkInfo.szWmkTitle, L"Kept");   // UTF-16 text: kept
  EXPECT_STREQ(oem->WmkInfo.szKey, "");             // ANSI text: emptied
  EXPECT_EQ(oem->nDuplex, 2);
}

TEST(OemDevCodec, RestoreFlagsAndTheOutputMethodSwitchGateTheRead) {
  auto source = Builtin();
  source->nOrientation = 2;
  source->nPaperSize = 11;
  source->rcMargin.left = 99;
  source->byUnitInUserDefPaper = 1;
  source->nCopies = 7;
  strcpy(source->PTInfoEach[3].szKey, "InTray4");
  source->nOutputMethod = 3;
  Doc doc = Written(*source);

  auto target = Builtin();
  target->nOutputMethod = 9;
  // A copy taken before the first read. The fields held back are compared with it, not with the
  // source.
  const OEMDEV original = *target;
  // Flags and output method switch are both off, although the document holds every value. In the
  // second read both are on, with the same document and target, so only the gates can explain the
  // difference.
  ASSERT_TRUE(CodecOEMDev(kCodecRead, doc.get(), FALSE, target.get(), kNoFlags));
  EXPECT_EQ(target->nOrientation, original.nOrientation);
  EXPECT_EQ(target->nPaperSize, original.nPaperSize);
  EXPECT_EQ(target->rcMargin.left, original.rcMargin.left);
  EXPECT_EQ(target->byUnitInUserDefPaper, 1);  // not gated
  EXPECT_EQ(target->nCopies, original.nCopies);
  EXPECT_STREQ(target->PTInfoEach[3].szKey, original.PTInfoEach[3].szKey);
  EXPECT_EQ(target->nOutputMethod, 9);

  ASSERT_TRUE(CodecOEMDev(kCodecRead, doc.get(), TRUE, target.get(), kAllFlags));
  EXPECT_EQ(target->nOrientation, 2);
  EXPECT_EQ(target->nPaperSize, 11);
  EXPECT_EQ(target->nCopies, 7);
  EXPECT_STREQ(target->PTInfoEach[3].szKey, "InTray4");
  EXPECT_EQ(target->nOutputMethod, 3);
}

TEST(OemDevCodec, OutputPaperOfTheInputSizeFollowsTheInputPaper) {
  for (int16_t code : {356, 357}) {
    auto oem = Builtin();
    oem->nOutPaperSize = code;
    oem->sizPaper = {2100, 2970};
    // Deliberately unlike sizPaper. With 356 or 357 as the output paper, the read must end with
    // 2100 by 2970, so a stored 1 by 1 would show that the input size was not taken over.
    oem->sizOutPaper = {1, 1};
    Doc doc = Written(*oem);
    auto back = Builtin();
    ASSERT_TRUE(CodecOEMDev(kCodecRead, doc.get(), TRUE, back.get(), kAllFlags));
    EXPECT_EQ(back->sizOutPaper.cx, 2100);
    EXPECT_EQ(back->sizOutPaper.cy, 2970);
  }
}

TEST(OemDevCodec, PasswordTextsAreNeverWrittenAndAlwaysEmptiedOnReading) {
  auto oem = Builtin();
  // Both texts contain "secret", so one search of the written file covers the two keys.
  strcpy(oem->szQVUserKey, "user-secret");
  strcpy(oem->szQVSectionKey, "dept-secret");
  Doc doc = Written(*oem);
  DWORD bytes = 0;
  // The length comes back in bytes, so it is halved for the string. The block is the caller's to
  // release with GlobalFree.
  WCHAR* text = IniToText(doc.get(), &bytes);
  const std::wstring written(text, bytes / sizeof(WCHAR));
  GlobalFree(text);
  EXPECT_EQ(written.find(L"secret"), std::wstring::npos);
  // The key itself stays, with an empty value, so the section keeps its full set of keys.
  EXPECT_NE(written.find(L"\r\nszQVUserKey=\"\"\r\n"), std::wstring::npos);
  // A file that carries them anyway does not bring them in.
  ASSERT_TRUE(IniSetString(doc.get(), L"OEMDEV", L"szQVUserKey", L"from-file"));
  auto back = Builtin();
  // The file gives this key as empty and the record holds an old text, which the read must clear.
  strcpy(back->szQVSectionKey, "old");
  ASSERT_TRUE(CodecOEMDev(kCodecRead, doc.get(), TRUE, back.get(), kAllFlags));
  EXPECT_STREQ(back->szQVUserKey, "");
  EXPECT_STREQ(back->szQVSectionKey, "");
  // Blanking works on the document, not the record: it replaces the "from-file" put in above. The
  // value is fetched as it stands in the text, so the expected string is a pair of quotes.
  EXPECT_TRUE(BlankSecretKeys(doc.get()));
  WCHAR value[32];
  IniGetValue(doc.get(), L"OEMDEV", L"szQVUserKey", nullptr, value, 32);
  EXPECT_STREQ(value, L"\"\"");
}

TEST(OemDevCodec, WritingIntoAWrittenSectionReplacesLinesInPlace) {
  auto oem = Builtin();
  Doc doc = Written(*oem);
  ASSERT_TRUE(IniSetValue(doc.get(), L"OEMDEV", L"unknownKey", L"kept"));
  oem->nDuplex = 2;
  ASSERT_TRUE(CodecOEMDev(kCodecWrite, doc.get(), TRUE, oem.get(), kAllFlags));
  const auto keys = KeysOf(doc.get());
  // The 504 keys of the table and the one foreign key. Had the second write appended lines instead
  // of replacing them, the count would be higher and unknownKey would no longer be last.
  EXPECT_EQ(keys.size(), 505u);
  EXPECT_EQ(keys.back(), L"unknownKey");
  WCHAR value[8];
  IniGetValue(doc.get(), L"OEMDEV", L"nDuplex", nullptr, value, 8);
  EXPECT_STREQ(value, L"2");
}

}  // namespace
