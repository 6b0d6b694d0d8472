// The records that sit inside OEMDEV. Each one is also read on its own
// (watermark lists, colour profile lists, the middle-server custom fields),
// so each has its own fixed, packed, little-endian layout.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct OEMSIZE16 {
  int16_t cx;
  int16_t cy;
};

struct OEMSIZE32 {
  int32_t cx;
  int32_t cy;
};

struct OEMPOINT32 {
  int32_t x;
  int32_t y;
};

struct OEMRECT16 {
  int16_t left;
  int16_t top;
  int16_t right;
  int16_t bottom;
};

// Media loaded in one input tray (PTInfoAuto for automatic tray selection,
// PTInfoEach[i] for the model's tray rows).
struct PTINFO {
  char szKey[32];  // tray keyword ("InTray1" ...); empty for automatic selection
  int32_t nValue;  // the tray's bin value
  int16_t nPaperType2;
  int16_t nPaperWeight;
  int16_t nPaperColor;
  uint8_t nPaperPrePunched;
};

// One colour profile: its display name, its name on the device and where
// the device keeps it (0 and 3 are the two places the renderer knows).
struct PROFILEENTRY {
  WCHAR szProfileName[41];
  WCHAR szDownloadName[41];
  int32_t dwSrcType;
  uint8_t reserved[4];
};

// A watermark: the stored lists hold these records, OEMDEV a copy of the
// chosen one.
struct WMKINFO {
  char szKey[32];  // keyword such as "WM_001", may be empty
  WCHAR szWmkTitle[32];
  WCHAR szWmkStr[129];
  WCHAR szFontName[32];
  int16_t nStyle;       // 1 regular, 2 italic, 3 bold, 4 bold italic
  uint16_t wSize;       // points
  int32_t crColor;      // COLORREF
  int16_t nAngle;       // degrees counter-clockwise
  OEMPOINT32 ptWmkPos;  // text centre, percent of half the printable extent from the centre, y up
  OEMPOINT32 ptStrPOS;
  uint16_t wFrame;      // 2 ellipse, 3 rectangle, other values none
  uint8_t bBkGrnd;      // pattern fill instead of solid
  uint8_t bFstPg;       // first page only
  uint8_t bMultiStamp;  // tile the page
};

// One field of the middle-server custom-field block. Bytes 34 onward are read
// by control kind: a string value (401 bytes, enciphered) with its length at
// 436; a number or toggle (17 bytes) with its length at 52; a selection id (33
// bytes) with its length at 68; for date and time the form byte at 34 and
// seven enciphered 17-byte values from 35, each followed by its int16 length.
struct CUSTOMFIELD {
  char szControlId[32];
  uint8_t byKind;  // 1, 9, 10 string; 2 numeric; 3 toggle; 4 date and time; 5 not sent; 6 selection
  uint8_t reserved33;
  uint8_t abValue[401];
  uint8_t reserved435;
  int16_t nValueLen;
};

// Middle-server custom fields: kept in OEMDEV and in the per-user value
// "UserAuth_MiddleServer". This library only reserves and copies it.
struct CUSTOMFIELDBLOCK {
  uint8_t reserved[36];
  int16_t nFieldCount;  // at most 10 are used
  CUSTOMFIELD Fields[10];
  char szScreenId[34];
};

struct COVERPRINTER {
  uint8_t bSeparator;
  uint8_t nSeparatorMode;
  int16_t nSeparatorTray;  // 32767: none chosen
  uint8_t nSeparatorPageSource;
};

struct DATETIMEPAGENO {
  uint8_t bDateTime;
  int16_t nDT_PagetoPrint;
  int16_t nDT_Color;
  int16_t nDT_Position;
  uint8_t bPageNo;
  int32_t nPN_StartPage;
  int32_t nPN_StartNum;
  uint8_t bPN_PrintCoverCK;
  int16_t nPN_PrintCover;
  int16_t nPN_PrintNumColor;
  int16_t nPN_PrintNumPos;
};

struct STAMPDATETIME {
  uint16_t wDateFormat;
  int32_t bTimeFormat;
  uint16_t wTimeFormat;
};

struct COLORMATCH {
  uint8_t nType;
  int8_t nBrightness;
  int8_t nContrast;
  int8_t nSaturation;
};

struct COLORBALANCE {
  int8_t nCyan;
  int8_t nMagenta;
  int8_t nYellow;
  int8_t nBlack;
};

struct COLOROTHERS {
  int8_t nPureBlack;
  int8_t nScreen;
  int8_t nSmoothing;
};

struct COLORADJUSTOBJECT {
  COLORMATCH Match;
  COLORBALANCE Balance;
  COLOROTHERS Others;
};

struct COLORADJUSTETC {
  int8_t nMatchBalance;
  int8_t nScreenSmooth;
};

struct COLORADJUSTMFP {
  uint8_t nMatchSettings;  // 0 all objects, 1 each object
  uint8_t nMatchType;      // object adjusted: 0 text, 1 photo, 2 graphics
  COLORMATCH MatchAll;
  COLORBALANCE BalanceAll;
  COLOROTHERS OthersAll;
  COLORADJUSTOBJECT EachText;
  COLORADJUSTOBJECT EachPhoto;
  COLORADJUSTETC EachEtc;
};

struct COLORICM {
  uint8_t nMethod;
  uint8_t nIntent;
};

struct COLOROBJECT {
  uint8_t nColorChg;
  uint8_t nScreen;
  uint8_t nMkBlack;
  uint8_t nDestProfile;
};

#pragma pack(pop)

static_assert(sizeof(OEMSIZE16) == 4);
static_assert(sizeof(OEMSIZE32) == 8);
static_assert(sizeof(OEMPOINT32) == 8);
static_assert(sizeof(OEMRECT16) == 8);
static_assert(sizeof(WCHAR) == 2);

static_assert(sizeof(PTINFO) == 43);
static_assert(offsetof(PTINFO, nValue) == 32);
static_assert(offsetof(PTINFO, nPaperType2) == 36);
static_assert(offsetof(PTINFO, nPaperWeight) == 38);
static_assert(offsetof(PTINFO, nPaperColor) == 40);
static_assert(offsetof(PTINFO, nPaperPrePunched) == 42);

static_assert(sizeof(PROFILEENTRY) == 172);
static_assert(offsetof(PROFILEENTRY, szDownloadName) == 82);
static_assert(offsetof(PROFILEENTRY, dwSrcType) == 164);

static_assert(sizeof(WMKINFO) == 449);
static_assert(offsetof(WMKINFO, szWmkTitle) == 32);
static_assert(offsetof(WMKINFO, szWmkStr) == 96);
static_assert(offsetof(WMKINFO, szFontName) == 354);
static_assert(offsetof(WMKINFO, nStyle) == 418);
static_assert(offsetof(WMKINFO, wSize) == 420);
static_assert(offsetof(WMKINFO, crColor) == 422);
static_assert(offsetof(WMKINFO, nAngle) == 426);
static_assert(offsetof(WMKINFO, ptWmkPos) == 428);
static_assert(offsetof(WMKINFO, ptStrPOS) == 436);
static_assert(offsetof(WMKINFO, wFrame) == 444);
static_assert(offsetof(WMKINFO, bBkGrnd) == 446);
static_assert(offsetof(WMKINFO, bFstPg) == 447);
static_assert(offsetof(WMKINFO, bMultiStamp) == 448);

static_assert(sizeof(CUSTOMFIELD) == 438);
static_assert(offsetof(CUSTOMFIELD, byKind) == 32);
static_assert(offsetof(CUSTOMFIELD, abValue) == 34);
static_assert(offsetof(CUSTOMFIELD, nValueLen) == 436);
static_assert(sizeof(CUSTOMFIELDBLOCK) == 4452);
static_assert(offsetof(CUSTOMFIELDBLOCK, nFieldCount) == 36);
static_assert(offsetof(CUSTOMFIELDBLOCK, Fields) == 38);
static_assert(offsetof(CUSTOMFIELDBLOCK, szScreenId) == 4418);

static_assert(sizeof(COVERPRINTER) == 5);
static_assert(sizeof(DATETIMEPAGENO) == 23);
static_assert(sizeof(STAMPDATETIME) == 8);
static_assert(sizeof(COLORADJUSTOBJECT) == 11);
static_assert(sizeof(COLORADJUSTMFP) == 37);
static_assert(sizeof(COLORICM) == 2);
static_assert(sizeof(COLOROBJECT) == 4);
