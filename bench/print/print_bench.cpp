// A 1000-page job printed through the host stand-in into a spooler job, once
// with both plug-ins (the default settings from ZEPLOR_C, the job through
// ZEPLOR_G) and once by the host alone with no plug-in loaded; the best of
// three rounds of each, and their ratio; a one-page job shows what each job
// costs once (job identity, notification, PJL header, set-up).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "dsc_document.h"
#include "host_devmode.h"
#include "common/oemdev/oemdev_builtin.h"
#include "plugin_host.h"
#include "render_print.h"

namespace {

constexpr int kPages = 1000;
constexpr int kRounds = 3;

// A document whose pages each carry a little text and a few shapes.
std::string Document(int pages) {
  std::string text =
      "%!PS-Adobe-3.0\n%%EndComments\n%%BeginProlog\n"
      "/label { /Helvetica findfont 24 scalefont setfont moveto show } bind def\n%%EndProlog\n"
      "%%BeginSetup\n<< /PageSize [595 842] >> setpagedevice\n%%EndSetup\n";
  for (int i = 1; i <= pages; ++i) {
    const std::string n = std::to_string(i);
    text.append("%%Page: ").append(n).append(" ").append(n).append("\n");
    text.append("0.2 setgray 36 36 523 770 rectstroke\n0.8 setgray 72 600 200 120 rectfill\n");
    text.append("0 setgray (Page ").append(n).append(") 72 500 label\nshowpage\n%%PageTrailer\n");
  }
  return text + "%%Trailer\n%%EOF\n";
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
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

// One job; the seconds it took, or a negative value when it failed.
double TimedJob(const PluginModule* render, HostDevMode* dm, const DscDocument& doc, const std::wstring& spool) {
  std::wstring error;
  std::unique_ptr<RenderPluginHost> host;
  if (render != nullptr && FAILED(RenderPluginHost::Open(*render, &host, &error))) return -1;
  HANDLE printer = OpenStandinPrinter(&error);
  if (printer == nullptr) return -1;
  LARGE_INTEGER frequency, from, to;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&from);
  const bool printed = SpoolDocument(host ? host->plugin() : nullptr, printer, dm, doc, L"bench", spool, &error);
  QueryPerformanceCounter(&to);
  ClosePrinter(printer);
  if (!printed) std::printf("print: %ls\n", error.c_str());
  return printed ? Seconds(from, to, frequency) : -1;
}

}  // namespace

int wmain() {
  DscDocument doc, one_page;
  if (!ParseDscDocument(Document(kPages), &doc) || !ParseDscDocument(Document(1), &one_page)) return 1;
  std::wstring error;
  HANDLE printer = OpenStandinPrinter(&error);
  if (printer == nullptr) {
    std::printf("print: %ls\n", error.c_str());
    return 1;
  }
  HostDevMode dm = DefaultSettings(printer);
  ClosePrinter(printer);
  auto render = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  if (render == nullptr) {
    std::printf("print: %ls\n", error.c_str());
    return 1;
  }
  WCHAR folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring alone_spool = std::wstring(folder) + L"bench_print_alone.prn";
  const std::wstring plugins_spool = std::wstring(folder) + L"bench_print_plugins.prn";

  double alone = 1e9, plugins = 1e9, alone_one = 1e9, plugins_one = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    const double a = TimedJob(nullptr, &dm, doc, alone_spool);
    const double p = TimedJob(render.get(), &dm, doc, plugins_spool);
    const double a1 = TimedJob(nullptr, &dm, one_page, alone_spool);
    const double p1 = TimedJob(render.get(), &dm, one_page, plugins_spool);
    if (a < 0 || p < 0 || a1 < 0 || p1 < 0) return 1;
    alone = std::min(alone, a);
    plugins = std::min(plugins, p);
    alone_one = std::min(alone_one, a1);
    plugins_one = std::min(plugins_one, p1);
  }
  std::printf("print: %d pages, best of %d rounds\n", kPages, kRounds);
  std::printf("  host alone:         %6.3f s  %8.0f pages/s\n", alone, kPages / alone);
  std::printf("  with both plug-ins: %6.3f s  %8.0f pages/s\n", plugins, kPages / plugins);
  std::printf("  ratio with/alone:  %7.2f\n", plugins / alone);
  std::printf("  one-page job: host alone %.3f s, with both plug-ins %.3f s\n", alone_one, plugins_one);
  DeleteFileW(alone_spool.c_str());
  DeleteFileW(plugins_spool.c_str());
  return 0;
}
