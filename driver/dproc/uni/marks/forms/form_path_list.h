// The user's list of recorded overlay-form files for one printer (the soft
// overlay kind): under the printer's per-user key, "FormCount" and one path
// value "Form1".."Form<n>" each. `nFormListPos` k of the settings chooses
// entry k (Form<k+1>); the rendering plug-in reads the same values.
//
// A save writes the paths first, then the count, then deletes the values
// past it, each write traced ("form list: Form2 written", "form list: count
// written", "form list: Form4 deleted"). The list's own edits only append
// and remove, so a process dying at any write loses no form that stays
// listed: a removal moves each later path one value down, over a path
// already written one lower or the one removed.
#pragma once

#include <windows.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "dproc/uni/marks/forms/form_file_read.h"
#include "dproc/uni/model/stores/named_values.h"

// The most forms a list holds: a stored count above it is cut to it (a
// damaged count must not turn into billions of reads), and neither a dialog
// nor a settings file adds past it.
inline constexpr uint32_t kFormListLimit = 100;
// The longest path value read (1,040 bytes).
inline constexpr size_t kFormPathChars = 520;

struct FormPathEntry {
  std::wstring path;
  FORMFILEHEADER header;  // the file's head when it was listed
};

struct FormPathList {
  std::unique_ptr<NamedValues> store;
  std::list<FormPathEntry> entries;  // list order: entry i is Form<i+1>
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
