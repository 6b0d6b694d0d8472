// Every PluginTest runs once for each plug-in.
#include "plugin_cases.h"

INSTANTIATE_TEST_SUITE_P(Plugins, PluginTest, ::testing::ValuesIn(PluginCases()),
                         [](const auto& info) { return std::string(info.param.name); });
