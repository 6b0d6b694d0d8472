/*
 * Holds a printer's form files in memory and keeps them in step with the stored values. Opening
 * checks each stored path by reading the file's header and lists those that pass. Saving compares
 * three states, the values stored now, the paths last read and the entries in memory, to tell
 * another process's additions from removals made here. The printer's lock covers the reading on
 * open and the whole of a save.
 */
#include "dproc/uni/marks/forms/form_path_list.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <vector>

#include "common/facts/vendor_word.h"
#include "common/trace/trace.h"
#include "common/jobrecords/form_list_values.h"
#include "common/stores/printer_store_lock.h"

std::unique_ptr<FormPathList> OpenFormList(std::unique_ptr<NamedValues> store) {
  if (store == nullptr) return nullptr;
  auto list = std::make_unique<FormPathList>();
  list->store = std::move(store);
  // A save that a process left half done is finished first: every reader
  // of the values sees the whole list from now on.
  FinishFormStage(*list->store);
  // `asRead` also keeps the paths left out below; otherwise the next save would take them for
  // another process's additions.
  list->asRead = ReadFormTexts(*list->store, kFormPathChars);
  uint32_t number = 0;
  for (const std::wstring& path : list->asRead) {
    // Counts empty paths too, so the number in the trace is that of the stored value.
    ++number;
    if (path.empty()) continue;
    FormFileCheck why = FormFileCheck::Form;
    if (AddFormListEntry(path.c_str(), *list, &why) == nullptr)
      Trace(L"form list: Form%u is not a readable form file (%d); left out", number, static_cast<int>(why));
  }
  return list;
}

std::unique_ptr<FormPathList> OpenFormList(const WCHAR* printerName, const WCHAR* driverName) {
  auto values = std::make_unique<RegistryValues>(OpenPersonalPresetValues(GetVendorWord(), printerName, driverName));
  if (!values->IsOpen()) return nullptr;
  // Taken before the values are read and held until return, because finishing a stage works on the
  // store as well.
  PrinterStoreLock lock(kFormListLock, printerName);
  auto list = OpenFormList(std::move(values));
  if (list != nullptr) list->printerName = printerName;
  return list;
}

bool SaveFormList(FormPathList& list) {
  if (list.store == nullptr) return false;
  std::unique_ptr<PrinterStoreLock> lock;
  if (!list.printerName.empty()) lock = std::make_unique<PrinterStoreLock>(kFormListLock, list.printerName.c_str());
  // Forms another process listed since the list was read stay listed.
  if (lock != nullptr && lock->Held()) {
    for (const std::wstring& path : ReadFormTexts(*list.store, kFormPathChars)) {
      const auto known = [&](const std::wstring& other) { return lstrcmpiW(other.c_str(), path.c_str()) == 0; };
      // A path in `asRead` but no longer in the entries was removed here and must not come back.
      // With A and B read, B removed and A, B, C stored now, only C is added.
      if (path.empty() || std::any_of(list.asRead.begin(), list.asRead.end(), known) ||
          std::any_of(list.entries.begin(), list.entries.end(), [&](const FormPathEntry& e) { return known(e.path); }))
        continue;
      if (AddFormListEntry(path.c_str(), list) != nullptr) Trace(L"form list: a form another process listed is kept");
    }
  }
  std::vector<std::wstring> texts;
  for (const FormPathEntry& entry : list.entries) texts.push_back(entry.path);
  if (!WriteFormTexts(*list.store, texts)) return false;
  // Updated only after a successful write, so the next save compares with what is really stored.
  list.asRead = std::move(texts);
  return true;
}

FormPathEntry* AddFormListEntry(const WCHAR* path, FormPathList& list, FormFileCheck* why) {
  FORMFILEHEADER header{};
  const FormFileCheck check = path != nullptr ? ReadFormFileHeader(path, &header) : FormFileCheck::Unreadable;
  if (why != nullptr) *why = check;
  // On a full list the result is null although `why` says Form.
  if (check != FormFileCheck::Form || list.entries.size() >= kFormListLimit) return nullptr;
  // Adding to a std::list leaves pointers to the other entries valid.
  list.entries.push_back(FormPathEntry{path, header});
  return &list.entries.back();
}

bool RemoveFormListEntry(FormPathList& list, const FormPathEntry* entry) {
  // Compares addresses only, so a pointer that belongs to no entry is not followed.
  const auto found = std::find_if(list.entries.begin(), list.entries.end(),
                                  [&](const FormPathEntry& e) { return &e == entry; });
  if (entry == nullptr || found == list.entries.end()) return false;
  list.entries.erase(found);
  return true;
}

FormPathEntry* FormListEntryAt(FormPathList& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.entries.size()) return nullptr;
  return &*std::next(list.entries.begin(), index);
}
