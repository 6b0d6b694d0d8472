// The hooked DrvEscape: the settings escapes, the pass-through refusal and
// the private escapes between the two plug-ins; everything else is the
// host's.
#include <cstring>

#include "cps/umode/pdev/escapes.h"
#include "cps/umode/pdev/form_file.h"
#include "cps/umode/pdev/held_output.h"
#include "common/trace/barrier.h"
#include "common/trace/trace.h"
#include "cps/umode/pdev/hooks.h"
#include "common/render_pdev/render_pdev.h"

namespace {

constexpr ULONG kPassThroughEscapes[] = {PASSTHROUGH,         POSTSCRIPT_DATA,
                                         POSTSCRIPT_IGNORE,   POSTSCRIPT_PASSTHROUGH,
                                         POSTSCRIPT_IDENTIFY, 4568 /*SPCLPASSTHROUGH2*/};

bool IsPassThrough(ULONG escape) {
  for (ULONG e : kPassThroughEscapes)
    if (e == escape) return true;
  return false;
}

// 1 when served, 0 when refused; -1 when the escape is not a private one.
LONG PrivateEscape(PDEVOBJ pdevobj, RENDER_PDEV* pdev, ULONG iEsc, ULONG cjIn, const void* pvIn, ULONG cjOut,
                   void* pvOut) {
  switch (iEsc) {
    case OEMESC_GET_OEMDEV: {
      const OEMDEV* oem = JobOEMDev(pdevobj);
      if (oem == nullptr || pvOut == nullptr || cjOut < sizeof(OEMDEV)) return 0;
      memcpy(pvOut, oem, sizeof(OEMDEV));
      return 1;
    }
    case OEMESC_GET_PDEV:
      if (pvOut == nullptr || cjOut < sizeof(RENDER_PDEV)) return 0;
      memcpy(pvOut, pdev, sizeof(RENDER_PDEV));
      return 1;
    case OEMESC_SET_FORMFILE: {
      if (pvIn == nullptr || cjIn < sizeof(HANDLE)) return 0;
      HANDLE handed = nullptr;
      memcpy(&handed, pvIn, sizeof(HANDLE));
      // Output that already went to the printer is not the form's: a file
      // taken now would record a cut form.
      if (HeldOutputPassed(pdev)) {
        Trace(L"recording job: its output already went to the printer; the form file is refused");
        return 0;
      }
      // A handle already held is this job's own: replacing it would leak it.
      if (pdev->hFormFile != handed) CloseFormFile(pdev);
      pdev->hFormFile = handed;
      // The job records a form: what it wrote before is not part of it.
      DropHeldOutput(pdev);
      return 1;
    }
    case OEMESC_SUPPRESS_OUTPUT:
      pdev->bSuppress = 1;
      return 1;
    case OEMESC_QUERY_SUPPRESS:
      return pdev->bSuppress != 0 ? 1 : 0;
    default:
      return -1;
  }
}

}  // namespace

ULONG APIENTRY EscapeHook(SURFOBJ* pso, ULONG iEsc, ULONG cjIn, PVOID pvIn, ULONG cjOut, PVOID pvOut) {
  return Barrier("DrvEscape", 0u, [&]() -> ULONG {
    PDEVOBJ pdevobj = pso != nullptr ? reinterpret_cast<PDEVOBJ>(pso->dhpdev) : nullptr;
    RENDER_PDEV* pdev = RenderPdevOf(pdevobj);
    if (pdev == nullptr) return 0;

    const bool query = iEsc == QUERYESCSUPPORT && pvIn != nullptr && cjIn >= sizeof(WORD);
    ULONG asked = iEsc;
    if (query) {
      WORD code = 0;
      memcpy(&code, pvIn, sizeof(code));
      asked = code;
    }
    if (asked >= kSettingEscapeFirst && asked <= kSettingEscapeLast)
      return CallSettingEscape(asked, query, cjIn, pvIn, cjOut, pvOut);

    const OEMDEV* oem = JobOEMDev(pdevobj);
    if (query && cjIn == 4 && IsPassThrough(asked) && oem != nullptr && oem->bPassthruOff != 0) return 0;

    if (!query) {
      const LONG answer = PrivateEscape(pdevobj, pdev, iEsc, cjIn, pvIn, cjOut, pvOut);
      if (answer >= 0) return static_cast<ULONG>(answer);
    }
    if (pdev->host_fns[kSlotEscape] == nullptr) return 0;
    return AsFn<PFN_DrvEscape>(pdev->host_fns[kSlotEscape])(pso, iEsc, cjIn, pvIn, cjOut, pvOut);
  });
}
