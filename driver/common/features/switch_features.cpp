// The on/off features: two 48-byte options each, the feature keyword followed
// by OFF (value 0) and by ON (value 1).
#include "common/features/switch_features.h"

namespace {

constexpr size_t Length(const char* s) {
  size_t n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

constexpr OPTIONITEM SwitchRow(const char* feature, const char* suffix, int32_t value) {
  OPTIONITEM row{};
  row.rowSize = sizeof(OPTIONITEM);
  size_t n = 0;
  for (size_t i = 0; feature[i] != '\0'; ++i) row.keyword[n++] = feature[i];
  for (size_t i = 0; suffix[i] != '\0'; ++i) row.keyword[n++] = suffix[i];
  row.value = value;
  row.iconId = kConstrainedIconId;
  return row;
}

constexpr SwitchOptions MakeSwitch(const char* feature) {
  SwitchOptions t{};
  t.rows[0] = SwitchRow(feature, "OFF", 0);
  t.rows[1] = SwitchRow(feature, "ON", 1);
  t.rows[2].rowSize = sizeof(OPTIONITEM);
  return t;
}

// Every keyword must leave room for "OFF" and the terminator.
#define ZEPLOR_CHECK_SWITCH(name) static_assert(Length(#name) + 3 < kOptionKeywordChars);
ZEPLOR_SWITCH_FEATURES(ZEPLOR_CHECK_SWITCH)
#undef ZEPLOR_CHECK_SWITCH

}  // namespace

#define ZEPLOR_DEFINE_SWITCH(name) constinit SwitchOptions g_sw_##name = MakeSwitch(#name);
ZEPLOR_SWITCH_FEATURES(ZEPLOR_DEFINE_SWITCH)
#undef ZEPLOR_DEFINE_SWITCH
