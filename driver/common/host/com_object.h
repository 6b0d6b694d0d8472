// The IUnknown of the COM objects at the plug-in boundary, on both sides:
// one object answering for IUnknown and the `Served` interfaces, counted by
// interlocked operations because the host calls from any thread, destroyed
// at its last Release.
#pragma once

#include <windows.h>

#include "common/trace/barrier.h"

template <class Interface, const IID&... Served>
class ComObject : public Interface {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    return Barrier("QueryInterface", E_FAIL, [&]() -> HRESULT {
      if (ppv == nullptr) return E_POINTER;
      if (riid == IID_IUnknown || ((riid == Served) || ...)) {
        *ppv = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
      }
      *ppv = nullptr;
      return E_NOINTERFACE;
    });
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return Barrier("AddRef", 0, [&]() -> ULONG { return static_cast<ULONG>(InterlockedIncrement(&refs_)); });
  }
  ULONG STDMETHODCALLTYPE Release() override {
    return Barrier("Release", 0, [&]() -> ULONG {
      LONG left = InterlockedDecrement(&refs_);
      if (left == 0) delete this;
      return static_cast<ULONG>(left);
    });
  }

 protected:
  ComObject() = default;
  // Declared after the interface's slots, so the published table stays a prefix.
  virtual ~ComObject() = default;

 private:
  LONG refs_ = 1;
};
