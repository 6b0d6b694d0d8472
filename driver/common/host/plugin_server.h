// The in-process server frame of both plug-ins: the counts behind
// DllCanUnloadNow, the class factory and the class-object entry. The code is
// linked into each plug-in library, so each library has its own counts.
#pragma once

#include <windows.h>

#include <new>

#include "common/host/com_object.h"
#include "common/oemdev/oemdev.h"
#include "common/trace/barrier.h"

namespace plugin_server {

// What both plug-ins answer to GetInfo: the signature and version of their
// private DEVMODE part.
inline constexpr DWORD kSignature = kOEMDevSignature;
inline constexpr DWORD kVersion = kOEMDevVersion;

// Kept by PluginObject.
void NoteObjectCreated();
void NoteObjectDestroyed();
void LockServer(BOOL lock);
// S_OK while no object lives and no lock is held, else S_FALSE.
HRESULT CanUnloadNow();

// A plug-in object: counted live from construction to destruction.
template <class Interface, const IID&... Served>
class PluginObject : public ComObject<Interface, Served...> {
 protected:
  PluginObject() { NoteObjectCreated(); }
  ~PluginObject() override { NoteObjectDestroyed(); }
};

// Creates `Plugin` objects (default-constructed with one reference).
template <class Plugin>
class ClassFactory final : public ComObject<IClassFactory, IID_IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    return Barrier("CreateInstance", E_FAIL, [&]() -> HRESULT {
      if (ppv == nullptr) return E_POINTER;
      *ppv = nullptr;
      if (outer != nullptr) return CLASS_E_NOAGGREGATION;
      Plugin* plugin = new (std::nothrow) Plugin();
      if (plugin == nullptr) return E_OUTOFMEMORY;
      // The query takes its own reference; dropping ours destroys the object
      // when the query failed.
      HRESULT result = plugin->QueryInterface(riid, ppv);
      plugin->Release();
      return result;
    });
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    return Barrier("LockServer", E_FAIL, [&]() -> HRESULT {
      plugin_server::LockServer(lock);
      return S_OK;
    });
  }
};

// GetInfo's answer to OEMGI_GETSIGNATURE and OEMGI_GETVERSION: one DWORD,
// *needed = 4 whether or not the buffer holds it.
HRESULT WriteIdentity(DWORD mode, PVOID buffer, DWORD size, PDWORD needed);

// PublishDriverInterface: keeps the host's helper interface `iid`, asked of
// `host` only while none is held. E_FAIL when the host does not offer it.
template <class Helper>
HRESULT KeepHostHelper(IUnknown* host, REFIID iid, Helper** held) {
  if (*held != nullptr) return S_OK;
  void* helper = nullptr;
  if (host == nullptr || FAILED(host->QueryInterface(iid, &helper)) || helper == nullptr) return E_FAIL;
  *held = static_cast<Helper*>(helper);
  return S_OK;
}

template <class Helper>
void ReleaseHostHelper(Helper** held) {
  if (*held != nullptr) {
    (*held)->Release();
    *held = nullptr;
  }
}

// The body of DllGetClassObject for a library that serves `served`.
template <class Plugin>
HRESULT GetClassObject(REFCLSID served, REFCLSID rclsid, REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  if (rclsid != served) return CLASS_E_CLASSNOTAVAILABLE;
  auto* factory = new (std::nothrow) ClassFactory<Plugin>();
  if (factory == nullptr) return E_OUTOFMEMORY;
  HRESULT result = factory->QueryInterface(riid, ppv);
  factory->Release();
  return result;
}

}  // namespace plugin_server
