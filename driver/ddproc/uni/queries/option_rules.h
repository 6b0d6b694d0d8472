// The rule table of the installed-option request: for each device option
// keyword the variants tried in order, each naming the option value that
// applies when one device object answers in a given way. Laid out as the
// read-only table MIB_OptionReqInfo hands to outside callers.
#pragma once

#include <cstdint>

// How a variant compares the device's answer.
enum OptionCompareKind : int32_t {
  kCompareAnswered = 0,  // error status 0
  kCompareInteger = 1,   // an integer equal to the expected decimal text
  kCompareText = 2,      // a text equal to the expected text (case-sensitive)
  kCompareOid = 3,       // an object identifier equal to the expected dotted text
};

struct OPTIONREQ_VARIANT {
  char value[32];
  char baseOid[256];  // empty: the variant applies without a query
  char suffix[32];
  int32_t kind;
  char expected[256];
};

struct OPTIONREQ_RULE {
  char keyword[32];
  int32_t variantCount;
  const OPTIONREQ_VARIANT* variants;
};

struct OPTIONREQ_INFO {
  uint64_t ruleCount;
  const OPTIONREQ_RULE* rules;
};

// The model check block: 16 zero bytes, then the sysDescr variant.
struct MODELCHECK_INFO {
  uint8_t reserved[16];
  OPTIONREQ_VARIANT variant;
};

static_assert(sizeof(OPTIONREQ_VARIANT) == 580);
static_assert(sizeof(OPTIONREQ_RULE) == 48);
static_assert(sizeof(OPTIONREQ_INFO) == 16);

// The model's name as its agent reports it in sysDescr.0.
inline constexpr char kModelDescription[] = "VELMORA lumero M5X";

const OPTIONREQ_INFO& OptionReqInfo();
const MODELCHECK_INFO& ModelCheckInfo();
