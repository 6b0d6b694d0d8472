// A folder beside the test program laid out like an installed driver: the
// user-interface library with whichever siblings and data files a case wants.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "attach_view.h"
#include "dproc/uni/model/attach/ui_library.h"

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

// The user-interface library's attach, run by its core in this program for a
// library file laid out in a folder: the file is mapped without running its
// entry point, and the core attaches as that module, finding its siblings
// and data files beside it. The detach runs when the object goes.
class CoreAttach {
 public:
  explicit CoreAttach(const std::wstring& libraryPath)
      : image_(LoadLibraryExW(libraryPath.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES)) {
    if (image_ != nullptr) AttachUiLibrary(image_);
  }
  ~CoreAttach() { Detach(); }
  CoreAttach(const CoreAttach&) = delete;
  CoreAttach& operator=(const CoreAttach&) = delete;

  HMODULE image() const { return image_; }
  // The attach's results; null when the library file could not be mapped.
  const UIATTACHVIEW* view() const { return image_ != nullptr ? CoreAttachView() : nullptr; }
  // Runs the detach and unmaps the file: FreeLibrary's answer.
  BOOL Detach() {
    if (image_ == nullptr) return FALSE;
    DetachUiLibrary(false);
    const BOOL freed = FreeLibrary(image_);
    image_ = nullptr;
    return freed;
  }

 private:
  HMODULE image_;
};
