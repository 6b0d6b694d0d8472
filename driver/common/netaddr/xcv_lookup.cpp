// The port monitor's own answer through the spooler's transceive call, and
// the device enumeration of web-services (WSD) printers that the WSD
// monitor's "DeviceID" leads to.
#include <windows.h>
#include <winspool.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "common/facts/scoped_reg_key.h"
#include "common/handles/handles.h"
#include "common/loader/system_library.h"
#include "common/netaddr/port_address.h"
#include "common/netaddr/port_lookup.h"
#include "common/netaddr/registry_text.h"
#include "common/netaddr/url_host.h"

namespace {

constexpr DWORD kHostChars = 260;
constexpr DWORD kRegistryTextBytes = 1024;

using XcvDataFn = BOOL(WINAPI*)(HANDLE, PCWSTR, PBYTE, DWORD, PBYTE, DWORD, PDWORD, PDWORD);

// An open transceive handle with XcvDataW bound from the system's spooler
// library; both are released with the object.
class XcvPort {
 public:
  // Tries administrator access first and falls back to the default access. If any step fails, the
  // object still constructs, and QueryText then answers empty, so callers need no check of their
  // own.
  explicit XcvPort(const WCHAR* portName) {
    // BuildXcvPortName allocates with LocalAlloc, so the deleter has to be LocalFree.
    std::unique_ptr<WCHAR, decltype(&LocalFree)> name(BuildXcvPortName(portName), &LocalFree);
    if (name == nullptr) {
      return;
    }
    PRINTER_DEFAULTSW admin{nullptr, nullptr, SERVER_ACCESS_ADMINISTER};
    if (!OpenPrinterW(name.get(), handle_.out(), &admin) && !OpenPrinterW(name.get(), handle_.out(), nullptr)) {
      handle_.reset();
      return;
    }
    spooler_.reset(LoadSystemLibrary(L"WINSPOOL.DRV"));
    if (spooler_) {
      xcvData_ = reinterpret_cast<XcvDataFn>(reinterpret_cast<void*>(GetProcAddress(spooler_.get(), "XcvDataW")));
    }
  }
  XcvPort(const XcvPort&) = delete;
  XcvPort& operator=(const XcvPort&) = delete;

  // The monitor's text answer to `dataName`, asked for its size first; empty
  // when it gives none.
  std::wstring QueryText(const WCHAR* dataName) const {
    if (!handle_ || xcvData_ == nullptr) {
      return {};
    }
    DWORD needed = 0;
    DWORD status = 0;
    // The result of this call is ignored on purpose: without a buffer it is expected to fail, and
    // only the size it leaves in `needed` counts.
    xcvData_(handle_.get(), dataName, nullptr, 0, nullptr, 0, &needed, &status);
    if (needed < sizeof(WCHAR)) {
      return {};
    }
    // The extra zeroed character ends the text even when the monitor sends no terminator. Nine
    // characters with their terminator need 20 bytes, the buffer has 22, and wcsnlen stops at 9 of
    // the 11 characters it may look at.
    std::vector<BYTE> data(needed + sizeof(WCHAR), 0);
    // The return value tells whether the call got through, and `status` holds the monitor's own
    // error; the data counts only when both are good.
    if (!xcvData_(handle_.get(), dataName, nullptr, 0, data.data(), needed, &needed, &status) || status != ERROR_SUCCESS) {
      return {};
    }
    const auto* text = reinterpret_cast<const WCHAR*>(data.data());
    return std::wstring(text, wcsnlen(text, data.size() / sizeof(WCHAR)));
  }

 private:
  // Declared so the transceive handle closes before the spooler library goes.
  ModuleHandle spooler_;
  PrinterHandle handle_;
  XcvDataFn xcvData_ = nullptr;
};

// A missing URL and a URL without a usable host both give an empty string, which the callers take
// as no answer here.
std::wstring HostOfLocation(HKEY key) {
  const std::wstring url = ReadRegistryText(key, L"LocationInformation", kRegistryTextBytes);
  WCHAR host[kHostChars];
  return !url.empty() && ParseUrlHost(url.c_str(), host, kHostChars) ? std::wstring(host) : std::wstring();
}

class ReadKey : public ScopedRegKey {
 public:
  ReadKey(HKEY root, const std::wstring& path) {
    // A failed open leaves null in the slot, so get() is the test for success.
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, slot()) != ERROR_SUCCESS) *slot() = nullptr;
  }

  // The names of the subkeys, in order.
  std::vector<std::wstring> SubkeyNames() const {
    std::vector<std::wstring> names;
    // A registry key name has at most 255 characters, so with its terminator it fits.
    WCHAR name[256];
    for (DWORD i = 0; get() != nullptr; ++i) {
      // The call overwrites `length` with the name's length, so the capacity must be set again in
      // each round.
      DWORD length = ARRAYSIZE(name);
      if (RegEnumKeyExW(get(), i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        break;
      }
      names.emplace_back(name, length);
    }
    return names;
  }
};

bool ContainsIgnoringCase(const std::wstring& text, const std::wstring& part) {
  // An empty part counts as contained in any text.
  if (part.empty() || part.size() > text.size()) {
    return part.empty();
  }
  // Adding on the left avoids an unsigned subtraction. With 10 characters of text and a part of 4,
  // `at` runs from 0 to 6.
  for (size_t at = 0; at + part.size() <= text.size(); ++at) {
    if (CompareStringOrdinal(text.c_str() + at, static_cast<int>(part.size()), part.c_str(),
                             static_cast<int>(part.size()), TRUE) == CSTR_EQUAL) {
      return true;
    }
  }
  return false;
}

bool IsWindows8OrLater() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExW(&info)) {
    return false;
  }
#pragma GCC diagnostic pop
  // Windows 8 is 6.2, so 6.1 fails and 10.0 passes by its major number. A process without a
  // compatibility manifest is told 6.2 on later systems, which still passes.
  return info.dwMajorVersion > 6 || (info.dwMajorVersion == 6 && info.dwMinorVersion >= 2);
}

}  // namespace

// The caller frees the result with LocalFree. "WSD-1" becomes ",XcvPort WSD-1": 9 + 5 characters
// and the terminator, 30 bytes. A null port name gives the prefix alone.
WCHAR* BuildXcvPortName(const WCHAR* portName) {
  static const WCHAR kPrefix[] = L",XcvPort ";
  const size_t prefixLength = ARRAYSIZE(kPrefix) - 1;
  const size_t portLength = portName != nullptr ? wcslen(portName) : 0;
  auto* name = static_cast<WCHAR*>(LocalAlloc(LMEM_FIXED, (prefixLength + portLength + 1) * sizeof(WCHAR)));
  if (name == nullptr) {
    return nullptr;
  }
  wmemcpy(name, kPrefix, prefixLength);
  wmemcpy(name + prefixLength, portName != nullptr ? portName : L"", portLength);
  name[prefixLength + portLength] = 0;
  return name;
}

std::wstring FindWsdHostNewer(const WCHAR* deviceId) {
  // An empty id would make the path below name the provider's own key instead of a device.
  if (deviceId == nullptr || deviceId[0] == 0) {
    return {};
  }
  const ReadKey device(HKEY_LOCAL_MACHINE,
                      std::wstring(L"SYSTEM\\CurrentControlSet\\Enum\\SWD\\DAFWSDProvider\\") + deviceId);
  return device.get() != nullptr ? HostOfLocation(device.get()) : std::wstring();
}

// Looks in two places and takes the first host found: the device's own UMB subkeys of the print
// class, then the bus enumerator's subkeys that carry the id in their names. The second is reached
// only when the device's UMB key opens.
std::wstring FindWsdHostOlder(const WCHAR* deviceId) {
  if (deviceId == nullptr || deviceId[0] == 0) {
    return {};
  }
  const std::wstring umbPath = std::wstring(L"SYSTEM\\CurrentControlSet\\Enum\\") + deviceId + L"\\UMB";
  const ReadKey umb(HKEY_LOCAL_MACHINE, umbPath);
  if (umb.get() == nullptr) {
    return {};
  }
  for (const std::wstring& name : umb.SubkeyNames()) {
    const ReadKey sub(umb.get(), name);
    if (sub.get() != nullptr && CompareStringOrdinal(ReadRegistryText(sub.get(), L"Class", kRegistryTextBytes).c_str(),
                                                     -1, L"WSDPrintDevice", -1, TRUE) == CSTR_EQUAL) {
      std::wstring host = HostOfLocation(sub.get());
      if (!host.empty()) {
        return host;
      }
    }
  }
  const ReadKey bus(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Enum\\IPBusEnumRoot\\UMB");
  for (const std::wstring& name : bus.SubkeyNames()) {
    // `deviceId` is not empty here, so the rule that an empty part always matches cannot let every
    // subkey through.
    if (!ContainsIgnoringCase(name, deviceId)) {
      continue;
    }
    const ReadKey sub(bus.get(), name);
    std::wstring host = sub.get() != nullptr ? HostOfLocation(sub.get()) : std::wstring();
    if (!host.empty()) {
      return host;
    }
  }
  return {};
}

// A direct address wins over the device search. When the port cannot be opened, both queries
// answer empty, and the empty device id makes either search return empty too.
std::wstring QueryPortMonitorAddress(const WCHAR* portName) {
  const XcvPort port(portName);
  std::wstring address = port.QueryText(L"IPAddress");
  if (!address.empty()) {
    return address;
  }
  const std::wstring deviceId = port.QueryText(L"DeviceID");
  return IsWindows8OrLater() ? FindWsdHostNewer(deviceId.c_str()) : FindWsdHostOlder(deviceId.c_str());
}
