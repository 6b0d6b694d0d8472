// What a person waits for when the printer's device does not answer: the
// printer properties and the printing preferences opened, with automatic
// acquisition on, against an address whose SNMP port takes every request and
// never replies (a UDP socket of this process on port 161 of 127.0.0.1),
// beside the same sheets with automatic acquisition off (nobody asked: the
// floor). Each figure is the median of fresh processes
// taken in turn, from starting the process to the sheet's first page shown
// and idle; with it, how many requests reached the silent device in one
// opening (each read that waits for it again sends its own try and retries).
// Needs a display (the figures include painting).
#include <winsock2.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <winspool.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_child.h"
#include "bench_timing.h"
#include "sheet_clock.h"
#include "common/devoption/devoption.h"
#include "common/plugin_devmode/printer_values.h"
#include "host_devmode.h"
#include "host_sheet.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "printer_install.h"

namespace {

constexpr wchar_t kPrinter[] = L"Zeplor Silent Device Bench";
// Every opening with automatic acquisition waits seconds: seven of each kind
// make a median that holds (one in the short run).
const int kRounds = BenchCount(7, 1);

// ---- the child: one sheet in this process ----

int Child(const std::wstring& kind) {
  std::wstring error;
  HANDLE printer = OpenPrinterFull(kPrinter);
  std::unique_ptr<PluginModule> module = PluginModule::Load(DriverFolder(), L"ZEPLOR_C.DLL", &error);
  std::unique_ptr<UiPluginHost> host;
  std::unique_ptr<HostSheet> sheet;
  HostDevMode dm;
  HRESULT result = E_FAIL;
  const HostSheet::Kind sheetKind = kind == L"printer" ? HostSheet::Kind::Printer : HostSheet::Kind::Document;
  if (printer == nullptr || module == nullptr || FAILED(UiPluginHost::Open(*module, &host, &error)) ||
      FAILED(host->DefaultDevMode(printer, kPrinter, &dm)) ||
      (sheet = HostSheet::Open(host->plugin(), sheetKind, printer, kPrinter, &dm, 0, &result)) == nullptr) {
    std::printf("error: the %ls sheet does not open: %ls\n", kind.c_str(), error.c_str());
    return 1;
  }
  HWND window = sheet->CreateModeless(nullptr);
  if (window == nullptr) {
    std::printf("error: no %ls sheet window\n", kind.c_str());
    return 1;
  }
  UpdateWindow(window);
  PumpUntilIdle();
  std::printf("shown %.0f\n", Ticks());
  std::fflush(stdout);
  DestroyWindow(window);
  sheet.reset();
  host.reset();
  module.reset();
  ClosePrinter(printer);
  return 0;
}

// ---- the parent ----

// A UDP socket on port 161 of 127.0.0.1: a device that takes the requests
// and never answers. Only that address is taken: Wine binds an address that
// is no interface's (127.x.y.z other than 127.0.0.1) as every address of
// the machine, which would take port 161 from the test agents of every other
// address; a socket bound so is given up.
class SilentDevice {
 public:
  SilentDevice() {
    WSADATA data{};
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    if (!started_) return;
    SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(161);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr_in bound{};
    int size = sizeof bound;
    if (s != INVALID_SOCKET && bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&bound), &size) == 0 &&
        bound.sin_addr.s_addr == htonl(INADDR_LOOPBACK)) {
      socket_ = s;
      address_ = L"127.0.0.1";
      u_long nonBlocking = 1;
      ioctlsocket(socket_, FIONBIO, &nonBlocking);
    } else if (s != INVALID_SOCKET) {
      closesocket(s);
    }
  }
  ~SilentDevice() {
    if (socket_ != INVALID_SOCKET) closesocket(socket_);
    if (started_) WSACleanup();
  }
  SilentDevice(const SilentDevice&) = delete;
  SilentDevice& operator=(const SilentDevice&) = delete;
  const std::wstring& address() const { return address_; }
  // The requests that reached it since the last call.
  int Drain() {
    char buffer[2048];
    int count = 0;
    while (recv(socket_, buffer, sizeof buffer, 0) > 0) ++count;
    return count;
  }

 private:
  bool started_ = false;
  SOCKET socket_ = INVALID_SOCKET;
  std::wstring address_;
};

// The printer's stored device options with automatic acquisition on or off,
// the device named by its address.
bool StoreAcquisition(const std::wstring& address, bool automatic) {
  HANDLE printer = OpenPrinterFull(kPrinter);
  if (printer == nullptr) return false;
  DEVOPTION opt{};
  bool stored = GetDevOptionPrinterData(&opt, printer) != FALSE;
  if (stored) {
    opt.AutoAcquisition = automatic ? 1 : 0;
    opt.CustomAcquisition = kHostStored;
    std::memset(opt.IPAddress, 0, sizeof opt.IPAddress);
    std::wmemcpy(opt.IPAddress, address.c_str(), std::min<size_t>(address.size(), 63));
    stored = SetPrinterDataW(printer, const_cast<LPWSTR>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(&opt),
                             sizeof opt) == ERROR_SUCCESS;
  }
  ClosePrinter(printer);
  return stored;
}

// The milliseconds from starting a child to its sheet shown; negative when
// it failed.
double RunChild(const std::wstring& kind) {
  std::string text;
  LARGE_INTEGER start;
  if (!RunSelf(L"--child " + kind, &text, &start)) return -1;
  double shown = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (std::sscanf(line.c_str(), "shown %lf", &shown) != 1 && !line.empty()) {
      std::printf("device open: %ls: %s\n", kind.c_str(), line.c_str());
    }
  }
  return shown > 0 ? (shown - static_cast<double>(start.QuadPart)) / TicksPerMs() : -1;
}

int Parent() {
  if (!EnsureModelPrinter(kPrinter, kModelDriverName, nullptr)) {
    std::printf("device open: cannot set up the printer\n");
    return 1;
  }
  SilentDevice device;
  if (device.address().empty()) {
    std::printf("device open: UDP port 161 of 127.0.0.1 cannot be taken for a silent device (it needs root)\n");
    return 1;
  }
  // A first opening of each, not counted: the printer's first-time set-up
  // and the system's files in the cache.
  for (const wchar_t* kind : {L"printer", L"document"}) {
    if (RunChild(kind) < 0) return 1;
  }
  struct Row {
    const wchar_t* kind;
    bool automatic;
    std::vector<double> ms;
    std::vector<double> requests;
  } rows[] = {{L"printer", true, {}, {}},
              {L"printer", false, {}, {}},
              {L"document", true, {}, {}},
              {L"document", false, {}, {}}};
  for (int round = 0; round < kRounds; ++round) {
    for (size_t r = 0; r < std::size(rows); ++r) {
      // Each round starts with another kind, so none always runs first.
      Row& row = rows[(r + static_cast<size_t>(round)) % std::size(rows)];
      if (!StoreAcquisition(device.address(), row.automatic)) {
        std::printf("device open: cannot store the printer's device options\n");
        return 1;
      }
      device.Drain();
      const double ms = RunChild(row.kind);
      if (ms < 0) return 1;
      row.ms.push_back(ms);
      row.requests.push_back(device.Drain());
    }
  }
  std::printf("device open: silent device at the address, median of %d fresh processes each (ms)\n", kRounds);
  std::printf("device open: %-22s %10s %12s %10s %18s\n", "", "asked", "not asked", "waited", "requests/opening");
  for (size_t r = 0; r < std::size(rows); r += 2) {
    const double asked = Median(rows[r].ms), floor = Median(rows[r + 1].ms);
    std::printf("device open: %-22ls %10.0f %12.0f %+10.0f %18.0f\n",
                std::wcscmp(rows[r].kind, L"printer") == 0 ? L"printer properties" : L"printing preferences", asked,
                floor, asked - floor, Median(rows[r].requests));
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"--child") == 0) return Child(argv[2]);
  return Parent();
}
