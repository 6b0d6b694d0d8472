/*
 * Converts a field record to its stored form and back by walking offset tables, so the layout
 * lives in the tables and not in this code. Texts and numbers both pass through StoreCipherText or
 * ReadCipherText, while plain bytes are copied. The common part is handled first, then the part
 * chosen by the type byte, with an option list where that part has one. Packing reports no
 * failure; unpacking gives up at a bad text or count, and UnpackMiddleServerField then clears the
 * whole record.
 */
#include "dproc/uni/printer/middleserver/field_codec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/cipher/setting_cipher.h"
#include "dproc/uni/printer/middleserver/field_codec_tables.h"

namespace {

// Equals the largest storedBytes in the tables and sizes the buffer in ReadCipherText, which
// refuses a wider field. A table row with a larger stored size needs this raised too.
constexpr size_t kLargestStoredText = 401;

// memcpy keeps the access valid at any offset, as the records are byte arrays without promised
// alignment.
int16_t GetI16(const uint8_t* p) {
  int16_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void PutI16(uint8_t* p, int16_t v) { std::memcpy(p, &v, sizeof v); }

void PackText(HANDLE printer, const uint8_t* base, uint8_t* stored, const CITEXTROW& row) {
  // A text that fills its field without a terminator is read only up to fieldBytes.
  const char* text = reinterpret_cast<const char*>(base + row.field);
  StoreCipherText(printer, text, strnlen(text, row.fieldBytes), stored + row.stored, row.storedBytes,
                  stored + row.length);
}

bool UnpackText(HANDLE printer, const uint8_t* stored, uint8_t* base, const CITEXTROW& row) {
  return ReadCipherText(printer, stored + row.stored, row.storedBytes, stored + row.length,
                        reinterpret_cast<char*>(base + row.field), row.kept);
}

void PackNumber(HANDLE printer, const uint8_t* base, uint8_t* stored, const CINUMBERROW& row) {
  char text[24];
  const uint8_t* value = base + row.field;
  switch (row.kind) {
    case CI_INT32: {
      int32_t v;
      std::memcpy(&v, value, sizeof v);
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(v));
      break;
    }
    case CI_INT16:
      std::snprintf(text, sizeof text, "%d", GetI16(value));
      break;
    // The byte is written as it is but comes back as 0 or 1: 5 is stored as "5" and returns as 1.
    case CI_FLAG:
      std::snprintf(text, sizeof text, "%d", value[0]);
      break;
  }
  StoreCipherText(printer, text, std::strlen(text), stored + row.stored, row.storedBytes, stored + row.length);
}

bool UnpackNumber(HANDLE printer, const uint8_t* stored, uint8_t* base, const CINUMBERROW& row) {
  char text[kLargestStoredText] = {};
  // Keeps 23 characters and a terminator, the size of PackNumber's buffer. A stored length of 0
  // passes and gives the number 0.
  if (!ReadCipherText(printer, stored + row.stored, row.storedBytes, stored + row.length, text, 23)) return false;
  long v = std::strtol(text, nullptr, 10);
  uint8_t* out = base + row.field;
  switch (row.kind) {
    case CI_INT32: {
      int32_t n = static_cast<int32_t>(std::clamp<long>(v, INT32_MIN, INT32_MAX));
      std::memcpy(out, &n, sizeof n);
      break;
    }
    case CI_INT16:
      // Clamped so that an oversized number does not wrap: 70000 becomes 32767.
      PutI16(out, static_cast<int16_t>(std::clamp<long>(v, INT16_MIN, INT16_MAX)));
      break;
    case CI_FLAG:
      out[0] = v != 0 ? 1 : 0;
      break;
  }
  return true;
}

void CopyBytes(const uint8_t* from, uint8_t* to, size_t count) { std::memcpy(to, from, count); }

// `base` already points at the type part, while `stored` is the start of the whole stored record,
// so the two offsets of a row count from different places.
void PackPart(HANDLE printer, const uint8_t* base, uint8_t* stored, const CITYPEPART& part) {
  for (size_t i = 0; i < part.textCount; ++i) PackText(printer, base, stored, part.texts[i]);
  for (size_t i = 0; i < part.numberCount; ++i) PackNumber(printer, base, stored, part.numbers[i]);
  for (size_t i = 0; i < part.byteCount; ++i)
    CopyBytes(base + part.bytes[i].field, stored + part.bytes[i].stored, part.bytes[i].count);
  if (part.fieldList != kNoOptionList) PackOptionList(printer, base + part.fieldList, stored + part.storedList);
}

bool UnpackPart(HANDLE printer, const uint8_t* stored, uint8_t* base, const CITYPEPART& part) {
  for (size_t i = 0; i < part.textCount; ++i)
    if (!UnpackText(printer, stored, base, part.texts[i])) return false;
  for (size_t i = 0; i < part.numberCount; ++i)
    if (!UnpackNumber(printer, stored, base, part.numbers[i])) return false;
  for (size_t i = 0; i < part.byteCount; ++i)
    CopyBytes(stored + part.bytes[i].stored, base + part.bytes[i].field, part.bytes[i].count);
  return part.fieldList == kNoOptionList || UnpackOptionList(printer, stored + part.storedList, base + part.fieldList);
}

}  // namespace

void StoreCipherText(HANDLE printer, const char* text, size_t n, uint8_t* field, size_t storedBytes,
                     uint8_t* length) {
  std::memset(field, 0, storedBytes);
  // Leaves the last zeroed byte as terminator: a 401-byte field takes at most 400 bytes of text.
  std::memcpy(field, text, std::min(n, storedBytes - 1));
  int32_t stored = AesEncryptSettingString(printer, reinterpret_cast<char*>(field), static_cast<uint32_t>(storedBytes));
  // Length 0 stands for a failed encipherment as well as an empty result; ReadCipherText answers
  // both with an empty text and true.
  PutI16(length, static_cast<int16_t>(stored > 0 ? stored : 0));
}

bool ReadCipherText(HANDLE printer, const uint8_t* field, size_t storedBytes, const uint8_t* length, char* out,
                    size_t kept) {
  // Cleared before any check, so every return leaves `out` terminated; it must have room for kept
  // + 1 bytes.
  std::memset(out, 0, kept + 1);
  int16_t n = GetI16(length);
  // The sign is tested before the cast, which would turn -1 into a huge size.
  if (n < 0 || static_cast<size_t>(n) > storedBytes || storedBytes > kLargestStoredText) return false;
  if (n == 0) return true;
  char plain[kLargestStoredText];
  std::memcpy(plain, field, storedBytes);
  int32_t text = AesDecryptSettingString(printer, plain, static_cast<uint32_t>(n), static_cast<uint32_t>(storedBytes));
  // The last error is read at once, before another call can change it. Success needs it to be zero
  // and the length not to be negative.
  bool ok = GetLastError() == ERROR_SUCCESS && text >= 0;
  if (ok) std::memcpy(out, plain, std::min(static_cast<size_t>(text), kept));
  // A plain memset could be optimized away here, because the buffer is not read again.
  SecureZeroMemory(plain, sizeof plain);
  return ok;
}

void PackOptionList(HANDLE printer, const uint8_t* list, uint8_t* stored) {
  std::memset(stored, 0, kCiOptionListBytes);
  const int count = std::min<int>(list[0], kMsMaxOptions);
  stored[0] = static_cast<uint8_t>(count);
  for (int k = 0; k < count; ++k) {
    const uint8_t* entry = list + 1 + static_cast<size_t>(k) * kMsOptionBytes;
    // Stored entries begin at offset 2 and those of the field record at 1, so stored byte 1 stays
    // 0. Twenty entries in 4,002 bytes make 200 each: entry 2 starts at 2 + 2 * 200 = 402.
    uint8_t* out = stored + 2 + static_cast<size_t>(k) * kCiOptionBytes;
    for (size_t i = 0; i < kCiOptionTextCount; ++i) PackText(printer, entry, out, kCiOptionTexts[i]);
  }
}

bool UnpackOptionList(HANDLE printer, const uint8_t* stored, uint8_t* list) {
  std::memset(list, 0, kMsOptionListBytes);
  // The list is already zeroed, so a refused count leaves it empty.
  if (stored[0] > kMsMaxOptions) return false;
  list[0] = stored[0];
  for (int k = 0; k < stored[0]; ++k) {
    const uint8_t* entry = stored + 2 + static_cast<size_t>(k) * kCiOptionBytes;
    uint8_t* out = list + 1 + static_cast<size_t>(k) * kMsOptionBytes;
    for (size_t i = 0; i < kCiOptionTextCount; ++i)
      if (!UnpackText(printer, entry, out, kCiOptionTexts[i])) return false;
  }
  return true;
}

void PackMiddleServerField(HANDLE printer, const MSFIELD* field, CIFIELD* stored) {
  // The gaps between rows, and whatever the type does not use, are thus stored as zeros and not as
  // old memory.
  std::memset(stored->bytes, 0, sizeof stored->bytes);
  for (size_t i = 0; i < kCiCommonTextCount; ++i) PackText(printer, field->bytes, stored->bytes, kCiCommonTexts[i]);
  for (size_t i = 0; i < kCiCommonByteCount; ++i)
    CopyBytes(field->bytes + kCiCommonBytes[i].field, stored->bytes + kCiCommonBytes[i].stored,
              kCiCommonBytes[i].count);
  if (const CITYPEPART* part = FindCiTypePart(field->bytes[kMsfType]))
    PackPart(printer, field->bytes + part->base, stored->bytes, *part);
}

bool UnpackMiddleServerField(HANDLE printer, const CIFIELD* stored, MSFIELD* field) {
  std::memset(field->bytes, 0, sizeof field->bytes);
  bool ok = true;
  for (size_t i = 0; ok && i < kCiCommonTextCount; ++i)
    ok = UnpackText(printer, stored->bytes, field->bytes, kCiCommonTexts[i]);
  for (size_t i = 0; i < kCiCommonByteCount; ++i)
    CopyBytes(stored->bytes + kCiCommonBytes[i].stored, field->bytes + kCiCommonBytes[i].field,
              kCiCommonBytes[i].count);
  // The type byte arrives with the common bytes copied just above, so this lookup must come after
  // that loop. For a type without a part, the common part alone decides the result.
  const CITYPEPART* part = FindCiTypePart(field->bytes[kMsfType]);
  if (ok && part != nullptr) ok = UnpackPart(printer, stored->bytes, field->bytes + part->base, *part);
  if (!ok) SecureZeroMemory(field->bytes, sizeof field->bytes);
  return ok;
}
