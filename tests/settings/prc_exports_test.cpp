// The private-settings exports of ZEPLOR_U, called by name as an outside
// caller does, on real DEVMODEs of a printer in Wine's spooler.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <memory>
#include <vector>

#include "common/devoption/devoption.h"
#include "common/facts/host_emf_spool.h"
#include "common/host/oem_records.h"
#include "common/session/ui_session.h"
#include "dproc/uni/model/settings/sheet_settings.h"
#include "common/oemdev/oemdev.h"
#include "support/test_printers.h"

namespace {

constexpr const WCHAR* kPrcExportsPrinter = L"zeplor-settings-exports";
// Initialising this constant registers the printer before the tests run. Nothing reads the bool,
// hence maybe_unused.
[[maybe_unused]] const bool g_prcExportsPrinters = RegisterTestPrinters({{kPrcExportsPrinter, 0}});

class PrcExports : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can rely on a loaded
  // library.
  void SetUp() override {
    library = LoadLibraryW(L"ZEPLOR_U.DLL");
    ASSERT_NE(library, nullptr);
  }
  void TearDown() override { FreeLibrary(library); }
  // F must repeat the export's exact signature, including WINAPI, because GetProcAddress carries
  // no type and the compiler cannot check the match.
  template <typename F>
  F Get(const char* name) {
    auto f = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    // The ASSERT macros work only in functions returning void, so a missing export is recorded as
    // a failure and null goes back to the caller.
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  HMODULE library = nullptr;
};

TEST_F(PrcExports, ResetMergeAndCapabilitiesByName) {
  EXPECT_EQ(Get<DWORD(WINAPI*)()>("Prc_GetDriverVersion")(), 0x100u);

  DEVDMODE devDMode;
  // The filler makes sure that the values checked below, the zero near the end of reserved
  // included, were really written by the reset.
  std::memset(&devDMode, 0xCC, sizeof devDMode);
  EXPECT_TRUE(Get<BOOL(WINAPI*)(DEVDMODE*)>("Prc_ResetDevDMode")(&devDMode));
  EXPECT_EQ(devDMode.head[0], 2);
  EXPECT_EQ(devDMode.head[1], 7);
  EXPECT_EQ(devDMode.ColorInfo.Red.x, 6810);
  EXPECT_EQ(devDMode.ColorInfo.Cyan.Y, 65534);
  EXPECT_EQ(devDMode.reserved[143], 0);

  HANDLE printer = OpenTestPrinter(kPrcExportsPrinter);
  // Called without buffers and with mode 0, DocumentPropertiesW returns the bytes needed,
  // including any private driver data after the public DEVMODEW. A buffer of sizeof(DEVMODEW)
  // could be too short.
  LONG size = DocumentPropertiesW(nullptr, printer, const_cast<WCHAR*>(kPrcExportsPrinter), nullptr, nullptr, 0);
  ASSERT_GT(size, 0);
  // The merge reads one DEVMODE and writes another, so input and output get separate buffers.
  std::vector<BYTE> bytes(size), other(size);
  auto* dm = reinterpret_cast<DEVMODEW*>(bytes.data());
  auto* in = reinterpret_cast<DEVMODEW*>(other.data());
  DocumentPropertiesW(nullptr, printer, const_cast<WCHAR*>(kPrcExportsPrinter), dm, nullptr, DM_OUT_BUFFER);
  DocumentPropertiesW(nullptr, printer, const_cast<WCHAR*>(kPrcExportsPrinter), in, nullptr, DM_OUT_BUFFER);

  OEMDEV oem;
  // The reset must build the record from nothing usable. It also has to come before the merge,
  // which continues with the same dm and oem.
  std::memset(&oem, 0x77, sizeof oem);
  using Reset = BOOL(WINAPI*)(DEVMODEW*, OEMDEV*, void*, const WCHAR*);
  EXPECT_TRUE(Get<Reset>("Prc_ResetDocDMode")(dm, &oem, nullptr, kPrcExportsPrinter));
  EXPECT_EQ(oem.dwSignature, kOEMDevSignature);
  EXPECT_EQ(dm->dmPaperSize, oem.nPaperSize);
  EXPECT_EQ(dm->dmCopies, static_cast<short>(oem.nCopies));
  EXPECT_STREQ(dm->dmDeviceName, kPrcExportsPrinter);

  // Assigning dmFields instead of adding to it limits the request to copies and paper. 30000
  // copies exceed the model's maximum and end up as 9999, and paper 5 is Legal.
  in->dmFields = DM_COPIES | DM_PAPERSIZE;
  in->dmCopies = 30000;
  in->dmPaperSize = 5;
  using Merge = BOOL(WINAPI*)(DEVMODEW*, OEMDEV*, void*, const DEVMODEW*, const WCHAR*, const DEVOPTION*);
  EXPECT_TRUE(Get<Merge>("Prc_MergeDMode")(dm, &oem, nullptr, in, kPrcExportsPrinter, nullptr));
  using Caps = DWORD(WINAPI*)(DEVMODEW*, OEMDEV*, DEVDMODE*, void*, DWORD, void*, HANDLE);
  DWORD copiesMax = Get<Caps>("Prc_DeviceCapabilities")(dm, &oem, &devDMode, nullptr, DC_COPIES, nullptr, printer);
  EXPECT_EQ(copiesMax, 9999u);  // the model's data
  EXPECT_EQ(oem.nCopies, copiesMax);
  EXPECT_EQ(dm->dmCopies, static_cast<short>(copiesMax));
  EXPECT_EQ(dm->dmPaperSize, 5);
  EXPECT_STREQ(dm->dmFormName, L"Legal");
  // Without a DEVMODE the export answers -1, the failure value of DeviceCapabilities.
  EXPECT_EQ(Get<Caps>("Prc_DeviceCapabilities")(nullptr, &oem, nullptr, nullptr, DC_COPIES, nullptr, nullptr),
            static_cast<DWORD>(-1));
  ClosePrinter(printer);

  using PaperKey = DWORD(WINAPI*)(char*, DWORD);
  // A null buffer asks for the length. The result must exceed 1 for the two-byte call below to
  // have something to store.
  DWORD need = Get<PaperKey>("Prc_GetDefaultInPaperKey")(nullptr, 0);
  ASSERT_GT(need, 1u);
  // Filled with 'x', so the terminator found in key[1] must come from the call: one character is
  // kept and the string is still closed.
  char key[2] = {'x', 'x'};
  EXPECT_EQ(Get<PaperKey>("Prc_GetDefaultInPaperKey")(key, 2), need);  // cut, still the full need
  EXPECT_EQ(key[1], '\0');

  // Four characters hold the three letters and the terminator exactly. The size argument counts
  // characters, not bytes.
  WCHAR company[4];
  Get<void(WINAPI*)(WCHAR*, DWORD)>("GetCompanyName")(company, 4);
  EXPECT_STREQ(company, L"VEL");

  // The device library draws with the image library this one loaded.
  HMODULE images = Get<HMODULE(WINAPI*)()>("GetImgResInst")();
  EXPECT_NE(images, nullptr);
  // GetModuleHandleW finds only modules already loaded in this process and takes no reference, so
  // there is nothing to free here.
  EXPECT_EQ(images, GetModuleHandleW(L"ZEPLOR_R.DLL"));
}

TEST_F(PrcExports, PostersGiveWayWithoutEmfSpooling) {
  // The user-interface plug-in's apply asks for the poster rule by name.
  auto fix = Get<PFN_FixLayoutForSpool>("FixLayoutForSpool");
  ASSERT_NE(fix, nullptr);
  // A null session is accepted and reports no change.
  EXPECT_EQ(fix(nullptr), 0);
  auto doc = std::make_unique<DOCSESSION>();
  auto oem = std::make_unique<OEMDEV>();
  oem->nNup = 8;  // poster 3 x 3
  OEMUIPSPARAM sheet{};
  // The rule gets everything through the session: the record by way of uipsParam and the host's
  // items by way of cuipParam. These are plain pointers to objects of this test, which must
  // outlive the call.
  sheet.pOEMDM = oem.get();
  OPTITEM emf{};
  emf.pName = reinterpret_cast<LPTSTR>(kHostEmfSpoolItemName);
  emf.Sel = 1;  // the host spools RAW
  OEMCUIPPARAM cuip{};
  cuip.pDrvOptItems = &emf;
  cuip.cDrvOptItems = 1;
  doc->head = {1, kSessionKindDocument};
  doc->uipsParam = &sheet;
  doc->cuipParam = &cuip;
  EXPECT_EQ(fix(doc.get()), 1);
  // Only the loss of the poster is checked, not which N-up value takes its place.
  EXPECT_NE(oem->nNup, 8);
}

}  // namespace
