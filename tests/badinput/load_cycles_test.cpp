// Each plug-in loaded and unloaded 2,000 times in one process, as a host
// that prints many jobs does: what one cycle keeps adds up, so the
// process's private bytes must stay within 1 MB of where they were.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "plugin_host.h"
#include "plugin_module.h"

namespace {

constexpr int kCycles = 2000;
constexpr SIZE_T kAllowance = 1 << 20;

// The committed private memory of the process, region by region (the
// figure a process viewer shows as private bytes).
SIZE_T PrivateBytes() {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION region{};
  for (const BYTE* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;
       at = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    if (region.RegionSize == 0) break;
  }
  return total;
}

// One cycle: the library loaded, its plug-in object made and released, the
// library unloaded once it says it can be.
template <class Host>
bool Cycle(const wchar_t* file) {
  std::wstring error;
  auto module = PluginModule::Load(DriverFolder(), file, &error);
  if (module == nullptr) return false;
  std::unique_ptr<Host> host;
  const bool opened = SUCCEEDED(Host::Open(*module, &host, &error));
  host.reset();
  module.reset();
  return opened && GetModuleHandleW(file) == nullptr;
}

template <class Host>
void ExpectFlat(const wchar_t* file) {
  // The first cycles settle what the process keeps once (the system's own
  // libraries the plug-in pulls in, the heap's first blocks).
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(Cycle<Host>(file));
  const SIZE_T before = PrivateBytes();
  for (int i = 0; i < kCycles; ++i) ASSERT_TRUE(Cycle<Host>(file)) << "cycle " << i;
  const SIZE_T after = PrivateBytes();
  std::printf("%ls: %d load/unload cycles, private bytes %zu before, %zu after (%+lld)\n", file, kCycles, before, after,
              static_cast<long long>(after) - static_cast<long long>(before));
  EXPECT_LE(after, before + kAllowance);
}

TEST(LoadCyclesTest, TheRenderingPlugInKeepsNothingPerCycle) { ExpectFlat<RenderPluginHost>(L"ZEPLOR_G.DLL"); }

TEST(LoadCyclesTest, TheUserInterfacePlugInKeepsNothingPerCycle) { ExpectFlat<UiPluginHost>(L"ZEPLOR_C.DLL"); }

}  // namespace
