// A folder beside the test program laid out like an installed driver: the
// user-interface library with whichever siblings and data files a case wants.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "dproc/uni/model/attach/test_exports.h"

class AttachFolder {
 public:
  // `files`: (file in the output folder, name in the new folder). The folder
  // name carries the process id, so runs side by side do not meet.
  AttachFolder(const std::wstring& name, const std::vector<std::pair<std::wstring, std::wstring>>& files)
      : dir_(OutputFolder() + name + L"_" + std::to_wstring(GetCurrentProcessId()) + L"\\") {
    CreateDirectoryW(dir_.c_str(), nullptr);
    for (const auto& [from, to] : files) {
      copied_.push_back(dir_ + to);
      ok_ = CopyFileW((OutputFolder() + from).c_str(), copied_.back().c_str(), FALSE) && ok_;
    }
  }
  ~AttachFolder() {
    for (const std::wstring& file : copied_) {
      DeleteFileW(file.c_str());
    }
    RemoveDirectoryW(dir_.c_str());
  }
  bool ok() const { return ok_; }
  std::wstring Path(const std::wstring& file) const { return dir_ + file; }

  static std::wstring OutputFolder() {
    wchar_t own[MAX_PATH];
    const std::wstring path(own, GetModuleFileNameW(nullptr, own, MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\') + 1);
  }

 private:
  std::wstring dir_;
  std::vector<std::wstring> copied_;
  bool ok_ = true;
};

// The attach's results of a loaded library.
inline const UIATTACHVIEW* AttachViewOf(HMODULE library) {
  auto view = reinterpret_cast<PFN_ZeplorTest_AttachView>(
      reinterpret_cast<void*>(GetProcAddress(library, "ZeplorTest_AttachView")));
  return view != nullptr ? view() : nullptr;
}
