// The names in a DLL's export directory, read from the image that the loader
// mapped (its entry point not run), and the names a .def file exports.
#pragma once

#include <windows.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

struct ExportNames {
  std::set<std::string> names;
  std::map<std::string, DWORD> ordinals;  // of each name
  std::map<std::string, DWORD> entries;   // address of each name's entry point, relative to the image
  DWORD functionCount = 0;                // entries of the address table, named or not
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
    const auto* indexes = reinterpret_cast<const WORD*>(base + directory->AddressOfNameOrdinals);
    const auto* functions = reinterpret_cast<const DWORD*>(base + directory->AddressOfFunctions);
    for (DWORD i = 0; i < directory->NumberOfNames; ++i) {
      const std::string name = reinterpret_cast<const char*>(base + names[i]);
      out.names.insert(name);
      out.ordinals[name] = directory->Base + indexes[i];
      out.entries[name] = functions[indexes[i]];
    }
    out.functionCount = directory->NumberOfFunctions;
  }
  FreeLibrary(module);
  return out;
}

// The first word of each line after EXPORTS in the .def file at `path`;
// `twice` gets each name given more than once, `opened` whether the file
// opened.
struct DefNames {
  std::set<std::string> names;
  std::set<std::string> twice;
  bool opened = false;
};

inline DefNames ReadDefNames(const char* path) {
  DefNames out;
  std::ifstream def(path);
  out.opened = static_cast<bool>(def);
  std::string line;
  bool inExports = false;
  while (std::getline(def, line)) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    if (word == "EXPORTS") {
      inExports = true;
    } else if (inExports && !out.names.insert(word).second) {
      out.twice.insert(word);
    }
  }
  return out;
}
