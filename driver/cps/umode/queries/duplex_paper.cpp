/*
 * Decides whether a job's paper and media can go through the duplex unit, and from that whether
 * the job really prints on both sides. The device's switch value picks rule 1, rule 3 or no
 * restriction; a rule looks the paper id up in its lists, falls back to a size window, and then
 * lets the media type veto the result. The job-level functions answer for a missing settings
 * record themselves and pass the rest to DuplexPaperAllowed, which works on the settings alone.
 */
#include "cps/umode/queries/duplex_paper.h"

#include <algorithm>
#include <iterator>

#include "cps/umode/data/render_device.h"
#include "common/oemdev/record_facts.h"
#include "common/render_pdev/render_pdev.h"
#include "common/settings/paper_geometry.h"

namespace {

// Both ends are included; a single id has first equal to last.
struct IdRange {
  int first, last;
};

template <size_t N>
bool InRanges(const IdRange (&ranges)[N], int id) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [id](const IdRange& r) { return id >= r.first && id <= r.last; });
}

// Rule 1: the papers its duplex unit always takes or refuses, the size window
// of every other paper (0.1 mm), and the media it refuses.
constexpr IdRange kPasses1[] = {{1, 1}, {5, 5}, {7, 7}, {9, 9}, {13, 13}, {59, 59}, {268, 271}, {274, 274}, {279, 280}};
constexpr IdRange kFails1[] = {{6, 6},   {8, 8},   {11, 12}, {17, 17}, {20, 20},   {27, 28},   {31, 31},  {37, 37},
                               {43, 43}, {73, 74}, {82, 82}, {91, 91}, {267, 267}, {272, 272}, {275, 275}};
constexpr IdRange kMediaFails1[] = {{265, 265}, {268, 271}, {273, 273}, {275, 275}, {277, 277}};

// Rule 3, the same for the later generation.
constexpr IdRange kPasses3[] = {{1, 1}, {5, 9}, {11, 13}, {17, 17}, {59, 59}, {266, 266}, {268, 274}, {278, 282}};
constexpr IdRange kFails3[] = {{20, 20}, {27, 28}, {31, 31}, {37, 37},   {43, 43},   {70, 70},  {73, 74},
                               {82, 82}, {88, 88}, {91, 91}, {267, 267}, {275, 275}, {283, 283}};
constexpr IdRange kMediaFails3[] = {{265, 265}, {268, 271}, {277, 278}};

// Bounds are inclusive and length comes before width, the order the braced values in Apply must
// follow.
struct SizeWindow {
  int lengthMin, lengthMax, widthMin, widthMax;
};

template <size_t P, size_t F, size_t M>
bool RuleAllows(const IdRange (&passes)[P], const IdRange (&fails)[F], const SizeWindow& window,
                const IdRange (&mediaFails)[M], int paper, int width, int length, int media) {
  bool pass;
  // The lists are asked before the size, so a listed paper needs no dimensions: under rule 1,
  // paper 1 passes and paper 6 fails whatever their size.
  if (InRanges(passes, paper)) {
    pass = true;
  } else if (InRanges(fails, paper)) {
    pass = false;
  } else {
    // An unlisted paper of unknown size arrives here as 0 by 0 and is refused, since both windows
    // start above zero.
    pass = length >= window.lengthMin && length <= window.lengthMax && width >= window.widthMin &&
           width <= window.widthMax;
  }
  return pass && !InRanges(mediaFails, media);
}

BOOL Apply(int rule, const OEMDEV& oem, const DEVMODEW* publicDm) {
  const bool sameAsOriginal = oem.nOutPaperSize == kOutSameAsOriginal || oem.nOutPaperSize == kOutSameAsOriginal2;
  const int paper = sameAsOriginal ? oem.nPaperSize : oem.nOutPaperSize;
  int width, length;
  if (oem.nPaperSize != kPaperUserSize) {
    width = publicDm != nullptr ? publicDm->dmPaperWidth : 0;
    length = publicDm != nullptr ? publicDm->dmPaperLength : 0;
  } else {
    const OEMSIZE16& size = sameAsOriginal ? oem.sizInUserDefPaperMM : oem.sizOutUserDefPaperMM;
    width = size.cx;
    length = size.cy;
  }
  // Every rule but 1 would land on the rule 3 tables; DuplexPaperAllowed lets only 1 and 3 reach
  // this point.
  const bool allowed =
      rule == 1
          ? RuleAllows(kPasses1, kFails1, {2570, 3556, 1820, 2160}, kMediaFails1, paper, width, length, oem.nMediaType)
          : RuleAllows(kPasses3, kFails3, {1480, 4572, 1397, 3112}, kMediaFails3, paper, width, length, oem.nMediaType);
  return allowed ? TRUE : FALSE;
}

BOOL ApplyToJob(int rule, const render::RenderJob& job) {
  const OEMDEV* oem = job.oem;
  if (oem == nullptr) return FALSE;
  return DuplexPaperAllowed(rule, *oem, job.publicDm());
}

}  // namespace

BOOL DuplexPaperAllowed(int rule, const OEMDEV& oem, const DEVMODEW* publicDm) {
  return rule == 1 || rule == 3 ? Apply(rule, oem, publicDm) : TRUE;
}

BOOL IsDuplexPaperRule1(const render::RenderJob& job) { return ApplyToJob(1, job); }
BOOL IsDuplexPaperRule3(const render::RenderJob& job) { return ApplyToJob(3, job); }

BOOL IsPaperEligibleForKind(const render::RenderJob& job) {
  const int type = job.desc.sw(DevSwitch::Dlg_ColorSetting);
  if (type == 1) return IsDuplexPaperRule1(job);
  if (type == 3) return IsDuplexPaperRule3(job);
  return TRUE;
}

// The null test must come first, because IsOneSided takes the record by reference.
bool PrintsTwoSided(const render::RenderJob& job) {
  return job.oem != nullptr && !IsOneSided(*job.oem) && IsPaperEligibleForKind(job) != FALSE;
}
