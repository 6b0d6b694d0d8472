// The device's description of what a middle authentication server asks of a
// user (MIDDLESERVERSETTING, as the open interface fills it) and the compact
// per-user copy of it kept in the registry value "ControlInfo", with every
// text enciphered. Both are byte records read through the offsets below.
#pragma once

#include <cstddef>
#include <cstdint>

// MIDDLESERVERSETTING: server name, field count, 100 field records (only
// the first 10 are read), a trailing area whose first 32 bytes are a text.
inline constexpr size_t kMsServerNameBytes = 32;
inline constexpr size_t kMsCountOffset = 32;
inline constexpr size_t kMsFieldsOffset = 36;
inline constexpr size_t kMsFieldBytes = 9028;
inline constexpr size_t kMsFieldSlots = 100;
inline constexpr size_t kMsTrailOffset = kMsFieldsOffset + kMsFieldSlots * kMsFieldBytes;
inline constexpr size_t kMsTrailBytes = 936;
inline constexpr size_t kMsTrailTextBytes = 32;
inline constexpr size_t kMsSettingBytes = kMsTrailOffset + kMsTrailBytes;
static_assert(kMsTrailOffset == 902836 && kMsSettingBytes == 903772);

inline constexpr int kMsMaxFields = 10;
inline constexpr int kMsMaxOptions = 20;

struct MIDDLESERVERSETTING {
  uint8_t bytes[kMsSettingBytes];
};
struct MSFIELD {
  uint8_t bytes[kMsFieldBytes];
};
static_assert(sizeof(MIDDLESERVERSETTING) == 903772 && sizeof(MSFIELD) == 9028);

inline MSFIELD* MsField(MIDDLESERVERSETTING* s, int i) {
  return reinterpret_cast<MSFIELD*>(s->bytes + kMsFieldsOffset + static_cast<size_t>(i) * kMsFieldBytes);
}
inline const MSFIELD* MsField(const MIDDLESERVERSETTING* s, int i) {
  return reinterpret_cast<const MSFIELD*>(s->bytes + kMsFieldsOffset + static_cast<size_t>(i) * kMsFieldBytes);
}

// Field record: common part.
inline constexpr size_t kMsfLabel = 1;         // 64
inline constexpr size_t kMsfDescription = 65;  // 256
inline constexpr size_t kMsfKey = 321;         // 32
inline constexpr size_t kMsfVisibility = 353;
inline constexpr size_t kMsfInputRule = 354;
inline constexpr size_t kMsfShortText = 355;  // 8
inline constexpr size_t kMsfType = 363;

// Field types.
enum : uint8_t {
  MSF_TEXT = 1,
  MSF_NUMBER = 2,
  MSF_YESNO = 3,
  MSF_DATE = 4,
  MSF_FIXED = 5,
  MSF_LIST = 6,
  MSF_OPTIONSET = 7,
  MSF_NODATA = 8,
  MSF_EXTTEXT1 = 9,
  MSF_EXTTEXT2 = 10,
};

// Where each type's part starts in a field record.
inline constexpr size_t kMsfTextPart = 364;    // default[256], style, class, minimum, one byte
inline constexpr size_t kMsfNumberPart = 624;  // int32 default, style, byte, (2), int32 min, int32 max
inline constexpr size_t kMsfYesNoPart = 640;   // default byte, first[32], second[32]
inline constexpr size_t kMsfDatePart = 706;    // int16 year, six texts[8], kind, keep-previous
inline constexpr size_t kMsfFixedPart = 758;   // text[256]
inline constexpr size_t kMsfListPart = 1014;   // default key[32], byte, option list
inline constexpr size_t kMsfSetPart = 4408;    // byte, 20 texts[32], byte, option list
inline constexpr size_t kMsfExt1Part = 8411;   // extended text block
inline constexpr size_t kMsfExt2Part = 8719;
inline constexpr size_t kMsfListOptions = kMsfListPart + 33;  // 1047
inline constexpr size_t kMsfSetOptions = kMsfSetPart + 642;   // 5050
static_assert(kMsfListOptions == 1047 && kMsfSetOptions + 3361 == kMsfExt1Part);

// Option list: count byte, then 20 entries {key[32], text[136]}.
inline constexpr size_t kMsOptionListBytes = 3361;
inline constexpr size_t kMsOptionBytes = 168;
inline constexpr size_t kMsOptionText = 32;
inline constexpr size_t kMsOptionTextBytes = 136;
inline constexpr size_t kMsOptionTextKept = 127;
static_assert(1 + kMsMaxOptions * kMsOptionBytes == kMsOptionListBytes);

// "ControlInfo".
inline constexpr size_t kCiBytes = 54752;
inline constexpr char kCiMagic[4] = {'Q', 'V', 'C', 'I'};
inline constexpr double kCiVersion = 31.09;
inline constexpr size_t kCiVersionOffset = 8;
inline constexpr size_t kCiStampOffset = 16;
inline constexpr size_t kCiNameOffset = 20;
inline constexpr size_t kCiCountOffset = 52;
inline constexpr size_t kCiFieldsOffset = 56;
inline constexpr size_t kCiFieldBytes = 5464;
inline constexpr size_t kCiTrailOffset = kCiFieldsOffset + kMsMaxFields * kCiFieldBytes;
inline constexpr size_t kCiTrailBytes = 50;
inline constexpr size_t kCiTrailLength = kCiTrailOffset + kCiTrailBytes;
static_assert(kCiTrailOffset == 54696 && kCiTrailLength + 2 + 4 == kCiBytes);

struct CIFIELD {
  uint8_t bytes[kCiFieldBytes];
};
static_assert(sizeof(CIFIELD) == 5464);

// Stored option list: count, zero, 20 entries {key stored[49] len@50,
// text stored[145] len@198}.
inline constexpr size_t kCiOptionListBytes = 4002;
inline constexpr size_t kCiOptionBytes = 200;
static_assert(2 + kMsMaxOptions * kCiOptionBytes == kCiOptionListBytes);
