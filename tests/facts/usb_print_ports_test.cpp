// USB printer ports as the system's device set-up knows them: only a present
// device of the USB printing enumerator that names the port in its hardware
// key makes it a USB printer port. The devices are written where the
// system's device set-up keeps them, as Windows' own set-up makes them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/devaccess/usb_print_ports.h"

namespace {

constexpr WCHAR kEnumKey[] = L"System\\CurrentControlSet\\Enum";
constexpr WCHAR kPrinterClass[] = L"{4d36e979-e325-11ce-bfc1-08002be10318}";

// One device instance under its enumerator, with the port its hardware key
// names; removed again with the object.
class DeviceInstance {
 public:
  DeviceInstance(const std::wstring& enumerator, const std::wstring& device, const std::wstring& instance,
                 const WCHAR* port)
      : deviceKey_(std::wstring(kEnumKey) + L"\\" + enumerator + L"\\" + device), enumerator_(enumerator) {
    const std::wstring instanceKey = deviceKey_ + L"\\" + instance;
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, instanceKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    if (key == nullptr) return;
    Text(key, L"ClassGUID", kPrinterClass);
    Text(key, L"Class", L"Printer");
    Text(key, L"DeviceDesc", L"USB Printing Support");
    HKEY parameters = nullptr;
    EXPECT_EQ(RegCreateKeyExW(key, L"Device Parameters", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &parameters, nullptr),
              ERROR_SUCCESS);
    if (parameters != nullptr) {
      Text(parameters, L"PortDescription", L"Virtual printer port for USB");
      Text(parameters, L"PortName", port);
      RegCloseKey(parameters);
    }
    RegCloseKey(key);
  }
  ~DeviceInstance() {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, deviceKey_.c_str());
    // The enumerator's key goes when no other device is left below it.
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, (std::wstring(kEnumKey) + L"\\" + enumerator_).c_str());
  }
  DeviceInstance(const DeviceInstance&) = delete;
  DeviceInstance& operator=(const DeviceInstance&) = delete;

 private:
  static void Text(HKEY key, const WCHAR* name, const WCHAR* value) {
    EXPECT_EQ(RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                             static_cast<DWORD>((wcslen(value) + 1) * sizeof(WCHAR))),
              ERROR_SUCCESS);
  }

  std::wstring deviceKey_;
  std::wstring enumerator_;
};

TEST(UsbPrintPorts, APortIsAUsbPortOnlyWhenAUsbPrintingDeviceNamesIt) {
  const DeviceInstance printer(L"USBPRINT", L"VELMORAlumero_M5X7A1F", L"7&2d5e1c&0&USB007", L"USB007");
  // A device of another enumerator that names a port makes no USB port.
  const DeviceInstance other(L"ZEPLORTEST", L"OtherPrinter", L"0000", L"USB008");
  const struct {
    const WCHAR* port;
    BOOL usb;
  } cases[] = {
      {L"USB007", TRUE}, {L"usb007", TRUE}, {L"USB008", FALSE}, {L"USB009", FALSE},
      {L"LPT1:", FALSE}, {L"", FALSE},      {nullptr, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port != nullptr ? std::string(c.port, c.port + wcslen(c.port)) : std::string("null"));
    EXPECT_EQ(IsUsbPrintPort(c.port), c.usb);
  }
}

// The walk of a hardware key's values, on a thread of its own so that a walk
// that never ends fails the test instead of holding it.
bool WalkEnds(HKEY key, const WCHAR* port, bool* named) {
  struct Walk {
    HKEY key;
    const WCHAR* port;
    bool named;
  } walk{key, port, false};
  HANDLE thread = CreateThread(
      nullptr, 0,
      [](void* p) -> DWORD {
        auto* w = static_cast<Walk*>(p);
        w->named = HardwareKeyNamesPort(w->key, w->port);
        return 0;
      },
      &walk, 0, nullptr);
  if (thread == nullptr) return false;
  const bool ended = WaitForSingleObject(thread, 60000) == WAIT_OBJECT_0;
  if (!ended) TerminateThread(thread, 1);
  CloseHandle(thread);
  *named = walk.named;
  return ended;
}

TEST(UsbPrintPorts, TheWalkOfAHardwareKeyEndsWhenTheKeyGoesAwayAndSkipsOnlyLongNames) {
  constexpr WCHAR kPath[] = L"Software\\ZeplorTest\\UsbHardwareKey";
  struct Case {
    const char* name;
    bool longNameFirst;  // a value whose name does not fit the walk's buffer, before "PortName"
    bool keyDeleted;     // the device unplugged while its key is open
    bool named;
  } cases[] = {
      {"a plain key", false, false, true},
      {"a long value name first", true, false, true},
      {"the key deleted while open", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegDeleteTreeW(HKEY_CURRENT_USER, kPath);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::wstring longName(100, L'N');
    const WCHAR port[] = L"USB011";
    if (c.longNameFirst) {
      ASSERT_EQ(RegSetValueExW(key, longName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(L"x"), 4),
                ERROR_SUCCESS);
    }
    ASSERT_EQ(RegSetValueExW(key, L"PortName", 0, REG_SZ, reinterpret_cast<const BYTE*>(port), sizeof port),
              ERROR_SUCCESS);
    if (c.keyDeleted) {
      ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, kPath), ERROR_SUCCESS);
      // The open key now answers an error for every index, neither the end
      // of its values nor a long name.
      WCHAR name[64] = {};
      DWORD chars = ARRAYSIZE(name);
      const LONG error = RegEnumValueW(key, 5, name, &chars, nullptr, nullptr, nullptr, nullptr);
      EXPECT_NE(error, ERROR_SUCCESS);
      EXPECT_NE(error, ERROR_NO_MORE_ITEMS);
      EXPECT_NE(error, ERROR_MORE_DATA);
    }
    bool named = !c.named;
    EXPECT_TRUE(WalkEnds(key, L"usb011", &named)) << "the walk of the values never ended";
    EXPECT_EQ(named, c.named);
    RegCloseKey(key);
  }
  RegDeleteTreeW(HKEY_CURRENT_USER, kPath);
}

}  // namespace
