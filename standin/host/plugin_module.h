// A plug-in library loaded as the host loads it: by file name from the
// driver folder, its objects made through DllGetClassObject.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

// The folder of the running program; the driver's files lie beside it.
std::wstring DriverFolder();

class PluginModule {
 public:
  // Loads `file`, a plain file name, from `folder`. Null with *error set
  // when the name is not plain, the library does not load or lacks an entry.
  static std::unique_ptr<PluginModule> Load(const std::wstring& folder, const std::wstring& file, std::wstring* error);
  // Frees the library only when it says it can be unloaded, as COM does;
  // otherwise it stays loaded for the objects still alive.
  ~PluginModule();
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** ppv) const;
  // An object of `clsid` through its class factory, asked for `iid`.
  HRESULT CreateObject(REFCLSID clsid, REFIID iid, void** ppv) const;
  HRESULT CanUnloadNow() const;
  const std::wstring& file() const { return file_; }
  HMODULE library() const { return library_; }

 private:
  using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, LPVOID*);
  using CanUnloadNowFn = HRESULT(STDAPICALLTYPE*)();

  PluginModule(HMODULE library, std::wstring file, GetClassObjectFn get, CanUnloadNowFn can_unload)
      : library_(library), file_(std::move(file)), get_class_object_(get), can_unload_now_(can_unload) {}

  HMODULE library_;
  std::wstring file_;
  GetClassObjectFn get_class_object_;
  CanUnloadNowFn can_unload_now_;
};
