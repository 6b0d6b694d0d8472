// DEVOPTION: the per-printer device option record, kept in the printer data
// value "DevOption" (exactly 968 bytes), and the lists built beside it from
// the device data file: the device options with their choices, and the media
// type lists of the tray media dialogs.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/features/option_item.h"

inline constexpr uint32_t kDevOptionSize = 968;
inline constexpr int kDevOptionTrays = 10;
inline constexpr int kMaxDevOptions = 64;
inline constexpr int32_t kDevOptItemSize = 152;
inline constexpr int32_t kDevOptChoiceSize = 144;
inline constexpr uint8_t kHostFromPort = 0;  // CustomAcquisition: the printer's port
inline constexpr uint8_t kHostStored = 2;    // CustomAcquisition: IPAddress

#pragma pack(push, 1)

// Media loaded in one input tray, in the order of the model's tray rows
// without the automatic tray. Settings keys PaperSize<i+1>, PaperDir<i+1>, ...
struct DEVOPTTRAY {
  char szKey[32];
  int32_t nBin;
  int16_t nPaperSize;
  int16_t nPaperDir;  // 1 portrait
  int16_t nPaperType;
  int16_t nPaperWeight;
  int16_t nPaperColor;
  uint8_t nPaperPrePunched;
  uint8_t reserved;
};

struct DEVOPTION {
  DEVOPTTRAY Tray[kDevOptionTrays];
  int16_t nKeyState;     // 1 when szDeviceKey was obtained from the device and is not empty
  char szDeviceKey[73];  // the device's encryption key, enciphered for this printer
  uint8_t reserved555;
  int16_t nKeyLength;  // bytes used in szDeviceKey
  uint8_t Orbisline;
  uint8_t reserved559;
  uint16_t AutoAcquisition;   // ask the device for its installed options
  uint8_t CustomAcquisition;  // where the device address comes from: kHostFromPort or kHostStored
  uint8_t reserved563;
  WCHAR IPAddress[64];             // stored device host, at most 63 characters
  int32_t OptionCount;             // device options in use, at most 64
  int32_t Option[kMaxDevOptions];  // Option[i] (settings key Option<i+1>): chosen choice of option row i
  int16_t EMFSpool;
  int16_t DisplayConstMsg;
  int16_t UseServerForm;
  int16_t FirstSheetAll;
  int16_t HardSecurityMode;
  int16_t AuthVerifyDevice;
  int16_t AuthPromptOnPrint;
  uint8_t reserved966[2];
};

#pragma pack(pop)

// One choice of a device option: a 144-byte option row whose value is the
// choice's position among the kept choices.
using DEVOPTCHOICE = OPTIONITEM144;

// One device option: the option row (value = the row's position), then its
// choices. A row with an empty keyword ends the list.
struct DEVOPTITEM : OPTIONITEM144 {
  DEVOPTCHOICE* pChoices;  // ends with a row that holds only its size
};

// One row of a media type list: keyword, value, display name (47 characters).
using MEDIATYPEITEM = OPTIONITEM144;

// The six lists of the tray media dialogs; each ends with its "Unknown" row
// (when its text exists) and then an empty row.
struct MEDIATYPELISTS {
  MEDIATYPEITEM* pPaperSize;
  MEDIATYPEITEM* pOrientation;
  MEDIATYPEITEM* pMediaType;
  MEDIATYPEITEM* pWeight;
  MEDIATYPEITEM* pColor;
  MEDIATYPEITEM* pHole;
};

#pragma pack(push, 1)

struct DEVCIECHROMA {
  int32_t x;
  int32_t y;
  int32_t Y;
};

// The colour description of the exported DEVMODE operations, in the layout of
// the printer-driver interface's COLORINFO (four implied decimals).
struct DEVCOLORINFO {
  DEVCIECHROMA Red, Green, Blue, Cyan, Magenta, Yellow, AlignmentWhite;
  int32_t RedGamma, GreenGamma, BlueGamma;
  int32_t MagentaInCyanDye, YellowInCyanDye, CyanInMagentaDye;
  int32_t YellowInMagentaDye, CyanInYellowDye, MagentaInYellowDye;
};

// The device settings record of the exported DEVMODE operations.
struct DEVDMODE {
  int32_t head[3];  // 2, 7, 0
  DEVCOLORINFO ColorInfo;
  DEVOPTION DevOption;
  uint8_t reserved[144];
};

#pragma pack(pop)

static_assert(sizeof(DEVOPTTRAY) == 48);
static_assert(offsetof(DEVOPTTRAY, nBin) == 32);
static_assert(offsetof(DEVOPTTRAY, nPaperSize) == 36);
static_assert(offsetof(DEVOPTTRAY, nPaperDir) == 38);
static_assert(offsetof(DEVOPTTRAY, nPaperType) == 40);
static_assert(offsetof(DEVOPTTRAY, nPaperWeight) == 42);
static_assert(offsetof(DEVOPTTRAY, nPaperColor) == 44);
static_assert(offsetof(DEVOPTTRAY, nPaperPrePunched) == 46);

static_assert(sizeof(DEVOPTION) == kDevOptionSize);
static_assert(offsetof(DEVOPTION, nKeyState) == 480);
static_assert(offsetof(DEVOPTION, szDeviceKey) == 482);
static_assert(offsetof(DEVOPTION, nKeyLength) == 556);
static_assert(offsetof(DEVOPTION, Orbisline) == 558);
static_assert(offsetof(DEVOPTION, AutoAcquisition) == 560);
static_assert(offsetof(DEVOPTION, CustomAcquisition) == 562);
static_assert(offsetof(DEVOPTION, IPAddress) == 564);
static_assert(offsetof(DEVOPTION, OptionCount) == 692);
static_assert(offsetof(DEVOPTION, Option) == 696);
static_assert(offsetof(DEVOPTION, EMFSpool) == 952);
static_assert(offsetof(DEVOPTION, DisplayConstMsg) == 954);
static_assert(offsetof(DEVOPTION, UseServerForm) == 956);
static_assert(offsetof(DEVOPTION, FirstSheetAll) == 958);
static_assert(offsetof(DEVOPTION, HardSecurityMode) == 960);
static_assert(offsetof(DEVOPTION, AuthVerifyDevice) == 962);
static_assert(offsetof(DEVOPTION, AuthPromptOnPrint) == 964);

static_assert(sizeof(DEVOPTCHOICE) == kDevOptChoiceSize);
static_assert(sizeof(DEVOPTITEM) == kDevOptItemSize);  // the choice pointer at 144
static_assert(sizeof(MEDIATYPEITEM) == 144);
static_assert(sizeof(MEDIATYPELISTS) == 6 * sizeof(void*));

static_assert(sizeof(DEVCOLORINFO) == 120);
static_assert(sizeof(DEVDMODE) == 1244);
static_assert(offsetof(DEVDMODE, ColorInfo) == 12);
static_assert(offsetof(DEVDMODE, DevOption) == 132);
static_assert(offsetof(DEVDMODE, reserved) == 1100);
