/*
 * Answers option keywords by asking the device over SNMP and matching its replies against a table
 * of rules. DDProc_OptionRequest finds the rule for each item, AnswerOptionRule tries the rule's
 * variants in order, and VariantApplies compares one reply with what a variant expects. One
 * session serves all items of a call, and the first request that waits unanswered ends the round.
 * The remaining exports test whether a device can be reached or hand out the tables.
 */
#include "ddproc/uni/queries/option_request.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/frame/text_fields.h"
#include "ddproc/uni/snmp/oid_text.h"
#include "ddproc/uni/snmp/own_client.h"
#include "ddproc/uni/snmp/snmp_api_table.h"

bool VariantApplies(const OPTIONREQ_VARIANT& variant, const SnmpAnswer& answer) {
  switch (variant.kind) {
    case kCompareAnswered:
      return answer.requestOk && answer.errorStatus == 0;
    case kCompareInteger: {
      char* end = nullptr;
      long expected = std::strtol(variant.expected, &end, 10);
      // The end pointer rejects an expected text without a number, which would otherwise read as 0
      // and match a device that answers 0.
      return answer.HasInteger() && end != variant.expected && answer.number == expected;
    }
    case kCompareText:
      // The text must match exactly, including case, unlike the keyword lookups.
      return answer.HasText() && answer.errorStatus == 0 && answer.text == variant.expected;
    case kCompareOid: {
      if (!answer.requestOk || answer.errorStatus != 0 || answer.errorIndex != 0 ||
          answer.type != ASN_OBJECTIDENTIFIER) {
        return false;
      }
      UINT arcs[kMaxTextArcs];
      size_t count = 0;
      // The order of the tests matters: the counts must agree before the compare, or it could read
      // past the shorter list of arcs.
      return ParseOidText(variant.expected, arcs, kMaxTextArcs, &count) && count == answer.arcs.size() &&
             std::memcmp(arcs, answer.arcs.data(), count * sizeof(UINT)) == 0;
    }
    default:
      return false;
  }
}

namespace {

// The unit a number variant's value carries behind the number it expects
// ("MB" of "512MB" expecting "512"); null when its value is not so made.
const char* NumberUnit(const OPTIONREQ_VARIANT& variant) {
  if (variant.kind != kCompareInteger) return nullptr;
  const size_t digits = strnlen(variant.expected, sizeof variant.expected);
  // The value must begin with the expected number. A value equal to that number gives an empty
  // unit, not null, so it still counts as a number variant.
  if (digits == 0 || std::strncmp(variant.value, variant.expected, digits) != 0) return nullptr;
  return variant.value + digits;
}

}  // namespace

bool AnswerOptionRule(SnmpQuerySession& session, const OPTIONREQ_RULE& rule, char (&value)[32], bool* unanswered) {
  std::memset(value, 0, sizeof value);
  const char* unit = nullptr;
  bool numberAnswered = false;
  long number = 0;
  for (int32_t i = 0; i < rule.variantCount; ++i) {
    const OPTIONREQ_VARIANT& variant = rule.variants[i];
    // A variant without a base object applies unconditionally, so it serves as the default after
    // the variants before it, and nothing behind it is reached.
    if (variant.baseOid[0] == '\0') {
      CopyTextField(value, variant.value);
      return true;
    }
    // An empty suffix ends the variants early, but a number already answered is still used below.
    if (variant.suffix[0] == '\0') break;
    SnmpAnswer answer = session.Get(variant.baseOid, variant.suffix);
    // A failed request gives up the whole rule, and a number noted from an earlier variant is
    // dropped with it.
    if (!answer.requestOk) {
      if (unanswered != nullptr) *unanswered = answer.unanswered;
      return false;
    }
    if (VariantApplies(variant, answer)) {
      CopyTextField(value, variant.value);
      return true;
    }
    // The number fits no variant so far, but its unit is kept in case none does. With variants for
    // "512MB" and "1024MB", an answer of 2048 becomes "2048MB". When several variants qualify, the
    // last one's number and unit are used.
    if (const char* own = NumberUnit(variant); own != nullptr && answer.HasInteger()) {
      unit = own;
      numberAnswered = true;
      number = answer.number;
    }
  }
  if (!numberAnswered) return false;
  std::snprintf(value, sizeof value, "%ld%s", number, unit);
  return true;
}

namespace {

const OPTIONREQ_RULE* FindRule(const char* keyword) {
  const OPTIONREQ_INFO& info = OptionReqInfo();
  for (uint64_t i = 0; i < info.ruleCount; ++i) {
    // Case is ignored and the first rule with the keyword wins.
    if (_stricmp(info.rules[i].keyword, keyword) == 0) return &info.rules[i];
  }
  return nullptr;
}

// The answers of rules whose first variant applies without a request.
void AnswerWithoutRequests(OPTIONREQ_ITEM* items, int count) {
  for (int i = 0; i < count; ++i) {
    char keyword[sizeof items[i].keyword];
    CopyTextField(keyword, items[i].keyword);
    const OPTIONREQ_RULE* rule = FindRule(keyword);
    // Only the first variant counts: an unconditional one further down is a default that holds
    // only once those before it have been asked.
    if (rule != nullptr && rule->variantCount > 0 && rule->variants[0].baseOid[0] == '\0') {
      CopyTextField(items[i].value, rule->variants[0].value);
    }
  }
}

}  // namespace

extern "C" BOOL WINAPI DDProc_OptionRequest(const char* host, int count, OPTIONREQ_ITEM* items) {
  return Barrier("DDProc_OptionRequest", FALSE, [&]() -> BOOL {
    if (!QueryMayStart(host != nullptr && items != nullptr && count >= 0)) return FALSE;
    SnmpQuerySession session(host, kQueryTimeoutMs, kQueryRetries);
    if (!session.open()) return FALSE;
    // Every answer empty first: a round that ends early leaves no stale text.
    for (int i = 0; i < count; ++i) std::memset(items[i].value, 0, sizeof items[i].value);
    for (int i = 0; i < count; ++i) {
      OPTIONREQ_ITEM& item = items[i];
      char keyword[sizeof item.keyword];
      CopyTextField(keyword, item.keyword);
      const OPTIONREQ_RULE* rule = FindRule(keyword);
      // An unknown keyword keeps its empty value and does not make the call fail.
      if (rule == nullptr) continue;
      bool unanswered = false;
      char value[sizeof item.value];
      const bool given = AnswerOptionRule(session, *rule, value, &unanswered);
      // A device that stops answering would make every later object wait
      // its own time-out: the first request that waited unanswered ends the
      // round (the answers that need no request are still given), and the
      // caller, told so, keeps what it had. A broken answer does not.
      if (unanswered) {
        // Only the items behind the failed one are left: with 5 items and a failure at index 2,
        // this starts at index 3 and covers 2. Answers given earlier in the round stay in place.
        AnswerWithoutRequests(items + i + 1, count - i - 1);
        // Set after the remaining answers are filled in, so that nothing done there can replace
        // the code the caller reads.
        SetLastError(kSnmpNoAnswer);
        return FALSE;
      }
      if (given) CopyTextField(item.value, value);
    }
    return TRUE;
  });
}

extern "C" BOOL WINAPI MIB_IsAccessOK(const char* host) {
  return Barrier("MIB_IsAccessOK", FALSE, [&]() -> BOOL {
    if (!QueryMayStart(host != nullptr && host[0] != '\0')) return FALSE;
    SnmpQuerySession session(host, kAccessTimeoutMs, kAccessRetries);
    // Asks for the standard system object identifier; an answer counts as access whatever value or
    // error status it carries.
    return session.open() && session.Get(".1.3.6.1.2.1.1.2", ".0").requestOk;
  });
}

// Makes no query: the option request's OpMachine row tells the model apart.
extern "C" BOOL WINAPI MIB_IsModelOK(const char* host) {
  return Barrier("MIB_IsModelOK", FALSE, [&]() -> BOOL {
    if (host == nullptr) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    return MIB_IsApiBound();
  });
}

extern "C" BOOL WINAPI DDProc_IsCommunicateDevice(const char* host, int* modelOk) {
  return Barrier("DDProc_IsCommunicateDevice", FALSE, [&]() -> BOOL {
    // On this return *modelOk is not written, so the caller's own value stays in it.
    if (!MIB_IsAccessOK(host)) return FALSE;
    if (modelOk != nullptr) *modelOk = MIB_IsModelOK(host);
    return TRUE;
  });
}

// Gives out the address of the rule table that FindRule searches, not a copy, so the caller must
// neither change nor free it.
extern "C" const void* WINAPI MIB_OptionReqInfo() {
  return Barrier("MIB_OptionReqInfo", nullptr, [&]() -> const void* { return &OptionReqInfo(); });
}
extern "C" const void* WINAPI MIB_ModelCheckInfo() {
  return Barrier("MIB_ModelCheckInfo", nullptr, [&]() -> const void* { return &ModelCheckInfo(); });
}
