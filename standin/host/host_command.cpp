#include "host_command.h"

#include <cstdio>

#include "plugin_module.h"
#include "plugin_probe.h"
#include "render_print.h"

namespace {

constexpr wchar_t kUsage[] =
    L"usage: zeplorhost probe <plug-in file> [--driver-folder <folder>]\n"
    L"  probe  loads a plug-in from the driver folder as the host does and reports\n"
    L"         its kind, signature, version and whether it can be unloaded\n"
    L"usage: zeplorhost print <PostScript file> <spool file>\n"
    L"  print  prints a DSC-conforming PostScript file through ZEPLOR_G with the\n"
    L"         built-in default settings into the spool file\n";

std::wstring UnloadAnswer(HRESULT answer) {
  return answer == S_OK ? L"S_OK" : answer == S_FALSE ? L"S_FALSE" : L"failed";
}

int Probe(const std::wstring& file, const std::wstring& folder, std::wstring* out) {
  PluginProbe probe;
  std::wstring error;
  if (!ProbePlugin(folder, file, &probe, &error)) {
    *out += L"probe failed: " + error + L"\n";
    return 1;
  }
  wchar_t line[128];
  const char* sig = reinterpret_cast<const char*>(&probe.signature);
  swprintf(line, 128, L"  signature 0x%08lX \"%c%c%c%c\"\n  version %lu\n", static_cast<unsigned long>(probe.signature),
           sig[0], sig[1], sig[2], sig[3], static_cast<unsigned long>(probe.version));
  *out += file + L": " + probe.kind + L" plug-in\n" + line;
  *out += L"  DllCanUnloadNow while held: " + UnloadAnswer(probe.unload_while_held) + L"\n";
  *out += L"  DllCanUnloadNow after release: " + UnloadAnswer(probe.unload_after_release) + L"\n";
  return probe.unload_while_held == S_FALSE && probe.unload_after_release == S_OK ? 0 : 1;
}

}  // namespace

int RunHostCommand(const std::vector<std::wstring>& args, std::wstring* out) {
  if (args.size() >= 2 && args[0] == L"probe") {
    std::wstring folder = DriverFolder();
    if (args.size() == 4 && args[2] == L"--driver-folder") {
      folder = args[3];
    } else if (args.size() != 2) {
      *out += kUsage;
      return 2;
    }
    return Probe(args[1], folder, out);
  }
  if (args.size() == 3 && args[0] == L"print") {
    std::wstring error;
    auto module = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
    if (!module || !PrintThroughPlugin(*module, args[1], args[2], &error)) {
      *out += L"print failed: " + error + L"\n";
      return 1;
    }
    return 0;
  }
  *out += kUsage;
  return 2;
}
