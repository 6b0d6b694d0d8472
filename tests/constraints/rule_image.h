// Writes constraint database images the way ZEPLOR_C.XQF lays them out, so
// tests can hand the loader well-formed and damaged files alike.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/xqf/xqf_format.h"

// Flattens a list of rules into four arrays (rule records, conditions, tokens and actions) and
// appends them behind a header in one byte vector. A rule's record is given counts but no
// positions, so its share of the other arrays follows from the order of the rules. The header is
// copied in last, once the offsets are known.
struct TestCondition {
  std::string feature;
  std::string option;
  int32_t compare = 1005;
};

struct TestRule {
  int32_t kind = 1022;
  std::string target, option, second;
  std::vector<TestCondition> conditions;
  std::vector<int32_t> tokens;  // written as given (no end added)
  std::vector<std::pair<int32_t, int32_t>> actions;
};

inline void PutWide(uint16_t (&field)[32], const std::string& text) {
  // Stops at 31 characters, so the last element keeps the caller's zero. The cast avoids sign
  // extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
  for (size_t i = 0; i < text.size() && i < 31; ++i) field[i] = static_cast<unsigned char>(text[i]);
}

inline xqf::CstCondition MakeCondition(const std::string& feature, const std::string& option, int32_t compare) {
  xqf::CstCondition c{};
  PutWide(c.feature, feature);
  PutWide(c.option, option);
  c.compare = compare;
  return c;
}

// The whole image; `fix` may damage the header before it is written.
template <typename Fix>
std::vector<uint8_t> WriteImage(const std::vector<TestRule>& rules, const char* versionKey, Fix fix) {
  std::vector<xqf::CstRule> records;
  std::vector<xqf::CstCondition> conditions;
  std::vector<int32_t> tokens;
  std::vector<xqf::CstAction> actions;
  for (const TestRule& r : rules) {
    xqf::CstRule rec{};
    rec.kind = r.kind;
    // The count wraps at 256, yet every condition is still appended below, which would shift the
    // share of each later rule.
    rec.conditionCount = static_cast<uint8_t>(r.conditions.size());
    rec.tokenCount = static_cast<int32_t>(r.tokens.size());
    rec.actionCount = static_cast<uint8_t>(r.actions.size());
    // The target's option slot carries `second`; the rule's own option goes into targetOption,
    // whose feature stays empty.
    rec.target = MakeCondition(r.target, r.second, 0);
    rec.targetOption = MakeCondition("", r.option, 0);
    records.push_back(rec);
    for (const TestCondition& c : r.conditions) conditions.push_back(MakeCondition(c.feature, c.option, c.compare));
    tokens.insert(tokens.end(), r.tokens.begin(), r.tokens.end());
    for (auto [kind, argument] : r.actions) actions.push_back({kind, argument});
  }
  xqf::CstHeader h{};
  std::strncpy(h.versionKey, versionKey, sizeof(h.versionKey) - 1);
  std::strncpy(h.versionText, "7", sizeof(h.versionText) - 1);
  // Header room comes first, so offsets count from the start of the image.
  std::vector<uint8_t> image(sizeof h);
  auto append = [&](const void* data, size_t n) {
    // Taken before the insert; an empty array therefore gets the same offset as the one after it.
    uint32_t at = static_cast<uint32_t>(image.size());
    image.insert(image.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + n);
    return at;
  };
  h.ruleCount = static_cast<int32_t>(records.size());
  h.rules = append(records.data(), records.size() * sizeof(xqf::CstRule));
  h.conditionCount = static_cast<int32_t>(conditions.size());
  h.conditions = append(conditions.data(), conditions.size() * sizeof(xqf::CstCondition));
  h.tokenCount = static_cast<int32_t>(tokens.size());
  h.tokens = append(tokens.data(), tokens.size() * sizeof(int32_t));
  h.actionCount = static_cast<int32_t>(actions.size());
  h.actions = append(actions.data(), actions.size() * sizeof(xqf::CstAction));
  // Runs after all counts and offsets are set, so its changes stick, and the arrays stay as
  // written.
  fix(h);
  std::memcpy(image.data(), &h, sizeof h);
  return image;
}

inline std::vector<uint8_t> WriteImage(const std::vector<TestRule>& rules, const char* versionKey = "Ver_Cst") {
  return WriteImage(rules, versionKey, [](xqf::CstHeader&) {});
}

// A rule of `kind` with one condition and the expression "0 end".
inline TestRule SimpleRule(int32_t kind, const std::string& target = "DoubleSides") {
  // Values follow TestRule's member order; swapping two of its strings would still compile.
  return TestRule{kind, target, "Simplex", "", {{"Copies", "1", 1005}}, {0, 1017}, {}};
}
