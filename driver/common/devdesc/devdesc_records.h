// Record items of the device description's sections in ZEPLOR_D.XQF, as the
// data compiler writes them. Offsets are from the item's start; every record
// begins with the 16-byte item head {key, ASCII text, text, value}.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/xqf/xqf_format.h"

namespace xqf {

#pragma pack(push, 1)

struct PaperRecord {  // "PaperSize", 620 bytes
  ItemHead head;
  uint32_t id;  // paper id
  uint32_t reserved20;
  int32_t width;     // 0.1 mm; for "UserPaper" the minimum width
  int32_t length;    // for "UserPaper" the minimum length
  int32_t maxWidth;  // "UserPaper" only
  int32_t maxLength;
  int32_t groupAFlag;
  uint8_t groupA[72];
  uint8_t reserved116[8];
  int32_t groupBFlag;
  int32_t groupB[2];
  int32_t margins[4];
  uint8_t groupD[120];
  int32_t area[4];
  int32_t marginsFlag;
  int32_t groupDFlag;
  int32_t areaFlag;
  uint8_t reserved300[8];
  uint32_t secondText;  // offset of a second UTF-16 text
  char command[128];
  int32_t extra[2];
  char altKeyword[32];
  int32_t altValues[3];
  char altCommand[128];
};

struct OutPaperRecord {  // "OutPaperSize", 320 bytes
  ItemHead head;
  int32_t id;
  uint8_t reserved20[288];
  uint32_t secondText;
  int32_t extra[2];
};

struct Record156 {  // "MediaType", "InTray", "ALL_InTray", "Collate"
  ItemHead head;    // value at 12
  uint8_t reserved16[8];
  int32_t flag;       // InTray: 0 hides the row; Collate: the need value
  char command[128];  // Collate: two 64-byte texts
};

struct Record148 {  // lists with a command
  ItemHead head;
  char command[128];
  uint8_t reserved144[4];
};

struct ResolutionRecord {  // "Resolution", 32 bytes
  ItemHead head;
  int32_t reserved16;
  int32_t xDpi;
  int32_t yDpi;
  int32_t third;
};

struct TabPaperRecord {  // "TabPaperPaperSize", 28 bytes
  ItemHead head;
  int32_t width;
  int32_t length;
  int32_t third;
};

struct MachineInfoRecord {  // "MachineInfo", 24 bytes
  char name[16];
  uint32_t entryCount;
  uint32_t entries;  // offset of entryCount 32-byte pairs {key[16], value[16]}
};

// The one "Country" value serves two readers that mean different things by
// it: the separator pages take a country number, the PJL language line and
// the language tag a Windows language id. The record carries both.
struct CountryRecord {  // "Country", 8 bytes
  int32_t country;      // country number: the separator pages' code page
  int32_t language;     // Windows language id; 0: files that carry one value
};

#pragma pack(pop)

static_assert(sizeof(PaperRecord) == 620);
static_assert(offsetof(PaperRecord, id) == 16);
static_assert(offsetof(PaperRecord, width) == 24);
static_assert(offsetof(PaperRecord, maxWidth) == 32);
static_assert(offsetof(PaperRecord, groupAFlag) == 40);
static_assert(offsetof(PaperRecord, groupBFlag) == 124);
static_assert(offsetof(PaperRecord, margins) == 136);
static_assert(offsetof(PaperRecord, groupD) == 152);
static_assert(offsetof(PaperRecord, area) == 272);
static_assert(offsetof(PaperRecord, marginsFlag) == 288);
static_assert(offsetof(PaperRecord, secondText) == 308);
static_assert(offsetof(PaperRecord, command) == 312);
static_assert(offsetof(PaperRecord, extra) == 440);
static_assert(offsetof(PaperRecord, altKeyword) == 448);
static_assert(offsetof(PaperRecord, altValues) == 480);
static_assert(offsetof(PaperRecord, altCommand) == 492);
static_assert(sizeof(OutPaperRecord) == 320);
static_assert(offsetof(OutPaperRecord, secondText) == 308);
static_assert(sizeof(Record156) == 156);
static_assert(offsetof(Record156, flag) == 24);
static_assert(offsetof(Record156, command) == 28);
static_assert(sizeof(Record148) == 148);
static_assert(offsetof(Record148, command) == 16);
static_assert(sizeof(ResolutionRecord) == 32);
static_assert(offsetof(ResolutionRecord, xDpi) == 20);
static_assert(sizeof(TabPaperRecord) == 28);
static_assert(sizeof(MachineInfoRecord) == 24);
static_assert(sizeof(CountryRecord) == 8);

}  // namespace xqf
