// A host driver interface that records every DrvUpdateUISetting call with
// the item's flags and selection as the host saw them.
#pragma once

#include <windows.h>

#include <compstui.h>

#include <vector>

#include "common/host/oem_interfaces.h"

// One recorded call. `item` is the caller's own pointer, so what it points at can change later;
// `flagsSeen` and `selSeen` keep the values of that moment.
struct UpdateCall {
  void* uiObject;
  OPTITEM* item;
  DWORD flagsSeen;
  LONG selSeen;
  DWORD previous;
  DWORD mode;
};

class RecordingDriverUI : public IPrintOemDriverUI {
 public:
  std::vector<UpdateCall> calls;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The count is constant and Release deletes nothing: whoever creates the object owns it and must
  // keep it alive while the pointer is in use.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID, PCSTR, PVOID, DWORD, PDWORD, PDWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DrvUpgradeRegistrySetting(HANDLE, PCSTR, PCSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DrvUpdateUISetting(PVOID uiObject, PVOID item, DWORD previous, DWORD mode) override {
    auto* optItem = static_cast<OPTITEM*>(item);
    calls.push_back({uiObject, optItem, optItem->Flags, optItem->Sel, previous, mode});
    return S_OK;
  }
};
