#include "dproc/uni/model/pagetables/page_limits.h"

#include "dproc/uni/model/features/section_readers.h"

namespace {

struct LimitSource {
  const char* section;
  LIMITPAIR* pair;
  int32_t scale;
};

template <size_t N>
void Load(XQFHANDLE* file, const LimitSource (&sources)[N]) {
  for (const LimitSource& s : sources) {
    int32_t low = 0, high = 0;
    if (ReadRangeSection(file, s.section, &low, &high)) *s.pair = {low * s.scale, high * s.scale};
  }
}

}  // namespace

namespace {

// The compiled limits, the tables' constant initialisers. A page number can
// be as high as a job has copies.
constexpr FINISHINGLIMITS kCompiledFinishingLimits = {{1, 9999}, {100, 150}, {10, 300}, {1, 9999}, {1, 9999}};

constexpr SHIFTLIMITS CompiledShiftLimits() {
  SHIFTLIMITS s{};
  s.bindShiftFront = s.bindShiftBack = {0, 50};
  for (LIMITPAIR& p : s.imageShift) p = {-1000, 1000};
  return s;
}

}  // namespace

constinit FINISHINGLIMITS g_FinishingLimits = kCompiledFinishingLimits;
constinit SHIFTLIMITS g_ShiftLimits = CompiledShiftLimits();

void ResetPageLimits() {
  g_FinishingLimits = kCompiledFinishingLimits;
  g_ShiftLimits = CompiledShiftLimits();
}

void LoadShiftLimits(XQFHANDLE* file) {
  LIMITPAIR* s = g_ShiftLimits.imageShift;
  const LimitSource sources[] = {
      {"BindShift_Front", &g_ShiftLimits.bindShiftFront, 1},
      {"BindShift_Back", &g_ShiftLimits.bindShiftBack, 1},
      {"ImgShiftPrn_FrontH", &s[0], 10},
      {"ImgShiftPrn_FrontV", &s[1], 10},
      {"ImgShiftPrn_BackH", &s[2], 10},
      {"ImgShiftPrn_BackV", &s[3], 10},
      {"ImgShiftMFP_FrontH", &s[4], 10},
      {"ImgShiftMFP_FrontV", &s[5], 10},
      {"ImgShiftMFP_FrontI", &s[6], 10},
      {"ImgShiftMFP_FrontO", &s[7], 10},
      {"ImgShiftMFP_BackH", &s[8], 10},
      {"ImgShiftMFP_BackV", &s[9], 10},
      {"ImgShiftMFP_BackI", &s[10], 10},
      {"ImgShiftMFP_BackO", &s[11], 10},
  };
  Load(file, sources);
}

void LoadFinishingLimits(XQFHANDLE* file) {
  const LimitSource sources[] = {
      {"DivideFinish", &g_FinishingLimits.divideFinish, 1},
      {"TABImageShift", &g_FinishingLimits.tabImageShift, 1},
      {"PBSpinWidth", &g_FinishingLimits.pbSpinWidth, 1},
  };
  Load(file, sources);
}

void LoadCoverInsertLimits(XQFHANDLE* file) {
  const LimitSource sources[] = {
      {"PIFInsertPage", &g_FinishingLimits.piFrontInsertPage, 1},
      {"PIBInsertPage", &g_FinishingLimits.piBackInsertPage, 1},
  };
  Load(file, sources);
}
