/*
 * Merges the device's reported forms into the session's list and lets a dialog edit the result as
 * two separate vectors. MarkDeviceForms comes first, because PartitionForms sorts by the marks it
 * sets. Adding and removing then move copies between the vectors, and the session's list stays
 * untouched until RebuildFormList replaces its entries. DropUnlistedDeviceForms finally takes out
 * the entries that came only from the device.
 */
#include "dproc/uni/marks/forms/form_manage_lists.h"

#include <cstring>
#include <string>

#include "dproc/uni/marks/forms/form_list_rows.h"

namespace {

// A field filled to its last byte has no terminator; strnlen stops at the field's end.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Cuts the text to size - 1 bytes, so the zeroed field stays terminated. The size must be at least
// 1, or the subtraction wraps.
void CopyField(char* out, size_t size, const std::string& text) {
  std::memset(out, 0, size);
  std::memcpy(out, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

void MarkDeviceForms(FormInfoList& list, const OverlayInfo* answer, const WIDECMDROW* locations,
                     int32_t defaultLocation) {
  // Done before the null check, so that without an answer no form keeps a mark from an earlier
  // one.
  for (FormInfoEntry& entry : list.entries) entry.deviceFlag = 0;
  if (answer == nullptr || answer->entries == nullptr) return;
  for (uint32_t i = 0; i < answer->count; ++i) {
    const OVERLAYENTRY& reported = answer->entries[i];
    const std::string name = Field(reported.name, sizeof reported.name);
    const std::string location = Field(reported.location, sizeof reported.location);
    const int32_t code = FormLocationOfKeyword(location.c_str(), locations, defaultLocation);
    // The name is cut to 40 characters before the search, so that finding and adding use the same
    // key.
    char file[41];
    CopyField(file, sizeof file, name);
    FormInfoEntry* entry = FindFormInfoEntry(list, file, code);
    if (entry == nullptr) {
      entry = AddFormInfoEntry(list, file, code);
      if (entry == nullptr) continue;  // no name, or the list is full
      // Only a new entry takes the device's text; a form already in the list keeps its own name.
      CopyField(entry->formName, sizeof entry->formName, Field(reported.text, sizeof reported.text));
    }
    entry->deviceFlag = 1;
  }
}

FormManageLists PartitionForms(const FormInfoList& list) {
  FormManageLists lists;
  for (const FormInfoEntry& entry : list.entries) {
    // A form that is neither listed nor marked lands in neither vector, so a later RebuildFormList
    // loses it.
    if (entry.listed) {
      lists.driver.push_back(entry);
    } else if (entry.deviceFlag != 0) {
      lists.available.push_back(entry);
    }
  }
  return lists;
}

int AddAvailableForm(FormManageLists& lists, int index) {
  if (index < 0 || index >= static_cast<int>(lists.available.size())) return -1;
  // Copied out first, since the erase destroys the element.
  FormInfoEntry entry = lists.available[index];
  entry.listed = true;
  lists.available.erase(lists.available.begin() + index);
  lists.driver.push_back(entry);
  return static_cast<int>(lists.driver.size()) - 1;
}

int RemoveDriverForm(FormManageLists& lists, int index) {
  if (index < 0 || index >= static_cast<int>(lists.driver.size())) return -1;
  FormInfoEntry entry = lists.driver[index];
  lists.driver.erase(lists.driver.begin() + index);
  // The form is already erased here, so -1 can mean a dropped form as well as a bad index.
  if (entry.deviceFlag == 0) return -1;
  entry.listed = false;
  lists.available.push_back(entry);
  return static_cast<int>(lists.available.size()) - 1;
}

bool DriverFormValid(const FormManageLists& lists, int selected, const WIDECMDROW* locations) {
  if (selected < 0 || selected >= static_cast<int>(lists.driver.size())) return true;
  const FormInfoEntry& form = lists.driver[selected];
  if (form.fileName[0] == '\0') return false;
  // Places are compared by their text: two different codes that show the same text count as one
  // place.
  const std::wstring place = FormLocationText(form.location, locations);
  auto same = [&](const FormInfoEntry& other) {
    return lstrcmpiA(other.fileName, form.fileName) == 0 &&
           lstrcmpiW(FormLocationText(other.location, locations).c_str(), place.c_str()) == 0;
  };
  for (int i = 0; i < static_cast<int>(lists.driver.size()); ++i) {
    // The selected form is skipped, as it would match itself.
    if (i != selected && same(lists.driver[i])) return false;
  }
  for (const FormInfoEntry& other : lists.available) {
    if (same(other)) return false;
  }
  return true;
}

void RebuildFormList(FormInfoList& list, const FormManageLists& lists) {
  FormInfoList rebuilt;
  for (const auto* rows : {&lists.driver, &lists.available}) {
    for (const FormInfoEntry& row : *rows) {
      FormInfoEntry* entry = AddFormInfoEntry(rebuilt, row.fileName, row.location);
      if (entry == nullptr) continue;
      std::memcpy(entry->formName, row.formName, sizeof entry->formName);
      entry->deviceFlag = row.deviceFlag;
      entry->listed = row.listed;
    }
  }
  // The old entries are freed with `rebuilt` on return, so pointers into the list from before this
  // call are dead.
  list.entries.swap(rebuilt.entries);
}

// Unlisted entries without a mark stay; only marked ones are taken out.
void DropUnlistedDeviceForms(FormInfoList& list) {
  list.entries.remove_if([](const FormInfoEntry& e) { return e.deviceFlag != 0 && !e.listed; });
}
