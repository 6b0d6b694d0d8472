// The DEVMODE mutation harness: starts from real DEVMODEs of the model
// (the defaults, a record after many settings, records as the shipped
// presets set them), mutates each field of the public part and of the
// private record, and feeds every mutation through each entry that takes a
// DEVMODE. Prints one line per finding and a tally per mutation class.
//
//   devmode_mutation [--jobs] [--sheets] [--seed N] [--from N] [--count N] [--every N]
//                    [--spool <folder>]
//
// --seed runs one seed only; --from and --count a range of cases; --every N
// takes every Nth case of the numeric-field class (the largest).
// --sheets opens the document property sheet on each converted DEVMODE and
// shows every page once (slower still).
// --jobs prints a one-page job for each case (slower); its spool files stay
// in the spool folder for the PJL and Ghostscript pass of run.sh.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "common/oemdev/oemdev_checksum.h"
#include "entries.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "render_print.h"
#include "render_settings.h"
#include "mutations.h"

namespace {

const char* volatile g_currentCase = "";

LONG WINAPI OnFault(EXCEPTION_POINTERS* info) {
  std::printf("FAULT crash: case \"%s\" entry \"%s\": exception 0x%08lx at %p\n", g_currentCase, g_currentEntry,
              info->ExceptionRecord->ExceptionCode, info->ExceptionRecord->ExceptionAddress);
  std::fflush(stdout);
  ExitProcess(3);
}

struct Seed {
  const char* name;
  std::vector<const wchar_t*> settings;
};

// The shipped presets and a record after many settings, as settings of
// the printing preferences.
const Seed kSeeds[] = {
    {"defaults", {}},
    {"many settings",
     {L"nup=4", L"order=1", L"border=1", L"duplex=2", L"copies=3", L"staple=5", L"punch=4", L"wmdraft=1",
      L"watermark=1", L"separator=2", L"frontcover=1", L"datestamp=1", L"pagenumber=1", L"shiftx=20"}},
    {"booklet preset", {L"duplex=3", L"paper=9", L"outpaper=356"}},
    {"2-up two-sided preset", {L"nup=2", L"duplex=2"}},
    {"stapled preset", {L"staple=3", L"copies=2"}},
    {"draft preset", {L"wmdraft=1", L"watermark=1", L"wmtile=1", L"wmangle=45"}},
};

DevModeBytes MakeSeed(UiPluginHost* ui, HANDLE printer, const Seed& seed) {
  HostDevMode dm;
  if (FAILED(ui->DefaultDevMode(printer, L"lumero M5X", &dm)) || dm.oem() == nullptr) return {};
  for (const wchar_t* s : seed.settings) {
    std::wstring error;
    if (!ApplyPrintSetting(s, dm.dm(), dm.oem(), &error)) std::printf("seed setting %ls: %ls\n", s, error.c_str());
  }
  UpdateOEMDevChecksum(dm.oem());
  return DevModeBytes(reinterpret_cast<const char*>(dm.dm()), dm.size());
}

}  // namespace

int main(int argc, char** argv) {
  SetUnhandledExceptionFilter(OnFault);
  // Every line shows at once, however the program ends.
  setvbuf(stdout, nullptr, _IONBF, 0);
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  bool jobs = false, sheets = false;
  int onlySeed = -1;
  size_t from = 0, count = SIZE_MAX, every = 1;
  std::wstring spool = L"mutation-spool";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--jobs") jobs = true;
    else if (a == "--sheets") sheets = true;
    else if (a == "--seed" && i + 1 < argc) onlySeed = std::atoi(argv[++i]);
    else if (a == "--from" && i + 1 < argc) from = std::strtoul(argv[++i], nullptr, 10);
    else if (a == "--count" && i + 1 < argc) count = std::strtoul(argv[++i], nullptr, 10);
    else if (a == "--every" && i + 1 < argc) every = std::max<size_t>(1, std::strtoul(argv[++i], nullptr, 10));
    else if (a == "--spool" && i + 1 < argc) { std::string s = argv[++i]; spool.assign(s.begin(), s.end()); }
  }
  CreateDirectoryW(spool.c_str(), nullptr);
  std::wstring error;
  HANDLE printer = OpenStandinPrinter(&error);
  auto uiModule = PluginModule::Load(DriverFolder(), L"ZEPLOR_C.DLL", &error);
  auto renderModule = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  std::unique_ptr<UiPluginHost> ui;
  std::unique_ptr<RenderPluginHost> render;
  if (printer == nullptr || uiModule == nullptr || renderModule == nullptr ||
      FAILED(UiPluginHost::Open(*uiModule, &ui, &error)) || FAILED(RenderPluginHost::Open(*renderModule, &render, &error))) {
    std::printf("cannot start: %ls\n", error.c_str());
    return 2;
  }
  // The user-interface library as a caller outside the set loads it.
  HMODULE library = LoadLibraryW((DriverFolder() + L"\\ZEPLOR_U.DLL").c_str());
  auto mergeDMode = library != nullptr ? reinterpret_cast<PFN_Prc_MergeDMode>(
                                             reinterpret_cast<void*>(GetProcAddress(library, "Prc_MergeDMode")))
                                       : nullptr;
  auto capabilities = library != nullptr ? reinterpret_cast<PFN_Prc_DeviceCapabilities>(reinterpret_cast<void*>(
                                               GetProcAddress(library, "Prc_DeviceCapabilities")))
                                         : nullptr;
  if (mergeDMode == nullptr || capabilities == nullptr) std::printf("ZEPLOR_U's exports are not bound\n");
  Entries e{ui->plugin(), render->plugin(), renderModule.get(), mergeDMode, capabilities, printer, 0, spool};
  DWORD copiesMax = 0;
  WCHAR device[] = L"lumero M5X";
  ui->plugin()->DeviceCapabilities(nullptr, printer, device, DC_COPIES, nullptr, nullptr, nullptr, 0, &copiesMax);
  e.copiesMax = static_cast<int>(copiesMax);
  std::printf("copies at most %d\n", e.copiesMax);

  struct Tally {
    size_t cases = 0, faulty = 0;
    std::map<std::string, size_t> faults;
  };
  std::map<std::string, Tally> tally;
  size_t index = 0, total = 0;
  for (int s = 0; s < static_cast<int>(std::size(kSeeds)); ++s) {
    if (onlySeed >= 0 && s != onlySeed) continue;
    const DevModeBytes seed = MakeSeed(ui.get(), printer, kSeeds[s]);
    if (seed.empty()) {
      std::printf("seed %s cannot be made\n", kSeeds[s].name);
      return 2;
    }
    for (const Mutation& m : AllMutations(seed)) {
      const size_t id = index++;
      if (id < from || id - from >= count) continue;
      if (m.cls == "numeric field" && id % every != 0) continue;
      static std::string current;
      current = std::to_string(id) + " " + kSeeds[s].name + ": " + m.name;
      g_currentCase = current.c_str();
      DevModeBytes bytes = seed;
      m.apply(&bytes);
      const std::vector<Finding> found = RunEntries(e, seed, bytes, sheets, jobs, "case" + std::to_string(id));
      Tally& t = tally[m.cls];
      ++t.cases;
      ++total;
      if (!found.empty()) ++t.faulty;
      for (const Finding& f : found) {
        ++t.faults[f.cls];
        std::printf("FAULT %s: case \"%s\" entry \"%s\": %s\n", f.cls.c_str(), current.c_str(), f.entry.c_str(),
                    f.what.c_str());
      }
    }
  }
  std::printf("\n%zu cases\n", total);
  for (const auto& [cls, t] : tally) {
    std::printf("%-26s %5zu cases, %5zu with findings\n", cls.c_str(), t.cases, t.faulty);
    for (const auto& [fault, n] : t.faults) std::printf("    %-48s %5zu\n", fault.c_str(), n);
  }
  ClosePrinter(printer);
  return 0;
}
