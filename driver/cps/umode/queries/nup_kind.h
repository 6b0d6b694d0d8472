// Which jobs print several pages on a sheet, and where a page falls on it.
#pragma once

#include "common/oemdev/record_facts.h"
#include "common/render_pdev/render_pdev.h"

// N-up kinds 1 to 5 (2, 4, 6, 9 and 16 pages a sheet); the record never
// holds the poster kinds, which count as none.
inline bool IsNupKind(int kind) { return kind >= 1 && kind <= 5; }
inline bool IsNupJob(const RENDER_PDEV& pdev) { return IsNupKind(pdev.nNupKind); }

// Two and six pages a sheet (kinds 1 and 3): the job's pages lie across the
// sheet, a quarter turned from how one page alone lies on it.
inline bool IsNupAcrossKind(int kind) { return kind == 1 || kind == 3; }

// The page the counters stand at begins its sheet (every page without N-up).
inline bool IsFirstPageOfSheet(const RENDER_PDEV& pdev) {
  return (pdev.nNupPages - 1) % PagesPerSheet(pdev.nNupKind) == 0;
}
