// The record the preview pane of the user-interface library hands to the
// device library's DrawPrinterView: the states the printer picture shows.
// Both libraries read it byte for byte, so the layout is fixed and packed;
// the two pointers sit unaligned and are read with memcpy.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kPrnViewOutputSlots = 12;
// The nOutBin value each output-tray slot stands for, in slot order.
inline constexpr int16_t kPrnViewOutputBins[kPrnViewOutputSlots] = {258, 271, 272, 274, 276, 273,
                                                                    275, 277, 278, 279, 280, 281};

#pragma pack(push, 1)
struct PRNVIEWINFO {
  uint8_t documentPage;  // 1 on a document page (all filled), 0 on a printer page (pointers only)
  uint8_t devOptionList[8];  // const DEVOPTITEM*: the library's device option list
  uint8_t devOption[8];      // const DEVOPTION*: the session's device options
  char inTrayKeyword[32];    // keyword of the input tray row of the chosen tray, NUL-terminated
  int32_t outputTray[kPrnViewOutputSlots];  // 1 in the slot of the chosen output tray
  int32_t centerStaple;
  int32_t reserved101;
  int32_t reserved105;
  int32_t fold3;  // folding on in mode 3
  int32_t fold5;  // folding on in mode 5
};
#pragma pack(pop)

static_assert(sizeof(PRNVIEWINFO) == 117);
static_assert(offsetof(PRNVIEWINFO, devOptionList) == 1);
static_assert(offsetof(PRNVIEWINFO, devOption) == 9);
static_assert(offsetof(PRNVIEWINFO, inTrayKeyword) == 17);
static_assert(offsetof(PRNVIEWINFO, outputTray) == 49);
static_assert(offsetof(PRNVIEWINFO, centerStaple) == 97);
static_assert(offsetof(PRNVIEWINFO, reserved101) == 101);
static_assert(offsetof(PRNVIEWINFO, reserved105) == 105);
static_assert(offsetof(PRNVIEWINFO, fold3) == 109);
static_assert(offsetof(PRNVIEWINFO, fold5) == 113);
