// A recorded overlay-form file for tests: a version-2 head with the form's
// name (600 dpi) and a one-line body, in the temporary folder.
#pragma once

#include <windows.h>

#include <string>

#include "common/jobrecords/form_file.h"
#include "common/oemdev/oemdev.h"
#include "support/temp_files.h"

inline std::wstring FormFile(const WCHAR* name, const WCHAR* formName) {
  OEMDEV oem{};
  oem.nResoH = 600;
  FORMFILEHEADER head{};
  BuildFormFileHeader(oem, formName, &head);
  const std::wstring path = TempPath(name);
  WriteText(path, std::string(reinterpret_cast<const char*>(&head), sizeof head) + "%!PS\nshowpage\n");
  return path;
}
