/*
 * Keeps a list of texts in a store as one count value and a numbered value for each text. Readers
 * check what they get: the count is capped, and a text must have a string type and fit the
 * caller's limit. The writer puts the texts down first, the count next, and removes leftovers
 * last, so a new count is stored only once the texts it covers are there.
 */
#include "dproc/uni/marks/forms/form_list_values.h"

#include <algorithm>

#include "common/jobrecords/form_file.h"
#include "common/trace/trace.h"
#include "dproc/uni/marks/forms/form_path_list.h"

uint32_t ReadFormCount(const NamedValues& store) {
  DWORD count = 0;
  if (!ReadPresetCount(store, kFormCountValue, &count)) return 0;
  if (count > kFormListLimit) {
    Trace(L"form list: the count %lu is cut to %u", count, kFormListLimit);
    return kFormListLimit;
  }
  return count;
}

bool ReadFormText(const NamedValues& store, uint32_t number, size_t maxChars, std::wstring* text) {
  std::vector<BYTE> bytes;
  DWORD type = 0;
  if (ReadValueBytes(store, NumberedValueName(kFormValueFormat, number).c_str(), &bytes, &type) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return false;
  // The division drops an odd last byte: 7 stored bytes give 3 characters, and the copy below
  // takes 6 bytes.
  std::wstring value(bytes.size() / sizeof(WCHAR), L'\0');
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(value.size() * sizeof(WCHAR)),
            reinterpret_cast<BYTE*>(value.data()));
  // Without a terminator the search ends at the end of the value, and the whole text is kept.
  value.resize(std::find(value.begin(), value.end(), L'\0') - value.begin());
  if (value.size() > maxChars) return false;
  *text = std::move(value);
  return true;
}

bool WriteFormTexts(NamedValues& store, const std::vector<std::wstring>& texts) {
  DWORD old = 0;
  // Read before the new count replaces it; the deletions at the end need the old one.
  if (!ReadPresetCount(store, kFormCountValue, &old)) old = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::wstring name = NumberedValueName(kFormValueFormat, static_cast<unsigned>(i + 1));
    const std::wstring& text = texts[i];
    if (store.Write(name.c_str(), REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                    static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR))) != ERROR_SUCCESS)
      return false;
    Trace(L"form list: %ls written", name.c_str());
  }
  const DWORD count = static_cast<DWORD>(texts.size());
  if (store.Write(kFormCountValue, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count) != ERROR_SUCCESS)
    return false;
  Trace(L"form list: count written");
  // The cap bounds the loop when the stored count is absurd. With 5 old and 3 new texts, values 4
  // and 5 go; with 2 old ones nothing does.
  const DWORD last = std::min<DWORD>(old, kFormListLimit);
  for (DWORD i = count + 1; i <= last; ++i) {
    const std::wstring name = NumberedValueName(kFormValueFormat, i);
    store.Remove(name.c_str());
    Trace(L"form list: %ls deleted", name.c_str());
  }
  return true;
}
