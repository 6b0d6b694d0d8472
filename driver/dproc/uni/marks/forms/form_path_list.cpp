#include "dproc/uni/marks/forms/form_path_list.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <vector>

#include "common/facts/vendor_word.h"
#include "common/trace/trace.h"
#include "dproc/uni/marks/forms/form_list_values.h"

std::unique_ptr<FormPathList> OpenFormList(std::unique_ptr<NamedValues> store) {
  if (store == nullptr) return nullptr;
  auto list = std::make_unique<FormPathList>();
  list->store = std::move(store);
  const uint32_t count = ReadFormCount(*list->store);
  for (uint32_t i = 1; i <= count; ++i) {
    std::wstring path;
    if (!ReadFormText(*list->store, i, kFormPathChars, &path) || path.empty()) continue;
    FormFileCheck why = FormFileCheck::Form;
    if (AddFormListEntry(path.c_str(), *list, &why) == nullptr)
      Trace(L"form list: Form%u is not a readable form file (%d); left out", i, static_cast<int>(why));
  }
  return list;
}

std::unique_ptr<FormPathList> OpenFormList(const WCHAR* printerName, const WCHAR* driverName) {
  auto values = std::make_unique<RegistryValues>(OpenPersonalPresetValues(GetVendorWord(), printerName, driverName));
  if (!values->IsOpen()) return nullptr;
  return OpenFormList(std::move(values));
}

bool SaveFormList(FormPathList& list) {
  if (list.store == nullptr) return false;
  std::vector<std::wstring> texts;
  for (const FormPathEntry& entry : list.entries) texts.push_back(entry.path);
  return WriteFormTexts(*list.store, texts);
}

FormPathEntry* AddFormListEntry(const WCHAR* path, FormPathList& list, FormFileCheck* why) {
  FORMFILEHEADER header{};
  const FormFileCheck check = path != nullptr ? ReadFormFileHeader(path, &header) : FormFileCheck::Unreadable;
  if (why != nullptr) *why = check;
  if (check != FormFileCheck::Form || list.entries.size() >= kFormListLimit) return nullptr;
  list.entries.push_back(FormPathEntry{path, header});
  return &list.entries.back();
}

bool RemoveFormListEntry(FormPathList& list, const FormPathEntry* entry) {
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
