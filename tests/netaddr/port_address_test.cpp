// The device address found from printers' ports in Wine's spooler: the
// registry values a port monitor keeps for its ports, a WSD device's
// location URL, an IPP URL port and a UNC port of network printers; refused
// for malformed hosts; a buffer too small is a failure with the size needed.
// Wine has no TCP/IP, LPR or WSD port monitor: the tests register such ports
// as local ports and write the values those monitors would write, or put them
// under monitors served by the stand-in port monitor, which answers the
// spooler's transceive questions from the port's values.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <optional>
#include <string>

#include "../session/test_printer.h"
#include "common/facts/printer_facts.h"
#include "common/netaddr/device_host_resolve.h"
#include "common/netaddr/port_address.h"
#include "common/netaddr/port_lookup.h"
#include "common/session/session_accessors.h"

namespace {

const WCHAR kMonitors[] = L"System\\CurrentControlSet\\Control\\Print\\Monitors\\";
const WCHAR kLocalPorts[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Ports";

struct PortPrinter {
  const WCHAR* printer;
  const WCHAR* port;
  DWORD attributes;
  const char* address;  // expected; null: none found
  bool local = true;    // a local port; else a port of a stand-in monitor
};

// The addresses are documentation addresses and names: nothing is contacted.
const PortPrinter kPortAddressPrinters[] = {
    {L"zeplor-netaddr-tcpip", L"IP_198.51.100.123", 0, "198.51.100.123"},
    {L"zeplor-netaddr-lpr", L"LPR_queue1", 0, "lumero-m5x.test"},
    {L"zeplor-netaddr-hp", L"HPIP_1", 0, "2001:db8::9"},
    {L"zeplor-netaddr-malformed", L"IP_malformed", 0, nullptr},
    {L"zeplor-netaddr-ipp", L"http://ipphost.example:631/ipp/print", PRINTER_ATTRIBUTE_NETWORK, "ipphost.example"},
    {L"zeplor-netaddr-ipp-root", L"https://ipp2.example", PRINTER_ATTRIBUTE_NETWORK, "ipp2.example"},
    {L"zeplor-netaddr-ipp-other", L"http://ipphost.example/printers/q", PRINTER_ATTRIBUTE_NETWORK, nullptr},
    {L"zeplor-netaddr-ipp-local", L"http://ipp3.example/ipp/print", 0, nullptr},
    {L"zeplor-netaddr-ipp-bad", L"http://bad\"host/ipp/print", PRINTER_ATTRIBUTE_NETWORK, nullptr},
    {L"zeplor-netaddr-unc", L"\\\\uncserver\\queue", PRINTER_ATTRIBUTE_NETWORK, "uncserver"},
    {L"zeplor-netaddr-file", L"FILE:", 0, nullptr},
    // Found only through the monitor's answers: "IPAddress" of a monitor not
    // in the registry table, and a WSD port's "DeviceID" with the device's
    // location URL.
    {L"zeplor-netaddr-xcv", L"ZTP_1", 0, "203.0.113.8", false},
    {L"zeplor-netaddr-wsd", L"WSD-zeplor-1", 0, "2001:db8::5", false},
    {L"zeplor-netaddr-tcpip-xcv", L"IP_xcv", 0, "203.0.113.9", false},
};

// Monitors whose driver is the stand-in.
const WCHAR* const kStandInMonitors[] = {L"Zeplor Test Port", L"WSD Port", L"Standard TCP/IP Port"};

struct MonitorValue {
  const WCHAR* key;  // below the monitors key
  const WCHAR* value;
  const WCHAR* data;
};

const MonitorValue kMonitorValues[] = {
    {L"Standard TCP/IP Port\\Ports\\IP_198.51.100.123", L"IPAddress", L"198.51.100.123"},
    {L"LPR Port\\Ports\\LPR_queue1", L"Server Name", L"lumero-m5x.test"},
    {L"HP Standard TCP/IP Port\\Ports\\HPIP_1", L"IPAddress", L"2001:db8::9"},
    {L"Standard TCP/IP Port\\Ports\\IP_malformed", L"IPAddress", L"printer/../status page"},
    {L"Zeplor Test Port\\Ports\\ZTP_1\\Xcv", L"IPAddress", L"203.0.113.8"},
    {L"WSD Port\\Ports\\WSD-zeplor-1\\Xcv", L"DeviceID", L"uuid:zeplor-wsd-1"},
    // A TCP/IP port whose monitor answers: its registry value is never read.
    {L"Standard TCP/IP Port\\Ports\\IP_xcv\\Xcv", L"IPAddress", L"203.0.113.9"},
    {L"Standard TCP/IP Port\\Ports\\IP_xcv", L"IPAddress", L"203.0.113.10"},
};

// The WSD device's location, in the keys of both Windows generations.
const WCHAR kEnumKey[] = L"SYSTEM\\CurrentControlSet\\Enum\\";
const WCHAR* const kWsdDeviceKeys[] = {L"SWD\\DAFWSDProvider\\uuid:zeplor-wsd-1", L"uuid:zeplor-wsd-1\\UMB\\dev"};

void SetText(HKEY root, const std::wstring& path, const WCHAR* value, const WCHAR* data) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr), ERROR_SUCCESS);
  RegSetValueExW(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(data),
                 static_cast<DWORD>((wcslen(data) + 1) * sizeof(WCHAR)));
  RegCloseKey(key);
}

class PortPrinters : public ::testing::Environment {
 public:
  void SetUp() override {
    WCHAR path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring driver(path, length);
    driver.resize(driver.rfind(L'\\') + 1);
    driver += L"ZEPLORMON.DLL";
    for (const WCHAR* monitor : kStandInMonitors) {
      SetText(HKEY_LOCAL_MACHINE, std::wstring(kMonitors) + monitor, L"Driver", driver.c_str());
    }
    for (const WCHAR* device : kWsdDeviceKeys) {
      SetText(HKEY_LOCAL_MACHINE, std::wstring(kEnumKey) + device, L"Class", L"WSDPrintDevice");
      SetText(HKEY_LOCAL_MACHINE, std::wstring(kEnumKey) + device, L"LocationInformation",
              L"http://[2001:db8::5]:5357/6f1c2a");
    }
    for (const MonitorValue& m : kMonitorValues) {
      SetText(HKEY_LOCAL_MACHINE, std::wstring(kMonitors) + m.key, m.value, m.data);
    }
    for (const PortPrinter& p : kPortAddressPrinters) {
      if (p.local && wcscmp(p.port, L"FILE:") != 0) {
        SetText(HKEY_LOCAL_MACHINE, kLocalPorts, p.port, L"");
      }
      ASSERT_TRUE(EnsureTestPrinter(p.printer, p.port, p.attributes)) << "printer on a port, error " << GetLastError();
    }
  }
  void TearDown() override {
    for (const PortPrinter& p : kPortAddressPrinters) {
      HANDLE printer = OpenTestPrinter(p.printer);
      if (printer != nullptr) {
        DeletePrinter(printer);
        ClosePrinter(printer);
      }
    }
    for (const MonitorValue& m : kMonitorValues) {
      RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(kMonitors) + m.key).c_str());
    }
    for (const WCHAR* device : kWsdDeviceKeys) {
      RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(kEnumKey) + device).c_str());
    }
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(kEnumKey) + L"uuid:zeplor-wsd-1").c_str());
    for (const WCHAR* monitor : kStandInMonitors) {
      RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(kMonitors) + monitor).c_str());
    }
    for (const PortPrinter& p : kPortAddressPrinters) {
      if (p.local) {
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kLocalPorts, p.port);
      }
    }
  }
};

const auto* const g_portAddressPrinters = ::testing::AddGlobalTestEnvironment(new PortPrinters);

std::string NarrowName(const WCHAR* text) { return std::string(text, text + wcslen(text)); }

TEST(PortAddress, FoundForEachKindOfPortAndRefusedForMalformedHosts) {
  for (const PortPrinter& p : kPortAddressPrinters) {
    char out[64] = "unchanged";
    DWORD size = 0;
    const BOOL found = GetPortIPAddress(p.printer, out, sizeof out, &size);
    if (p.address == nullptr) {
      EXPECT_FALSE(found) << NarrowName(p.printer) << " gave " << out;
      continue;
    }
    ASSERT_TRUE(found) << NarrowName(p.printer);
    EXPECT_STREQ(out, p.address) << NarrowName(p.printer);
    EXPECT_EQ(size, strlen(p.address) + 1) << NarrowName(p.printer);
  }
}

TEST(PortAddress, ByPortAsksTheGivenPort) {
  char out[64];
  DWORD size = 0;
  ASSERT_TRUE(GetPortIPAddressByPort(L"zeplor-netaddr-file", L"LPR_queue1", out, sizeof out, &size));
  EXPECT_STREQ(out, "lumero-m5x.test");
  EXPECT_FALSE(GetPortIPAddressByPort(L"zeplor-netaddr-file", L"", out, sizeof out, &size));
  EXPECT_FALSE(GetPortIPAddress(L"zeplor-netaddr-no-such-printer", out, sizeof out, &size));
}

TEST(PortAddress, BufferTooSmallFailsWithTheSizeNeeded) {
  char out[10] = "untouched";
  DWORD size = 0;
  SetLastError(0);
  const BOOL found = GetPortIPAddress(L"zeplor-netaddr-lpr", out, sizeof out, &size);
  const DWORD error = GetLastError();
  EXPECT_FALSE(found);
  EXPECT_EQ(size, 16u);  // 15 characters and the terminator
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_STREQ(out, "untouched");
  size = 0;
  EXPECT_FALSE(GetPortIPAddress(L"zeplor-netaddr-lpr", nullptr, 0, &size));
  EXPECT_EQ(size, 16u);
  char exact[16];
  EXPECT_TRUE(GetPortIPAddress(L"zeplor-netaddr-lpr", exact, sizeof exact, &size));
  EXPECT_STREQ(exact, "lumero-m5x.test");
  EXPECT_EQ(size, 16u);
}

// The device enumeration keys of WSD printers, as the system writes them.
class WsdDevices : public ::testing::Test {
 protected:
  static constexpr const WCHAR* kEnum = L"SYSTEM\\CurrentControlSet\\Enum\\";
  void TearDown() override {
    for (const WCHAR* key : {L"SWD\\DAFWSDProvider\\uuid:zeplor-wsd-2", L"ZEPLORWSD",
                             L"IPBusEnumRoot\\UMB\\zeplor-wsd-3#0001", L"IPBusEnumRoot\\UMB\\other#0002"}) {
      RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(kEnum) + key).c_str());
    }
  }
};

TEST_F(WsdDevices, NewerFormReadsTheDeviceLocation) {
  SetText(HKEY_LOCAL_MACHINE, std::wstring(kEnum) + L"SWD\\DAFWSDProvider\\uuid:zeplor-wsd-2", L"LocationInformation",
          L"http://[2001:db8::5]:5357/0c9b8d6e-wsd");
  EXPECT_EQ(FindWsdHostNewer(L"uuid:zeplor-wsd-2"), L"2001:db8::5");
  EXPECT_EQ(FindWsdHostNewer(L"uuid:zeplor-wsd-missing"), L"");
  EXPECT_EQ(FindWsdHostNewer(L""), L"");
}

TEST_F(WsdDevices, OlderFormTakesThePrintDeviceThenTheBusEnumerator) {
  const std::wstring umb = std::wstring(kEnum) + L"ZEPLORWSD\\UMB\\";
  SetText(HKEY_LOCAL_MACHINE, umb + L"a-scanner", L"Class", L"WSDScanDevice");
  SetText(HKEY_LOCAL_MACHINE, umb + L"a-scanner", L"LocationInformation", L"http://scanner.example/");
  SetText(HKEY_LOCAL_MACHINE, umb + L"b-printer", L"Class", L"wsdprintdevice");
  SetText(HKEY_LOCAL_MACHINE, umb + L"b-printer", L"LocationInformation", L"http://192.0.2.31:5357/x");
  EXPECT_EQ(FindWsdHostOlder(L"ZEPLORWSD"), L"192.0.2.31");

  // A device without a print device below it: the bus enumerator's subkey
  // whose name holds the id.
  SetText(HKEY_LOCAL_MACHINE, std::wstring(kEnum) + L"IPBusEnumRoot\\UMB\\other#0002", L"LocationInformation",
          L"http://other.example/");
  SetText(HKEY_LOCAL_MACHINE, std::wstring(kEnum) + L"IPBusEnumRoot\\UMB\\zeplor-wsd-3#0001", L"LocationInformation",
          L"http://wsd3.example:5357/");
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, (umb + L"b-printer").c_str());
  EXPECT_EQ(FindWsdHostOlder(L"ZEPLORWSD"), L"");  // no bus subkey names it
  SetText(HKEY_LOCAL_MACHINE, std::wstring(kEnum) + L"ZEPLOR-WSD-3\\UMB\\a", L"Class", L"Other");
  EXPECT_EQ(FindWsdHostOlder(L"ZEPLOR-WSD-3"), L"wsd3.example");
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(kEnum) + L"ZEPLOR-WSD-3").c_str());
  EXPECT_EQ(FindWsdHostOlder(L"ZEPLOR-WSD-3"), L"");  // its UMB key is missing
}

HANDLE OpenPrinterNamed(const WCHAR* name) {
  HANDLE printer = nullptr;
  return OpenPrinterW(const_cast<WCHAR*>(name), &printer, nullptr) ? printer : nullptr;
}

TEST(ResolveDeviceHost, BySourceOfTheDevOption) {
  HANDLE printer = OpenPrinterNamed(L"zeplor-netaddr-lpr");
  ASSERT_NE(printer, nullptr);
  DEVOPTION devOption{};
  char out[kResolvedHostBytes];

  devOption.CustomAcquisition = kHostFromPort;
  EXPECT_TRUE(ResolveDeviceHost(nullptr, printer, &devOption, out));
  EXPECT_STREQ(out, "lumero-m5x.test");

  devOption.CustomAcquisition = kHostStored;
  wcscpy(devOption.IPAddress, L"typed.example");
  EXPECT_TRUE(ResolveDeviceHost(nullptr, printer, &devOption, out));
  EXPECT_STREQ(out, "typed.example");

  // A stored host that is no host, or one too long for the output, clears it.
  for (const std::wstring& bad :
       {std::wstring(L"typed.example/admin?x=1"), std::wstring(L"a.") + std::wstring(61, L'b')}) {
    wcscpy(devOption.IPAddress, bad.c_str());
    EXPECT_FALSE(ResolveDeviceHost(nullptr, printer, &devOption, out));
    EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, '\0'));
  }

  devOption.CustomAcquisition = 1;
  strcpy(out, "kept");
  EXPECT_FALSE(ResolveDeviceHost(nullptr, printer, &devOption, out));
  EXPECT_STREQ(out, "kept");
  ClosePrinter(printer);

  printer = OpenPrinterNamed(L"zeplor-netaddr-malformed");
  devOption.CustomAcquisition = kHostFromPort;
  strcpy(out, "old");
  EXPECT_FALSE(ResolveDeviceHost(nullptr, printer, &devOption, out));
  EXPECT_STREQ(out, "");
  ClosePrinter(printer);
}

// From an open handle the printer's port and attributes come from its kept
// records, not from opening it again by name: every kind of port answers as
// the look-up by name does, inside a page message's scope and outside.
TEST(ResolveDeviceHost, FromTheHandleAnswersAsTheLookUpByName) {
  DEVOPTION devOption{};
  devOption.CustomAcquisition = kHostFromPort;
  for (const PortPrinter& p : kPortAddressPrinters) {
    char byName[kResolvedHostBytes] = {};
    DWORD size = 0;
    const BOOL foundByName = GetPortIPAddress(p.printer, byName, sizeof byName, &size);
    HANDLE printer = OpenPrinterNamed(p.printer);
    ASSERT_NE(printer, nullptr) << NarrowName(p.printer);
    for (bool scoped : {false, true}) {
      std::optional<PrinterRecordsScope> scope;
      if (scoped) scope.emplace(printer);
      for (int ask = 0; ask < 2; ++ask) {
        char out[kResolvedHostBytes] = "old";
        EXPECT_EQ(ResolveDeviceHost(nullptr, printer, &devOption, out), foundByName) << NarrowName(p.printer);
        EXPECT_STREQ(out, foundByName ? byName : "") << NarrowName(p.printer) << " scoped " << scoped;
      }
    }
    ClosePrinter(printer);
  }
}

TEST(ResolveDeviceHost, FillsTheSessionsDeviceHost) {
  auto session = std::make_unique<PRNSESSION>();
  session->head = {1, kSessionKindPrinter};
  session->printer = OpenPrinterNamed(L"zeplor-netaddr-ipp");
  ASSERT_NE(session->printer, nullptr);
  PAGECONTEXT context{};
  context.lParam = reinterpret_cast<LPARAM>(session.get());
  FillDeviceHostAddr(nullptr, &context);
  EXPECT_STREQ(session->work.deviceHost, "ipphost.example");
  ClosePrinter(session->printer);

  FillDeviceHostAddr(nullptr, GetEmptyPageContext());  // nothing to fill, nothing happens
  FillDeviceHostAddr(nullptr, nullptr);
}

}  // namespace
