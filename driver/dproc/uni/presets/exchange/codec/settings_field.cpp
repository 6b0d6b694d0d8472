/*
 * Moves single values between a settings text and the raw bytes of a record. CodecField locates
 * the field by its offset, lets Present decide whether a read goes on, then branches on form and
 * direction. Integers are parsed and range-checked before they are stored, and texts are measured
 * before the field is cleared. Failures travel through the thread's last error: it must be set
 * before Fail is called, and Result restores it at the end.
 */
#include "dproc/uni/presets/exchange/codec/settings_field.h"

#include <climits>
#include <cstring>
#include <cwchar>
#include <string>

#include "dproc/uni/presets/exchange/text/refusal_note.h"

namespace {

// Both ends are inclusive, and 64 bits hold the signed and unsigned 32-bit limits alike.
struct Range {
  int64_t low;
  int64_t high;
};

Range FormRange(FieldForm form) {
  switch (form) {
    case FieldForm::S8: return {INT8_MIN, INT8_MAX};
    case FieldForm::U8: return {0, UINT8_MAX};
    case FieldForm::S16: return {INT16_MIN, INT16_MAX};
    case FieldForm::U16: return {0, UINT16_MAX};
    case FieldForm::S32: return {INT32_MIN, INT32_MAX};
    // Written widened without sign and printed as a signed 32-bit number, so
    // 2^31 and above come back negative.
    case FieldForm::U32: return {INT32_MIN, UINT32_MAX};
    default: return {0, 0};
  }
}

int64_t LoadInt(const BYTE* field, FieldForm form) {
  switch (form) {
    case FieldForm::S8: return *reinterpret_cast<const int8_t*>(field);
    case FieldForm::U8: return *field;
    // Copied rather than dereferenced, because fields of packed records need not be aligned.
    case FieldForm::S16: {
      int16_t v;
      memcpy(&v, field, sizeof v);
      return v;
    }
    case FieldForm::U16: {
      uint16_t v;
      memcpy(&v, field, sizeof v);
      return v;
    }
    case FieldForm::S32:
    // Loaded as signed on purpose: 0xFFFFFFFF is written as -1, which the range of U32 accepts on
    // the way back.
    case FieldForm::U32: {
      int32_t v;
      memcpy(&v, field, sizeof v);
      return v;
    }
    default: return 0;
  }
}

void StoreInt(BYTE* field, FieldForm form, int64_t value) {
  const int bytes = FieldFormBytes(form);
  // The caller has checked the range. For U32 both 4294967295 and -1 end as 0xFFFFFFFF; for S16,
  // -2 becomes 0xFFFFFFFE and its low bytes FE FF are stored.
  const auto wide = static_cast<uint32_t>(static_cast<int32_t>(value));
  memcpy(field, &wide, bytes);  // little-endian: the low bytes
}

// The whole text must be digits after at most one sign, so blanks, a lone sign or "12a" are
// refused. The result is left untouched on failure.
bool ParseDecimal(const WCHAR* text, int64_t* value) {
  const WCHAR* p = text;
  bool negative = false;
  if (*p == L'-' || *p == L'+') negative = *p++ == L'-';
  if (*p == L'\0') return false;
  int64_t result = 0;
  for (int digits = 0; *p != L'\0'; ++p, ++digits) {
    // A thirteenth digit is refused, leading zeros included, which keeps the sum below 10^12 and
    // far from overflow.
    if (*p < L'0' || *p > L'9' || digits >= 12) return false;
    result = result * 10 + (*p - L'0');
  }
  *value = negative ? -result : result;
  return true;
}

void WriteText(CodecPass& pass, const WCHAR* section, const WCHAR* key, const WCHAR* text, size_t chars) {
  // A field filled to its last character has no terminator; the bounded length keeps the copy
  // inside it.
  std::wstring copy(text, wcsnlen(text, chars));
  if (!IniSetString(pass.doc, section, key, copy.c_str())) pass.Fail();
}

std::wstring LongerThan(size_t chars) {
  return L"the text is longer than " + std::to_wstring(chars) + L" characters";
}

void ReadText(CodecPass& pass, const WCHAR* section, const WCHAR* key, WCHAR* field, size_t chars) {
  // Leaves before the field is cleared, so the record's old text stays. ReadTextA has no such test
  // and goes on to empty its field.
  if (!IniHasValue(pass.doc, section, key)) return;
  WCHAR buffer[kIniValueChars + 1] = {};
  if (!IniGetString(pass.doc, section, key, buffer, kIniValueChars + 1)) return pass.Fail();
  const size_t length = wcslen(buffer);
  // One place is kept for the terminator: a width of 32 takes 31 characters.
  if (length >= chars) {
    SetLastError(ERROR_INVALID_DATA);
    return pass.Fail(LongerThan(chars - 1).c_str());
  }
  // Clearing the full width removes the tail of a longer old text and supplies the terminator.
  wmemset(field, L'\0', chars);
  wmemcpy(field, buffer, length);
}

void ReadTextA(CodecPass& pass, const WCHAR* section, const WCHAR* key, char* field, size_t bytes) {
  char buffer[kIniValueChars * 3 + 1] = {};
  if (!IniGetStringA(pass.doc, section, key, buffer, sizeof buffer))
    return pass.Fail(L"the text has characters of no single-byte code page");
  const size_t length = strlen(buffer);
  // The limit counts bytes after conversion, not characters of the settings text.
  if (length >= bytes) {
    SetLastError(ERROR_INVALID_DATA);
    return pass.Fail(LongerThan(bytes - 1).c_str());
  }
  memset(field, 0, bytes);
  memcpy(field, buffer, length);
}

// What a refused number was and what was asked for.
std::wstring NotInRange(const IniDoc* doc, const WCHAR* section, const WCHAR* key, int64_t low, int64_t high) {
  WCHAR text[64] = {};
  IniGetValue(doc, section, key, nullptr, text, 64);
  return L"\"" + std::wstring(text) + L"\" is not a whole number from " + std::to_wstring(low) + L" to " +
         std::to_wstring(high);
}

}  // namespace

int FieldFormBytes(FieldForm form) {
  switch (form) {
    case FieldForm::S8:
    case FieldForm::U8: return 1;
    case FieldForm::S16:
    case FieldForm::U16: return 2;
    case FieldForm::S32:
    case FieldForm::U32: return 4;
    default: return 0;
  }
}

bool FieldFormSigned(FieldForm form) {
  return form == FieldForm::S8 || form == FieldForm::S16 || form == FieldForm::S32;
}

void CodecPass::Fail(const WCHAR* what) {
  ok = false;
  // Taken first, before the calls below can change it. A later failure replaces an earlier one.
  lastError = GetLastError();
  // Keeps Result from reporting a failure together with a success code.
  if (lastError == ERROR_SUCCESS) lastError = ERROR_INVALID_DATA;
  if (writing()) return;
  if (what == nullptr) what = lastError == ERROR_NOT_ENOUGH_MEMORY ? L"memory ran out" : L"the value is not valid";
  NoteRefusal(section, key.c_str(), IniKeyLine(doc, section, key.c_str()), what);
}

BOOL CodecPass::Result() const {
  // Needed because CodecField resets the last error for each key, so a good key after a bad one
  // would have wiped it.
  if (!ok) SetLastError(lastError);
  return ok ? TRUE : FALSE;
}

bool ReadCheckedInt(const IniDoc* doc, const WCHAR* section, const WCHAR* key, int64_t low, int64_t high,
                    int64_t* value) {
  *value = 0;
  WCHAR text[64];
  if (!IniGetValue(doc, section, key, nullptr, text, 64)) return false;
  // The range is not consulted here, so an empty value gives 0 even where `low` is above 0.
  if (text[0] == L'\0') return true;
  int64_t parsed = 0;
  if (!ParseDecimal(text, &parsed) || parsed < low || parsed > high) {
    SetLastError(ERROR_INVALID_DATA);
    return false;
  }
  *value = parsed;
  return true;
}

bool Present(CodecPass& pass, const WCHAR* section, const WCHAR* key) {
  if (pass.writing()) return true;
  pass.At(section, key);
  if (IniHasValue(pass.doc, section, key)) return true;
  // With requireInSections a key may be absent only if its whole section is; with requireAll it
  // may never be. When neither is set, the read goes on with the missing key.
  if (!pass.requireAll && !(pass.requireInSections && IniHasSection(pass.doc, section))) return true;
  SetLastError(ERROR_INVALID_DATA);
  pass.Fail(IniHasSection(pass.doc, section) ? L"the key is missing or has no value" : L"the section is missing");
  return false;
}

void CodecField(CodecPass& pass, const WCHAR* section, const WCHAR* key, void* base, const FieldSpec& spec) {
  BYTE* field = static_cast<BYTE*>(base) + spec.offset;
  // Drops an error left by earlier work, so that a failure here is not blamed on it.
  SetLastError(ERROR_SUCCESS);
  if (!Present(pass, section, key)) return;
  switch (spec.form) {
    case FieldForm::Text:
      if (pass.writing()) return WriteText(pass, section, key, reinterpret_cast<const WCHAR*>(field), spec.size);
      return ReadText(pass, section, key, reinterpret_cast<WCHAR*>(field), spec.size);
    case FieldForm::TextA:
      if (pass.writing()) {
        std::string copy(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), spec.size));
        if (!IniSetStringA(pass.doc, section, key, copy.c_str())) pass.Fail();
        return;
      }
      return ReadTextA(pass, section, key, reinterpret_cast<char*>(field), spec.size);
    default: {
      if (pass.writing()) {
        if (!IniSetInt(pass.doc, section, key, static_cast<int32_t>(LoadInt(field, spec.form)))) pass.Fail();
        return;
      }
      const Range range = FormRange(spec.form);
      int64_t value = 0;
      if (!ReadCheckedInt(pass.doc, section, key, range.low, range.high, &value))
        return pass.Fail(NotInRange(pass.doc, section, key, range.low, range.high).c_str());
      StoreInt(field, spec.form, value);
    }
  }
}

uint32_t CodecCount(CodecPass& pass, const WCHAR* section, const WCHAR* key, uint32_t count, uint32_t limit) {
  if (!Present(pass, section, key)) return 0;
  if (pass.writing()) {
    if (!IniSetInt(pass.doc, section, key, static_cast<int32_t>(count))) pass.Fail();
    // The limit is not applied on writing, and the count is returned even if the write failed, so
    // the rows are still attempted.
    return count;
  }
  int64_t value = 0;
  if (!ReadCheckedInt(pass.doc, section, key, 0, limit, &value)) {
    pass.Fail(NotInRange(pass.doc, section, key, 0, limit).c_str());
    // With 0 the caller reads no rows; the failure is already on record.
    return 0;
  }
  return static_cast<uint32_t>(value);
}
