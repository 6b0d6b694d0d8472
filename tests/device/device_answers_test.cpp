// Every answer the device library can give for an installed option of the
// model names a choice of that option in the model's data, so an answer is
// never dropped while the old choice silently stays.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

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

}  // namespace
