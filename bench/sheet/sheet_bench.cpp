// What a user waits for in printing preferences, each figure beside its
// floors, measured in fresh processes (a user opens the sheet in a process
// that has not shown it before) taken in turn so the machine's load falls on
// all alike:
//   open          from starting the process to the sheet's first page shown
//                 (the plug-in loaded, the default settings made, the sheet
//                 built and painted);
//   first visit   turning to a page not shown before (its dialog made,
//                 filled and painted), page by page;
//   return        turning back to Basics after each first visit.
// The floors: the same sheet with do-nothing pages (ZEPLOR_C beside the
// stand-in ZEPLOR_U, whose page procedures only record their visit, so the
// pages show their templates unfilled) and a bare comctl32 sheet of as many
// empty pages. What the real sheet takes above the first floor is the pages'
// own work. Needs a display (the figures include painting).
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
#include "host_devmode.h"
#include "host_sheet.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "printer_install.h"

namespace {

constexpr wchar_t kPrinter[] = L"Zeplor Sheet Bench";
// Fresh processes vary by tens of milliseconds: fifteen of each kind make a
// median that holds from run to run (one in the short run).
const int kRounds = BenchCount(15, 1);
constexpr int kBarePages = 8;

// The median of the rounds' own ratios: a sheet and its floor of one round
// ran one after the other, so a slow stretch of the machine falls on both
// and leaves their ratio as it is.
double PairedRatio(const std::vector<double>& sheet, const std::vector<double>& floor) {
  std::vector<double> ratios;
  for (size_t i = 0; i < sheet.size() && i < floor.size(); ++i) {
    if (floor[i] > 0) ratios.push_back(sheet[i] / floor[i]);
  }
  return Median(ratios);
}

// The folder of the do-nothing floor: the plug-in, the resource libraries
// and the data files beside the stand-in ZEPLOR_U with page procedures.
std::wstring FloorFolder() { return DriverFolder() + L"\\sheet_floor"; }

bool PrepareFloorFolder() {
  const std::wstring from = DriverFolder(), to = FloorFolder();
  CreateDirectoryW(to.c_str(), nullptr);
  for (const wchar_t* file : {L"ZEPLOR_C.DLL", L"ZEPLOR_S.DLL", L"ZEPLOR_R.DLL", L"ZEPLOR_D.XQF", L"ZEPLOR_C.XQF",
                              L"ZEPLOR_M.XQF", L"ZEPLOR__.XQF"}) {
    if (!CopyFileW((from + L"\\" + file).c_str(), (to + L"\\" + file).c_str(), FALSE)) return false;
  }
  return CopyFileW((from + L"\\zeplor_u_pages\\with\\ZEPLOR_U.DLL").c_str(), (to + L"\\ZEPLOR_U.DLL").c_str(),
                   FALSE) != FALSE;
}

// ---- the child: one sheet in this process, its figures on stdout ----

INT_PTR CALLBACK BarePage(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// An empty page template of the plug-in pages' size, in memory.
std::vector<WORD> EmptyPageTemplate() {
  std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
  auto* dialog = reinterpret_cast<DLGTEMPLATE*>(words.data());
  dialog->style = WS_CHILD | DS_CONTROL | WS_VISIBLE;
  dialog->cx = 252;
  dialog->cy = 218;
  return words;  // no menu, the default class, no title
}

// A bare comctl32 sheet of kBarePages empty pages, modeless.
HWND OpenBareSheet(std::vector<WORD>* page) {
  *page = EmptyPageTemplate();
  std::vector<PROPSHEETPAGEW> pages(kBarePages);
  std::vector<std::wstring> titles(kBarePages);
  for (int i = 0; i < kBarePages; ++i) {
    titles[i] = L"Page " + std::to_wstring(i + 1);
    pages[i] = PROPSHEETPAGEW{};
    pages[i].dwSize = sizeof(PROPSHEETPAGEW);
    pages[i].dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
    pages[i].pResource = reinterpret_cast<const DLGTEMPLATE*>(page->data());
    pages[i].pfnDlgProc = &BarePage;
    pages[i].pszTitle = titles[i].c_str();
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_MODELESS | PSH_PROPSHEETPAGE;
  header.pszCaption = L"Printing Preferences";
  header.nPages = kBarePages;
  header.ppsp = pages.data();
  return reinterpret_cast<HWND>(PropertySheetW(&header));
}

std::wstring TabTitle(HWND tabs, int index) {
  WCHAR text[64] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 64;
  SendMessageW(tabs, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
  for (WCHAR* c = text; *c != 0; ++c) {
    if (*c == L' ') *c = L'_';
  }
  return text;
}

// Turns the sheet to `index` as a click on its tab does and waits until it
// is painted; answers the milliseconds taken.
double Turn(HWND sheet, int index) {
  const double start = Ticks();
  SendMessageW(sheet, PSM_SETCURSEL, index, 0);
  UpdateWindow(sheet);
  PumpUntilIdle();
  return (Ticks() - start) / TicksPerMs();
}

int Child(const std::wstring& mode) {
  std::unique_ptr<PluginModule> module;
  std::unique_ptr<UiPluginHost> host;
  std::unique_ptr<HostSheet> hostSheet;
  HostDevMode dm;
  HANDLE printer = nullptr;
  std::vector<WORD> bareTemplate;
  HWND sheet = nullptr;
  if (mode == L"bare") {
    InitCommonControls();
    sheet = OpenBareSheet(&bareTemplate);
  } else {
    std::wstring error;
    printer = OpenPrinterFull(kPrinter);
    module = PluginModule::Load(mode == L"real" ? DriverFolder() : FloorFolder(), L"ZEPLOR_C.DLL", &error);
    HRESULT result = E_FAIL;
    if (printer == nullptr || module == nullptr || FAILED(UiPluginHost::Open(*module, &host, &error)) ||
        FAILED(host->DefaultDevMode(printer, kPrinter, &dm)) ||
        (hostSheet = HostSheet::Open(host->plugin(), HostSheet::Kind::Document, printer, kPrinter, &dm, 0,
                                     &result)) == nullptr) {
      std::printf("error: the %ls sheet does not open: %ls\n", mode.c_str(), error.c_str());
      return 1;
    }
    sheet = hostSheet->CreateModeless(nullptr);
  }
  if (sheet == nullptr) {
    std::printf("error: no %ls sheet window\n", mode.c_str());
    return 1;
  }
  UpdateWindow(sheet);
  PumpUntilIdle();
  std::printf("shown %.0f\n", Ticks());
  HWND tabs = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
  const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 1; i < count; ++i) {
    const double visit = Turn(sheet, i);
    std::printf("visit %d %.2f %ls\n", i, visit, TabTitle(tabs, i).c_str());
    std::printf("return %.2f\n", Turn(sheet, 0));
  }
  std::fflush(stdout);
  DestroyWindow(sheet);
  hostSheet.reset();
  host.reset();
  module.reset();
  if (printer != nullptr) ClosePrinter(printer);
  return 0;
}

// ---- the parent: children in turn, medians ----

struct Figures {
  std::vector<double> open, returns;
  std::map<int, std::vector<double>> visits;
  std::map<int, std::wstring> titles;
};

// Runs this program as a child in `mode` and adds its figures; false when
// it fails.
bool RunChild(const std::wstring& mode, Figures* figures) {
  std::string text;
  LARGE_INTEGER startCounter;
  if (!RunSelf(L"--child " + mode, &text, &startCounter)) return false;
  const double start = static_cast<double>(startCounter.QuadPart);
  bool shown = false;
  std::vector<double> returns;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    double value = 0;
    int index = 0;
    char title[64] = {};
    if (std::sscanf(line.c_str(), "shown %lf", &value) == 1) {
      figures->open.push_back((value - start) / TicksPerMs());
      shown = true;
    } else if (std::sscanf(line.c_str(), "visit %d %lf %63s", &index, &value, title) >= 2) {
      figures->visits[index].push_back(value);
      figures->titles[index] = std::wstring(title, title + std::strlen(title));
    } else if (std::sscanf(line.c_str(), "return %lf", &value) == 1) {
      returns.push_back(value);
    } else if (!line.empty()) {
      std::printf("sheet: %ls: %s\n", mode.c_str(), line.c_str());
    }
  }
  figures->returns.push_back(Median(returns));
  return shown;
}

int Parent() {
  if (!EnsureModelPrinter(kPrinter, kModelDriverName, nullptr) || !PrepareFloorFolder()) {
    std::printf("sheet: cannot set up the printer or the floor's folder\n");
    return 1;
  }
  const std::wstring modes[] = {L"real", L"nothing", L"bare"};
  std::map<std::wstring, Figures> figures;
  // A first sheet of each kind, not counted: the system's files in the cache.
  for (const std::wstring& mode : modes) {
    Figures ignored;
    if (!RunChild(mode, &ignored)) {
      std::printf("sheet: the %ls sheet fails\n", mode.c_str());
      return 1;
    }
  }
  for (int round = 0; round < kRounds; ++round) {
    for (int m = 0; m < 3; ++m) {
      // Each round starts with another kind, so none always runs first.
      const std::wstring& mode = modes[(m + round) % 3];
      if (!RunChild(mode, &figures[mode])) return 1;
    }
  }
  const Figures &real = figures[L"real"], &nothing = figures[L"nothing"], &bare = figures[L"bare"];
  std::printf("sheet: printing preferences, median of %d fresh processes each, alternated (ms)\n", kRounds);
  std::printf("sheet: %-30s %8s %12s %8s %14s %8s\n", "", "sheet", "do-nothing", "bare", "sheet/floor", "paired");
  const double open = Median(real.open), openFloor = Median(nothing.open);
  std::printf("sheet: %-30s %8.0f %12.0f %8.0f %13.2fx %7.2fx\n", "open to first page", open, openFloor,
              Median(bare.open), open / openFloor, PairedRatio(real.open, nothing.open));
  for (const auto& [index, samples] : real.visits) {
    const double visit = Median(samples);
    const auto floor = nothing.visits.find(index);
    const auto bareVisit = bare.visits.find(index);
    const double floorVisit = floor != nothing.visits.end() ? Median(floor->second) : 0;
    std::printf("sheet: first visit %-18ls %8.1f %12.1f %8.1f %+12.1f ms\n", real.titles.at(index).c_str(), visit,
                floorVisit, bareVisit != bare.visits.end() ? Median(bareVisit->second) : 0.0, visit - floorVisit);
  }
  const double back = Median(real.returns), backFloor = Median(nothing.returns);
  std::printf("sheet: %-30s %8.1f %12.1f %8.1f %13.2fx %7.2fx\n", "return to Basics", back, backFloor,
              Median(bare.returns), back / backFloor, PairedRatio(real.returns, nothing.returns));
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"--child") == 0) return Child(argv[2]);
  return Parent();
}
