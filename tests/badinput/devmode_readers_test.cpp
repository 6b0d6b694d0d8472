// The readers of an application's DEVMODE that both plug-ins carry: a dmSize
// no DEVMODE has is refused before anything is read behind the public part,
// and a record converted for the host comes back with every text ended
// inside its field.
// Each DEVMODE lies right before a page that cannot be read, so a read past
// its bytes ends the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_locate.h"
#include "common/oemdev/oemdev_validate.h"
#include "devmode_fence.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "render_print.h"
#include "outcome_tally.h"

namespace {

constexpr size_t kHostPart = 256;

TEST(DevModeReadersTest, ASizeNoDevModeHasIsRefusedWithoutReadingBeyondTheBuffer) {
  // A whole DEVMODE as the host builds it: public part, host part, record.
  const size_t whole = sizeof(DEVMODEW) + kHostPart + sizeof(OEMDEV);
  for (WORD size : {0, 1, 2, 68, 101, 60220, 65535}) {
    Fenced fence(whole);
    auto* dm = reinterpret_cast<DEVMODEW*>(fence.data());
    std::memset(dm, 0, whole);
    dm->dmSize = size;
    dm->dmDriverExtra = static_cast<WORD>(kHostPart + sizeof(OEMDEV));
    const WORD host = kHostPart;
    std::memcpy(fence.data() + sizeof(DEVMODEW) + 114, &host, 2);
    InitBuiltinOEMDev(reinterpret_cast<OEMDEV*>(fence.data() + sizeof(DEVMODEW) + kHostPart));
    const bool refused =
        FindOEMDevPtr(dm) == nullptr && GetLastError() == ERROR_INVALID_DATA &&
        !IsValidOEMDev(nullptr, dm, reinterpret_cast<OEMDEV*>(fence.data() + sizeof(DEVMODEW) + kHostPart));
    Tally(refused ? Outcome::kCleanError : Outcome::kOther, "dmSize " + std::to_string(size));
    EXPECT_TRUE(refused) << size;
  }
  // The DEVMODE as built is found and valid: the fence itself reads nothing wrong.
  Fenced fence(whole);
  auto* dm = reinterpret_cast<DEVMODEW*>(fence.data());
  std::memset(dm, 0, whole);
  dm->dmSize = sizeof(DEVMODEW);
  dm->dmDriverExtra = static_cast<WORD>(kHostPart + sizeof(OEMDEV));
  const WORD host = kHostPart;
  std::memcpy(fence.data() + sizeof(DEVMODEW) + 114, &host, 2);
  auto* oem = reinterpret_cast<OEMDEV*>(fence.data() + sizeof(DEVMODEW) + kHostPart);
  InitBuiltinOEMDev(oem);
  EXPECT_EQ(FindOEMDevPtr(dm), oem);
  EXPECT_TRUE(IsValidOEMDev(nullptr, dm, oem));
}

}  // namespace

namespace {

// A text of the record filled to its last unit without a terminator.
struct FilledText {
  const char* name;
  size_t offset, bytes, unit;  // unit: 1 for ANSI texts, 2 for UTF-16
};

#define TEXT_AT(f) {#f, offsetof(OEMDEV, f), sizeof(OEMDEV::f), sizeof(OEMDEV::f[0])}
const FilledText kFilledTexts[] = {
    TEXT_AT(szJobName),        TEXT_AT(WmkInfo.szWmkStr),   TEXT_AT(WmkInfo.szFontName), TEXT_AT(SubTTFontName[0]),
    TEXT_AT(szOvlFname_PS),    TEXT_AT(szEmailAddress),     TEXT_AT(szPresetName),       TEXT_AT(szHostProcessName),
    TEXT_AT(PTInfoEach[9].szKey), TEXT_AT(SimProfile.szDownloadName),
};
#undef TEXT_AT

bool EndsInside(const OEMDEV& r, const FilledText& t) {
  const auto* b = reinterpret_cast<const BYTE*>(&r) + t.offset;
  for (size_t i = t.bytes - t.unit; i < t.bytes; ++i) {
    if (b[i] != 0) return false;
  }
  return true;
}

// The record a plug-in hands back to the host after converting an
// application's DEVMODE whose private part is this model's (fresh checksum)
// but carries a text without its terminator.
OEMDEV Converted(IPrintOemCommon* plugin, HANDLE printer, const std::function<void(OEMDEV*)>& edit) {
  HostDevMode in(sizeof(OEMDEV));
  InitBuiltinOEMDev(in.oem());
  edit(in.oem());
  UpdateOEMDevChecksum(in.oem());
  HostDevMode current(sizeof(OEMDEV));
  InitBuiltinOEMDev(current.oem());
  OEMDMPARAM p{};
  p.cbSize = sizeof p;
  p.hPrinter = printer;
  p.pPublicDMIn = in.dm();
  p.pOEMDMIn = in.oem();
  p.pPublicDMOut = current.dm();
  p.pOEMDMOut = current.oem();
  p.cbBufSize = sizeof(OEMDEV);
  EXPECT_EQ(plugin->DevMode(OEMDM_CONVERT, &p), S_OK);
  return *current.oem();
}

TEST(DevModeReadersTest, BothPlugInsHandBackTextsEndedInsideTheirFields) {
  std::wstring error;
  HANDLE printer = OpenStandinPrinter(&error);
  auto uiModule = PluginModule::Load(DriverFolder(), L"ZEPLOR_C.DLL", &error);
  auto renderModule = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  ASSERT_NE(uiModule, nullptr) << std::string(error.begin(), error.end());
  ASSERT_NE(renderModule, nullptr);
  std::unique_ptr<UiPluginHost> ui;
  std::unique_ptr<RenderPluginHost> render;
  ASSERT_EQ(UiPluginHost::Open(*uiModule, &ui, &error), S_OK);
  ASSERT_EQ(RenderPluginHost::Open(*renderModule, &render, &error), S_OK);
  for (const FilledText& t : kFilledTexts) {
    for (IPrintOemCommon* plugin : {static_cast<IPrintOemCommon*>(ui->plugin()), static_cast<IPrintOemCommon*>(render->plugin())}) {
      const OEMDEV out =
          Converted(plugin, printer, [&t](OEMDEV* r) { std::memset(reinterpret_cast<BYTE*>(r) + t.offset, 'A', t.bytes); });
      const bool sound = EndsInside(out, t) && IsValidOEMDev(nullptr, nullptr, &out);
      Tally(sound ? Outcome::kCorrectJob : Outcome::kOther, std::string("text ") + t.name);
      EXPECT_TRUE(sound) << t.name << (plugin == ui->plugin() ? " (user interface)" : " (renderer)");
    }
  }
  render.reset();
  ui.reset();
  if (printer != nullptr) ClosePrinter(printer);
}

// Values of a record whose checksum is fresh but which lie outside the
// ranges the record defines come back as the model's defaults (copies held
// to the device's range); values at the edges are kept.
struct RangeCase {
  const char* name;
  std::function<void(OEMDEV*)> edit;
  std::function<bool(const OEMDEV&)> expected;
};

TEST(DevModeReadersTest, BothPlugInsHandBackTheRecordsRangesKept) {
  std::wstring error;
  HANDLE printer = OpenStandinPrinter(&error);
  auto uiModule = PluginModule::Load(DriverFolder(), L"ZEPLOR_C.DLL", &error);
  auto renderModule = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  ASSERT_NE(uiModule, nullptr);
  ASSERT_NE(renderModule, nullptr);
  std::unique_ptr<UiPluginHost> ui;
  std::unique_ptr<RenderPluginHost> render;
  ASSERT_EQ(UiPluginHost::Open(*uiModule, &ui, &error), S_OK);
  ASSERT_EQ(RenderPluginHost::Open(*renderModule, &render, &error), S_OK);
  const std::vector<RangeCase> cases = {
      {"zoom 0", [](OEMDEV* r) { r->nScale = 0; }, [](const OEMDEV& r) { return r.nScale == 100; }},
      {"zoom 401", [](OEMDEV* r) { r->nScale = 401; }, [](const OEMDEV& r) { return r.nScale == 100; }},
      {"zoom 25 kept", [](OEMDEV* r) { r->nScale = 25; }, [](const OEMDEV& r) { return r.nScale == 25; }},
      {"zoom 400 kept", [](OEMDEV* r) { r->nScale = 400; }, [](const OEMDEV& r) { return r.nScale == 400; }},
      {"orientation 7", [](OEMDEV* r) { r->nOrientation = 7; }, [](const OEMDEV& r) { return r.nOrientation == 1; }},
      {"double sides 0", [](OEMDEV* r) { r->nDuplex = 0; }, [](const OEMDEV& r) { return r.nDuplex == 1; }},
      {"double sides 4", [](OEMDEV* r) { r->nDuplex = 4; }, [](const OEMDEV& r) { return r.nDuplex == 1; }},
      {"booklet kept", [](OEMDEV* r) { r->nDuplex = 3; }, [](const OEMDEV& r) { return r.nDuplex == 3; }},
      {"copies 0", [](OEMDEV* r) { r->nCopies = 0; }, [](const OEMDEV& r) { return r.nCopies == 1; }},
      {"copies 65535", [](OEMDEV* r) { r->nCopies = 65535; }, [](const OEMDEV& r) { return r.nCopies == 9999; }},
      {"copies 9999 kept", [](OEMDEV* r) { r->nCopies = 9999; }, [](const OEMDEV& r) { return r.nCopies == 9999; }},
  };
  for (const RangeCase& c : cases) {
    for (IPrintOemCommon* plugin : {static_cast<IPrintOemCommon*>(ui->plugin()), static_cast<IPrintOemCommon*>(render->plugin())}) {
      const OEMDEV out = Converted(plugin, printer, c.edit);
      const bool sound = c.expected(out) && IsValidOEMDev(nullptr, nullptr, &out);
      Tally(sound ? Outcome::kCorrectJob : Outcome::kOther, std::string("range ") + c.name);
      EXPECT_TRUE(sound) << c.name << (plugin == ui->plugin() ? " (user interface)" : " (renderer)");
    }
  }
  render.reset();
  ui.reset();
  if (printer != nullptr) ClosePrinter(printer);
}

}  // namespace
