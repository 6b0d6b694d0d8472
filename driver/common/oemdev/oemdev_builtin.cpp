/*
 * Builds the default record by expanding the field table: each row's init value selects a
 * SetBuiltin overload that fits the field's type. The record is zeroed first and its checksum
 * taken last.
 */
#include "common/oemdev/oemdev_builtin.h"

#include <cstring>
#include <type_traits>

#include "common/oemdev/default_paper.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_fields.h"
#include "common/oemdev/record_facts.h"

namespace {

// One field takes the value of its row's init column.
void SetBuiltin(auto&, oeminit::Zero) {}
// The sum depends on the other fields, so this row is left for the end of InitBuiltinOEMDev.
void SetBuiltin(auto&, oeminit::Checksum) {}

template <class T>
requires std::is_arithmetic_v<T>
void SetBuiltin(T& field, auto value) { field = static_cast<T>(value); }

template <size_t N>
void SetBuiltin(char (&field)[N], const char* text) {
  SetFieldTextA(field, text);
}

template <size_t N>
void SetBuiltin(WCHAR (&field)[N], const WCHAR* text) {
  SetFieldTextW(field, text);
}

// One record for each element (the trays).
template <class E, size_t N>
requires std::is_class_v<E>
void SetBuiltin(E (&field)[N], const E& each) {
  for (E& e : field) e = each;
}

// A whole table, or bytes.
template <class E, size_t N>
void SetBuiltin(E (&field)[N], const std::type_identity_t<E> (&table)[N]) {
  static_assert(std::is_trivially_copyable_v<E>);
  std::memcpy(field, table, sizeof field);
}

}  // namespace

void StampOEMDevHeader(OEMDEV* oem) {
  oem->dwSize = kOEMDevSize;
  oem->dwSignature = kOEMDevSignature;
  oem->dwVersion = kOEMDevVersion;
  oem->dwOEMDevSize = kOEMDevSize;
}

// Copies whole 27-row arrays, so rows behind the built-in nine become zero. The checksum is not
// renewed here, nor in StampOEMDevHeader.
void WriteBuiltinFontTable(OEMDEV* oem) {
  SetBuiltin(oem->SubTTFontName, kBuiltinFontTable.ttFaces);
  SetBuiltin(oem->bySubPrnFontIndex, kBuiltinFontTable.printerFontIndexes);
  SetBuiltin(oem->SubPrnFontName, kBuiltinFontTable.printerFonts);
  SetBuiltin(oem->SubTTFontNameNumber, kBuiltinFontTable.ttFaceSums);
  SetBuiltin(oem->SubFontEntryNum, kBuiltinFontTable.rows);
}

void InitBuiltinOEMDev(OEMDEV* d) {
  // Rows whose init is Zero write nothing and rely on this clearing.
  std::memset(d, 0, sizeof *d);
#define BUILTIN_ROW(member, offset, form, key, bind, range, job, init, clean) SetBuiltin(d->member, OEMDEV_INIT(init));
  OEMDEV_FIELDS(BUILTIN_ROW)
#undef BUILTIN_ROW
  UpdateOEMDevChecksum(d);
}
