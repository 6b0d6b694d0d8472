// RENDER_PDEV: what the rendering plug-in keeps for one device context. The
// user-interface plug-in copies the record whole through a private escape and
// reads the form-file handle from it, so its layout is fixed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/host/oem_records.h"
#include "common/oemdev/oemdev.h"

inline constexpr size_t kHookCount = 27;
inline constexpr size_t kDocNameChars = 200;

struct RENDER_PDEV {
  PFN host_fns[kHookCount];  // the host's own functions, hook-table order
  uint8_t reserved216[4];
  WCHAR szDocName[kDocNameChars + 1];
  uint8_t reserved622[26];
  HPALETTE hPalette;
  uint8_t reserved656[32];
  int32_t bResetInDoc;
  int32_t nSetupChanged;  // -1 when a reset changed the page set-up
  int32_t nDocPages;
  int32_t bDocStarted;
  int32_t cxPhys, cyPhys;
  int32_t xPhysOffset, yPhysOffset;
  int32_t dwJobId;
  int32_t nNupPages;
  int32_t nNupKind;
  uint8_t reserved732[4];
  int32_t nSheets;
  uint8_t reserved740[4];
  int32_t nOrientation;
  int32_t nPageLayout;
  int32_t bPageBorder;
  int32_t bSeparatorStartDone;
  int32_t bFrontSide;
  int32_t nOverlayPages;
  int32_t bNupProcedures;  // this document defined the N-up page procedures
  // Not 0 once the job's overlay form went wrong (the renderer's reason): the
  // form it lays was found cut or gone at a page (the first such page in
  // nFormFaultPage; the job's note says so when its document ends), or a
  // write to the form it records failed (the job is refused at its end).
  int32_t nFormFault;
  int32_t nFormFaultPage;
  uint8_t reserved780[4];
  void* pPageList;
  HANDLE hFormFile;
  int32_t nSides;
  uint8_t reserved804[2];
  char DriverJobId[27];
  uint8_t reserved833[3];
  int32_t bSuppress;
  uint8_t reserved840[8];
};

static_assert(offsetof(RENDER_PDEV, szDocName) == 220);
static_assert(offsetof(RENDER_PDEV, hPalette) == 648);
static_assert(offsetof(RENDER_PDEV, bResetInDoc) == 688);
static_assert(offsetof(RENDER_PDEV, cxPhys) == 704);
static_assert(offsetof(RENDER_PDEV, dwJobId) == 720);
static_assert(offsetof(RENDER_PDEV, nSheets) == 736);
static_assert(offsetof(RENDER_PDEV, nOrientation) == 744);
static_assert(offsetof(RENDER_PDEV, nOverlayPages) == 764);
static_assert(offsetof(RENDER_PDEV, bNupProcedures) == 768);
static_assert(offsetof(RENDER_PDEV, nFormFault) == 772);
static_assert(offsetof(RENDER_PDEV, pPageList) == 784);
static_assert(offsetof(RENDER_PDEV, hFormFile) == 792);
static_assert(offsetof(RENDER_PDEV, nSides) == 800);
static_assert(offsetof(RENDER_PDEV, DriverJobId) == 806);
static_assert(offsetof(RENDER_PDEV, bSuppress) == 836);
static_assert(sizeof(RENDER_PDEV) == 848);

// The record behind a DEVOBJ, null when the host gave none.
inline RENDER_PDEV* RenderPdevOf(PDEVOBJ pdevobj) {
  return pdevobj != nullptr ? static_cast<RENDER_PDEV*>(pdevobj->pdevOEM) : nullptr;
}

// The job's private settings, null when the host gave none.
inline const OEMDEV* JobOEMDev(PDEVOBJ pdevobj) {
  return pdevobj != nullptr ? static_cast<const OEMDEV*>(pdevobj->pOEMDM) : nullptr;
}

// Driver functions travel as the untyped PFN of DRVFN; the typed pointer is
// restored where the function is called.
template <class F>
PFN AsPfn(F f) {
  return reinterpret_cast<PFN>(reinterpret_cast<void*>(f));
}
template <class F>
F AsFn(PFN f) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(f));
}
