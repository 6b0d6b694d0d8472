// The host driver's installable-option items follow the device options, and
// the memory item's value becomes the printer data "FreeMem" of a printer in
// Wine's spooler.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <compstui.h>

#include <cstring>
#include <memory>

#include "common/devoption/devoption_list.h"
#include "common/host/oem_records.h"
#include "dproc/uni/sheet/hostitems/installable_options.h"
#include "common/session/session_accessors.h"
#include "support/recording_driver_ui.h"
#include "support/test_printers.h"

namespace {

constexpr const WCHAR* kInstallableOptionsPrinter = L"zeplor-installable-options";
[[maybe_unused]] const bool g_installableOptionsPrinters = RegisterTestPrinters({{kInstallableOptionsPrinter, 0}});

WCHAR kMemory[] = L"InstalledMemory";
WCHAR kCassette3[] = L"PaperCassette3 (500 sheets)";  // the host's name only has to begin with the text
WCHAR kCassette1[] = L"PaperCassette1";
WCHAR kDuplexer[] = L"OptionalDuplexer";
WCHAR kHardDisk[] = L"HardDisk";

class InstallableOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    images = LoadLibraryExW(L"ZEPLOR_R.DLL", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(images, nullptr);
    // Device options: memory with the model's nine sizes, cassette 3 and the
    // duplexer installed or not; the hard disk is no device option here.
    SetOptionRow(&options[0], sizeof(DEVOPTITEM), "opmemory", 0, L"Memory");  // keywords compare without case
    SetOptionRow(&options[1], sizeof(DEVOPTITEM), "OpInTray3", 1, L"Tray 3");
    SetOptionRow(&options[2], sizeof(DEVOPTITEM), "OpDuplex", 2, L"Duplexer");
    options[3].head.rowSize = sizeof(DEVOPTITEM);
    const char* sizes[] = {"128MB", "192MB", "256MB", "384MB", "512MB", "640MB", "768MB", "896MB", "1024MB"};
    for (int i = 0; i < 9; ++i) SetOptionRow(&memory[i], sizeof memory[i], sizes[i], i, L"");
    memory[9].head.rowSize = sizeof memory[9];
    SetOptionRow(&cassette[0], sizeof cassette[0], "DisOpInTray3", 0, L"");
    SetOptionRow(&cassette[1], sizeof cassette[1], "EnaOpInTray3", 1, L"");
    cassette[2].head.rowSize = sizeof cassette[2];
    options[0].pChoices = memory;
    options[1].pChoices = cassette;
    options[2].pChoices = cassette;
    devOption.OptionCount = 3;
    devOption.Option[0] = 4;
    devOption.Option[1] = 1;
    devOption.Option[2] = 0;

    WCHAR* names[kItems] = {kMemory, kCassette3, kCassette1, kDuplexer, kHardDisk, nullptr};
    for (int i = 0; i < kItems; ++i) {
      items[i].cbSize = sizeof(OPTITEM);
      items[i].Level = 2;
      items[i].Flags = OPTIF_HIDE;
      items[i].pName = names[i];
      items[i].Sel = -7;
    }
    items[2].Level = 1;  // not an installable option of the host
    items[5].pName = reinterpret_cast<LPTSTR>(kHostMemoryItemName);

    doc = std::make_unique<DOCSESSION>();
    doc->head = {1, kSessionKindDocument};
    doc->cuipParam = &cuip;
    doc->driverUI = &driverUI;
    cuip.poemuiobj = &uiObject;
    cuip.pDrvOptItems = items;
    cuip.cDrvOptItems = kItems;
    prn = std::make_unique<PRNSESSION>();
    prn->head = {1, kSessionKindPrinter};
    prn->parent = doc.get();
    context.lParam = reinterpret_cast<LPARAM>(prn.get());
  }
  void TearDown() override { FreeLibrary(images); }

  static constexpr int kItems = 6;
  HMODULE images = nullptr;
  DEVOPTITEM options[4]{};
  DEVOPTCHOICE memory[10]{};
  DEVOPTCHOICE cassette[3]{};
  DEVOPTION devOption{};
  OPTITEM items[kItems]{};
  OEMCUIPPARAM cuip{};
  OEMUIOBJ uiObject{};
  RecordingDriverUI driverUI;
  std::unique_ptr<DOCSESSION> doc;
  std::unique_ptr<PRNSESSION> prn;
  PAGECONTEXT context{};
};

TEST_F(InstallableOptions, HostItemsFollowTheDeviceOptions) {
  FillDevOptionStatus(&context, options, &devOption, images);
  EXPECT_EQ(items[0].Sel, 4);      // the memory choice
  EXPECT_EQ(items[5].Sel, 12582);  // the memory amount of choices 1 to 8
  EXPECT_EQ(items[1].Sel, 1);      // "EnaOpInTray3"
  EXPECT_EQ(items[3].Sel, 0);      // "DisOpInTray3"
  EXPECT_EQ(items[2].Sel, -7);     // level 1: left alone
  EXPECT_EQ(items[4].Sel, -7);     // no such device option
  ASSERT_EQ(driverUI.calls.size(), 4u);
  for (const UpdateCall& call : driverUI.calls) {
    EXPECT_EQ(call.mode, OEMCUIP_PRNPROP);
    EXPECT_EQ(call.uiObject, &uiObject);
    EXPECT_NE(call.flagsSeen & OPTIF_CHANGED, 0u);
  }
  EXPECT_EQ(driverUI.calls[1].item, &items[5]);
  EXPECT_EQ(driverUI.calls[2].flagsSeen & OPTIF_HIDE, 0u);  // shown while the host updates it
  EXPECT_NE(items[1].Flags & OPTIF_HIDE, 0u);               // hidden again

  devOption.Option[0] = 0;  // the smallest memory
  FillDevOptionStatus(&context, options, &devOption, images);
  EXPECT_EQ(items[5].Sel, 11534);
  devOption.Option[0] = 8;  // the largest memory
  FillDevOptionStatus(&context, options, &devOption, images);
  EXPECT_EQ(items[5].Sel, 12582);
  devOption.Option[0] = 9;  // names no size of the model: the amount stays
  FillDevOptionStatus(&context, options, &devOption, images);
  EXPECT_EQ(items[5].Sel, 12582);

  driverUI.calls.clear();
  FillDevOptionStatus(&context, options, &devOption, nullptr);  // no texts: nothing matches
  FillDevOptionStatus(GetEmptyPageContext(), options, &devOption, images);
  EXPECT_TRUE(driverUI.calls.empty());
}

TEST_F(InstallableOptions, FreeMemoryWrittenAsPrinterData) {
  prn->printer = OpenTestPrinterForWrite(kInstallableOptionsPrinter);
  items[5].Sel = 11534;
  SaveFreeMemData(&context);
  DWORD value = 0, type = 0, size = 0;
  EXPECT_EQ(GetPrinterDataW(prn->printer, const_cast<WCHAR*>(kFreeMemValue), &type, reinterpret_cast<BYTE*>(&value),
                            sizeof value, &size),
            static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(value, 11534u);
  ClosePrinter(prn->printer);
}

}  // namespace
