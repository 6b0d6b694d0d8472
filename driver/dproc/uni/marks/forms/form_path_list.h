// The user's list of recorded overlay-form files for one printer (the soft
// overlay kind): under the printer's per-user key, "FormCount" and one path
// value "Form1".."Form<n>" each. `nFormListPos` k of the settings chooses
// entry k (Form<k+1>); the rendering plug-in reads the same values.
//
// A save stages the whole list in one value, writes the paths, then the
// count, then deletes the values past it and the stage, each write traced
// ("form list: staged (3 forms)", "form list: Form2 written", "form list:
// count 3 written", "form list: Form4 deleted", "form list: done (3
// forms)"); the next open
// finishes a save a process left half done, so the list is the old one or
// the new one. A save keeps the forms other processes listed since the list
// was read.
#pragma once

#include <windows.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "common/jobrecords/form_list_values.h"
#include "dproc/uni/marks/forms/form_file_read.h"
#include "common/stores/named_values.h"


struct FormPathEntry {
  std::wstring path;
  FORMFILEHEADER header;  // the file's head when it was listed
};

struct FormPathList {
  std::unique_ptr<NamedValues> store;
  std::list<FormPathEntry> entries;  // list order: entry i is Form<i+1>
  std::vector<std::wstring> asRead;  // the stored paths when the list was read or last saved
  std::wstring printerName;          // whose list: saves of several processes take turns; empty for a store of a test
};


// Reads the list from `store`. Paths whose file is missing or is not a form
// file are left out (the next save rewrites the values without them).
std::unique_ptr<FormPathList> OpenFormList(std::unique_ptr<NamedValues> store);
// The list of a printer in the current user's hive (the key made when
// missing); null when the key cannot be opened.
std::unique_ptr<FormPathList> OpenFormList(const WCHAR* printerName, const WCHAR* driverName);
// Writes the list; false at the first write that fails (the values written
// before it stay).
bool SaveFormList(FormPathList& list);
// Appends the form file at `path`; null when the file is not a readable form
// file (`why` says what it is) or the list is at kFormListLimit.
FormPathEntry* AddFormListEntry(const WCHAR* path, FormPathList& list, FormFileCheck* why = nullptr);
// Removes the entry; false when it is not in the list.
bool RemoveFormListEntry(FormPathList& list, const FormPathEntry* entry);
// Entry `index` in list order; null past the end or for a negative index.
FormPathEntry* FormListEntryAt(FormPathList& list, int index);
