// The values of the templates' placeholders: their forms, their kinds, and
// how values from outside, secrets and ciphertexts are kept safe.
#include <cstring>
#include <string>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "pjl_fixture.h"

namespace {

// The value of one placeholder as a line of its own writes it.
class ValueTest : public PjlTest {
 protected:
  std::string Value(const std::string& placeholder, int* result = nullptr) {
    return Expand("\"" + placeholder + "\"", result);
  }
  // Enciphers `text` the way the settings store it, into a field and length.
  template <size_t N>
  void Store(const char* text, char (&field)[N], int16_t* length, bool aes = false) {
    char buffer[512] = {};
    std::strcpy(buffer, text);
    const int32_t n =
        aes ? AesEncryptSettingString(StandinPrinter(), buffer, N) : EncryptSettingString(StandinPrinter(), buffer, N);
    ASSERT_GT(n, 0);
    std::memcpy(field, buffer, N);
    *length = static_cast<int16_t>(n);
  }
};

}  // namespace

TEST_F(ValueTest, NumbersAndWordsOfTheSettings) {
  oem_->nCopies = 3;
  oem_->nMonoBrightness = 12;
  oem_->nMonoContrast = -12;
  oem_->bPunch = 1;
  oem_->nPunchNum = 2;
  oem_->bStaple = 0;
  oem_->bCenterStapleFold = 1;
  oem_->nDuplex = 2;
  oem_->bTimeDate = 1;
  oem_->bStamp = 1;
  oem_->nStampType = 1;
  oem_->bSerialNo = 1;
  struct Case {
    const char* placeholder;
    const char* expected;
  } cases[] = {
      {"%s{(Copies),4,,}", "3"},
      {"%s{(ColAdj_Brightness),4,,}", "+2"},
      {"%s{(ColAdj_Contrast),4,,}", "-2"},
      {"%s{(HolePunch),4,,}", "3"},
      {"%s{(Staple),12,,}", "CENTER"},
      {"%s{(Duplex),4,,}", "ON"},
      {"%s{(PPSIndex3),4,,}", "3"},
      {"%s{(PPSIndex),4,,}", "1"},
      {"%s{(PPSIndex0),4,,}", "1"},
      {"%s{(PublicUser),8,,}", "Public"},
      {"%s{(CP_Pattern),80,,}", "ARBITRARY,DATE,SERIALNUMBER,OFF,OFF,OFF,OFF,OFF"},
      {"%s{(CP_PatIdx),80,,}", "0,0,0,0,0,0,0,0"},
      {"%s{(PPSParam2),8,,}", ""},
      {"%s{(DriverJobId),26,,}", "0A1B2C3D4E5F0C0E0F101112"},
      {"%s{(Copies),0,,}", ""},  // cut to its maximum length
  };
  for (const Case& c : cases) EXPECT_EQ(Value(c.placeholder), c.expected) << c.placeholder;
  oem_->nMonoBrightness = 4;
  EXPECT_EQ(Value("%s{(ColAdj_Brightness),4,,}"), "0");
  oem_->nDuplex = 3;  // booklet: on only when the device makes booklets
  EXPECT_EQ(Value("%s{(Duplex),4,,}"), Fixture().desc->sw(DevSwitch::BookletPrint) ? "ON" : "OFF");
}

TEST_F(ValueTest, CustomPaperInThousandthsOfAnInch) {
  oem_->nPaperSize = 256;
  oem_->nOutPaperSize = 256;
  oem_->sizOutUserDefPaperMM = {2100, 2970};
  oem_->sizInUserDefPaperMM = {2100, 2970};
  EXPECT_EQ(Value("%s{(CustomPaperWidthM),5,,}"), "2100");
  EXPECT_EQ(Value("%s{(CustomPaperWidthI),5,,}"), "8268");
  EXPECT_EQ(Value("%s{(CustomPaperHeightI),5,,}"), "11693");
}

TEST_F(ValueTest, KindsAndRefusalsDropTheLine) {
  int result = -1;
  EXPECT_EQ(Value("%s{API(Copies),4,,}", &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Value("%s{(JobName),80,,}", &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Value("%s{Api(JobName),80,,}", &result), "Quarterly report");
  oem_->DateTimePageNo.bDateTime = 0;
  EXPECT_EQ(Value("%s{(DPE_DateTimeDate),8,,}", &result), "");  // refused although not omittable
  EXPECT_EQ(result, 0);
  oem_->DateTimePageNo.bDateTime = 1;
  oem_->DPE_DateTime.wDateFormat = 2;
  EXPECT_EQ(Value("%s{(DPE_DateTimeDate),8,,}"), "DATE3");
  pdev_->szDocName[0] = 0;  // an empty UTF-16 value is refused
  EXPECT_EQ(Value("%s{API(JobName),80,,}", &result), "");
  EXPECT_EQ(result, 0);
}

TEST_F(ValueTest, PrinterDataValues) {
  int result = -1;
  SetPrinterText(L"Host", nullptr);
  EXPECT_EQ(Value("%s{(HostName),16,UTF8,}", &result), "");
  EXPECT_EQ(result, 0);
  SetPrinterText(L"Host", L"ws-\"12\r\n");
  EXPECT_EQ(Value("%s{(HostName),16,UTF8,}"), "ws-12");
  SetPrinterText(L"ChargeNumber", L"0815");
  EXPECT_EQ(Value("%s{(AccessNumber),4,,}"), "0815");
  SetPrinterText(L"ChargeNumber", L"123456");  // longer than its four characters
  EXPECT_EQ(Value("%s{(AccessNumber),4,,}", &result), "");
  EXPECT_EQ(result, 0);
  SetPrinterText(L"ChargeNumber", L"\"1\r");
  EXPECT_EQ(Value("%s{(AccessNumber),4,,}"), "1");
  SetPrinterText(L"Host", nullptr);
  SetPrinterText(L"ChargeNumber", nullptr);
}

TEST_F(ValueTest, OutsideTextsLoseWhatCouldEndTheirValueAndAreCutAtCharacters) {
  std::memcpy(pdev_->szDocName, L"Bad\" \r\n@PJL SET HOLD=OFF\x01", sizeof(L"Bad\" \r\n@PJL SET HOLD=OFF\x01"));
  EXPECT_EQ(Value("%s{API(JobName),80,UTF8,}"), "Bad @PJL SET HOLD=OFF");
  std::strcpy(oem_->szEmailAddress, "a\\\\b\"@c");
  EXPECT_EQ(Value("%s{(EmailAddress),80,,}"), "a\\\\b@c");  // no line break made from outside text
  // Five bytes hold two whole two-byte characters, never half of the third.
  std::memcpy(pdev_->szDocName, L"\u00e9\u00e9\u00e9", sizeof(L"\u00e9\u00e9\u00e9"));
  EXPECT_EQ(Value("%s{API(JobName),5,UTF8,}"), "\xc3\xa9\xc3\xa9");
  std::memcpy(oem_->szRecipientUserName, L"\u65e5\u672c", sizeof(L"\u65e5\u672c"));
  EXPECT_EQ(Value("%s{(RecipientUserName),5,UTF8,}"), "\xe6\x97\xa5");
}

TEST_F(ValueTest, SecretsEncipheredAsHexDecipherBack) {
  ASSERT_EQ(Fixture().desc->MachineEncryption, 1);  // the model enciphers with AES
  Store("4711", oem_->szJobPassword, &oem_->nJobPasswordLen);
  const std::string hex = Value("%s{(Password),511,,AES}");
  ASSERT_EQ(hex.size(), 32u);  // one AES block, two hex digits a byte
  EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(DecipherPjlSecret(hex), "4711");

  int result = -1;
  EXPECT_EQ(Value("%s{(Password),31,,AES}", &result), "");  // a ciphertext is never cut
  EXPECT_EQ(result, 0);
  oem_->nJobPasswordLen = 90;  // a length beyond its field is not deciphered
  EXPECT_EQ(Value("%s{(Password),511,,AES}", &result), "");
  EXPECT_EQ(result, 0);
}

TEST_F(ValueTest, WithoutADeviceCipherSecretsGoAsTheyStandOrNotAtAll) {
  Store("pa\\\\ss", oem_->szJobPassword, &oem_->nJobPasswordLen);
  const uint8_t machine = Fixture().desc->MachineEncryption;
  Fixture().desc->MachineEncryption = 0;
  EXPECT_EQ(Value("%s{(Password),511,,AES}"), "pa\\\\ss");  // no backslash turned into a line break
  Store("pa\"ss", oem_->szJobPassword, &oem_->nJobPasswordLen);
  int result = -1;
  EXPECT_EQ(Value("%s{(Password),511,,}", &result), "");  // refused, not altered
  EXPECT_EQ(result, 0);
  Fixture().desc->MachineEncryption = machine;
}

TEST_F(ValueTest, CustomFieldsOfTheInterimServer) {
  CUSTOMFIELDBLOCK& block = oem_->CustomFields;
  block.nFieldCount = 12;
  for (int i = 0; i < 10; ++i) block.Fields[i].byKind = i == 3 ? 5 : 4;
  std::strcpy(block.Fields[0].szControlId, "when");
  block.Fields[0].abValue[0] = 4;
  auto store = [&](size_t offset, size_t lengthOffset, const char* text) {
    uint8_t* record = reinterpret_cast<uint8_t*>(&block.Fields[0]);
    char field[17] = {};
    int16_t length = 0;
    Store(text, field, &length, true);
    std::memcpy(record + offset, field, 17);
    std::memcpy(record + lengthOffset, &length, 2);
  };
  store(35, 52, "2026");
  store(134, 152, "-05");
  store(154, 172, "30");
  EXPECT_EQ(Value("%s{(InpControlCount),2,,}"), "9");  // ten of twelve, one not sent
  EXPECT_EQ(Value("%s{(InpControlType),16,,}"), "DATEANDTIME4");
  EXPECT_EQ(Value("%s{(InpControlID),31,,}"), "when");
  EXPECT_EQ(Value("%s{(InpDateTimeYear),4,,}"), "2026");
  EXPECT_EQ(Value("%s{(InpDateTimeTZHour),3,,}"), "-05");
  EXPECT_EQ(Value("%s{(InpDateTimeTZMinute),3,,}"), "-30");
  store(134, 152, "-0");
  EXPECT_EQ(Value("%s{(InpDateTimeTZHour),3,,}"), "00");
}
