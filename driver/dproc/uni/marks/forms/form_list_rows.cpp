/*
 * Turns the session's forms into list items and translates between location values, keywords and
 * display texts. SessionFormRows takes whichever list the session holds, has the matching row
 * function compose the text and attaches the entry's address.
 */
#include "dproc/uni/marks/forms/form_list_rows.h"

#include <cstring>

#include "dproc/uni/sheet/fields/edit_text_filter.h"

std::wstring FormLocationText(int32_t location, const WIDECMDROW* locations) {
  for (const WIDECMDROW* row = locations; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == location) return std::wstring(row->name, wcsnlen(row->name, std::size(row->name)));
  }
  return L"";
}

// Unlike FormLocationOf, this tells a keyword not found from a real value through the fallback.
// The bounded comparison also copes with a keyword that fills its field.
int32_t FormLocationOfKeyword(const char* keyword, const WIDECMDROW* locations, int32_t fallback) {
  if (keyword == nullptr) return fallback;
  for (const WIDECMDROW* row = locations; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (std::strncmp(row->head.keyword, keyword, sizeof row->head.keyword) == 0) return row->head.value;
  }
  return fallback;
}

std::wstring FileNameOfPath(const std::wstring& path) {
  // The colon counts as a separator too, so "C:a.vfo" gives "a.vfo"; a path ending in a separator
  // gives an empty name.
  const size_t cut = path.find_last_of(L"\\/:");
  return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

std::wstring FormPathRowText(const FormPathEntry& entry) {
  const std::wstring name = FileNameOfPath(entry.path);
  const std::wstring form = FormFileDisplayName(entry.header);
  return form.empty() ? name : name + L" (" + form + L")";
}

std::wstring FormInfoRowText(const FormInfoEntry& entry, const WIDECMDROW* locations) {
  const std::wstring file = AnsiFieldText(entry.fileName, sizeof entry.fileName);
  const std::wstring form = AnsiFieldText(entry.formName, sizeof entry.formName);
  const std::wstring location = FormLocationText(entry.location, locations);
  return form.empty() ? file + L" " + location : file + L" (" + form + L") " + location;
}

std::vector<FormListRow> SessionFormRows(const SessionForms& forms, const WIDECMDROW* locations) {
  std::vector<FormListRow> rows;
  // A path list takes precedence even when it is empty; with neither list there are no rows.
  if (forms.paths != nullptr) {
    for (FormPathEntry& entry : forms.paths->entries)
      rows.push_back({FormPathRowText(entry), reinterpret_cast<LPARAM>(&entry)});
  } else if (forms.infos != nullptr) {
    // The item holds the address of the session's own entry, not a copy, so rows must be built
    // again once an entry has been removed.
    for (FormInfoEntry& entry : forms.infos->entries) {
      if (entry.listed) rows.push_back({FormInfoRowText(entry, locations), reinterpret_cast<LPARAM>(&entry)});
    }
  }
  return rows;
}
