// Option rows of the device description's lists. Every row begins with the
// OPTIONITEM head; each list ends with a row whose keyword is empty.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/features/option_item.h"

#pragma pack(push, 1)

struct PAPERROW {  // "PaperSize", 1004 bytes; value = paper id
  OPTIONITEM head;
  WCHAR name[48];
  WCHAR nameCopy[48];
  WCHAR secondText[48];
  WCHAR secondTextCopy[48];
  char command[128];
  int32_t width;  // 0.1 mm
  int32_t length;
  int32_t groupAFlag;
  uint8_t groupA[72];  // six 12-byte entries
  int32_t groupBFlag;
  int32_t groupB[2];
  int32_t margins[4];   // left, top, right, bottom, 0.1 mm
  uint8_t groupD[120];  // six 20-byte entries
  int32_t area[4];      // imageable area
  int32_t marginsFlag;
  int32_t groupDFlag;
  int32_t areaFlag;
  int32_t extra[2];
  int32_t altDefined;  // an alternative paper is fully described
  char altKeyword[32];
  int32_t altValues[3];
  char altCommand[128];
};

struct OUTPAPERROW {  // "OutPaperSize", 440 bytes
  OPTIONITEM head;
  WCHAR name[48];
  WCHAR nameCopy[48];
  WCHAR secondText[48];
  WCHAR secondTextCopy[48];
  int32_t extra[2];
};

struct CMDROW {  // media and finishing lists with a command, 240 bytes
  OPTIONITEM head;
  WCHAR name[32];
  char command[128];
};

struct WIDECMDROW {  // output trays, output methods, locations, 272 bytes
  OPTIONITEM head;
  WCHAR name[48];
  char command[128];
};

struct INTRAYROW {  // "InTray", 256 bytes
  OPTIONITEM head;
  WCHAR name[32];
  char command[128];
  uint8_t reserved[16];
};

struct POSITIONROW {  // "Staple" and "HolePunch", 288 bytes
  OPTIONITEM head;
  WCHAR name[32];
  char command[128];
  int32_t positions[12];  // three groups for binding 15, 16, 17: flag, refusal row, substitute, question row
};

struct RESOLUTIONROW {  // "Resolution", 124 bytes; value = position in the list
  OPTIONITEM head;
  WCHAR name[32];
  int16_t xDpi;
  int16_t yDpi;
  int16_t third;
  int16_t keyNumber;  // the number in the keyword from its sixth character on
  uint8_t reserved[4];
};

struct TABPAPERROW {  // "TabPaperPaperSize", 156 bytes
  OPTIONITEM head;
  WCHAR name[48];
  int32_t width;
  int32_t length;
  int32_t third;
};

struct COLLATEROW {  // "Collate", 180 bytes, no display name
  OPTIONITEM head;
  int32_t need;
  char text1[64];
  char text2[64];
};

struct MEDIATYPETRAYROW {  // media type by tray, 112 bytes
  OPTIONITEM head;
  WCHAR name[32];
};

struct MACHINEINFOENTRY {
  char key[16];
  char value[16];
};

struct MACHINEINFOROW {
  char name[16];
  int32_t entryCount;  // end entry included
  MACHINEINFOENTRY* entries;
};

#pragma pack(pop)

static_assert(sizeof(PAPERROW) == 1004);
static_assert(offsetof(PAPERROW, command) == 432);
static_assert(offsetof(PAPERROW, width) == 560);
static_assert(offsetof(PAPERROW, groupAFlag) == 568);
static_assert(offsetof(PAPERROW, groupBFlag) == 644);
static_assert(offsetof(PAPERROW, margins) == 656);
static_assert(offsetof(PAPERROW, groupD) == 672);
static_assert(offsetof(PAPERROW, area) == 792);
static_assert(offsetof(PAPERROW, marginsFlag) == 808);
static_assert(offsetof(PAPERROW, extra) == 820);
static_assert(offsetof(PAPERROW, altDefined) == 828);
static_assert(offsetof(PAPERROW, altKeyword) == 832);
static_assert(offsetof(PAPERROW, altValues) == 864);
static_assert(offsetof(PAPERROW, altCommand) == 876);
static_assert(sizeof(OUTPAPERROW) == 440);
static_assert(sizeof(CMDROW) == 240);
static_assert(sizeof(WIDECMDROW) == 272);
static_assert(sizeof(INTRAYROW) == 256);
static_assert(sizeof(POSITIONROW) == 288);
static_assert(offsetof(POSITIONROW, positions) == 240);
static_assert(sizeof(RESOLUTIONROW) == 124);
static_assert(offsetof(RESOLUTIONROW, xDpi) == 112);
static_assert(sizeof(TABPAPERROW) == 156);
static_assert(sizeof(COLLATEROW) == 180);
static_assert(sizeof(MEDIATYPETRAYROW) == 112);
static_assert(sizeof(OPTIONITEM144) == 144);  // tray purpose, density, smoothing, binding lists
static_assert(sizeof(MACHINEINFOENTRY) == 32);
