// Named values held in memory, with a write that fails on request: the n-th
// write or removal from now answers an error and changes nothing.
#pragma once

#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/stores/named_values.h"

class MemoryValues : public NamedValues {
 public:
  struct Value {
    DWORD type = REG_BINARY;
    std::vector<BYTE> bytes;
  };

  DWORD Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* got) const override {
    auto it = values.find(name);
    if (it == values.end()) return ERROR_FILE_NOT_FOUND;
    if (type != nullptr) *type = it->second.type;
    *got = static_cast<DWORD>(it->second.bytes.size());
    if (data == nullptr || size < *got) return data == nullptr && *got == 0 ? ERROR_SUCCESS : ERROR_MORE_DATA;
    if (*got != 0) std::memcpy(data, it->second.bytes.data(), *got);
    return ERROR_SUCCESS;
  }
  DWORD Write(const WCHAR* name, DWORD type, const BYTE* data, DWORD size) override {
    if (Fails()) return ERROR_WRITE_FAULT;
    values[name] = Value{type, std::vector<BYTE>(data, data + size)};
    return ERROR_SUCCESS;
  }
  DWORD Remove(const WCHAR* name) override {
    if (Fails()) return ERROR_WRITE_FAULT;
    return values.erase(name) != 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  }

  // The `n`-th change from now fails (1 the next); 0 none.
  void FailAt(int n) { failAt_ = n; }
  int changes = 0;
  std::map<std::wstring, Value> values;

 private:
  bool Fails() {
    ++changes;
    if (failAt_ == 0) return false;
    return --failAt_ == 0;
  }
  int failAt_ = 0;
};
