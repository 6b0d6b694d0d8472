// Paths beside a module and isolation-aware loading of sibling libraries.
#include "common/loader/sibling_path.h"

#include <cwchar>

namespace {

// Resource ids of a library's own manifest: the one only its own code
// activates (the loader does not read it at load time), then the one the
// loader also applies to the library's imports.
constexpr WORD kOwnManifestIds[] = {3, 2};

// The activation context of `module`'s own manifest, or
// INVALID_HANDLE_VALUE when it has none.
HANDLE OwnManifestContext(HMODULE module) {
  if (module == nullptr) return INVALID_HANDLE_VALUE;
  for (const WORD id : kOwnManifestIds) {
    if (FindResourceW(module, MAKEINTRESOURCEW(id), RT_MANIFEST) == nullptr) continue;
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.hModule = module;
    request.lpResourceName = MAKEINTRESOURCEW(id);
    return CreateActCtxW(&request);
  }
  return INVALID_HANDLE_VALUE;
}

// Keeps an activation context active for the lifetime of the object.
class ActiveContext {
 public:
  explicit ActiveContext(HANDLE context) {
    if (context != INVALID_HANDLE_VALUE && !ActivateActCtx(context, &cookie_)) {
      cookie_ = 0;
    }
  }
  ~ActiveContext() {
    if (cookie_ != 0) {
      DeactivateActCtx(0, cookie_);
    }
  }
  ActiveContext(const ActiveContext&) = delete;
  ActiveContext& operator=(const ActiveContext&) = delete;

 private:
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

HMODULE LoadSiblingLibrary(HMODULE module, const WCHAR* fileName) { return SiblingLoader(module).Load(fileName); }

SiblingLoader::SiblingLoader(HMODULE module) : module_(module) {}

SiblingLoader::~SiblingLoader() {
  if (context_ != INVALID_HANDLE_VALUE) {
    ReleaseActCtx(context_);
  }
}

HMODULE SiblingLoader::Load(const WCHAR* fileName, bool importsNothing) {
  WCHAR path[MAX_PATH * 4];
  if (!BuildSiblingPath(module_, fileName, path, ARRAYSIZE(path))) {
    return nullptr;
  }
  // A missing file fails as the loader would, without its search.
  if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  if (importsNothing) {
    return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }
  if (!contextMade_) {
    context_ = OwnManifestContext(module_);
    contextMade_ = true;
  }
  ActiveContext active(context_);
  // The sibling's own imports resolve from its folder first.
  return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
