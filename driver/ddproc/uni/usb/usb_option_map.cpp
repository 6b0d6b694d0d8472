/*
 * Turns the keys and values of a printer's USB status into option values and tray descriptions,
 * mainly through constant tables read from top to bottom. For an option request, each keyword
 * selects a row, and the first variant that fits the status gives the value. For a tray request,
 * the keyword gives a tray number, from which the status keys are built and their values
 * translated. The answers go into the caller's records. The first match wins, so the order of
 * table entries is part of the logic.
 */
#include "ddproc/uni/usb/usb_option_map.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/frame/text_fields.h"
#include "ddproc/uni/usb/usb_status_table.h"

namespace {

// A condition: the status key must hold the value; a null value means the
// key only has to be present (its number then picks the memory-card value).
struct UsbCondition {
  const char* key;
  const char* value;
};

// Variants are tried in array order, so an unconditional one has to stand last or it hides those
// behind it.
struct UsbVariant {
  UsbCondition condition;  // a null key always holds
  const char* result;
};

struct UsbOptionRow {
  const char* keyword;
  const UsbVariant* variants;
  int count;
};

#define ALWAYS(result) \
  { {nullptr, nullptr}, result }
#define WHEN(key, value, result) \
  { {key, value}, result }
// Expands to two variants. HDD=ENABLE gives the on result; HDD=DISABLE, HDD=enable or no HDD key
// gives the off result, since the comparison is case-sensitive.
#define ENABLE_OR_NOT(key, on, off) WHEN(key, "ENABLE", on), ALWAYS(off)

constexpr char kMemoryCardKey[] = "MEMCARDSIZE";

constexpr UsbVariant kMachine[] = {ALWAYS("OpMachine1")};
// No unconditional variant closes this list: a missing TYPE, or one other than MFP and PRINTER,
// gives null and the request's value stays empty.
constexpr UsbVariant kBody[] = {WHEN("TYPE", "MFP", "OpBodyMFP"), WHEN("TYPE", "PRINTER", "OpBodyPrinter")};
// Sizes are compared as text, so 512 gives 512MB, but 0512 or 2048 fits nothing and gives null.
constexpr UsbVariant kMemory[] = {
    WHEN("RAMSIZE", "128", "128MB"), WHEN("RAMSIZE", "192", "192MB"), WHEN("RAMSIZE", "256", "256MB"),
    WHEN("RAMSIZE", "384", "384MB"), WHEN("RAMSIZE", "512", "512MB"), WHEN("RAMSIZE", "640", "640MB"),
    WHEN("RAMSIZE", "768", "768MB"), WHEN("RAMSIZE", "896", "896MB"), WHEN("RAMSIZE", "1024", "1024MB")};
// The empty result is never returned: when the key is present, UsbOptionValue answers with
// MemoryCardValue instead. Only a missing key reaches the second variant.
constexpr UsbVariant kMemoryCard[] = {WHEN(kMemoryCardKey, nullptr, ""), ALWAYS("DisOpMemoryCard1")};
constexpr UsbVariant kHdd[] = {ENABLE_OR_NOT("HDD", "EnaOpHDD", "DisOpHDD")};
constexpr UsbVariant kManualFeed[] = {ALWAYS("EnaOpManualFeed")};
constexpr UsbVariant kInTray1[] = {ENABLE_OR_NOT("INTRAY1", "EnaOpInTray1", "DisOpInTray1")};
constexpr UsbVariant kInTray2[] = {ENABLE_OR_NOT("INTRAY2", "EnaOpInTray2", "DisOpInTray2")};
constexpr UsbVariant kInTray3[] = {ENABLE_OR_NOT("INTRAY3", "EnaOpInTray3", "DisOpInTray3")};
constexpr UsbVariant kInTray4[] = {ENABLE_OR_NOT("INTRAY4", "EnaOpInTray4", "DisOpInTray4")};
constexpr UsbVariant kInTray5[] = {ENABLE_OR_NOT("INTRAY5", "EnaOpInTray5", "DisOpInTray5")};
constexpr UsbVariant kOutTray1[] = {ENABLE_OR_NOT("OUTTRAY", "EnaOpOutTray1", "DisOpOutTray1")};
constexpr UsbVariant kOutTray2[] = {ENABLE_OR_NOT("OUTTRAY2", "EnaOpOutTray2", "DisOpOutTray2")};
constexpr UsbVariant kOutTray3[] = {ENABLE_OR_NOT("OUTTRAY3", "EnaOpOutTray3", "DisOpOutTray3")};
constexpr UsbVariant kOutTray4[] = {ENABLE_OR_NOT("OUTTRAY4", "EnaOpOutTray4", "DisOpOutTray4")};
constexpr UsbVariant kOutTray5[] = {ENABLE_OR_NOT("OUTTRAY5", "EnaOpOutTray5", "DisOpOutTray5")};
constexpr UsbVariant kDuplex[] = {ENABLE_OR_NOT("DUPLEXUNIT", "EnaOpDuplex", "DisOpDuplex")};
constexpr UsbVariant kInTrayUnit[] = {
    WHEN("INTRAY", "ENABLE", "EnaOpInTrayUnit"), WHEN("INTRAY", "TF-110", "OpInTrayUnit1"),
    WHEN("INTRAY", "TF-220", "OpInTrayUnit2"), WHEN("INTRAY", "TF-430", "OpInTrayUnit3"), ALWAYS("DisOpInTrayUnit")};
constexpr UsbVariant kMailBin[] = {ENABLE_OR_NOT("MAILBIN", "EnaOpMailBinKit", "DisOpMailBinKit")};
constexpr UsbVariant kPunchKit[] = {
    WHEN("PUNCHKIT", "ENABLE", "EnaOpPunchKit"),   WHEN("PUNCHKIT", "HX-720(2H)", "OpPunchKit4"),
    WHEN("PUNCHKIT", "HX-720(3H)", "OpPunchKit5"), WHEN("PUNCHKIT", "HX-720(4H)", "OpPunchKit6"),
    WHEN("PUNCHKIT", "HX-730(2H)", "OpPunchKit1"), WHEN("PUNCHKIT", "HX-730(3H)", "OpPunchKit2"),
    WHEN("PUNCHKIT", "HX-730(4H)", "OpPunchKit3"), ALWAYS("DisOpPunchKit")};
constexpr UsbVariant kSaddleKit[] = {ENABLE_OR_NOT("SADDLEKIT", "EnaSaddleKit", "DisSaddleKit")};
constexpr UsbVariant kMultiFold[] = {ALWAYS("DisOpMultiFoldUnit")};
constexpr UsbVariant kStacker[] = {ALWAYS("DisOpStacker")};
constexpr UsbVariant kStapler[] = {ALWAYS("DisOpStaplerUnit")};
constexpr UsbVariant kCoverSheet[] = {ALWAYS("DisOpCoverSheetUnit")};
constexpr UsbVariant kZFold[] = {ALWAYS("DisOpZFoldUnit")};
constexpr UsbVariant kTrimmer[] = {ALWAYS("DisOpTrimmerUnit")};
constexpr UsbVariant kFax[] = {ENABLE_OR_NOT("FAXKIT", "EnaOpFAXKit", "DisOpFAXKit")};
constexpr UsbVariant kCbFn[] = {ALWAYS("DisOpCb-FnUnit")};

// The division needs the array itself; a pointer passed as variants would give a wrong count.
#define ROW(keyword, variants) \
  { keyword, variants, static_cast<int>(sizeof variants / sizeof variants[0]) }

constexpr UsbOptionRow kOptionRows[] = {
    ROW("OpMachine", kMachine),
    ROW("OpBody", kBody),
    ROW("OpMemory", kMemory),
    ROW("OpMemoryCard1", kMemoryCard),
    ROW("OpHDD", kHdd),
    ROW("OpManualFeed", kManualFeed),
    ROW("OpInTray1", kInTray1),
    ROW("OpInTray2", kInTray2),
    ROW("OpInTray3", kInTray3),
    ROW("OpInTray4", kInTray4),
    ROW("OpInTray5", kInTray5),
    ROW("OpOutTray1", kOutTray1),
    ROW("OpOutTray2", kOutTray2),
    ROW("OpOutTray3", kOutTray3),
    ROW("OpOutTray4", kOutTray4),
    ROW("OpOutTray5", kOutTray5),
    ROW("OpDuplex", kDuplex),
    ROW("OpInTrayUnit", kInTrayUnit),
    ROW("OpMailBinKit", kMailBin),
    ROW("OpPunchKit", kPunchKit),
    ROW("OpSaddleKit", kSaddleKit),
    ROW("OpMultiFoldUnit", kMultiFold),
    ROW("OpStacker", kStacker),
    ROW("OpStaplerUnit", kStapler),
    ROW("OpCoverSheetUnit", kCoverSheet),
    ROW("OpZFoldUnit", kZFold),
    ROW("OpTrimmerUnit", kTrimmer),
    ROW("OpFAXUnit", kFax),
    ROW("OpCb-FnUnit", kCbFn),
};
static_assert(sizeof kOptionRows / sizeof kOptionRows[0] == 29);

// The memory card's value from the size the device reports (megabytes,
// taken modulo 65536).
const char* MemoryCardValue(const char* size) {
  // Text without a leading number reads as 0. For example, 2048 gives the COK value, while 66048
  // wraps to 512 and gives the CNG value.
  unsigned long megabytes = std::strtoul(size, nullptr, 10) % 65536;
  return megabytes < 1024 ? "EnaOpMemoryCard1CNG" : "EnaOpMemoryCard1COK";
}

// Tray rows: the tray keyword and the number of its status keys.
struct UsbTrayRow {
  const char* keyword;
  int number;
};
// The number, not the keyword, selects the status keys: InTrayLCT shares the TRAY5 keys with
// InTray5, and InTrayManual the TRAY6 keys with InTray6.
constexpr UsbTrayRow kTrays[] = {{"InTray1", 1}, {"InTray2", 2}, {"InTray3", 3},   {"InTray4", 4},
                                 {"InTray5", 5}, {"InTray6", 6}, {"InTrayLCT", 5}, {"InTrayManual", 6}};

struct UsbPair {
  const char* status;
  const char* keyword;
};
// Status names must match exactly: JISB5 gives B5_JIS, but B5 gives B5_ISO.
constexpr UsbPair kPaperSizes[] = {
    {"A3", "A3"},
    {"A4", "A4"},
    {"A5", "A5"},
    {"A6", "A6"},
    {"JISB4", "B4_JIS"},
    {"JISB5", "B5_JIS"},
    {"JISB6", "B6"},
    {"B5", "B5_ISO"},
    {"C5", "EnvelopeC5"},
    {"P220MMX330MM", "220330mm"},
    {"P12X18", "12x18inch"},
    {"LEDGER", "11x17inch"},
    {"LEGAL", "8half14"},
    {"8HALFX13", "8half13"},
    {"LETTER", "8half11"},
    {"P8QUATX13", "8qtr13"},
    {"8EIGHTHX13QUAT", "8hq13qtr"},
    {"P8X13", "8x13"},
    {"EXECUTIVE", "7qtr10half"},
    {"INVOICE", "5half8half"},
    {"ROC8K", "8K"},
    {"ROC16K", "16K"},
    {"DL", "EnvelopeDL"},
    {"MONARCH", "EnvelopeMonarch"},
    {"COM10", "Envelope10"},
    {"JPOST", "JpnPostcard"},
    {"POST4X6", "4x6PostCard"},
    {"WIDEA3", "A3W"},
    {"WIDEA4", "A4W"},
    {"WIDEA5", "A5W"},
    {"WIDEJISB4", "B4W"},
    {"WIDEJISB5", "B5W"},
    {"WIDEP11X17", "11x17W"},
    {"WIDEP8HALFX11", "8half11W"},
    {"WIDEP5HALFX8HALF", "5half8halfW"},
};
static_assert(sizeof kPaperSizes / sizeof kPaperSizes[0] == 35);

constexpr UsbPair kDirections[] = {{"LEF", "MediaTypeList_Portrait"}, {"SEF", "MediaTypeList_Landscape"}};

// Media type rows: type, colour and second-side conditions (empty: holds).
struct UsbMediaRow {
  const char* type;
  const char* colour;
  const char* secondSide;
  const char* keyword;
};
// Specific rows must stand before the general row of their type. PAPER with both COLOR and
// SECONDSIDE set to ON gives Color, because that row comes first; with only SECONDSIDE=ON it gives
// PlainPaper2nd, and otherwise Plain.
constexpr UsbMediaRow kMediaTypes[] = {
    {"PAPER", "ON", "", "Color"},
    {"PAPER", "", "ON", "PlainPaper2nd"},
    {"PAPER", "", "", "Plain"},
    {"SPECIAL", "", "", "Special"},
    {"ENVELOPE", "", "", "Envelope"},
    {"LETTERHEAD", "", "", "Letterhead"},
    {"SINGLESIDEDONLY", "", "", "SingleSided"},
    {"THICK", "", "ON", "Thick1_2nd"},
    {"THICK", "", "", "Thick1"},
    {"THICK2", "", "ON", "Thick2_2nd"},
    {"THICK2", "", "", "Thick2"},
    {"THICK3", "", "ON", "Thick3_2nd"},
    {"THICK3", "", "", "Thick3"},
    {"THICK4", "", "ON", "Thick4_2nd"},
    {"THICK4", "", "", "Thick4"},
    {"TRANSPARENCY", "", "", "OHP"},
};
static_assert(sizeof kMediaTypes / sizeof kMediaTypes[0] == 16);

const char* MapPair(const UsbPair* rows, size_t count, const char* status) {
  if (status == nullptr) return nullptr;
  for (size_t i = 0; i < count; ++i) {
    if (std::strcmp(rows[i].status, status) == 0) return rows[i].keyword;
  }
  return nullptr;
}

// A non-empty condition holds when the key is present with exactly that value.
bool ConditionHolds(const char* condition, const char* status) {
  // The empty test comes first so that the condition holds even for a missing key; the null test
  // then keeps strcmp from reading a missing status.
  return condition[0] == '\0' || (status != nullptr && std::strcmp(condition, status) == 0);
}

// Tray 3 and SIZE give TRAY3PAPERSIZE.
std::string TrayKey(int number, const char* what) { return "TRAY" + std::to_string(number) + "PAPER" + what; }

}  // namespace

// Finds the row without regard to case, then returns the first variant that holds. With a null or
// empty table each lookup misses, so options with an unconditional variant still get that answer.
// The returned text is a constant, not a pointer into the table.
const char* UsbOptionValue(const USBSTATUS_TABLE* table, const char* keyword) {
  for (const UsbOptionRow& row : kOptionRows) {
    if (_stricmp(row.keyword, keyword) != 0) continue;
    for (int i = 0; i < row.count; ++i) {
      const UsbCondition& c = row.variants[i].condition;
      if (c.key == nullptr) return row.variants[i].result;
      const char* status = FindUsbStatus(table, c.key);
      if (status == nullptr) continue;
      // Has to precede the strcmp below, which cannot take a null value.
      if (c.value == nullptr) return MemoryCardValue(status);
      if (std::strcmp(status, c.value) == 0) return row.variants[i].result;
    }
    return nullptr;
  }
  return nullptr;
}

// Leaves the unknown texts and valid at 0 when the table is empty or the tray keyword is not
// listed. For a listed tray, valid becomes 1 even if some of its status keys are missing.
void AnswerUsbTray(const USBSTATUS_TABLE* table, TRAYSTATUS_ITEM* item) {
  // Clears everything behind the tray name, which is the question and must survive. This relies on
  // tray being the first member of the record.
  std::memset(reinterpret_cast<char*>(item) + sizeof item->tray, 0, sizeof *item - sizeof item->tray);
  CopyTextField(item->size, "MediaTypeList_Size_Unknown");
  CopyTextField(item->direction, "MediaTypeList_Orient_Unknown");
  CopyTextField(item->mediaType, "MediaTypeList_Type_Unknown");
  CopyTextField(item->weight, "MediaTypeList_Weight_Unknown");
  CopyTextField(item->colour, "MediaTypeList_Color_Unknown");
  CopyTextField(item->punch, "MediaTypeList_Hole_Unknown");
  if (table == nullptr || table->count == 0) return;
  char tray[sizeof item->tray];
  CopyTextField(tray, item->tray);
  const UsbTrayRow* row = nullptr;
  for (const UsbTrayRow& r : kTrays) {
    if (_stricmp(r.keyword, tray) == 0) row = &r;
    if (row != nullptr) break;
  }
  if (row == nullptr) return;
  // The key string lives only for the duration of the call, but the returned pointer refers to the
  // table's own entry, so it stays usable afterwards.
  auto status = [&](const char* what) { return FindUsbStatus(table, TrayKey(row->number, what).c_str()); };
  CopyTextField(item->size, MapPair(kPaperSizes, std::size(kPaperSizes), status("SIZE")));
  CopyTextField(item->direction, MapPair(kDirections, std::size(kDirections), status("DIRECTION")));
  const char* type = status("TYPE");
  const char* colour = status("COLOR");
  const char* secondSide = status("SECONDSIDE");
  // Stays null when TYPE is missing or unlisted, since each media row names a type.
  const char* media = nullptr;
  for (const UsbMediaRow& m : kMediaTypes) {
    if (ConditionHolds(m.type, type) && ConditionHolds(m.colour, colour) && ConditionHolds(m.secondSide, secondSide)) {
      media = m.keyword;
      break;
    }
  }
  CopyTextField(item->mediaType, media);
  // Weight, colour and punch are fixed answers for a listed tray; the COLOR status only helps to
  // choose the media type.
  CopyTextField(item->weight, "NoSettingW");
  CopyTextField(item->colour, "ColorNoSet");
  CopyTextField(item->punch, "Punch_OFF");
  item->valid = 1;
}

// Returns TRUE whenever there is a table, even if items is null or no keyword finds a value.
extern "C" BOOL WINAPI DDProc_OptionRequest_USB(HANDLE, USBSTATUS_TABLE* table, int count, OPTIONREQ_ITEM* items) {
  return Barrier("DDProc_OptionRequest_USB", FALSE, [&]() -> BOOL {
    if (table == nullptr) return FALSE;
    for (int i = 0; items != nullptr && i < count; ++i) {
      // Cleared first, so a keyword without an answer leaves an empty value rather than the
      // caller's old text.
      std::memset(items[i].value, 0, sizeof items[i].value);
      char keyword[sizeof items[i].keyword];
      CopyTextField(keyword, items[i].keyword);
      const char* value = UsbOptionValue(table, keyword);
      if (value != nullptr) CopyTextField(items[i].value, value);
    }
    return TRUE;
  });
}

// Items are answered independently: an unlisted tray keeps valid at 0 without stopping the others
// or changing the TRUE result.
extern "C" BOOL WINAPI DDProc_InputTrayStatus_USB(HANDLE, USBSTATUS_TABLE* table, int count, TRAYSTATUS_ITEM* items) {
  return Barrier("DDProc_InputTrayStatus_USB", FALSE, [&]() -> BOOL {
    if (table == nullptr) return FALSE;
    for (int i = 0; items != nullptr && i < count; ++i) AnswerUsbTray(table, &items[i]);
    return TRUE;
  });
}
