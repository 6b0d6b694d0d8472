// The reference counting of the host's own COM objects (its helper
// interfaces): one interface besides IUnknown, destroyed at the last Release.
#pragma once

#include <windows.h>

template <class Interface>
class HostObject : public Interface {
 public:
  explicit HostObject(REFIID iid) : iid_(&iid) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == *iid_) {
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
  // Declared after the interface's slots, so the published table stays a prefix.
  virtual ~HostObject() = default;

 private:
  const IID* iid_;
  LONG refs_ = 1;
};
