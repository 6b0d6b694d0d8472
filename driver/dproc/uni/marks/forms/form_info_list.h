// The user's list of overlay forms held in the device, for one printer (the
// printer-overlay kind): under the printer's per-user key, "FormCount" and
// one value "Form<i>" each, the ANSI text "<file>,<form name>,<location>"
// (file name in the device, at most 40 characters; form name, at most 63,
// possibly empty; location, a value of the model's "OvlForm_Location" rows)
// widened in the ANSI code page. Saved as the path list is (form_list_values.h).
#pragma once

#include <windows.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "common/devdesc/devdesc_rows.h"
#include "common/stores/named_values.h"

struct FormInfoEntry {
  char fileName[41];   // ANSI
  char formName[64];   // ANSI
  int32_t deviceFlag;  // kept by the form management dialog only
  bool listed;         // an entry not listed is neither shown nor saved
  int32_t location;
};

struct FormInfoList {
  std::unique_ptr<NamedValues> store;
  std::list<FormInfoEntry> entries;
};

// The three fields of a stored value. The file name ends at the first comma
// and the location begins after the last one, so a comma inside a form name
// stays in the name; with fewer than two commas the missing fields are empty.
struct FormInfoFields {
  std::wstring file, form, location;
};
FormInfoFields SplitFormInfoValue(const std::wstring& value);

// The location a stored location text names: its decimal value, or, for a
// text that begins with a letter, the value of the "OvlForm_Location" row
// with that keyword (0 when no row has it).
int32_t FormLocationOf(const std::wstring& text, const WIDECMDROW* locations);

// The stored value of an entry.
std::wstring FormatFormInfoValue(const FormInfoEntry& entry);

// Reads the list from `store`: each readable value once (a file name in
// another case at the same location is the same form), marked listed.
std::unique_ptr<FormInfoList> OpenFormInfoList(std::unique_ptr<NamedValues> store, const WIDECMDROW* locations);
std::unique_ptr<FormInfoList> OpenFormInfoList(const WCHAR* printerName, const WCHAR* driverName,
                                               const WIDECMDROW* locations);
// Writes the listed entries in list order.
bool SaveFormInfoList(FormInfoList& list);
// Appends a new entry (not listed yet, device flag 0, empty form name); null
// when the pair is listed already, the file name is empty or the list is full.
FormInfoEntry* AddFormInfoEntry(FormInfoList& list, const char* fileName, int32_t location);
// The entry of this file name (compared without regard to case) and location.
FormInfoEntry* FindFormInfoEntry(FormInfoList& list, const char* fileName, int32_t location);
bool RemoveFormInfoEntry(FormInfoList& list, const FormInfoEntry* entry);
