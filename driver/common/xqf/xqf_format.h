// On-disk form of the device data files (ZEPLOR_D.XQF, ZEPLOR__.XQF,
// ZEPLOR_C.XQF, ZEPLOR_M.XQF). Shared by the reader that every library
// compiles in and by the data compiler that writes the files, so both agree
// on every byte. All integers are little-endian; every offset is absolute
// from the start of the file and 0 never denotes a section or an item.
#pragma once

#include <cstddef>
#include <cstdint>

namespace xqf {

inline constexpr uint32_t kKeyChars = 32;     // key fields, 31 characters and NUL
inline constexpr uint32_t kTextUnits = 291;   // UTF-16 texts: 290 units and NUL
inline constexpr uint32_t kTextAChars = 291;  // ASCII texts: 290 characters and NUL
inline constexpr uint32_t kFirstSection = 8;  // first section header, behind the file header
inline constexpr uint32_t kRangeOffset = 64;  // range record, from the section header

#pragma pack(push, 1)

struct FileHeader {
  uint32_t reserved;
  uint32_t sectionEnd;  // every section header lies below this offset
};

struct Section {  // XQFSECTION
  char name[32];
  uint32_t firstItem;
  uint32_t reserved[3];
  uint32_t next;  // the chain ends at or beyond FileHeader::sectionEnd
};

struct ItemList {  // XQFITEMLIST, directly behind its Section
  uint32_t count;
  uint32_t firstItem;
  uint32_t offsetTable;  // count offsets, item i at offsetTable + 4 * i
};

struct ItemHead {        // every item begins with these 16 bytes
  uint32_t key;          // ASCII key, at most 31 characters
  uint32_t textA;        // ASCII text (settings-exchange error texts only)
  uint32_t textW;        // UTF-16LE text, at most 290 units
  uint32_t nextOrValue;  // string item: next item; record item: numeric value
};

struct TableHeader {  // first entry of a table section's offset table
  uint32_t count;
  uint32_t rows;
  uint32_t rowsAgain;  // same value as rows
};

struct TableRow {  // "FeatureSetting", "DevInfo", ...
  char name[32];
  char value[32];
};

struct ValueRow {  // "ConsumSetting", "DLManagerSetting", "RegistryKeySetting"
  char name[32];
  char value[256];
};

struct RangeRecord {  // at section offset + 64
  uint8_t head[24];
  uint8_t editField[12];  // bytes 24..35, read by the edit-field definitions
  int32_t minimum;
  int32_t maximum;
  int32_t defaultValue;
};

// ZEPLOR_M.XQF form: shorter section headers, each followed by MacroItemList;
// entries through the table, lines of an entry by the item chain.
struct MacroSection {
  char name[32];
  uint32_t firstItem;
  uint32_t next;
};

struct MacroItemList {
  uint32_t count;
  uint32_t offsetTable;
};

// ZEPLOR_M.XQF macro entry, reached through its section's entry table.
struct MacroEntry {
  char name[32];
  uint32_t lineCount;
  uint32_t firstLine;
};

// One template line of a macro entry; the lines of an entry form a chain.
struct MacroLine {
  char name[32];
  uint32_t textSize;  // bytes, the terminating zero included
  uint32_t text;      // ANSI bytes
  uint32_t next;
};

// ZEPLOR_C.XQF is a flat file: this header, then four record arrays.
struct CstHeader {
  int32_t ruleCount;
  uint32_t rules;
  uint32_t reserved0;
  int32_t conditionCount;
  uint32_t conditions;
  uint32_t reserved1;
  int32_t tokenCount;
  uint32_t tokens;
  uint32_t reserved2;
  int32_t actionCount;
  uint32_t actions;
  uint32_t reserved3;
  char versionKey[64];    // the text counts only when this is "Ver_Cst"
  char versionText[128];  // ANSI
};

// Its condition records, also the two target records of a rule.
struct CstCondition {
  uint16_t feature[32];  // UTF-16 feature keyword; empty: no feature
  uint16_t option[32];   // UTF-16 option text
  int32_t compare;       // 1005 equal, 1006 not equal, 1009 less, 1010 greater, 1011/1012, 1013/1014
};

struct CstRule {
  int32_t kind;  // 1022 forced value, 1023 prohibition, 1024 hint, 1025 release
  uint8_t conditionCount;
  uint8_t reserved0[3];
  uint32_t reserved1;
  int32_t tokenCount;
  uint32_t reserved2;
  CstCondition target;        // target feature (option text: its second name)
  CstCondition targetOption;  // option text: the target option
  uint8_t actionCount;
  uint8_t reserved3[7];
};

struct CstAction {
  int32_t kind;
  int32_t argument;
};

#pragma pack(pop)

// What our data compiler notes in Section::reserved (readers never rely on
// it; the dump uses it to show records): [0] the section kind, [1] the
// record size of a record section, the row size of a table.
enum SectionKindNote : uint32_t {
  kKindUnknown = 0,
  kKindStrings = 1,
  kKindRecords = 2,
  kKindTable = 3,
  kKindValues = 4,
  kKindRange = 5,
};

static_assert(sizeof(FileHeader) == 8);
static_assert(sizeof(Section) == 52);
static_assert(offsetof(Section, firstItem) == 32);
static_assert(offsetof(Section, next) == 48);
static_assert(sizeof(ItemList) == 12);
static_assert(sizeof(ItemHead) == 16);
static_assert(offsetof(ItemHead, textW) == 8);
static_assert(sizeof(TableHeader) == 12);
static_assert(sizeof(TableRow) == 64);
static_assert(sizeof(ValueRow) == 288);
static_assert(sizeof(RangeRecord) == 48);
static_assert(offsetof(RangeRecord, minimum) == 36);
static_assert(offsetof(RangeRecord, maximum) == 40);
static_assert(offsetof(RangeRecord, defaultValue) == 44);
static_assert(sizeof(MacroSection) == 40);
static_assert(sizeof(MacroItemList) == 8);
static_assert(sizeof(Section) + sizeof(ItemList) == 64, "range record follows the item list");
static_assert(sizeof(MacroEntry) == 40);
static_assert(sizeof(MacroLine) == 44);
static_assert(offsetof(MacroLine, next) == 40);
static_assert(sizeof(CstHeader) == 240);
static_assert(offsetof(CstHeader, versionKey) == 48);
static_assert(offsetof(CstHeader, versionText) == 112);
static_assert(sizeof(CstCondition) == 132);
static_assert(offsetof(CstCondition, compare) == 128);
static_assert(sizeof(CstRule) == 292);
static_assert(offsetof(CstRule, tokenCount) == 12);
static_assert(offsetof(CstRule, target) == 20);
static_assert(offsetof(CstRule, targetOption) == 152);
static_assert(offsetof(CstRule, actionCount) == 284);
static_assert(sizeof(CstAction) == 8);

}  // namespace xqf
