// Paths beside a module and isolation-aware loading of sibling libraries.
#include "common/loader/sibling_path.h"

#include <cwchar>

namespace {

// Resource id of a library's own manifest.
constexpr WORD kOwnManifestId = 2;

// Activates the manifest of `module` for the lifetime of the object; does
// nothing when the module has none.
class OwnManifestScope {
 public:
  explicit OwnManifestScope(HMODULE module) {
    if (module == nullptr || FindResourceW(module, MAKEINTRESOURCEW(kOwnManifestId), RT_MANIFEST) == nullptr) {
      return;
    }
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.hModule = module;
    request.lpResourceName = MAKEINTRESOURCEW(kOwnManifestId);
    context_ = CreateActCtxW(&request);
    if (context_ != INVALID_HANDLE_VALUE && !ActivateActCtx(context_, &cookie_)) {
      cookie_ = 0;
    }
  }
  ~OwnManifestScope() {
    if (cookie_ != 0) {
      DeactivateActCtx(0, cookie_);
    }
    if (context_ != INVALID_HANDLE_VALUE) {
      ReleaseActCtx(context_);
    }
  }
  OwnManifestScope(const OwnManifestScope&) = delete;
  OwnManifestScope& operator=(const OwnManifestScope&) = delete;

 private:
  HANDLE context_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
};

}  // namespace

bool BuildSiblingPath(HMODULE module, const WCHAR* fileName, WCHAR* out, size_t capacity) {
  if (out == nullptr || capacity == 0) {
    return false;
  }
  out[0] = L'\0';
  if (fileName == nullptr) {
    return false;
  }
  WCHAR own[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(module, own, ARRAYSIZE(own));
  if (length == 0 || length >= ARRAYSIZE(own)) {
    return false;
  }
  size_t folder = length;  // characters up to and including the last separator
  while (folder > 0 && own[folder - 1] != L'\\' && own[folder - 1] != L'/') {
    --folder;
  }
  const size_t nameLength = wcslen(fileName);
  if (folder + nameLength + 1 > capacity) {
    return false;
  }
  wmemcpy(out, own, folder);
  wmemcpy(out + folder, fileName, nameLength + 1);
  return true;
}

HMODULE LoadSiblingLibrary(HMODULE module, const WCHAR* fileName) {
  WCHAR path[MAX_PATH * 4];
  if (!BuildSiblingPath(module, fileName, path, ARRAYSIZE(path))) {
    return nullptr;
  }
  OwnManifestScope manifest(module);
  // The sibling's own imports resolve from its folder first.
  return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
