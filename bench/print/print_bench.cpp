// Jobs printed through the host stand-in into a spooler job, with both
// plug-ins (the default settings from ZEPLOR_C, the job through ZEPLOR_G),
// by the host alone with no plug-in loaded, through EMPTY_RENDER.DLL, a
// rendering plug-in that adds nothing (the floor: what the host's plug-in
// path and the system cost any plug-in), and with both plug-ins from a copy
// of the driver set without ZEPLOR_N.DLL, the job notification library the
// rendering plug-in loads for each job's one call (its load is no cost of
// the plug-ins' own), side by side in one run:
//   - a one-page and a 1,000-page job with the default settings, 4-up
//     two-sided, and the DRAFT watermark; each figure the median of many
//     rounds, every round printing all cases' jobs in turn so the machine's
//     load falls on all alike, the three sides taking turns at going first;
//     the ratios are medians of each round's ratio of neighbouring jobs;
//     what the plug-ins add per job and per page;
//   - long jobs of 10, 10,000 and 100,000 pages, each in a process of its
//     own (this program started again with --long N): time, time per page
//     and the process's peak memory.
//   bench_print [--long PAGES]
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "dsc_document.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "render_print.h"
#include "render_settings.h"

namespace {

// The long job of the cases and the rounds (fewer of both in the short run).
const int kPages = BenchCount(1000, 20);
const int kRounds = BenchCount(31, 1);

const char kHead[] =
    "%!PS-Adobe-3.0\n%%EndComments\n%%BeginProlog\n"
    "/label { /Helvetica findfont 24 scalefont setfont moveto show } bind def\n%%EndProlog\n"
    "%%BeginSetup\n<< /PageSize [595 842] >> setpagedevice\n%%EndSetup\n";

// Page n: a little text and a few shapes.
void FillPage(size_t n, DscPage* page) {
  const std::string number = std::to_string(n);
  page->label = number + " " + number;
  page->setup.clear();
  page->body = "0.2 setgray 36 36 523 770 rectstroke\n0.8 setgray 72 600 200 120 rectfill\n0 setgray (Page " + number +
               ") 72 500 label\nshowpage\n";
}

std::string Document(int pages) {
  std::string text = kHead;
  DscPage page;
  for (int i = 1; i <= pages; ++i) {
    FillPage(static_cast<size_t>(i), &page);
    text += "%%Page: " + page.label + "\n" + page.body + "%%PageTrailer\n";
  }
  return text + "%%Trailer\n%%EOF\n";
}

// The pages of a long job, made one at a time as the job asks for them.
class MadePages final : public DscPageSource {
 public:
  explicit MadePages(size_t count) : count_(count) {}
  size_t PageCount() const override { return count_; }
  const DscPage& Page(size_t index) override {
    if (index != made_) {
      FillPage(index + 1, &page_);
      made_ = index;
    }
    return page_;
  }

 private:
  size_t count_;
  size_t made_ = static_cast<size_t>(-1);
  DscPage page_;
};

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The stand-in printer's default settings as the user-interface plug-in
// gives them, else the built-in default.
HostDevMode DefaultSettings(HANDLE printer) {
  HostDevMode dm;
  std::wstring error;
  auto module = PluginModule::Load(DriverFolder(), L"ZEPLOR_C.DLL", &error);
  std::unique_ptr<UiPluginHost> ui;
  if (module != nullptr && SUCCEEDED(UiPluginHost::Open(*module, &ui, &error)) &&
      SUCCEEDED(ui->DefaultDevMode(printer, L"ZEPLOR stand-in", &dm)) && dm.oem() != nullptr)
    return dm;
  std::printf("print: ZEPLOR_C gave no default settings; the built-in default is used\n");
  dm = HostDevMode(sizeof(OEMDEV));
  dm.dm()->dmOrientation = DMORIENT_PORTRAIT;
  dm.dm()->dmPaperSize = DMPAPER_A4;
  dm.dm()->dmCopies = 1;
  InitBuiltinOEMDev(dm.oem());
  return dm;
}

// The settings of a case on top of the defaults, as the printing
// preferences make them.
bool CaseSettings(const HostDevMode& defaults, const std::vector<std::wstring>& settings, HostDevMode* dm) {
  *dm = defaults;
  std::wstring error;
  for (const std::wstring& s : settings) {
    if (!ApplyPrintSetting(s, dm->dm(), dm->oem(), &error)) {
      std::printf("print: %ls\n", error.c_str());
      return false;
    }
  }
  if (!settings.empty()) UpdateOEMDevChecksum(dm->oem());
  return true;
}

// One job; the seconds it took, or a negative value when it failed.
double TimedJob(const PluginModule* render, HostDevMode dm, const DscDocument& head, DscPageSource* pages,
                const std::wstring& spool) {
  std::wstring error;
  std::unique_ptr<RenderPluginHost> host;
  if (render != nullptr && FAILED(RenderPluginHost::Open(*render, &host, &error))) return -1;
  HANDLE printer = OpenStandinPrinter(&error);
  if (printer == nullptr) return -1;
  LARGE_INTEGER from, to;
  QueryPerformanceCounter(&from);
  const bool printed = SpoolDocument(host ? host->plugin() : nullptr, printer, &dm, head, pages, L"bench", spool, &error);
  QueryPerformanceCounter(&to);
  ClosePrinter(printer);
  if (!printed) std::printf("print: %ls\n", error.c_str());
  return printed ? Seconds(from, to) : -1;
}

std::wstring TempFile(const wchar_t* name) {
  WCHAR folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

// A copy of the driver set of `from` without ZEPLOR_N.DLL: its libraries
// and data files in a folder of its own; the folder, or empty.
std::wstring DriverSetWithoutNotify(const std::wstring& from) {
  const std::wstring folder = TempFile(L"bench_print_no_notify");
  CreateDirectoryW(folder.c_str(), nullptr);
  for (const wchar_t* pattern : {L"\\ZEPLOR_*.DLL", L"\\ZEPLOR_?.XQF"}) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((from + pattern).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return {};
    do {
      const std::wstring name = found.cFileName;
      if (_wcsicmp(name.c_str(), L"ZEPLOR_N.DLL") == 0) continue;
      if (!CopyFileW((from + L"\\" + name).c_str(), (folder + L"\\" + name).c_str(), FALSE)) {
        FindClose(find);
        return {};
      }
    } while (FindNextFileW(find, &found));
    FindClose(find);
  }
  DeleteFileW((folder + L"\\ZEPLOR_N.DLL").c_str());
  return folder;
}

struct CaseFigures {
  double alone_one, plugins_one, alone_many, plugins_many;  // medians, seconds
  double ratio_one, ratio_many;  // medians of each round's ratio of neighbouring jobs
  double floor_one, floor_many;  // the empty plug-in's ratios, alike
  double bare_one, bare_many;    // both plug-ins without ZEPLOR_N beside them: medians, seconds
};

// The sides of a round: the host alone, both plug-ins, the empty plug-in,
// both plug-ins without the notification library.
constexpr int kSides = 4;

// Every round prints each case's four jobs in turn, so that a change of the
// machine's load falls on every case and on both sides alike.
bool MeasureCases(const PluginModule* render, const PluginModule* empty, const PluginModule* bare,
                  const std::vector<HostDevMode>& settings, std::vector<CaseFigures>* out) {
  DscDocument many, one;
  if (!ParseDscDocument(Document(kPages), &many) || !ParseDscDocument(Document(1), &one)) return false;
  DscDocumentPages many_pages(&many), one_page(&one);
  const std::wstring alone_spool = TempFile(L"bench_print_alone.prn");
  const std::wstring plugins_spool = TempFile(L"bench_print_plugins.prn");
  struct Samples {
    std::vector<double> a1, p1, a, p, r1, r, f1, f, b1, b;
  };
  std::vector<Samples> samples(settings.size());
  for (int round = 0; round < kRounds; ++round) {
    for (size_t c = 0; c < settings.size(); ++c) {
      Samples& s = samples[c];
      // The sides take turns at going first, so that what the first job
      // after another case pays falls on each alike.
      const PluginModule* sides[kSides] = {nullptr, render, empty, bare};
      const std::wstring* spools[kSides] = {&alone_spool, &plugins_spool, &plugins_spool, &plugins_spool};
      double one_times[kSides], many_times[kSides];
      for (int k = 0; k < kSides; ++k) {
        const int side = (k + round) % kSides;
        one_times[side] = TimedJob(sides[side], settings[c], one, &one_page, *spools[side]);
      }
      for (int k = 0; k < kSides; ++k) {
        const int side = (k + round) % kSides;
        many_times[side] = TimedJob(sides[side], settings[c], many, &many_pages, *spools[side]);
      }
      const double a1 = one_times[0], p1 = one_times[1], e1 = one_times[2], b1 = one_times[3];
      const double a = many_times[0], p = many_times[1], e = many_times[2], b = many_times[3];
      if (a1 < 0 || p1 < 0 || e1 < 0 || b1 < 0 || a < 0 || p < 0 || e < 0 || b < 0) return false;
      s.b1.push_back(b1);
      s.b.push_back(b);
      s.f1.push_back(e1 / a1);
      s.f.push_back(e / a);
      s.a1.push_back(a1);
      s.p1.push_back(p1);
      s.a.push_back(a);
      s.p.push_back(p);
      s.r1.push_back(p1 / a1);
      s.r.push_back(p / a);
    }
  }
  DeleteFileW(alone_spool.c_str());
  DeleteFileW(plugins_spool.c_str());
  out->clear();
  for (const Samples& s : samples)
    out->push_back({Median(s.a1), Median(s.p1), Median(s.a), Median(s.p), Median(s.r1), Median(s.r), Median(s.f1),
                    Median(s.f), Median(s.b1), Median(s.b)});
  return true;
}

// A long job with the default settings in this process; prints one line
// the parent reads: pages, seconds, peak memory in MB.
int LongJob(size_t pages) {
  std::wstring error;
  HANDLE printer = OpenStandinPrinter(&error);
  if (printer == nullptr) return 1;
  HostDevMode dm = DefaultSettings(printer);
  ClosePrinter(printer);
  auto render = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  DscDocument head;
  if (render == nullptr || !ParseDscDocument(Document(1), &head)) return 1;
  head.pages.clear();
  MadePages made(pages);
  const std::wstring spool = TempFile(L"bench_print_long.prn");
  const double seconds = TimedJob(render.get(), dm, head, &made, spool);
  DeleteFileW(spool.c_str());
  if (seconds < 0) return 1;
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  std::printf("long %zu %.6f %.2f\n", pages, seconds, counters.PeakWorkingSetSize / 1048576.0);
  return 0;
}

// Runs this program with --long `pages`; false when it fails.
bool RunLongJob(size_t pages, double* seconds, double* peak_mb) {
  WCHAR self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(self) + L"\" --long " + std::to_wstring(pages);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) return false;
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                      &process);
  CloseHandle(write);
  std::string output;
  if (started) {
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) output.append(buffer, got);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(read);
  const size_t at = output.find("long ");
  size_t read_pages = 0;
  return at != std::string::npos &&
         std::sscanf(output.c_str() + at, "long %zu %lf %lf", &read_pages, seconds, peak_mb) == 3 &&
         read_pages == pages;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wcscmp(argv[1], L"--long") == 0) return LongJob(std::wcstoul(argv[2], nullptr, 10));

  std::wstring error;
  HANDLE printer = OpenStandinPrinter(&error);
  if (printer == nullptr) {
    std::printf("print: %ls\n", error.c_str());
    return 1;
  }
  const HostDevMode defaults = DefaultSettings(printer);
  ClosePrinter(printer);
  auto render = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  auto empty = render != nullptr ? PluginModule::Load(DriverFolder(), L"EMPTY_RENDER.DLL", &error) : nullptr;
  if (GetFileAttributesW((DriverFolder() + L"\\ZEPLOR_N.DLL").c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::printf("print: ZEPLOR_N.DLL is not beside the plug-ins\n");
    return 1;
  }
  const std::wstring bare_folder = DriverSetWithoutNotify(DriverFolder());
  auto bare = empty != nullptr && !bare_folder.empty() ? PluginModule::Load(bare_folder, L"ZEPLOR_G.DLL", &error)
                                                       : nullptr;
  if (render == nullptr || empty == nullptr || bare == nullptr) {
    std::printf("print: %ls\n", bare_folder.empty() ? L"the driver set without ZEPLOR_N cannot be made" : error.c_str());
    return 1;
  }

  struct Case {
    const char* name;
    std::vector<std::wstring> settings;
  };
  const Case cases[] = {
      {"default", {}},
      {"4-up two-sided", {L"nup=4", L"duplex=2"}},
      {"watermark DRAFT", {L"wmdraft=1"}},
  };
  std::vector<HostDevMode> settings;
  for (const Case& c : cases) {
    HostDevMode dm;
    if (!CaseSettings(defaults, c.settings, &dm)) return 1;
    settings.push_back(dm);
  }
  std::vector<CaseFigures> figures;
  if (!MeasureCases(render.get(), empty.get(), bare.get(), settings, &figures)) {
    std::printf("print: a job did not print\n");
    return 1;
  }
  std::printf("print: host alone against both plug-ins and against the floor (a plug-in that adds nothing),\n"
              "       medians of %d rounds, the cases' jobs alternated\n", kRounds);
  std::printf("  %-16s %9s %9s %7s %7s %9s | %6dp alone %5dp both %7s %7s | %9s %9s\n", "settings", "1p alone", "1p both",
              "ratio", "floor", "per job", kPages, kPages, "ratio", "floor", "page alone", "page added");
  for (size_t i = 0; i < figures.size(); ++i) {
    const CaseFigures& f = figures[i];
    const double alone_page = (f.alone_many - f.alone_one) / (kPages - 1);
    const double added_page = (f.plugins_many - f.plugins_one) / (kPages - 1) - alone_page;
    std::printf("  %-16s %7.2fms %7.2fms %6.2fx %6.2fx %7.2fms | %9.2fms %8.2fms %6.2fx %6.2fx | %7.2fus %7.2fus\n",
                cases[i].name, f.alone_one * 1e3, f.plugins_one * 1e3, f.ratio_one, f.floor_one,
                (f.plugins_one - f.alone_one) * 1e3, f.alone_many * 1e3, f.plugins_many * 1e3, f.ratio_many,
                f.floor_many, alone_page * 1e6, added_page * 1e6);
  }
  std::printf("print: what a job adds with ZEPLOR_N.DLL beside the plug-ins (loaded for each job's one call) and\n"
              "       without it (the plug-ins' own cost), medians of %d rounds\n", kRounds);
  std::printf("  %-16s %12s %12s %12s | %12s %12s\n", "settings", "1p with N", "1p without", "N's load",
              "many with N", "many without");
  for (size_t i = 0; i < figures.size(); ++i) {
    const CaseFigures& f = figures[i];
    std::printf("  %-16s %10.2fms %10.2fms %10.2fms | %10.2fms %10.2fms\n", cases[i].name,
                (f.plugins_one - f.alone_one) * 1e3, (f.bare_one - f.alone_one) * 1e3,
                (f.plugins_one - f.bare_one) * 1e3, (f.plugins_many - f.alone_many) * 1e3,
                (f.bare_many - f.alone_many) * 1e3);
  }

  std::printf("print: long jobs with both plug-ins, default settings, each in a process of its own\n");
  double base_peak = 0, base_seconds = 0;
  for (size_t pages : {size_t{10}, BenchCount(size_t{10000}, size_t{20}), BenchCount(size_t{100000}, size_t{40})}) {
    double seconds = 0, peak = 0;
    if (!RunLongJob(pages, &seconds, &peak)) {
      std::printf("print: the %zu-page job did not print\n", pages);
      return 1;
    }
    if (pages == 10) {
      base_peak = peak;
      base_seconds = seconds;
    }
    std::printf("  %6zu pages %8.3f s %7.2f us/page  peak %7.2f MB (%+.2f MB against 10 pages)\n", pages, seconds,
                (seconds - base_seconds) * 1e6 / static_cast<double>(pages > 10 ? pages - 10 : 1), peak,
                peak - base_peak);
  }
  return 0;
}
