// The IUnknown of the COM objects at the plug-in boundary, on both sides:
// one object answering for IUnknown and the `Served` interfaces, counted by
// interlocked operations because the host calls from any thread, destroyed
// at its last Release.
#pragma once

#include <windows.h>

template <class Interface, const IID&... Served>
class ComObject : public Interface {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || ((riid == Served) || ...)) {
      *ppv = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    LONG left = InterlockedDecrement(&refs_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

 protected:
  ComObject() = default;
  // Declared after the interface's slots, so the published table stays a prefix.
  virtual ~ComObject() = default;

 private:
  LONG refs_ = 1;
};
