// The records that cross the boundary of the device-dependent library
// ZEPLOR_D: the questions its callers put in arrays they own, the blocks it
// allocates and hands out (freed again by its own exports), and the picture
// record the preview pane fills. Byte layouts are fixed; the checks below
// keep them so.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct DEVOPTITEM;
struct DEVOPTION;

// One installed-option question: option keyword in, option value out (empty
// when the device gave no answer that applies).
struct OPTIONREQ_ITEM {
  char keyword[32];
  char value[32];
};

// One tray media question: tray keyword in; the media keywords and whether
// the tray was answered out.
struct TRAYSTATUS_ITEM {
  char tray[32];
  char size[32];
  char direction[32];
  char mediaType[32];
  char weight[32];
  char colour[32];
  char punch[32];
  int32_t valid;
};

// Kinds of a supply answer.
inline constexpr int32_t kSupplyNone = 0;     // not available
inline constexpr int32_t kSupplyPercent = 1;  // level in percent, with a display colour
inline constexpr int32_t kSupplyStatus = 2;   // status code 0 to 5, or kSupplySomeLeft
inline constexpr int32_t kSupplyNotAsked = 3;
// The status of a supply whose level the device tells only as "some left"
// (a level of -3, or a level above 0 of no known maximum).
inline constexpr int32_t kSupplySomeLeft = 7;

// One marker-supply question: supply name in; kind, value and colour out.
// A row of the supply list GET_MrkSupItemList answers: the supply and how
// the device library asks it.
struct MRKSUP_ROW {
  char name[32];
  int32_t kind;    // 0 not available, 1 level in percent, 2 status, 3 not queried; 999 ends the table
  int32_t indent;  // the dialog indents the row's label
  int32_t statusVariant;
  char suffix[32];  // appended to the two supply objects
  COLORREF colour;
};

struct MRKSUP_ITEM {
  char name[32];
  int32_t kind;
  int32_t value;
  COLORREF colour;
};

// One overlay stored in the device (texts ASCII, terminated).
struct OVERLAYENTRY {
  char text[128];
  char name[128];
  char location[32];  // OvlForm_HDD or OvlForm_MemoryCard1
};

// The overlays of one query: one block, the entries right behind the head.
struct OverlayInfo {
  uint32_t count;
  OVERLAYENTRY* entries;
};

// One colour profile stored in the device.
struct PROFILEINFOENTRY {
  char text[128];
  char name[128];
  char location[32];     // a Prof_Location keyword
  int32_t colourSpace;   // 6 RGB, 10 CMYK
};

struct PROFILELIST {
  uint32_t count;
  PROFILEINFOENTRY* entries;
};

// The three profile lists of one query (RGB source, simulation,
// destination): one block, the entries of all three behind the head.
struct ProfileInfo {
  PROFILELIST lists[3];
};

// One key and value of the device's USB status answer.
struct USBSTATUS_ENTRY {
  char key[256];
  char value[256];
};

// The USB status answer: one global memory block, the entries behind the head.
struct USBSTATUS_TABLE {
  USBSTATUS_ENTRY* entries;
  uint64_t count;
};

#pragma pack(push, 1)

// What the preview pane hands to DrawPrinterView (117 bytes, zero-filled
// before use).
struct PRNVIEWINFO {
  uint8_t documentPage;  // 1 on a document page, 0 on a printer page
  const DEVOPTITEM* optionList;
  const DEVOPTION* devOption;
  char inTray[32];            // the job's input tray keyword
  int32_t outTrayFlags[12];   // output trays 258, 271, 272, 274, 276, 273, 275, 277 .. 281
  int32_t centreStaple;
  int32_t reserved101;
  int32_t reserved105;
  int32_t fold3;
  int32_t fold5;
};

#pragma pack(pop)

static_assert(sizeof(OPTIONREQ_ITEM) == 64);
static_assert(sizeof(TRAYSTATUS_ITEM) == 228);
static_assert(offsetof(TRAYSTATUS_ITEM, valid) == 224);
static_assert(sizeof(MRKSUP_ITEM) == 44);
static_assert(sizeof(MRKSUP_ROW) == 80);
static_assert(sizeof(OVERLAYENTRY) == 288);
static_assert(sizeof(OverlayInfo) == 16);
static_assert(sizeof(PROFILEINFOENTRY) == 292);
static_assert(sizeof(ProfileInfo) == 48);
static_assert(sizeof(USBSTATUS_ENTRY) == 512);
static_assert(sizeof(USBSTATUS_TABLE) == 16);
static_assert(sizeof(PRNVIEWINFO) == 117);
static_assert(offsetof(PRNVIEWINFO, optionList) == 1);
static_assert(offsetof(PRNVIEWINFO, devOption) == 9);
static_assert(offsetof(PRNVIEWINFO, inTray) == 17);
static_assert(offsetof(PRNVIEWINFO, outTrayFlags) == 49);
static_assert(offsetof(PRNVIEWINFO, fold5) == 113);
