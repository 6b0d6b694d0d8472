/*
 * Keeps a printer's list of device-held forms in memory and converts it to and from stored
 * comma-separated texts. Opening splits each value, resolves its location and adds it through
 * AddFormInfoEntry, which turns duplicates away; saving formats the listed entries again and
 * writes them to the store the list owns. Entries live in a std::list, so a pointer to one stays
 * valid while others are added or removed.
 */
#include "dproc/uni/marks/forms/form_info_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <vector>

#include "common/facts/vendor_word.h"
#include "common/trace/trace.h"
#include "common/jobrecords/form_list_values.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "dproc/uni/sheet/fields/edit_text_filter.h"

namespace {

// A stored value is read up to this many characters.
constexpr size_t kFormInfoChars = 259;

// Cutting to size - 1 bytes over a zeroed buffer keeps the copy terminated: a 45-byte file name in
// char[41] keeps 40.
void CopyAnsi(const std::wstring& text, char* out, size_t size) {
  const std::string ansi = CutAnsiText(ToAnsi(text), size - 1);
  std::memset(out, 0, size);
  std::memcpy(out, ansi.data(), ansi.size());
}

}  // namespace

FormInfoFields SplitFormInfoValue(const std::wstring& value) {
  FormInfoFields fields;
  const size_t first = value.find(L',');
  if (first == std::wstring::npos) {
    fields.file = value;
    return fields;
  }
  // In "a.vfo,Big, red,2" the first comma is at 5 and the last at 14, so the form name is the 8
  // characters from 6, "Big, red", and the location is "2".
  fields.file = value.substr(0, first);
  const size_t last = value.rfind(L',');
  if (last == first) {
    fields.form = value.substr(first + 1);
    return fields;
  }
  fields.form = value.substr(first + 1, last - first - 1);
  fields.location = value.substr(last + 1);
  return fields;
}

// Keywords are compared without regard to case. A number ends at the first other character, so
// "12x" gives 12, and a text without digits gives 0.
int32_t FormLocationOf(const std::wstring& text, const WIDECMDROW* locations) {
  if (!text.empty() && std::iswalpha(text[0])) {
    const std::string keyword = ToAnsi(text);
    for (const WIDECMDROW* row = locations; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
      if (lstrcmpiA(row->head.keyword, keyword.c_str()) == 0) return row->head.value;
    }
    return 0;
  }
  // Blanks, one sign, decimal digits; saturated to 32 bits.
  size_t i = 0;
  while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    // The cap is one above INT32_MAX so that -2147483648 can still be reached; a positive value is
    // brought down to 2147483647 below. Capping at each digit also keeps the product within 64
    // bits.
    value = std::min<int64_t>(value * 10 + (text[i] - L'0'), int64_t{INT32_MAX} + 1);
  }
  value = negative ? -value : std::min<int64_t>(value, INT32_MAX);
  return static_cast<int32_t>(value);
}

std::wstring FormatFormInfoValue(const FormInfoEntry& entry) {
  // The longest text is 40 + 1 + 63 + 1 + 11 = 116 characters, which fits with its terminator. The
  // location is written as a number, even if it was read as a keyword.
  char text[41 + 1 + 64 + 1 + 16];
  std::snprintf(text, sizeof text, "%.40s,%.63s,%d", entry.fileName, entry.formName, static_cast<int>(entry.location));
  return FromAnsi(text);
}

std::unique_ptr<FormInfoList> OpenFormInfoList(std::unique_ptr<NamedValues> store, const WIDECMDROW* locations) {
  if (store == nullptr) return nullptr;
  auto list = std::make_unique<FormInfoList>();
  list->store = std::move(store);
  for (const std::wstring& value : ReadFormTexts(*list->store, kFormInfoChars)) {
    if (value.empty()) continue;
    const FormInfoFields fields = SplitFormInfoValue(value);
    char file[41];
    CopyAnsi(fields.file, file, sizeof file);
    const int32_t location = FormLocationOf(fields.location, locations);
    // Of two values with the same file and location the first wins, and its form name is kept.
    FormInfoEntry* entry = AddFormInfoEntry(*list, file, location);
    if (entry == nullptr) continue;  // listed already, or no file name
    entry->listed = true;
    CopyAnsi(fields.form, entry->formName, sizeof entry->formName);
  }
  return list;
}

std::unique_ptr<FormInfoList> OpenFormInfoList(const WCHAR* printerName, const WCHAR* driverName,
                                               const WIDECMDROW* locations) {
  auto values = std::make_unique<RegistryValues>(OpenPersonalPresetValues(GetVendorWord(), printerName, driverName));
  // Null means the values could not be opened; a printer without stored forms gives an empty list
  // instead.
  if (!values->IsOpen()) return nullptr;
  return OpenFormInfoList(std::move(values), locations);
}

bool SaveFormInfoList(FormInfoList& list) {
  if (list.store == nullptr) return false;
  std::vector<std::wstring> texts;
  for (const FormInfoEntry& entry : list.entries) {
    if (entry.listed) texts.push_back(FormatFormInfoValue(entry));
  }
  return WriteFormTexts(*list.store, texts);
}

FormInfoEntry* AddFormInfoEntry(FormInfoList& list, const char* fileName, int32_t location) {
  if (fileName == nullptr || fileName[0] == '\0' || FindFormInfoEntry(list, fileName, location) != nullptr ||
      list.entries.size() >= kFormListLimit)
    return nullptr;
  // The entry starts zeroed and the copy stops one byte short, so the file name is always
  // terminated.
  FormInfoEntry entry{};
  std::strncpy(entry.fileName, fileName, sizeof entry.fileName - 1);
  entry.location = location;
  list.entries.push_back(entry);
  return &list.entries.back();
}

FormInfoEntry* FindFormInfoEntry(FormInfoList& list, const char* fileName, int32_t location) {
  if (fileName == nullptr) return nullptr;
  for (FormInfoEntry& entry : list.entries) {
    if (entry.location == location && lstrcmpiA(entry.fileName, fileName) == 0) return &entry;
  }
  return nullptr;
}

bool RemoveFormInfoEntry(FormInfoList& list, const FormInfoEntry* entry) {
  // Entries are matched by address, not content: a pointer from another list is refused without
  // being read.
  const auto found = std::find_if(list.entries.begin(), list.entries.end(),
                                  [&](const FormInfoEntry& e) { return &e == entry; });
  if (entry == nullptr || found == list.entries.end()) return false;
  list.entries.erase(found);
  return true;
}
