/*
 * Supplies the fixed data behind the installed-option request; no device is queried here. Thirteen
 * rules each point at an array of variants, and the reader takes the first variant that applies,
 * so the order inside an array is part of its meaning. A variant with an empty object applies
 * without a query and therefore stands last as the fallback. All tables are compile-time
 * constants, so the references the two accessors return stay valid and need no release.
 */
#include "ddproc/uni/queries/option_rules.h"

namespace {

// The objects asked carry no instance here. Each variant adds it as its suffix, so HR_STORAGE_SIZE
// with ".1" asks for storage entry 1.
#define SYS_DESCR ".1.3.6.1.2.1.1.1"
#define HR_STORAGE_SIZE ".1.3.6.1.2.1.25.2.3.1.5"
#define HR_STORAGE_TYPE ".1.3.6.1.2.1.25.2.3.1.2"
#define PRT_INPUT_TYPE ".1.3.6.1.2.1.43.8.2.1.2"
#define PRT_MEDIA_PATH_SPEED ".1.3.6.1.2.1.43.13.4.1.2"
#define OUT_TRAY_UNIT ".1.3.6.1.4.1.58741.1.1.1.5.6.3.1.5"
// These two are never asked for; they are the expected answers of the kCompareOid variants.
#define REMOVABLE_DISK "1.3.6.1.2.1.25.2.1.5"
#define FIXED_DISK "1.3.6.1.2.1.25.2.1.4"

// There is no fallback, so a device with another description gets no value for this rule.
constexpr OPTIONREQ_VARIANT kMachine[] = {
    {"OpMachine1", SYS_DESCR, ".0", kCompareText, "VELMORA lumero M5X"},
};

// One object is compared with eight sizes. No fallback stands at the end, because a number outside
// the list, such as 500, is still reported in the same "MB" form.
constexpr OPTIONREQ_VARIANT kMemory[] = {
    {"128MB", HR_STORAGE_SIZE, ".1", kCompareInteger, "128"},
    {"256MB", HR_STORAGE_SIZE, ".1", kCompareInteger, "256"},
    {"384MB", HR_STORAGE_SIZE, ".1", kCompareInteger, "384"},
    {"512MB", HR_STORAGE_SIZE, ".1", kCompareInteger, "512"},
    {"640MB", HR_STORAGE_SIZE, ".1", kCompareInteger, "640"},
    {"768MB", HR_STORAGE_SIZE, ".1", kCompareInteger, "768"},
    {"896MB", HR_STORAGE_SIZE, ".1", kCompareInteger, "896"},
    {"1024MB", HR_STORAGE_SIZE, ".1", kCompareInteger, "1024"},
};

// The last two variants repeat objects the earlier ones asked with the same
// expectation, so they never apply; they stay for outside readers of the table.
constexpr OPTIONREQ_VARIANT kMemoryCard[] = {
    {"EnaOpMemoryCard1COK", HR_STORAGE_TYPE, ".3", kCompareOid, REMOVABLE_DISK},
    {"EnaOpMemoryCard1COK", HR_STORAGE_TYPE, ".5", kCompareOid, REMOVABLE_DISK},
    {"EnaOpMemoryCard1CNG", HR_STORAGE_TYPE, ".2", kCompareOid, REMOVABLE_DISK},
    {"EnaOpMemoryCard1CNG", HR_STORAGE_TYPE, ".4", kCompareOid, REMOVABLE_DISK},
    {"EnaOpMemoryCard1", HR_STORAGE_TYPE, ".2", kCompareOid, REMOVABLE_DISK},
    {"EnaOpMemoryCard1", HR_STORAGE_TYPE, ".3", kCompareOid, REMOVABLE_DISK},
    {"DisOpMemoryCard1", "", "", 0, ""},
};

constexpr OPTIONREQ_VARIANT kHdd[] = {
    {"EnaOpHDD", HR_STORAGE_TYPE, ".2", kCompareOid, FIXED_DISK},
    {"DisOpHDD", "", "", 0, ""},
};

// Any answer with error status 0 means the tray is there; its value does not matter. The fallback
// must stay second: placed first, it would apply at once and the tray would never be asked.
constexpr OPTIONREQ_VARIANT kInTray2[] = {
    {"EnaOpInTray2", PRT_INPUT_TYPE, ".1.2", kCompareAnswered, ""},
    {"DisOpInTray2", "", "", 0, ""},
};
constexpr OPTIONREQ_VARIANT kInTray3[] = {
    {"EnaOpInTray3", PRT_INPUT_TYPE, ".1.3", kCompareAnswered, ""},
    {"DisOpInTray3", "", "", 0, ""},
};
constexpr OPTIONREQ_VARIANT kInTray4[] = {
    {"EnaOpInTray4", PRT_INPUT_TYPE, ".1.4", kCompareAnswered, ""},
    {"DisOpInTray4", "", "", 0, ""},
};
constexpr OPTIONREQ_VARIANT kInTray5[] = {
    {"EnaOpInTray5", PRT_INPUT_TYPE, ".1.5", kCompareAnswered, ""},
    {"DisOpInTray5", "", "", 0, ""},
};

constexpr OPTIONREQ_VARIANT kDuplex[] = {
    {"EnaOpDuplex", PRT_MEDIA_PATH_SPEED, ".1.2", kCompareAnswered, ""},
    {"DisOpDuplex", "", "", 0, ""},
};

constexpr OPTIONREQ_VARIANT kOutTray1[] = {
    {"EnaOpOutTray1", OUT_TRAY_UNIT, ".1", kCompareInteger, "11"},
    {"DisOpOutTray1", "", "", 0, ""},
};
// A lone fallback makes the rule give its Dis value without any query.
constexpr OPTIONREQ_VARIANT kOutTray2[] = {{"DisOpOutTray2", "", "", 0, ""}};
constexpr OPTIONREQ_VARIANT kOutTray3[] = {{"DisOpOutTray3", "", "", 0, ""}};
constexpr OPTIONREQ_VARIANT kOutTray4[] = {{"DisOpOutTray4", "", "", 0, ""}};

// Takes the length from the array type, so a variant added to an array is counted without a second
// edit.
template <size_t N>
constexpr int32_t Count(const OPTIONREQ_VARIANT (&)[N]) {
  return static_cast<int32_t>(N);
}

constexpr OPTIONREQ_RULE kRules[] = {
    {"OpMachine", Count(kMachine), kMachine},       {"OpMemory", Count(kMemory), kMemory},
    {"OpMemoryCard1", Count(kMemoryCard), kMemoryCard}, {"OpHDD", Count(kHdd), kHdd},
    {"OpInTray2", Count(kInTray2), kInTray2},       {"OpInTray3", Count(kInTray3), kInTray3},
    {"OpInTray4", Count(kInTray4), kInTray4},       {"OpInTray5", Count(kInTray5), kInTray5},
    {"OpDuplex", Count(kDuplex), kDuplex},          {"OpOutTray1", Count(kOutTray1), kOutTray1},
    {"OpOutTray2", Count(kOutTray2), kOutTray2},    {"OpOutTray3", Count(kOutTray3), kOutTray3},
    {"OpOutTray4", Count(kOutTray4), kOutTray4},
};
// Fails the build when a rule is added or dropped without this number being looked at.
static_assert(sizeof kRules / sizeof kRules[0] == 13);

constexpr OPTIONREQ_INFO kInfo = {sizeof kRules / sizeof kRules[0], kRules};
// This repeats the kMachine variant, and kModelDescription holds the same text, so a changed
// description needs the same edit in all three.
constexpr MODELCHECK_INFO kModelCheck = {{}, {"OpMachine1", SYS_DESCR, ".0", kCompareText, "VELMORA lumero M5X"}};

}  // namespace

const OPTIONREQ_INFO& OptionReqInfo() { return kInfo; }
const MODELCHECK_INFO& ModelCheckInfo() { return kModelCheck; }
