// The renderer's answers for the private part of the host's DEVMODEs.
#include <cstring>

#include "common/oemdev/oemdev_validate.h"
#include "render_fixture.h"

TEST_F(RenderTest, DevModeSizesDefaultsAndTakesOnlyThisModelsRecords) {
  OEMDMPARAM param{};
  param.cbSize = sizeof(param);
  ASSERT_EQ(host_->plugin()->DevMode(OEMDM_SIZE, &param), S_OK);
  EXPECT_EQ(param.cbBufSize, sizeof(OEMDEV));

  auto out = std::make_unique<OEMDEV>();
  DEVMODEW public_out{};
  param.pOEMDMOut = out.get();
  param.pPublicDMOut = &public_out;
  ASSERT_EQ(host_->plugin()->DevMode(OEMDM_DEFAULT, &param), S_OK);
  EXPECT_TRUE(IsValidOEMDev(nullptr, nullptr, out.get()));  // the model's factory settings
  EXPECT_NE(public_out.dmFields & DM_COLLATE, 0u);

  // A foreign record is replaced by the default; this model's is kept.
  auto foreign = std::make_unique<OEMDEV>(*oem_);
  foreign->dwSignature = 0x12345678;
  param.pOEMDMIn = foreign.get();
  ASSERT_EQ(host_->plugin()->DevMode(OEMDM_MERGE, &param), S_OK);
  EXPECT_EQ(out->dwSignature, oem_->dwSignature);
  param.pOEMDMIn = oem_.get();
  ASSERT_EQ(host_->plugin()->DevMode(OEMDM_CONVERT, &param), S_OK);
  EXPECT_EQ(memcmp(out.get(), oem_.get(), sizeof(OEMDEV)), 0);
}
