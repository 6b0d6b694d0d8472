// Page placement: the 180-degree turn, fit to paper, manual zoom with its
// clips, the binding shift and reduction, and the values refused before any
// division.
#include "inject_fixture.h"

namespace {

constexpr short kA5 = 11;

}  // namespace

TEST_F(InjectTest, TurnByUserCancelsTheTurnOfTwoUpAndAddsToFourUp) {
  oem_->bRotate180 = 1;
  SetNup(1, 0);
  EXPECT_FALSE(Contains(At(*Print(1), PSINJECT_BEGINPAGESETUP)[0], "rotate"));
  SetNup(2, 0);
  EXPECT_TRUE(Contains(At(*Print(1), PSINJECT_BEGINPAGESETUP)[0],
                       "/definenup where {pop currentpagedevice /PageSize get aload pop translate 180 rotate} if\n"));
}

TEST_F(InjectTest, ManualZoomScalesByTheRateAndRedefinesEveryClip) {
  oem_->bScaleAuto = 0;
  oem_->nScale = 75;
  auto job = Print(1);
  const std::string begin = At(*job, PSINJECT_BEGINPAGESETUP)[0];
  EXPECT_TRUE(Contains(begin, "/rate {rateX rateY lt {rateX} {rateY} ifelse} def\n"));
  EXPECT_TRUE(EndsWith(begin, "rate rate scale\n"));
  const std::string end = At(*job, PSINJECT_ENDPAGESETUP)[0];
  for (const char* op :
       {"clippath {\nrealclippath\n", "initclip {\nrealinitclip\n", "clip {\nrealclip\n", "eoclip {\nrealeoclip\n"})
    EXPECT_TRUE(Contains(end, std::string("userdict begin /") + op + "0 0 ")) << op;
  EXPECT_TRUE(Contains(end, "0.75 rate div 0.75 rate div scale\n0 0 "));
  EXPECT_TRUE(Contains(end, " 0.75 div realrectclip\n"));
}

TEST_F(InjectTest, FrontBindingOnTheLeftShiftsTheImageByTheMargin) {
  oem_->bBinding = 1;
  oem_->nBinding = 0;
  oem_->nBindingMode = 0;
  oem_->nBindingUp = 10;
  oem_->nResoH = oem_->nResoV = 600;
  EXPECT_EQ(At(*Print(1), PSINJECT_ENDPAGESETUP)[0], "236 0 translate\n");
  // Reduce mode without binding: full size, no scale line.
  oem_->bBinding = 0;
  oem_->nBindingMode = 1;
  EXPECT_EQ(At(*Print(1), PSINJECT_ENDPAGESETUP)[0], "");
}

TEST_F(InjectTest, BindingReductionScalesAndCentres) {
  oem_->bBinding = 1;
  oem_->nBinding = 0;
  oem_->nBindingMode = 1;
  oem_->nBindingUp = 10;
  const std::string end = At(*Print(1), PSINJECT_ENDPAGESETUP)[0];
  // A4 less 12-point margins is 571 points wide; 10 mm take 28 of them.
  EXPECT_TRUE(Contains(end, "0.950963 0.950963 scale\n")) << end;
}

TEST_F(InjectTest, FitToPaperMeasuresTheVerticalPlacementWithTopAndBottomMargins) {
  // A5 of the fixture data: margins 10 left, 30 top, 20 right, 6 bottom.
  UseDeviceData(L"INJECT_D.XQF");
  oem_->nOutPaperSize = kA5;
  const std::string begin = At(*Print(1), PSINJECT_BEGINPAGESETUP)[0];
  EXPECT_EQ(begin,
            "/rateX 389 600 mul 72 div round 4760 div def\n"
            "/rateY 559 600 mul 72 div round 6816 div def\n"
            "/rate {rateX rateY lt {rateX} {rateY} ifelse} def\n"
            "10 20 rate mul sub 0 translate\n"
            "0 595 30 sub 7016 72 mul 600 div round 6 sub rate mul sub translate\n"
            "rate rate scale\n");
}

TEST_F(InjectTest, BookletFitsOnePointSmallerWithFourTranslates) {
  oem_->nOutPaperSize = kA5;
  oem_->nDuplex = 3;
  const std::string begin = At(*Print(1), PSINJECT_BEGINPAGESETUP)[0];
  EXPECT_TRUE(Contains(begin, "/rateX 394 600 mul 72 div round 4760 div def\n"));
  EXPECT_TRUE(Contains(begin, "/rateY 570 600 mul 72 div round 6816 div def\n"));
  EXPECT_TRUE(Contains(begin,
                       "12 12 rate mul sub 0 translate\n"
                       "394 4760 72 mul 600 div round rate mul sub 2 div 0 translate\n"
                       "0 12 12 rate mul sub translate\n"
                       "0 570 6816 72 mul 600 div round rate mul sub 2 div translate\n"
                       "rate rate scale\n"));
}

TEST_F(InjectTest, ZeroResolutionOrZoomWritesNoLineThatWouldDivideByIt) {
  // A resolution of 0 leaves nothing to fit with: no rate, no fit, and the
  // N-up start values divide by 1.
  oem_->nOutPaperSize = kA5;
  oem_->nResoH = 0;
  SetNup(2, 0);
  auto job = Print(1);
  EXPECT_FALSE(Contains(All(*job), "/rateX"));
  EXPECT_FALSE(Contains(All(*job), "rate rate scale"));
  EXPECT_TRUE(Contains(At(*job, PSINJECT_BEGINPAGESETUP)[0], " 1.0 1.00} if\n"));

  oem_->bNup = 0;
  oem_->nResoH = 600;
  oem_->bScaleAuto = 0;
  oem_->nScale = 0;
  job = Print(1);
  // A zoom of 0 is outside the record's range: the job is made with the
  // model's default zoom instead, never with a division by 0.
  oem_->nScale = 100;
  auto at_default = Print(1);
  for (DWORD point : {PSINJECT_BEGINSETUP, PSINJECT_BEGINPAGESETUP, PSINJECT_ENDPAGESETUP})
    EXPECT_EQ(At(*job, point), At(*at_default, point)) << point;
}
