// Every SNMP query against a device whose answers are broken on purpose
// (agent/hostile_responder.py): whatever comes back, no query crashes or
// hangs, no value outside its range reaches the caller, and an answer that
// cannot be read is never taken for the device's word. Each break is tried
// with several seeds; ZEPLOR_HOSTILE_ROUNDS sets how many (a longer run for
// a search, a short one in the suite), and ZEPLOR_HOSTILE_SHOW prints how
// each odd but readable answer changed the results.
#include "device_agents.h"  // Winsock before windows.h

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/contracts/ddproc_records.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/queries/device_tables.h"
#include "ddproc/uni/queries/option_rules.h"
#include "ddproc/uni/queries/supply_table.h"
#include "ddproc/uni/snmp/own_client.h"
#include "support/responder_control.h"

namespace {

constexpr char kHost[] = "127.0.0.1";

const char* const kKeywords[] = {"OpMachine", "OpMemory", "OpMemoryCard1", "OpHDD",      "OpInTray2",
                                 "OpInTray3", "OpInTray4", "OpInTray5",    "OpDuplex",   "OpOutTray1",
                                 "OpOutTray2", "opduplex", "OpStacker"};
constexpr int kKeywordCount = static_cast<int>(std::size(kKeywords));
constexpr int kSupplyItems = 12;

// What every query answered, as text, so two runs compare as a whole.
struct Outcome {
  std::vector<std::string> lines;
  ULONGLONG longestMs = 0;
  bool operator==(const Outcome& o) const { return lines == o.lines; }
};

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The option values a keyword may get: its rule row's values, a number in
// the form of its number variants ("500MB" beside "512MB" expecting 512), or
// nothing.
bool AllowedOption(const char* keyword, const char* value) {
  if (value[0] == '\0') return true;
  const OPTIONREQ_INFO& info = OptionReqInfo();
  for (uint64_t r = 0; r < info.ruleCount; ++r) {
    if (_stricmp(info.rules[r].keyword, keyword) != 0) continue;
    for (int32_t v = 0; v < info.rules[r].variantCount; ++v) {
      const OPTIONREQ_VARIANT& variant = info.rules[r].variants[v];
      if (std::strcmp(variant.value, value) == 0) return true;
      const size_t digits = std::strlen(variant.expected);
      if (variant.kind != kCompareInteger || digits == 0 || std::strncmp(variant.value, variant.expected, digits) != 0) {
        continue;
      }
      char* unit = nullptr;
      std::strtol(value, &unit, 10);
      if (unit != value && std::strcmp(unit, variant.value + digits) == 0) return true;
    }
  }
  return false;
}

void CheckSupply(const MRKSUP_ROW& row, const MRKSUP_ITEM& item, const std::string& where) {
  bool zero = item.kind == kSupplyNone && item.value == 0 && item.colour == 0;
  switch (row.kind) {
    case kSupplyPercent:
      EXPECT_TRUE(zero || (item.kind == kSupplyPercent && item.value >= 0 && item.value <= 100 &&
                           item.colour == row.colour) ||
                  (item.kind == kSupplyStatus && item.value == kSupplySomeLeft && item.colour == 0))
          << where << " kind " << item.kind << " value " << item.value;
      break;
    case kSupplyStatus:
      EXPECT_TRUE(zero || (item.kind == kSupplyStatus && item.value >= 0 && item.value <= 5 && item.colour == 0))
          << where << " kind " << item.kind << " value " << item.value;
      break;
    case kSupplyNotAsked:
      EXPECT_TRUE(item.kind == kSupplyNotAsked && item.value == 0 && item.colour == 0) << where;
      break;
    default:
      EXPECT_TRUE(zero) << where;
  }
}

bool Terminated(const char* field, size_t size) { return strnlen(field, size) < size; }

bool KnownProfileLocation(const char* keyword) {
  for (int32_t v = 0; v < 8; ++v) {
    const char* k = ProfileLocationKeyword(v);
    if (k != nullptr && std::strcmp(k, keyword) == 0) return true;
  }
  return false;
}

// Runs every query once and checks each answer against its range.
Outcome RunAll(const std::string& where) {
  Outcome out;
  int calls = 0;
  auto timed = [&](auto call) {
    ULONGLONG start = GetTickCount64();
    call();
    ULONGLONG ms = GetTickCount64() - start;
    out.longestMs = std::max(out.longestMs, ms);
    ++calls;
    if (ms > 5000) std::printf("%s: query %d took %llu ms\n", where.c_str(), calls, ms);
  };
  timed([&] {
    int model = -1;
    BOOL access = DDProc_IsCommunicateDevice(kHost, &model);
    out.lines.push_back("access " + std::to_string(access) + " " + std::to_string(access ? model : -1));
  });
  timed([&] {
    OPTIONREQ_ITEM items[kKeywordCount];
    std::memset(items, 0x5A, sizeof items);
    for (int i = 0; i < kKeywordCount; ++i) std::snprintf(items[i].keyword, 32, "%s", kKeywords[i]);
    BOOL ok = DDProc_OptionRequest(kHost, kKeywordCount, items);
    const DWORD error = GetLastError();
    // A session always opens on loopback; a request that waited unanswered
    // ends the round and says so.
    EXPECT_TRUE(ok || error == kSnmpNoAnswer) << where;
    for (const OPTIONREQ_ITEM& item : items) {
      EXPECT_TRUE(Terminated(item.value, sizeof item.value)) << where << " " << item.keyword;
      std::string value = Field(item.value, sizeof item.value);
      EXPECT_TRUE(AllowedOption(item.keyword, value.c_str())) << where << " " << item.keyword << "=" << value;
      out.lines.push_back(std::string("option ") + item.keyword + "=" + value);
    }
  });
  timed([&] {
    MRKSUP_ITEM items[kSupplyItems];
    std::memset(items, 0x33, sizeof items);
    for (int i = 0; i < kSupplyItems; ++i) std::snprintf(items[i].name, 32, "Consumable%d", i + 1);
    const BOOL supplied = MIB_MrkSupRequest(kHost, kSupplyItems, items);
    const DWORD supplyError = GetLastError();
    EXPECT_TRUE(supplied || supplyError == kSnmpNoAnswer) << where;
    for (int i = 0; i < kSupplyItems; ++i) {
      CheckSupply(SupplyTable()[i], items[i], where + " " + items[i].name);
      out.lines.push_back(std::string("supply ") + items[i].name + " " + std::to_string(items[i].kind) + " " +
                          std::to_string(items[i].value));
    }
  });
  for (int kind : {0, 1}) {
    timed([&] {
      OverlayInfo* info = MIB_OverlayRequest(kHost, kind);
      out.lines.push_back("overlays " + std::to_string(kind) + (info == nullptr ? " none" : ""));
      if (info == nullptr) return;
      EXPECT_LE(info->count, static_cast<uint32_t>(kLastTableIndex)) << where;
      EXPECT_EQ(static_cast<void*>(info->entries), static_cast<void*>(info + 1)) << where;
      for (uint32_t i = 0; i < info->count; ++i) {
        const OVERLAYENTRY& e = info->entries[i];
        EXPECT_TRUE(Terminated(e.name, sizeof e.name) && Terminated(e.text, sizeof e.text)) << where;
        std::string location = Field(e.location, sizeof e.location);
        EXPECT_TRUE(location == "OvlForm_HDD" || location == "OvlForm_MemoryCard1") << where << " " << location;
        if (i < 8) out.lines.push_back(Field(e.name, sizeof e.name) + "|" + location + "|" + Field(e.text, sizeof e.text));
      }
      out.lines.push_back("overlay count " + std::to_string(info->count));
      MIB_FreeOverlayInfo(info);
    });
  }
  timed([&] {
    ProfileInfo* info = MIB_ProfileRequest(kHost);
    out.lines.push_back(std::string("profiles") + (info == nullptr ? " none" : ""));
    if (info == nullptr) return;
    const auto* first = reinterpret_cast<const PROFILEINFOENTRY*>(info + 1);
    size_t total = 0;
    for (const PROFILELIST& list : info->lists) {
      EXPECT_EQ(list.entries, first + total) << where;  // one block, the lists in order
      total += list.count;
      for (uint32_t i = 0; i < list.count; ++i) {
        const PROFILEINFOENTRY& e = list.entries[i];
        EXPECT_TRUE(Terminated(e.name, sizeof e.name) && Terminated(e.text, sizeof e.text)) << where;
        EXPECT_TRUE(KnownProfileLocation(Field(e.location, sizeof e.location).c_str())) << where;
        EXPECT_TRUE(e.colourSpace == 6 || e.colourSpace == 10) << where << " " << e.colourSpace;
        if (i < 8) out.lines.push_back(Field(e.name, sizeof e.name) + "|" + e.location + "|" + std::to_string(e.colourSpace));
      }
      out.lines.push_back("profile count " + std::to_string(list.count));
    }
    EXPECT_LE(total, 3u * kLastTableIndex) << where;
    MIB_FreeOverlayInfo(reinterpret_cast<OverlayInfo*>(info));
  });
  return out;
}

// What the queries answer when no GET brings a usable answer: the option
// rows that need no query and the supplies that are not asked, nothing else.
Outcome AllRequestsFailed() {
  Outcome out;
  out.lines.push_back("access 0 -1");
  const OPTIONREQ_INFO& info = OptionReqInfo();
  for (const char* keyword : kKeywords) {
    std::string value;
    for (uint64_t r = 0; r < info.ruleCount; ++r) {
      const OPTIONREQ_RULE& rule = info.rules[r];
      if (_stricmp(rule.keyword, keyword) == 0 && rule.variants[0].baseOid[0] == '\0') value = rule.variants[0].value;
    }
    out.lines.push_back(std::string("option ") + keyword + "=" + value);
  }
  for (int i = 0; i < kSupplyItems; ++i) {
    bool notAsked = SupplyTable()[i].kind == kSupplyNotAsked;
    out.lines.push_back("supply Consumable" + std::to_string(i + 1) + " " + (notAsked ? "3" : "0") + " 0");
  }
  out.lines.push_back("overlays 0 none");
  out.lines.push_back("overlays 1 none");
  out.lines.push_back("profiles none");
  return out;
}

std::string Diff(const Outcome& got, const Outcome& want) {
  std::string text;
  for (size_t i = 0; i < std::max(got.lines.size(), want.lines.size()); ++i) {
    std::string g = i < got.lines.size() ? got.lines[i] : "-", w = i < want.lines.size() ? want.lines[i] : "-";
    if (g != w) text += "\n  got " + g + ", want " + w;
  }
  return text;
}

// How the queries must come out of a break.
enum class Expect {
  kAsClean,  // the break must not change anything: the answer is read as the device meant it
  kRefused,  // no answer is readable: every query fails
  kInRange,  // a readable but odd answer: any result, each within its range
};

struct Break {
  const char* mode;
  Expect expect;
  bool onlyWhenNamed = false;  // minutes long: run only when ZEPLOR_HOSTILE_MODES names it
};

constexpr Break kBreaks[] = {
    {"version", Expect::kAsClean},          // the version is not checked
    {"foreign_then_real", Expect::kAsClean},
    {"duplicate", Expect::kAsClean},
    {"other_source", Expect::kAsClean},      // another port or address is never heard
    {"outer_long", Expect::kRefused},
    {"outer_short", Expect::kRefused},
    {"value_long", Expect::kRefused},
    {"long_form", Expect::kRefused},         // length fields of 5 to 8 bytes
    {"indefinite", Expect::kRefused},
    {"depth_bomb", Expect::kRefused},
    {"wrong_tag", Expect::kRefused},
    {"community", Expect::kRefused},
    {"foreign_burst", Expect::kRefused},     // five answers to other requests end the wait
    {"truncated", Expect::kRefused},
    {"text_64k", Expect::kRefused},
    {"int_long", Expect::kRefused},
    {"huge_value", Expect::kRefused},        // more than 32 arcs or an arc above 2^32
    {"huge_name", Expect::kRefused},
    {"exception", Expect::kRefused},         // noSuchObject, noSuchInstance, endOfMibView
    {"loop", Expect::kAsClean},              // a table that starts over after its last row ends there
    {"endless", Expect::kInRange, true},     // every index answers: the walks stop at their last index
    {"nested_value", Expect::kInRange},      // a SEQUENCE value is taken as bytes
    {"text_nul", Expect::kInRange},
    {"text_long", Expect::kInRange},
    {"negative", Expect::kInRange},
    {"wrong_type", Expect::kInRange},
    {"error_status", Expect::kInRange},
    {"flip", Expect::kInRange},
};

int Rounds() {
  const char* text = std::getenv("ZEPLOR_HOSTILE_ROUNDS");
  int rounds = text != nullptr ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : 2;
}

class HostileDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(AgentPort("hostile"), 0) << "run through agent/run_with_agents.sh";
    UseAgent("hostile");
    ASSERT_TRUE(SetResponderMode("clean", 0));
  }
  void TearDown() override {
    SetResponderMode("clean", 0);
    SetSnmpAgentPort(161);
  }
};

TEST_F(HostileDevice, BrokenAnswersNeverPassForTheDevicesWord) {
  Outcome clean = RunAll("clean");
  ASSERT_EQ(clean.lines[1], "option OpMachine=OpMachine1");  // the responder plays the full device
  const Outcome failed = AllRequestsFailed();
  int rounds = Rounds(), calls = 0;
  const bool show = std::getenv("ZEPLOR_HOSTILE_SHOW") != nullptr;  // what each odd answer made of the results
  ULONGLONG longest = clean.longestMs;
  std::map<std::string, int> differing;
  const char* named = std::getenv("ZEPLOR_HOSTILE_MODES");  // a comma-separated choice of breaks
  for (const Break& b : kBreaks) {
    bool chosen = named == nullptr ? !b.onlyWhenNamed : ("," + std::string(named) + ",").find(
                                                            "," + std::string(b.mode) + ",") != std::string::npos;
    if (!chosen) continue;
    for (int seed = 1; seed <= rounds; ++seed) {
      ASSERT_TRUE(SetResponderMode(b.mode, seed)) << b.mode;
      std::string where = std::string(b.mode) + " seed " + std::to_string(seed);
      Outcome got = RunAll(where);
      calls += 6;
      longest = std::max(longest, got.longestMs);
      if (b.expect == Expect::kAsClean) {
        EXPECT_TRUE(got == clean) << where << Diff(got, clean);
      } else if (b.expect == Expect::kRefused) {
        EXPECT_TRUE(got == failed) << where << Diff(got, failed);
      }
      if (!(got == clean)) ++differing[b.mode];
      if (show && b.expect == Expect::kInRange) std::printf("%s:%s\n", where.c_str(), Diff(got, clean).c_str());
    }
  }
  std::printf("hostile answers: %d query calls, longest %llu ms\n", calls, longest);
  for (const auto& [mode, count] : differing) {
    if (show) std::printf("  %-18s %d of %d rounds differ from the clean device\n", mode.c_str(), count, rounds);
  }
}

// An answer that comes after the wait does not count; one that comes
// while the client waits after sending again does, as the same request's.
TEST_F(HostileDevice, LateAnswersCountOnlyWithinTheWait) {
  ASSERT_TRUE(SetResponderMode("late", 1));  // each answer 2.3 s after the request
  EXPECT_FALSE(MIB_IsAccessOK(kHost));  // two waits of 1000 ms
  OPTIONREQ_ITEM item{"OpMachine", ""};
  ASSERT_TRUE(DDProc_OptionRequest(kHost, 1, &item));
  EXPECT_STREQ(item.value, "OpMachine1");
}

}  // namespace
