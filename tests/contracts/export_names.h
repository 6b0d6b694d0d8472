// The names in a DLL's export directory, read from the image that the loader
// mapped (its entry point not run).
#pragma once

#include <windows.h>

#include <set>
#include <string>

struct ExportNames {
  std::set<std::string> names;
  DWORD functionCount = 0;  // entries of the address table, named or not
  bool loaded = false;
};

inline ExportNames ReadExportNames(const wchar_t* path) {
  ExportNames out;
  HMODULE module = LoadLibraryExW(path, nullptr, DONT_RESOLVE_DLL_REFERENCES);
  if (module == nullptr) return out;
  out.loaded = true;
  const auto* base = reinterpret_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (entry.VirtualAddress != 0) {
    const auto* directory = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    const auto* names = reinterpret_cast<const DWORD*>(base + directory->AddressOfNames);
    for (DWORD i = 0; i < directory->NumberOfNames; ++i) {
      out.names.insert(reinterpret_cast<const char*>(base + names[i]));
    }
    out.functionCount = directory->NumberOfFunctions;
  }
  FreeLibrary(module);
  return out;
}
