// What the renderer puts right in a job's settings, it says: one trace line
// per field, one for a record replaced whole.
#include <gtest/gtest.h>

#include "badinput_fixture.h"
#include "common/oemdev/oemdev_checksum.h"
#include "debug_capture.h"
#include "render_job.h"

namespace {

std::string TraceOfEnable(HostDevMode* dm) {
  std::wstring error;
  auto module = PluginModule::Load(DriverFolder(), L"ZEPLOR_G.DLL", &error);
  std::unique_ptr<RenderPluginHost> host;
  EXPECT_EQ(RenderPluginHost::Open(*module, &host, &error), S_OK);
  DebugCapture trace;
  RenderJob job(host->plugin(), nullptr, dm->dm(), dm->oem());
  EXPECT_TRUE(job.Enable());
  return trace.text();
}

TEST(TraceLinesTest, EachCorrectionLeavesATraceLine) {
  HostDevMode dm = DefaultDevMode();
  dm.oem()->nCopies = 0;
  dm.oem()->nDuplex = 255;
  UpdateOEMDevChecksum(dm.oem());
  const std::string corrected = TraceOfEnable(&dm);
  EXPECT_NE(corrected.find("ZEPLOR_G: the job's nCopies 0 is out of range; 1 is used\n"), std::string::npos) << corrected;
  EXPECT_NE(corrected.find("ZEPLOR_G: the job's nDuplex 255 is out of range;"), std::string::npos) << corrected;
  EXPECT_EQ(dm.oem()->nCopies, 1);
  EXPECT_EQ(dm.oem()->dwCheckSum, CalcOEMDevChecksum(dm.oem()));  // the record stays valid for the escapes

  dm.oem()->dwCheckSum ^= 1;
  const std::string replaced = TraceOfEnable(&dm);
  EXPECT_NE(replaced.find("private settings are not valid"), std::string::npos) << replaced;

  HostDevMode fine = DefaultDevMode();
  EXPECT_EQ(TraceOfEnable(&fine), "");
}

}  // namespace
