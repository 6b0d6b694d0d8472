// What a watermark record may hold: the ranges the Edit Watermark dialog
// offers and every stored or imported record keeps to, and the check of a
// whole record that a list read from outside passes before it is taken.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/oemdev/oemdev_records.h"
#include "common/oemdev/oemdev_text.h"

struct WatermarkRange {
  int low;
  int high;
};

inline constexpr WatermarkRange kWatermarkSizeRange{7, 600};        // points
inline constexpr WatermarkRange kWatermarkAngleRange{-180, 180};    // degrees
inline constexpr WatermarkRange kWatermarkPositionRange{-100, 100};  // percent of half the page
inline constexpr int kWatermarkTitleChars = static_cast<int>(FieldChars(&WMKINFO::szWmkTitle));  // as stored

// A field of a record that cannot be taken: its member name (as the
// settings file's keys spell it) and what is wrong with it.
struct WatermarkFault {
  const WCHAR* member;
  std::wstring what;
};

// The largest colour: red, green and blue, no top byte.
inline constexpr int32_t kWatermarkColourMax = 0xFFFFFF;

// The first fault of the record, or none (member null): a title and a text,
// size, angle and position in their ranges, a style and a border of the
// dialog's lists, a colour without a top byte, and switches 0 or 1. The
// face is not checked here: which faces there are is the computer's, not
// the record's (a settings import checks them, IsTakenWatermarkFace).
WatermarkFault FindWatermarkFault(const WMKINFO& record);
// The first record of the list whose title an earlier one has already (its
// index), or -1. The order rows find a watermark by its title.
int FindRepeatedTitle(const std::vector<WMKINFO>& list);
