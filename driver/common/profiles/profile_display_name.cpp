/*
 * Builds profile labels from fixed-size text fields and finds the location's text in the
 * description's table.
 */
#include "common/profiles/profile_display_name.h"

#include <cwchar>

#include "common/devdesc/devdesc.h"

namespace {

// Stops at the capacity, so a completely filled field without a terminator is not read past its
// end.
std::wstring Field(const WCHAR* text, size_t capacity) { return std::wstring(text, wcsnlen(text, capacity)); }

}  // namespace

std::wstring FormatProfileDisplayName(const PROFILEENTRY& profile, const std::wstring& location) {
  const std::wstring download = Field(profile.szDownloadName, std::size(profile.szDownloadName));
  const std::wstring name = Field(profile.szProfileName, std::size(profile.szProfileName));
  return name.empty() ? download + L" " + location : download + L" (" + name + L") " + location;
}

std::wstring ProfileLocationText(const DEVDESC& desc, int32_t location) {
  if (desc.ProfLocationRows == nullptr) return {};
  // An empty keyword ends the table, so its last row must have one.
  for (const WIDECMDROW* row = desc.ProfLocationRows; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == location) return Field(row->name, std::size(row->name));
  }
  return {};
}
