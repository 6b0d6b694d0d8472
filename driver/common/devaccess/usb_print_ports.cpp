#include "common/devaccess/usb_print_ports.h"

#include <setupapi.h>

#include <string>
#include <vector>

#include "common/facts/system_facts.h"
#include "common/handles/handles.h"
#include "common/loader/system_library.h"

namespace {

// The few functions of the device set-up library this needs, bound when it
// is first asked (the library stays out of every process that never asks).
struct SetupFunctions {
  decltype(&SetupDiGetClassDevsW) getClassDevs = nullptr;
  decltype(&SetupDiEnumDeviceInfo) enumDeviceInfo = nullptr;
  decltype(&SetupDiGetDeviceRegistryPropertyW) getProperty = nullptr;
  decltype(&SetupDiOpenDevRegKey) openDevRegKey = nullptr;
  decltype(&SetupDiDestroyDeviceInfoList) destroyList = nullptr;
  decltype(&SetupDiGetDeviceInstanceIdW) instanceId = nullptr;
};

template <class Fn>
bool Bind(HMODULE module, const char* name, Fn* fn) {
  *fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return *fn != nullptr;
}

bool BindSetup(HMODULE module, SetupFunctions* f) {
  return Bind(module, "SetupDiGetClassDevsW", &f->getClassDevs) &&
         Bind(module, "SetupDiEnumDeviceInfo", &f->enumDeviceInfo) &&
         Bind(module, "SetupDiGetDeviceRegistryPropertyW", &f->getProperty) &&
         Bind(module, "SetupDiOpenDevRegKey", &f->openDevRegKey) &&
         Bind(module, "SetupDiDestroyDeviceInfoList", &f->destroyList) &&
         Bind(module, "SetupDiGetDeviceInstanceIdW", &f->instanceId);
}

// A device instance id's longest length, its terminator included.
constexpr DWORD kInstanceIdChars = 200;

// The first part of the device's instance id ("<enumerator>\<device>\<instance>").
std::wstring EnumeratorOfInstance(const SetupFunctions& f, HDEVINFO devices, SP_DEVINFO_DATA* device) {
  WCHAR id[kInstanceIdChars] = {};
  if (!f.instanceId(devices, device, id, ARRAYSIZE(id), nullptr)) return {};
  const std::wstring text(id, wcsnlen(id, ARRAYSIZE(id)));
  return text.substr(0, text.find(L'\\'));
}

// The device's enumerator name, the buffer grown until it fits; a system
// that does not give the property names it in the device's instance id.
std::wstring EnumeratorName(const SetupFunctions& f, HDEVINFO devices, SP_DEVINFO_DATA* device) {
  std::vector<BYTE> buffer(64 * sizeof(WCHAR));
  for (int tries = 0; tries < 4; ++tries) {
    DWORD type = 0, needed = 0;
    if (f.getProperty(devices, device, SPDRP_ENUMERATOR_NAME, &type, buffer.data(), static_cast<DWORD>(buffer.size()),
                      &needed)) {
      if (type != REG_SZ) return {};
      const auto* text = reinterpret_cast<const WCHAR*>(buffer.data());
      return std::wstring(text, wcsnlen(text, buffer.size() / sizeof(WCHAR)));
    }
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buffer.size()) break;
    buffer.resize(needed);
  }
  return EnumeratorOfInstance(f, devices, device);
}

}  // namespace

bool HardwareKeyNamesPort(HKEY key, const WCHAR* port) {
  for (DWORD i = 0;; ++i) {
    WCHAR name[64] = {};
    DWORD nameChars = ARRAYSIZE(name);
    DWORD type = 0;
    DWORD bytes = 0;
    LONG error = RegEnumValueW(key, i, name, &nameChars, nullptr, &type, nullptr, &bytes);
    // A name too long for the buffer is not "PortName" (and the buffer then
    // holds nothing that may be read): the walk goes on past it. Any other
    // error ends it, the end of the values as much as a key that went away
    // with its device (the same error would come for every later index).
    if (error == ERROR_MORE_DATA) continue;
    if (error != ERROR_SUCCESS) return false;
    if (type != REG_SZ || _wcsicmp(name, L"PortName") != 0) continue;
    std::vector<WCHAR> value(bytes / sizeof(WCHAR) + 1, L'\0');
    DWORD size = bytes;
    nameChars = ARRAYSIZE(name);
    if (RegEnumValueW(key, i, name, &nameChars, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) !=
        ERROR_SUCCESS)
      return false;
    if (_wcsicmp(value.data(), port) == 0) return true;
  }
}

BOOL IsUsbPrintPort(const WCHAR* port) {
  // NT 5 or later: NT 4.0 and the systems off the NT platform have no such set-up.
  const int os = GetOSVersionClass();
  if (port == nullptr || port[0] == L'\0' || os == kOsNT4 || os == kOsUnknown) return FALSE;
  ModuleHandle library(LoadSystemLibrary(L"setupapi.dll"));
  SetupFunctions f;
  if (!library || !BindSetup(library.get(), &f)) return FALSE;
  HDEVINFO devices = f.getClassDevs(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
  if (devices == INVALID_HANDLE_VALUE) return FALSE;
  BOOL found = FALSE;
  SP_DEVINFO_DATA device{};
  device.cbSize = sizeof device;
  for (DWORD i = 0; !found && f.enumDeviceInfo(devices, i, &device); ++i) {
    if (_wcsicmp(EnumeratorName(f, devices, &device).c_str(), L"USBPRINT") != 0) continue;
    RegKey key(f.openDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ));
    if (key.get() == INVALID_HANDLE_VALUE) {
      key.release();
      continue;
    }
    found = key && HardwareKeyNamesPort(key.get(), port) ? TRUE : FALSE;
  }
  f.destroyList(devices);
  return found;
}
