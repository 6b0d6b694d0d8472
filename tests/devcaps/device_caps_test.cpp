// Device capabilities answered from the model's data, with a printer's
// custom papers and forms of Wine's spooler in the paper list.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/devoption/devoption_builtin.h"
#include "common/devoption/devoption_list.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "dproc/uni/model/settings/device_caps.h"
#include "dproc/uni/model/settings/paper_list.h"
#include "support/model_fixture.h"
#include "support/test_printers.h"

namespace {

constexpr const WCHAR* kDeviceCapsPrinter = L"zeplor-devcaps";
constexpr const WCHAR* kUserForm = L"Zeplor Test Form 150x200";
constexpr const WCHAR* kOutsideForm = L"Zeplor Test Form 50x50";
[[maybe_unused]] const bool g_deviceCapsPrinters = RegisterTestPrinters({{kDeviceCapsPrinter, 0}});

size_t ModelPaperCount(const DEVDESC* desc) { return static_cast<size_t>(CountDescRows(desc->PaperSizeRows)); }

void AddTestForm(HANDLE printer, const WCHAR* name, LONG width, LONG length) {
  FORM_INFO_1W form{};
  form.Flags = FORM_USER;
  form.pName = const_cast<WCHAR*>(name);
  form.Size = {width, length};
  form.ImageableArea = {0, 0, width, length};
  if (!::AddFormW(printer, 1, reinterpret_cast<BYTE*>(&form))) {
    ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS)) << "AddFormW";
  }
}

// ZEPLOR_D's answer as the settings model sees it: bins only.
WORD s_capability = 0;
const DEVOPTION* s_option = nullptr;
BOOL WINAPI FakeDeviceLibrary(const DEVDESC*, const DEVOPTITEM*, const OEMDEV*, const DEVOPTION* opt, WORD cap, void*,
                              DWORD* result) {
  s_capability = cap;
  s_option = opt;
  if (cap != DC_BINS) return FALSE;
  *result = 6;
  return TRUE;
}

class DeviceCaps : public ::testing::Test {
 protected:
  void SetUp() override {
    dm.dmSize = sizeof dm;
    dm.dmFields = DM_PAPERSIZE | DM_COPIES;
    dm.dmDriverExtra = 10592;
    dm.dmSpecVersion = DM_SPECVERSION;
    dm.dmDriverVersion = 0x100;
    oem = fx.builtin();
    InitBuiltinDevOption(&option);
    InitDevDMode(&devDMode, option);
  }
  DWORD Ask(WORD cap, void* out, const DEVDMODE* dd = nullptr, HANDLE printer = nullptr,
            const SETTINGSMODEL* model = nullptr) {
    return DeviceCapabilities(model != nullptr ? *model : fx.model(), &dm, &oem, dd, cap, out, printer);
  }
  ModelFixture fx;
  DEVMODEW dm{};
  OEMDEV oem{};
  DEVOPTION option{};
  DEVDMODE devDMode{};
};

TEST_F(DeviceCaps, PapersOfTheModel) {
  size_t n = ModelPaperCount(fx.desc());
  ASSERT_EQ(Ask(DC_PAPERS, nullptr), n);
  std::vector<WORD> ids(n);
  std::vector<POINT> sizes(n);
  std::vector<WCHAR> names(n * 64);
  EXPECT_EQ(Ask(DC_PAPERS, ids.data()), n);
  EXPECT_EQ(Ask(DC_PAPERSIZE, sizes.data()), n);
  EXPECT_EQ(Ask(DC_PAPERNAMES, names.data()), n);
  for (size_t i = 0; i < n; ++i) {
    const PAPERROW& row = fx.desc()->PaperSizeRows[i];
    EXPECT_EQ(ids[i], row.head.value);
    EXPECT_STREQ(&names[i * 64], row.name);
    if (row.head.value != 256) {
      EXPECT_EQ(sizes[i].x, row.width);
      EXPECT_EQ(sizes[i].y, row.length);
    } else {
      EXPECT_EQ(sizes[i].x, oem.sizInUserDefPaperMM.cx);  // the user size is the record's
    }
  }
}

TEST_F(DeviceCaps, NumbersOfTheModel) {
  EXPECT_EQ(Ask(DC_COPIES, nullptr), static_cast<DWORD>(fx.desc()->CopiesMax));
  EXPECT_EQ(Ask(DC_DUPLEX, nullptr), 1u);
  EXPECT_EQ(Ask(DC_COLLATE, nullptr), 0u);
  EXPECT_EQ(Ask(DC_FIELDS, nullptr), dm.dmFields);
  EXPECT_EQ(Ask(DC_EXTRA, nullptr), 10592u);
  EXPECT_EQ(Ask(DC_ORIENTATION, nullptr), oem.bRotate270 ? 270u : 90u);
  POINT extent{};
  EXPECT_EQ(Ask(DC_MINEXTENT, &extent), static_cast<DWORD>(MAKELONG(762, 1270)));
  EXPECT_EQ(extent.x, 762);
  EXPECT_EQ(extent.y, 1270);
  EXPECT_EQ(Ask(DC_MAXEXTENT, nullptr), static_cast<DWORD>(MAKELONG(2970, 4318)));
  EXPECT_EQ(Ask(DC_STAPLE, nullptr), fx.desc()->DevStaple != 0 ? 1u : 0u);
  EXPECT_EQ(Ask(0x7777, nullptr), kCapsNotAnswered);
  EXPECT_EQ(DeviceCapabilities(fx.model(), nullptr, &oem, nullptr, DC_COPIES, nullptr, nullptr), kCapsNotAnswered);
}

TEST_F(DeviceCaps, ResolutionsListedOncePerPair) {
  // The model's two 600 x 600 rows (two bit depths) give one pair, in row order.
  LONG pairs[8] = {};
  ASSERT_EQ(Ask(DC_ENUMRESOLUTIONS, pairs), 2u);
  EXPECT_EQ(pairs[0], 600);
  EXPECT_EQ(pairs[1], 600);
  EXPECT_EQ(pairs[2], 1200);
  EXPECT_EQ(pairs[3], 1200);
  EXPECT_EQ(pairs[4], 0);
}

TEST_F(DeviceCaps, MediaTypesAndPrintRate) {
  size_t n = 0;
  while (fx.desc()->MediaTypeRows[n].head.keyword[0] != '\0') ++n;
  std::vector<DWORD> values(n);
  ASSERT_EQ(Ask(DC_MEDIATYPES, values.data()), n);
  EXPECT_EQ(values[1], static_cast<DWORD>(fx.desc()->MediaTypeRows[1].head.value));
  EXPECT_EQ(Ask(DC_PRINTRATE, nullptr), static_cast<DWORD>(fx.desc()->PrintRate));
  // The installed machine type names its own speed.
  DEVDMODE machine = devDMode;
  machine.DevOption.OptionCount = 1;
  machine.DevOption.Option[0] = 1;  // "OpMachine" is the first option: M5X_45
  ASSERT_EQ(FindDevOption(fx.model().options, "OpMachine"), 0);
  EXPECT_EQ(Ask(DC_PRINTRATE, nullptr, &machine), 45u);
  EXPECT_EQ(Ask(DC_PRINTRATEPPM, nullptr, &machine), 45u);
  EXPECT_EQ(Ask(DC_PRINTRATEUNIT, nullptr, &machine), 4u);  // IPM
}

TEST_F(DeviceCaps, BinsComeFromTheDeviceLibrary) {
  EXPECT_EQ(Ask(DC_BINS, nullptr, &devDMode), kCapsNotAnswered);  // not bound: not answered
  SETTINGSMODEL model = fx.model();
  model.deviceCapabilities = FakeDeviceLibrary;
  EXPECT_EQ(Ask(DC_BINS, nullptr, &devDMode, nullptr, &model), 6u);
  EXPECT_EQ(s_capability, DC_BINS);
  EXPECT_EQ(s_option, &devDMode.DevOption);
  EXPECT_EQ(Ask(DC_COPIES, nullptr, &devDMode, nullptr, &model), static_cast<DWORD>(fx.desc()->CopiesMax));
}

TEST_F(DeviceCaps, CustomPapersAndServerFormsJoinThePaperList) {
  HANDLE printer = OpenTestPrinterForWrite(kDeviceCapsPrinter);
  AddTestForm(printer, kUserForm, 150000, 200000);   // inside the user-size range
  AddTestForm(printer, kOutsideForm, 50000, 50000);  // too small, no model paper of its size
  CUSTOMPAPERDATA custom{};
  custom.nCount = 1;
  std::wcscpy(custom.Entry[0].szName, L"My Card");
  custom.Entry[0].nWidth = 100000;
  custom.Entry[0].nLength = 150000;
  custom.Entry[0].nPaperId = 512;
  ASSERT_EQ(SetPrinterDataW(printer, const_cast<WCHAR*>(kCustomPaperValue), REG_BINARY,
                            reinterpret_cast<BYTE*>(&custom), sizeof custom),
            static_cast<DWORD>(ERROR_SUCCESS));

  size_t model = ModelPaperCount(fx.desc());
  // Without server forms allowed, the custom paper follows the model's papers.
  DWORD n = Ask(DC_PAPERS, nullptr, &devDMode, printer);
  ASSERT_EQ(n, model + 1);
  std::vector<WORD> ids(n);
  Ask(DC_PAPERS, ids.data(), &devDMode, printer);
  EXPECT_EQ(ids[model], 512);

  devDMode.DevOption.UseServerForm = 1;
  n = Ask(DC_PAPERNAMES, nullptr, &devDMode, printer);
  std::vector<WCHAR> names(n * 64);
  ids.assign(n, 0);
  std::vector<POINT> sizes(n);
  Ask(DC_PAPERNAMES, names.data(), &devDMode, printer);
  Ask(DC_PAPERS, ids.data(), &devDMode, printer);
  Ask(DC_PAPERSIZE, sizes.data(), &devDMode, printer);
  // Every spooler form that the filter takes is offered, in enumeration
  // order, with 0x1000 and its position as id and its size in 0.1 mm.
  std::vector<BYTE> storage;
  std::vector<FORM_INFO_1W> forms = EnumPrinterForms(printer, &storage);
  ASSERT_FALSE(forms.empty());
  size_t next = model + 1;
  bool userFormEnumerated = false;
  for (size_t pos = 0; pos < forms.size(); ++pos) {
    const FORM_INFO_1W& form = forms[pos];
    userFormEnumerated = userFormEnumerated || std::wstring(form.pName) == kUserForm;
    EXPECT_NE(std::wstring(form.pName), kOutsideForm) << "too small and of no model paper's size";
    if (!FilterServerForm(*fx.desc(), &custom, form, nullptr)) continue;
    ASSERT_LT(next, n);
    EXPECT_STREQ(&names[next * 64], form.pName);
    EXPECT_EQ(ids[next], 0x1000 | (pos + 1));
    EXPECT_EQ(sizes[next].x, form.Size.cx / 100);
    ++next;
  }
  EXPECT_EQ(next, n) << "nothing but the model's papers, the custom paper and the forms";
  for (DWORD i = 0; i < n; ++i) {
    // A server form named like a model paper is never offered twice.
    for (DWORD j = 0; j < i; ++j) EXPECT_NE(std::wstring(&names[i * 64]), std::wstring(&names[j * 64])) << i;
  }
  // Wine 8's spooler answers AddFormW with success but enumerates only its
  // fixed form table; where the form is enumerated it must be offered.
  if (userFormEnumerated) {
    int index = -1;
    for (DWORD i = 0; i < n; ++i) {
      if (std::wstring(&names[i * 64]) == kUserForm) index = static_cast<int>(i);
    }
    EXPECT_GE(index, 0);
  }

  // A form's id leads back to it, and names are cut to the caller's size.
  ASSERT_GT(n, model + 1);
  int last = static_cast<int>(n - 1);
  EXPECT_EQ(FindPaperListIndex(fx.model(), oem, &devDMode, ids[last], printer), last);
  WCHAR name[64];
  ASSERT_TRUE(GetPaperListName(fx.model(), oem, &devDMode, last, name, 4, printer));
  EXPECT_EQ(std::wstring(name), std::wstring(&names[last * 64]).substr(0, 3));

  DeleteFormW(printer, const_cast<WCHAR*>(kUserForm));
  DeleteFormW(printer, const_cast<WCHAR*>(kOutsideForm));
  custom.nCount = 0;  // Wine's spooler cannot delete printer data
  SetPrinterDataW(printer, const_cast<WCHAR*>(kCustomPaperValue), REG_BINARY, reinterpret_cast<BYTE*>(&custom),
                  sizeof custom);
  ClosePrinter(printer);
}

TEST(PaperList, ServerFormFilter) {
  ModelFixture fx;
  FORM_INFO_1W form{};
  int userSize = -1;
  form.pName = const_cast<WCHAR*>(L"Something");
  form.Size = {210000, 297000};  // A4 inside the user range
  EXPECT_TRUE(FilterServerForm(*fx.desc(), nullptr, form, &userSize));
  EXPECT_EQ(userSize, 1);
  form.Size = {2000000, 297000};  // outside, no model paper
  EXPECT_FALSE(FilterServerForm(*fx.desc(), nullptr, form, &userSize));
  form.pName = const_cast<WCHAR*>(L"A4");  // a model paper's name
  form.Size = {210000, 297000};
  EXPECT_FALSE(FilterServerForm(*fx.desc(), nullptr, form, &userSize));
  CUSTOMPAPERDATA custom{};
  custom.nCount = 30;  // damaged count: only ten entries are read
  std::wcscpy(custom.Entry[9].szName, L"Mine");
  form.pName = const_cast<WCHAR*>(L"Mine");
  EXPECT_FALSE(FilterServerForm(*fx.desc(), &custom, form, &userSize));
}

}  // namespace
