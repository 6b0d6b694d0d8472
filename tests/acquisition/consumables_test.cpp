// The Consumables dialog on a recording view, asking the SNMP test agents
// through the real device library: the levels and states each agent serves.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "common/contracts/ddproc_funcs.h"
#include "common/contracts/ddproc_records.h"
#include "common/disptables/disp_str_table.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/printer/config/consumables_dialog.h"
#include "dproc/uni/printer/config/printer_page_texts.h"
#include "pages/page_fixture.h"
#include "support/agent_hosts.h"
#include "dproc/uni/model/attach/ddproc_binding.h"

namespace {

struct RecordedBars final : SupplyBars {
  std::map<int, std::pair<int, COLORREF>> bars;
  void Set(int barId, int percent, COLORREF colour) override { bars[barId] = {percent, colour}; }
};

// The dialog's controls on the fixture's view, and its texts as the library
// reads them at attach.
void SetUpDialog(PageFixture& f) {
  for (int r = 1; r <= kSupplyRowCount; ++r) {
    for (int id : {SupplyLabel(r), SupplyStatus(r), SupplyBar(r), SupplyPercentText(r)}) f.view.Add(id);
  }
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
  ASSERT_NE(file, nullptr);
  LoadPrinterPageTexts(DEVICEDATAREAD{file, f.model.desc()});
  XqfClose(file);
}

TEST(ConsumablesDialog, ShowsTheLevelsAndStatesTheDeviceServes) {
  const std::string host = AgentHost("full");
  ASSERT_FALSE(host.empty()) << "run through tests/device/agent/run_with_agents.sh";
  HMODULE module = LoadLibraryW(L"ZEPLOR_D.DLL");
  ASSERT_NE(module, nullptr);
  DDPROCFUNCS dd{};
  BindDDProcFuncs(module, &dd);
  std::initializer_list<int> controls = {kConsumablesRefresh, kConsumablesShop};
  PageFixture f(controls);
  SetUpDialog(f);
  std::snprintf(f.work().deviceHost, sizeof f.work().deviceHost, "%s", host.c_str());
  RecordedBars bars;
  ConsumablesDialog dialog(*f.env, dd, bars);
  ASSERT_TRUE(dialog.Refresh());
  // The full device's supplies by their object suffix: level of maximum.
  const std::map<std::string, int> percent = {{"1", 75}, {"2", 50}, {"3", 25}, {"4", 100}};
  const auto* rows = static_cast<const MRKSUP_ROW*>(dd.GET_MrkSupItemList());
  ASSERT_NE(rows, nullptr);
  int levels = 0, states = 0;
  for (int r = 1; r <= kSupplyRowCount && rows[r - 1].kind >= 0 && rows[r - 1].kind <= 3; ++r) {
    const MRKSUP_ROW& row = rows[r - 1];
    SCOPED_TRACE(row.name);
    // The supply's index: the last arc of its object suffix.
    const std::string suffix(row.suffix, strnlen(row.suffix, sizeof row.suffix));
    const std::string index = suffix.substr(suffix.find_last_of('.') + 1);
    const std::string key = "Consumable" + std::to_string(r);
    if (DispKeyText(g_DispConsumables, key.c_str()).empty()) {
      // A supply the model lacks (the colour toners of the monochrome model).
      EXPECT_FALSE(f.view.IsVisible(SupplyBar(r)));
      EXPECT_FALSE(f.view.IsVisible(SupplyStatus(r)));
    } else if (row.kind == 1 && percent.count(index) != 0) {
      const int p = percent.at(index);
      EXPECT_TRUE(f.view.IsVisible(SupplyBar(r)));
      EXPECT_FALSE(f.view.IsVisible(SupplyStatus(r)));
      EXPECT_EQ(f.view.GetText(SupplyPercentText(r)), std::to_wstring(p) + L"%");
      EXPECT_EQ(bars.bars[SupplyBar(r)], std::make_pair(p, row.colour));
      ++levels;
    } else if (row.kind == 2) {
      EXPECT_TRUE(f.view.IsVisible(SupplyStatus(r)));
      EXPECT_FALSE(f.view.GetText(SupplyStatus(r)).empty()) << "a state the dialog names";
      ++states;
    } else if (row.kind == 3) {
      EXPECT_FALSE(f.view.IsVisible(SupplyLabel(r))) << "a supply the model does not ask goes, label and all";
    }
    std::printf("[ supply   ] %-13s %ls%ls\n", row.name, f.view.GetText(SupplyPercentText(r)).c_str(),
                f.view.GetText(SupplyStatus(r)).c_str());
  }
  EXPECT_GE(levels, 1);
  EXPECT_GE(states, 1);
  ClearDDProcFuncs(&dd);
  FreeLibrary(module);
}

// Opened with no device to ask, the dialog shows only the supplies this
// monochrome model has and asks about: no colour toner, no row that no
// answer would ever fill.
TEST(ConsumablesDialog, WithoutAnAddressOnlyTheModelsOwnSuppliesAreShown) {
  HMODULE module = LoadLibraryW(L"ZEPLOR_D.DLL");
  ASSERT_NE(module, nullptr);
  DDPROCFUNCS dd{};
  BindDDProcFuncs(module, &dd);
  std::initializer_list<int> controls = {kConsumablesRefresh, kConsumablesShop};
  PageFixture f(controls);
  SetUpDialog(f);
  RecordedBars bars;
  ConsumablesDialog dialog(*f.env, dd, bars);
  dialog.Init();
  std::wstring shown;
  for (int r = 1; r <= kSupplyRowCount; ++r) {
    if (f.view.IsVisible(SupplyLabel(r))) shown += L"[" + f.view.GetText(SupplyLabel(r)) + L"]";
  }
  EXPECT_EQ(shown, L"[Toner][    Black][Waste Toner Box]");
  ClearDDProcFuncs(&dd);
  FreeLibrary(module);
}

}  // namespace
