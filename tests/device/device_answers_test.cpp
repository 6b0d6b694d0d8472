// Every answer the device library can give for an installed option of the
// model names a choice of that option in the model's data, so an answer is
// never dropped while the old choice silently stays.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/devoption/device_answers.h"
#include "common/devoption/devoption_list.h"
#include "common/plugin_devmode/plugin_model.h"
#include "ddproc/uni/queries/option_rules.h"

namespace {

TEST(DeviceAnswers, EverySnmpAnswerOfAnOptionHasItsChoice) {
  PluginModel model{};
  LoadPluginModel(GetModuleHandleW(nullptr), &model);
  ASSERT_NE(model.optionList, nullptr);
  const OPTIONREQ_INFO& info = OptionReqInfo();
  int checked = 0;
  for (uint64_t r = 0; r < info.ruleCount; ++r) {
    const OPTIONREQ_RULE& rule = info.rules[r];
    const int row = FindDevOption(model.optionList, rule.keyword);
    if (row < 0) continue;  // an option other models of the family have
    for (int v = 0; v < rule.variantCount; ++v) {
      const std::string value = rule.variants[v].value;
      // "OpMachine<n>": a device of the model that does not tell its speed.
      if (std::string(rule.keyword) == "OpMachine" && value.rfind("OpMachine", 0) == 0) continue;
      EXPECT_GE(FindDevOptAnswer(model.optionList[row].pChoices, value.c_str()), 0)
          << rule.keyword << " answers " << value << ", which no choice of the model names";
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
  FreePluginModel(&model);
}

// The finisher is not reported by the device itself but through its output
// tray: every read leaves the two agreeing with each other and with what the
// device said, whatever the record held before and whatever the finisher's
// own answer (the USB exchange always answers it not installed).
TEST(DeviceAnswers, TheFinisherFollowsItsOutputTrayAsTheDeviceReportsIt) {
  PluginModel model{};
  LoadPluginModel(GetModuleHandleW(nullptr), &model);
  ASSERT_NE(model.optionList, nullptr);
  const DEVOPTITEM* list = model.optionList;
  const int rows = CountDevOptionRows(list);
  const int tray = FindDevOption(list, "OpOutTray1");
  const int finisher = FindDevOption(list, "OpStaplerUnit");
  const int duplex = FindDevOption(list, "OpDuplex");
  ASSERT_GE(tray, 0);
  ASSERT_GE(finisher, 0);
  ASSERT_GE(duplex, 0);
  struct Case {
    const char* what;
    const char* trayAnswer;      // "" : the device said nothing of it
    const char* finisherAnswer;  // the finisher's own answer
    const char* finisherBefore;
    const char* finisherAfter;
    const char* trayAfter;
    bool changed;
  } cases[] = {
      {"bare device over a full record", "DisOpOutTray1", "", "EnaOpStaplerUnit", "DisOpStaplerUnit", "DisOpOutTray1",
       true},
      {"full device over a bare record", "EnaOpOutTray1", "", "DisOpStaplerUnit", "EnaOpStaplerUnit", "EnaOpOutTray1",
       true},
      {"full device over a full record", "enaopouttray1", "", "EnaOpStaplerUnit", "EnaOpStaplerUnit", "EnaOpOutTray1",
       false},
      {"the tray outweighs the finisher's own answer", "EnaOpOutTray1", "DisOpStaplerUnit", "DisOpStaplerUnit",
       "EnaOpStaplerUnit", "EnaOpOutTray1", true},
      // A USB printer answers its finisher always "not installed" and tells
      // it through its output tray: a record that already has it is unchanged.
      {"the finisher's own answer undone by its tray is no change", "EnaOpOutTray1", "DisOpStaplerUnit",
       "EnaOpStaplerUnit", "EnaOpStaplerUnit", "EnaOpOutTray1", false},
      {"a tray not reported leaves the finisher", "", "", "EnaOpStaplerUnit", "EnaOpStaplerUnit", "EnaOpOutTray1",
       false},
      {"an answer no choice names leaves both", "HalfOpOutTray1", "", "DisOpStaplerUnit", "DisOpStaplerUnit",
       "EnaOpOutTray1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DEVOPTION opt = model.defaultDevOption;
    ASSERT_EQ(SetDevOptionValue(&opt, list, "OpOutTray1", "EnaOpOutTray1"), 1);
    ASSERT_EQ(SetDevOptionValue(&opt, list, "OpStaplerUnit", c.finisherBefore), 1);
    ASSERT_EQ(SetDevOptionValue(&opt, list, "OpDuplex", "EnaOpDuplex"), 1);
    std::vector<OPTIONREQ_ITEM> items(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) strncpy(items[i].keyword, list[i].head.keyword, sizeof items[i].keyword - 1);
    strncpy(items[tray].value, c.trayAnswer, sizeof items[tray].value - 1);
    strncpy(items[finisher].value, c.finisherAnswer, sizeof items[finisher].value - 1);
    const DEVOPTION before = opt;
    EXPECT_EQ(TakeDeviceAnswers(list, items.data(), rows, &opt), c.changed);
    EXPECT_EQ(IsDevOptionValue(&opt, list, "OpStaplerUnit", c.finisherAfter), 1);
    EXPECT_EQ(IsDevOptionValue(&opt, list, "OpOutTray1", c.trayAfter), 1);
    // Options the device said nothing of keep their choice.
    EXPECT_EQ(opt.Option[duplex], before.Option[duplex]);
  }
  FreePluginModel(&model);
}

}  // namespace
