// Device capabilities as applications ask them through the host: the
// model's papers followed by the printer's own forms, resolutions, copies,
// collate and the questions the host's answer keeps.
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/devoption/devoption_list.h"
#include "common/plugin_devmode/printer_forms.h"
#include "common/plugin_devmode/printer_values.h"
#include "ui_host_fixture.h"

namespace {

// A built-in form of Wine's spooler with the size of A4 but a name of its own.
constexpr wchar_t kServerForm[] = L"A4 Small";

// SetUp leaves the numbers the tests compare against, taken while server forms are allowed. A test
// that turns them off can still use papers_, but offered_ and formRank_ no longer describe what
// the plug-in lists.
class DeviceCapabilitiesTest : public UiHostTest {
 protected:
  void SetUp() override {
    UiHostTest::SetUp();
    // Wine's spooler keeps no user forms (AddFormW answers without adding),
    // so the forms come in through the printer's UseServerForm.
    AllowServerForms(1);
    // The forms are filtered after AllowServerForms(1) because IsFormOffered reads the switch from
    // opt_; with the switch off, the built-in kServerForm would be skipped and never found.
    std::vector<PrinterForm> forms;
    ASSERT_TRUE(EnumPrinterForms(printer_, &forms));
    for (size_t j = 0; j < forms.size(); ++j) {
      if (!IsFormOffered(*TestModel().desc, opt_, forms[j])) continue;
      if (forms[j].name == kServerForm) {
        // The rank counts offered forms only, the position counts every form. If the form is at j
        // = 5 and two forms before it are not offered, formRank_ is 3 and formPosition_ is 5.
        formRank_ = offered_;
        formPosition_ = static_cast<int>(j);
      }
      ++offered_;
    }
    // Still -1 when the form is absent or not offered; the tests would then index the wrong entry.
    ASSERT_GE(formPosition_, 0);
    papers_ = CountModelPapers(*TestModel().desc);
    ASSERT_GT(papers_, 0);
  }
  // Writing the record again from the model's defaults also drops the tray options a test may have
  // stored on the printer.
  void TearDown() override {
    AllowServerForms(0);
    UiHostTest::TearDown();
  }

  // Starts from the model's defaults, so other changes in opt_ are lost. The same record goes to
  // the printer as raw bytes and stays in opt_, which keeps the test's own filtering in step with
  // what the plug-in reads.
  void AllowServerForms(int16_t allow) {
    opt_ = TestModel().defaultDevOption;
    opt_.UseServerForm = allow;
    SetPrinterDataW(printer_, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(&opt_),
                    sizeof opt_);
  }

  // `old` is the host's own answer, handed to the plug-in, and `result` receives the final one. A
  // null output asks for the count or value only.
  HRESULT Ask(WORD capability, void* output, DWORD old, DWORD* result) {
    return plugin()->DeviceCapabilities(nullptr, printer_, const_cast<PWSTR>(kTestPrinter), capability, output, nullptr,
                                        nullptr, old, result);
  }

  DEVOPTION opt_{};
  int offered_ = 0;
  // Index among the offered forms, used to find the form in the answered lists.
  int formRank_ = -1;
  // Index among all forms of the spooler, from which the form's paper id is made.
  int formPosition_ = -1;
  int papers_ = 0;
};

TEST_F(DeviceCapabilitiesTest, PapersAreTheModelsThenTheOfferedForms) {
  DWORD count = 0;
  ASSERT_EQ(Ask(DC_PAPERS, nullptr, 0, &count), S_OK);
  EXPECT_EQ(count, static_cast<DWORD>(papers_ + offered_));
  DWORD raised = 0;
  // The host's 5000 is kept for DC_PAPERS, while DC_MEDIAREADY below replaces the same number with
  // the real count.
  EXPECT_EQ(Ask(DC_PAPERS, nullptr, 5000, &raised), S_OK);
  EXPECT_EQ(raised, 5000u);
  DWORD ready = 0;
  EXPECT_EQ(Ask(DC_MEDIAREADY, nullptr, 5000, &ready), S_OK);
  EXPECT_EQ(ready, count);

  // The model's papers come first in every list, so with 10 papers and rank 3 the form is at index
  // 13. Ids, sizes and names must all keep this one order.
  int at = papers_ + formRank_;
  std::vector<WORD> ids(count);
  ASSERT_EQ(Ask(DC_PAPERS, ids.data(), 0, &count), S_OK);
  EXPECT_EQ(ids[0], TestModel().desc->PaperSizeRows[0].head.value);
  // Position 5 gives 6 | 0x1000 = 0x1006.
  EXPECT_EQ(ids[at], (formPosition_ + 1) | 0x1000);  // its place among all forms, gaps included

  std::vector<POINT> sizes(count);
  ASSERT_EQ(Ask(DC_PAPERSIZE, sizes.data(), 0, &count), S_OK);
  // Sizes are in tenths of a millimetre: 2100 by 2970 is 210 by 297 mm.
  EXPECT_EQ(sizes[at].x, 2100);
  EXPECT_EQ(sizes[at].y, 2970);
  EXPECT_EQ(sizes[0].x, TestModel().desc->PaperSizeRows[0].width);

  // Each name has a field of 64 characters. The x filling makes a name written without its
  // terminating null fail the comparison.
  std::vector<WCHAR> names(count * 64, L'x');
  ASSERT_EQ(Ask(DC_PAPERNAMES, names.data(), 0, &count), S_OK);
  EXPECT_STREQ(&names[at * 64], kServerForm);
  EXPECT_STREQ(&names[0], TestModel().desc->PaperSizeRows[0].name);
}

TEST_F(DeviceCapabilitiesTest, OnlyUserFormsWithoutServerForms) {
  // Replaces the record SetUp stored; offered_ keeps its old count, so only papers_ is compared.
  AllowServerForms(0);
  DWORD count = 0;
  EXPECT_EQ(Ask(DC_PAPERS, nullptr, 0, &count), S_OK);
  EXPECT_EQ(count, static_cast<DWORD>(papers_));  // Wine's forms are all built-in ones
}

TEST_F(DeviceCapabilitiesTest, ResolutionsAreDistinctPairsWithinTheHostsCount) {
  std::vector<std::pair<LONG, LONG>> expected;
  // The table ends at the row with an empty keyword. Rows may share a resolution, so a pair is
  // taken at its first appearance and the order of the table is kept.
  for (const RESOLUTIONROW* row = TestModel().desc->ResolutionRows; row->head.keyword[0] != '\0'; ++row) {
    std::pair<LONG, LONG> pair{row->xDpi, row->yDpi};
    if (std::find(expected.begin(), expected.end(), pair) == expected.end()) expected.push_back(pair);
  }
  DWORD count = 0;
  EXPECT_EQ(Ask(DC_ENUMRESOLUTIONS, nullptr, 7, &count), S_OK);
  EXPECT_EQ(count, 7u);  // the size question keeps the host's answer
  // Room for one pair more than expected, filled with -1, so that a write past the last pair
  // shows.
  std::vector<LONG> pairs(2 * (expected.size() + 1), -1);
  ASSERT_EQ(Ask(DC_ENUMRESOLUTIONS, pairs.data(), static_cast<DWORD>(expected.size() + 1), &count), S_OK);
  ASSERT_EQ(count, expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pairs[2 * i], expected[i].first);
    EXPECT_EQ(pairs[2 * i + 1], expected[i].second);
  }
  EXPECT_EQ(pairs[2 * expected.size()], -1);
  // With an output buffer the host's count is the limit in pairs: the roomy call above returns all
  // distinct pairs, this one stops after the first.
  ASSERT_EQ(Ask(DC_ENUMRESOLUTIONS, pairs.data(), 1, &count), S_OK);
  EXPECT_EQ(count, 1u);
}

TEST_F(DeviceCapabilitiesTest, SmallAnswers) {
  DWORD result = 0;
  EXPECT_EQ(Ask(DC_FIELDS, nullptr, 0x1, &result), S_OK);
  EXPECT_EQ(result, 0x21Du);
  EXPECT_EQ(Ask(DC_COPIES, nullptr, 0, &result), S_OK);
  EXPECT_EQ(result, static_cast<DWORD>(TestModel().desc->CopiesMax));
  DWORD buffer = 0;
  // Cleared so that the value left by the size question cannot pass for an answer of this call.
  result = 0;
  EXPECT_EQ(Ask(DC_COPIES, &buffer, 0, &result), E_NOTIMPL);  // still answered
  EXPECT_EQ(result, static_cast<DWORD>(TestModel().desc->CopiesMax));
  ASSERT_TRUE(WritePrinterDword(printer_, L"LDCol", 1));
  EXPECT_EQ(Ask(DC_COLLATE, nullptr, 0, &result), S_OK);
  EXPECT_EQ(result, 1u);
  EXPECT_EQ(Ask(DC_COLORDEVICE, nullptr, 0, &result), S_OK);
  EXPECT_EQ(result, static_cast<DWORD>(TestModel().desc->ColorDevice));
  EXPECT_EQ(Ask(DC_PRINTRATEPPM, nullptr, 0, &result), S_OK);
}

// Without its data file (and without ZEPLOR_D beside it) the plug-in knows
// none of the model's numbers: the host's answers stand, and the paper list
// holds no paper of the model and no form it could check.
TEST_F(DeviceCapabilitiesTest, WithoutTheDataFileTheHostsAnswersStand) {
  const std::wstring folder = DriverFolder() + L"\\uiplugin-nodata";
  CreateDirectoryW(folder.c_str(), nullptr);
  // FALSE lets the copy replace a DLL left by an earlier run, for which CreateDirectoryW may also
  // fail without harm.
  ASSERT_TRUE(CopyFileW((DriverFolder() + L"\\ZEPLOR_C.DLL").c_str(), (folder + L"\\ZEPLOR_C.DLL").c_str(), FALSE));
  std::wstring error;
  // Declared before the host, so the module is destroyed after it even when an assertion leaves
  // the test early.
  std::unique_ptr<PluginModule> bare = PluginModule::Load(folder, L"ZEPLOR_C.DLL", &error);
  ASSERT_NE(bare, nullptr) << std::string(error.begin(), error.end());
  std::unique_ptr<UiPluginHost> host;
  ASSERT_EQ(UiPluginHost::Open(*bare, &host, &error), S_OK);
  const auto ask = [&](WORD capability, void* output, DWORD old, DWORD* result) {
    return host->plugin()->DeviceCapabilities(nullptr, printer_, const_cast<PWSTR>(kTestPrinter), capability, output,
                                              nullptr, nullptr, old, result);
  };
  struct Case {
    WORD capability;
    HRESULT answer;
    DWORD result;  // 77 when none is written
  } cases[] = {{DC_COPIES, S_OK, 5},          {DC_STAPLE, E_NOTIMPL, 77},  {DC_COLORDEVICE, E_NOTIMPL, 77},
               {DC_PRINTRATE, S_OK, 0},       {DC_PRINTRATEUNIT, S_OK, 0}, {DC_PRINTRATEPPM, S_OK, 0},
               {DC_ENUMRESOLUTIONS, S_OK, 5}, {DC_PAPERS, S_OK, 5}};
  for (const Case& c : cases) {
    // 77 is neither the host's 5 nor 0, so an untouched result can be told from a kept or a zero
    // answer.
    DWORD result = 77;
    EXPECT_EQ(ask(c.capability, nullptr, 5, &result), c.answer) << c.capability;
    EXPECT_EQ(result, c.result) << c.capability;
  }
  DWORD count = 77;
  EXPECT_EQ(ask(DC_MEDIAREADY, nullptr, 5, &count), S_OK);
  EXPECT_EQ(count, 0u);
  // The host goes first, since the module can report that it may unload only once its plug-in
  // objects are released.
  host.reset();
  EXPECT_EQ(bare->CanUnloadNow(), S_OK);
}

// ZEPLOR_D answers the capabilities that follow the installed options.
TEST_F(DeviceCapabilitiesTest, InstalledOptionsAnswerStapleAndBins) {
  ASSERT_EQ(TestModel().desc->DevStaple, 1);
  struct Case {
    const char* outTray;
    const char* tray2;
    DWORD staple;
    DWORD bins;  // automatic, tray 1, bypass, and tray 2 when installed
  } cases[] = {{"DisOpOutTray1", "DisOpInTray2", 0, 3}, {"EnaOpOutTray1", "EnaOpInTray2", 1, 4}};
  for (const Case& c : cases) {
    // Each round starts from the defaults, so nothing carries over from the round before.
    opt_ = TestModel().defaultDevOption;
    ASSERT_TRUE(SetDevOptionValue(&opt_, TestModel().optionList, "OpOutTray1", c.outTray));
    ASSERT_TRUE(SetDevOptionValue(&opt_, TestModel().optionList, "OpInTray2", c.tray2));
    SetPrinterDataW(printer_, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(&opt_),
                    sizeof opt_);
    DWORD result = 99;
    EXPECT_EQ(Ask(DC_STAPLE, nullptr, 0, &result), S_OK);
    EXPECT_EQ(result, c.staple) << c.outTray;
    // The host's 3 gives way to 4 once tray 2 is installed.
    EXPECT_EQ(Ask(DC_BINS, nullptr, 3, &result), S_OK);
    EXPECT_EQ(result, c.bins) << c.tray2;
  }
}

}  // namespace
