// The renderer's own answers to the host's DevMode calls, where they differ
// from the user-interface plug-in's: it may run in the spooler for a job
// that an application made.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "common/auth/auth_keys.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/devmode/render_devmode.h"
#include "common/facts/user_reg_key.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/plugin_devmode/printer_values.h"
#include "render_printer.h"
#include "test_printers.h"

namespace {

constexpr uint16_t kHostPrivateSize = 200;  // what the host keeps between the public part and ours

// A DEVMODE as the host lays it out: public part, host's private part
// (which states its own size at offset 114), then OEMDEV.
class HostDevMode {
 public:
  HostDevMode() : bytes_(sizeof(DEVMODEW) + kHostPrivateSize + sizeof(OEMDEV)) {
    dm()->dmSize = sizeof(DEVMODEW);
    dm()->dmDriverExtra = kHostPrivateSize + sizeof(OEMDEV);
    std::memcpy(bytes_.data() + sizeof(DEVMODEW) + 114, &kHostPrivateSize, sizeof kHostPrivateSize);
  }
  DEVMODEW* dm() { return reinterpret_cast<DEVMODEW*>(bytes_.data()); }
  OEMDEV* oem() { return reinterpret_cast<OEMDEV*>(bytes_.data() + sizeof(DEVMODEW) + kHostPrivateSize); }

 private:
  std::vector<uint8_t> bytes_;
};

class RenderDevMode : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadDeviceDescription(GetModuleHandleW(nullptr)));
    printer_ = OpenTestPrinterForWrite(kRenderDataPrinter);
    WCHAR path[kAuthRegPathChars];
    ASSERT_TRUE(BuildPrinterRegPath(printer_, path));
    ASSERT_EQ(OpenUserRegKeyEx(path, true, KEY_ALL_ACCESS, &key_), static_cast<DWORD>(ERROR_SUCCESS));
    *in_.oem() = RenderModel().defaultOEMDev;
  }
  void TearDown() override {
    RegDeleteValueW(key_, L"ExcelJobCtrl");
    RegCloseKey(key_);
    WritePrinterDword(printer_, L"LDCol", 0);
    ClosePrinter(printer_);
    FreeDeviceDescription();
  }

  // CONVERT or MERGE of `in_` into `out_`.
  HRESULT Carry(DWORD mode) {
    UpdateOEMDevChecksum(in_.oem());
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.hPrinter = printer_;
    param.pPublicDMIn = in_.dm();
    param.pPublicDMOut = out_.dm();
    param.pOEMDMIn = in_.oem();
    param.pOEMDMOut = out_.oem();
    return OEMDevMode(mode, &param);
  }

  void SetExcelJobCtrl(DWORD value) {
    ASSERT_EQ(RegSetValueExW(key_, L"ExcelJobCtrl", 0, REG_DWORD, reinterpret_cast<BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
  }

  HANDLE printer_ = nullptr;
  HKEY key_ = nullptr;
  HostDevMode in_, out_;
};

}  // namespace

TEST_F(RenderDevMode, CollateIsAlwaysOfferedAndFollowsTheDevice) {
  OEMDMPARAM param{};
  param.cbSize = sizeof param;
  param.hPrinter = printer_;
  param.pPublicDMOut = out_.dm();
  param.pOEMDMOut = out_.oem();
  ASSERT_EQ(OEMDevMode(OEMDM_DEFAULT, &param), S_OK);  // "LDCol" 0
  EXPECT_NE(out_.dm()->dmFields & DM_COLLATE, 0u);
  EXPECT_EQ(out_.dm()->dmCollate, 0);

  in_.dm()->dmCollate = DMCOLLATE_TRUE;
  in_.oem()->bCollate = 1;
  ASSERT_EQ(Carry(OEMDM_MERGE), S_OK);
  EXPECT_NE(out_.dm()->dmFields & DM_COLLATE, 0u);
  EXPECT_EQ(out_.dm()->dmCollate, 0);  // the device cannot collate
  EXPECT_EQ(out_.oem()->bCollate, 0);

  ASSERT_TRUE(WritePrinterDword(printer_, L"LDCol", 1));
  ASSERT_EQ(Carry(OEMDM_CONVERT), S_OK);
  EXPECT_EQ(out_.dm()->dmCollate, DMCOLLATE_TRUE);
  EXPECT_EQ(out_.oem()->bCollate, 1);
}

TEST_F(RenderDevMode, AWorkbooksStoredDuplexStandsByTheRecordedApplication) {
  SetExcelJobCtrl(1);
  const struct {
    const WCHAR* recorded;
    bool keeps;
  } cases[] = {{L"EXCEL.EXE", true}, {L"excel.exe", true}, {L"WINWORD.EXE", false}};
  for (const auto& c : cases) {
    std::memset(in_.oem()->szHostProcessName, 0, sizeof in_.oem()->szHostProcessName);
    std::wcsncpy(in_.oem()->szHostProcessName, c.recorded, 15);
    in_.oem()->nDuplex = 2;  // stored: both sides
    in_.dm()->dmFields = DM_DUPLEX;
    in_.dm()->dmDuplex = DMDUP_SIMPLEX;  // the public part asks for one side
    ASSERT_EQ(Carry(OEMDM_MERGE), S_OK);
    EXPECT_EQ(out_.oem()->nDuplex, c.keeps ? 2 : 1) << c.recorded;
    // The renderer carries the recorded name; it never records its own.
    EXPECT_EQ(std::wcscmp(out_.oem()->szHostProcessName, c.recorded), 0);
    EXPECT_EQ(out_.oem()->dwCheckSum, CalcOEMDevChecksum(out_.oem()));
  }
}
