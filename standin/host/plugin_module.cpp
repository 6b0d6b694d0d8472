/*
 * Loads a plug-in library and makes COM objects straight from it, without the registry. Load finds
 * the two entry points once and keeps them; CreateObject goes through GetClassObject to a class
 * factory; the destructor asks the library itself before freeing it.
 */
#include "plugin_module.h"
#include "system_error.h"

#include "com_ref.h"
#include "common/loader/bind_export.h"

std::wstring DriverFolder() {
  WCHAR path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A path cut short is answered with the buffer's size, so a length of MAX_PATH counts as failure
  // too.
  if (length == 0 || length >= MAX_PATH) return L".";
  std::wstring folder(path, length);
  size_t slash = folder.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"." : folder.substr(0, slash);
}

std::unique_ptr<PluginModule> PluginModule::Load(const std::wstring& folder, const std::wstring& file,
                                                 std::wstring* error) {
  if (file.empty() || file.find_first_of(L"\\/:") != std::wstring::npos) {
    *error = L"not a plain file name: " + file;
    return nullptr;
  }
  std::wstring path = folder + L"\\" + file;
  // With this flag the library's own dependencies are looked for in its folder, not in the
  // program's.
  HMODULE library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (library == nullptr) {
    *error = L"cannot load " + path + L": " + SystemErrorText(GetLastError());
    return nullptr;
  }
  auto get = BindExport<GetClassObjectFn>(library, "DllGetClassObject");
  auto can_unload = BindExport<CanUnloadNowFn>(library, "DllCanUnloadNow");
  if (get == nullptr || can_unload == nullptr) {
    // No PluginModule owns the library yet, so it is freed by hand here.
    FreeLibrary(library);
    *error = file + L" is not an in-process COM server (no DllGetClassObject or DllCanUnloadNow)";
    return nullptr;
  }
  return std::unique_ptr<PluginModule>(new PluginModule(library, file, get, can_unload));
}

PluginModule::~PluginModule() {
  // S_FALSE, the answer for "still in use", is a success code as well, so SUCCEEDED would not do
  // here.
  if (can_unload_now_() == S_OK) FreeLibrary(library_);
}

HRESULT PluginModule::GetClassObject(REFCLSID clsid, REFIID iid, void** ppv) const {
  return get_class_object_(clsid, iid, ppv);
}

HRESULT PluginModule::CreateObject(REFCLSID clsid, REFIID iid, void** ppv) const {
  *ppv = nullptr;
  ComRef<IClassFactory> factory;
  HRESULT result = GetClassObject(clsid, IID_IClassFactory, factory.put());
  if (FAILED(result)) return result;
  return factory->CreateInstance(nullptr, iid, ppv);
}

HRESULT PluginModule::CanUnloadNow() const { return can_unload_now_(); }
