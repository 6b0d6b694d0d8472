// The Consumables dialog on a recording view, asking the SNMP test agents
// through the real device library: the levels and states each agent serves.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/contracts/ddproc_funcs.h"
#include "common/contracts/ddproc_records.h"
#include "common/disptables/disp_str_table.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/printer/config/configure_page.h"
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

// Supplies the device tells without a percent to show: the black toner of
// the "low" device reports only that some is left (-3), the waste toner box
// is nearly full; on the "empty" device the black toner at 0 % says it is
// empty in words. Found in any letter case, the status words are the
// model's own.
TEST(ConsumablesDialog, SuppliesWithoutAPercentAreSaidInWords) {
  HMODULE module = LoadLibraryW(L"ZEPLOR_D.DLL");
  ASSERT_NE(module, nullptr);
  DDPROCFUNCS dd{};
  BindDDProcFuncs(module, &dd);
  constexpr int kBlack = 5, kWasteBox = 11;
  struct Case {
    const char* state;
    int row;
    std::wstring words;
  } cases[] = {
      {"low", kBlack, L"Some left"},
      {"low", kWasteBox, L"Nearly full"},
      {"empty", kBlack, L"Empty: replace it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " row " + std::to_string(c.row));
    const std::string host = AgentHost(c.state);
    ASSERT_FALSE(host.empty()) << "run through tests/device/agent/run_with_agents.sh";
    std::initializer_list<int> controls = {kConsumablesRefresh, kConsumablesShop};
    PageFixture f(controls);
    SetUpDialog(f);
    // The model's status keys in another letter case (put back below).
    std::vector<std::string> keys;
    for (DISPSTRTBL* row = g_DispConsumables; row->ids[0] != 0; ++row) {
      keys.emplace_back(row->key, strnlen(row->key, sizeof row->key));
      if (std::strncmp(row->key, "Consum", 6) == 0 && std::strncmp(row->key, "Consumable", 10) != 0) {
        for (char* k = row->key; *k != '\0'; ++k) *k = static_cast<char>(std::toupper(static_cast<unsigned char>(*k)));
      }
    }
    std::snprintf(f.work().deviceHost, sizeof f.work().deviceHost, "%s", host.c_str());
    RecordedBars bars;
    ConsumablesDialog dialog(*f.env, dd, bars);
    ASSERT_TRUE(dialog.Refresh());
    EXPECT_TRUE(f.view.IsVisible(SupplyStatus(c.row)));
    EXPECT_FALSE(f.view.IsVisible(SupplyBar(c.row)));
    EXPECT_FALSE(f.view.IsVisible(SupplyPercentText(c.row)));
    EXPECT_EQ(f.view.GetText(SupplyStatus(c.row)), c.words);
    size_t k = 0;
    for (DISPSTRTBL* row = g_DispConsumables; row->ids[0] != 0; ++row, ++k) {
      std::snprintf(row->key, sizeof row->key, "%s", keys[k].c_str());
    }
  }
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
  // The heading "Toner" never has a level or a status: no empty bar of its
  // own above its colour's, whether the device answered or not.
  for (int id : {SupplyStatus(1), SupplyBar(1), SupplyPercentText(1)}) {
    EXPECT_FALSE(f.view.IsVisible(id)) << "control " << id << " of the heading";
  }
  EXPECT_TRUE(f.view.IsVisible(SupplyBar(5))) << "the black toner keeps its bar until the device tells its state";
  ClearDDProcFuncs(&dd);
  FreeLibrary(module);
}

INT_PTR CALLBACK QuietProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

RECT RectIn(HWND dialog, int id) {
  RECT r{};
  GetWindowRect(GetDlgItem(dialog, id), &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The rows of supplies the model lacks leave no band: on the real template,
// with the rows this model hides (its colour toners and the units it does
// not ask about), the shown rows take the first places, each row's controls
// with it, and the buttons and the dialog's bottom come up by as much.
TEST(ConsumablesDialog, HiddenRowsLeaveNoBandOnTheRealTemplate) {
  HMODULE dialogs = LoadLibraryW(L"ZEPLOR_S.DLL");
  ASSERT_NE(dialogs, nullptr);
  HWND dialog = CreateDialogParamW(dialogs, MAKEINTRESOURCEW(kConsumablesDialog), nullptr, &QuietProc, 0);
  ASSERT_NE(dialog, nullptr);
  std::vector<LONG> places;
  for (int r = 1; r <= kSupplyRowCount; ++r) places.push_back(RectIn(dialog, SupplyLabel(r)).top);
  const LONG barBelowLabel = RectIn(dialog, SupplyBar(5)).top - places[4];
  const LONG cancelTop = RectIn(dialog, IDCANCEL).top;
  RECT window{};
  GetWindowRect(dialog, &window);
  const std::vector<int> shown = {1, 5, 11};
  for (int r = 1; r <= kSupplyRowCount; ++r) {
    if (std::find(shown.begin(), shown.end(), r) != shown.end()) continue;
    for (int id : {SupplyLabel(r), SupplyStatus(r), SupplyBar(r), SupplyPercentText(r)}) {
      ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
    }
  }
  // A hint stands under the supplies: its room stays.
  SetDlgItemTextW(dialog, 1016, L"The printer's network address is not known.");
  LayOutConsumables(dialog);
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(shown[i]);
    EXPECT_EQ(RectIn(dialog, SupplyLabel(shown[i])).top, places[i]);
  }
  EXPECT_EQ(RectIn(dialog, SupplyBar(5)).top - RectIn(dialog, SupplyLabel(5)).top, barBelowLabel)
      << "a row's controls move with its label";
  const LONG shift = places.back() - places[shown.size() - 1];
  EXPECT_GT(shift, 0);
  EXPECT_EQ(RectIn(dialog, IDCANCEL).top, cancelTop - shift);
  RECT after{};
  GetWindowRect(dialog, &after);
  EXPECT_EQ(after.bottom - after.top, window.bottom - window.top - shift);
  DestroyWindow(dialog);
  FreeLibrary(dialogs);
}

// Without a hint its room goes too: the line and the buttons come up to
// where the hint would begin, and the dialog's bottom with them.
TEST(ConsumablesDialog, NoHintLeavesNoBand) {
  HMODULE dialogs = LoadLibraryW(L"ZEPLOR_S.DLL");
  ASSERT_NE(dialogs, nullptr);
  HWND dialog = CreateDialogParamW(dialogs, MAKEINTRESOURCEW(kConsumablesDialog), nullptr, &QuietProc, 0);
  ASSERT_NE(dialog, nullptr);
  LayOutConsumables(dialog);
  const LONG hintTop = RectIn(dialog, 1016).top;
  const LONG lineTop = RectIn(dialog, 1069).top;
  const LONG cancelTop = RectIn(dialog, IDCANCEL).top;
  RECT window{};
  GetWindowRect(dialog, &window);
  for (int id : {1015, 1016}) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
  LayOutConsumables(dialog);
  const LONG band = lineTop - hintTop;
  EXPECT_GT(band, 0);
  EXPECT_EQ(RectIn(dialog, 1069).top, hintTop);
  EXPECT_EQ(RectIn(dialog, IDCANCEL).top, cancelTop - band);
  RECT after{};
  GetWindowRect(dialog, &after);
  EXPECT_EQ(after.bottom - after.top, window.bottom - window.top - band);
  DestroyWindow(dialog);
  FreeLibrary(dialogs);
}

}  // namespace
