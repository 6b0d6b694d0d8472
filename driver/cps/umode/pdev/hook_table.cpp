// The hook table and the hooks that only pass through or suppress drawing;
// the hooks with their own work (pages, document, escapes) live in
// page_hooks.cpp and escape_hook.cpp.
#include "cps/umode/pdev/hook_table.h"

#include <algorithm>
#include <type_traits>

#include "common/trace/barrier.h"
#include "cps/umode/pdev/hooks.h"

namespace {

PDEVOBJ HookedDevobjOf(SURFOBJ* pso) { return pso != nullptr ? reinterpret_cast<PDEVOBJ>(pso->dhpdev) : nullptr; }
PDEVOBJ HookedDevobjOf(DHPDEV dhpdev) { return reinterpret_cast<PDEVOBJ>(dhpdev); }

// The first of the arguments that leads to a PDEV of ours: a copy between a
// memory bitmap and the device names the device in either surface.
template <class... A>
PDEVOBJ FindDevobj(A... args) {
  PDEVOBJ found = nullptr;
  auto look = [&found](auto arg) {
    using T = decltype(arg);
    if constexpr (std::is_same_v<T, SURFOBJ*> || std::is_same_v<T, DHPDEV>) {
      if (found == nullptr && RenderPdevOf(HookedDevobjOf(arg)) != nullptr) found = HookedDevobjOf(arg);
    }
  };
  (look(args), ...);
  return found;
}

// The host function's name, carried by the hook for its trace line.
template <size_t N>
struct HookName {
  constexpr HookName(const char (&text)[N]) { std::copy_n(text, N, chars); }
  char chars[N];
};

// A hook answers what the host answers when it has no such function (R{})
// when an exception escapes its work.
template <size_t Slot, HookName Name, class Fn>
struct Hook;

template <size_t Slot, HookName Name, class R, class... A>
struct Hook<Slot, Name, R(APIENTRY*)(A...)> {
  static R CallHost(RENDER_PDEV* pdev, A... args) {
    if (pdev == nullptr || pdev->host_fns[Slot] == nullptr) return R{};
    return AsFn<R(APIENTRY*)(A...)>(pdev->host_fns[Slot])(args...);
  }
  static R APIENTRY Forward(A... args) {
    return Barrier(Name.chars, R{}, [&]() -> R { return CallHost(RenderPdevOf(FindDevobj(args...)), args...); });
  }
  static R APIENTRY Suppressible(A... args) {
    return Barrier(Name.chars, R{}, [&]() -> R {
      RENDER_PDEV* pdev = RenderPdevOf(FindDevobj(args...));
      if (pdev != nullptr && pdev->bSuppress != 0) return R(TRUE);
      return CallHost(pdev, args...);
    });
  }
};

// Brushes are realised by the host itself; answering here keeps patterns
// out of the plug-in's way.
BOOL APIENTRY RealizeBrushHook(BRUSHOBJ*, SURFOBJ*, SURFOBJ*, SURFOBJ*, XLATEOBJ*, ULONG) {
  return Barrier("DrvRealizeBrush", FALSE, []() -> BOOL { return TRUE; });
}

#define SUPPRESSIBLE(slot, name) \
  { INDEX_##name, AsPfn(&Hook<slot, #name, PFN_##name>::Suppressible) }
#define FORWARD(slot, name) \
  { INDEX_##name, AsPfn(&Hook<slot, #name, PFN_##name>::Forward) }
#define OWN(name, fn) \
  { INDEX_##name, AsPfn(&fn) }

const DRVFN kHooks[kHookCount] = {
    OWN(DrvRealizeBrush, RealizeBrushHook),
    SUPPRESSIBLE(1, DrvCopyBits),
    SUPPRESSIBLE(2, DrvBitBlt),
    SUPPRESSIBLE(3, DrvStretchBlt),
    SUPPRESSIBLE(4, DrvStretchBltROP),
    SUPPRESSIBLE(5, DrvPlgBlt),
    SUPPRESSIBLE(6, DrvTransparentBlt),
    SUPPRESSIBLE(7, DrvAlphaBlend),
    SUPPRESSIBLE(8, DrvGradientFill),
    SUPPRESSIBLE(9, DrvTextOut),
    SUPPRESSIBLE(10, DrvStrokePath),
    SUPPRESSIBLE(11, DrvFillPath),
    SUPPRESSIBLE(12, DrvStrokeAndFillPath),
    OWN(DrvStartPage, StartPageHook),
    FORWARD(14, DrvSendPage),
    OWN(DrvEscape, EscapeHook),
    OWN(DrvStartDoc, StartDocHook),
    OWN(DrvEndDoc, EndDocHook),
    FORWARD(18, DrvQueryFont),
    FORWARD(19, DrvQueryFontTree),
    FORWARD(20, DrvQueryFontData),
    FORWARD(21, DrvQueryAdvanceWidths),
    FORWARD(22, DrvFontManagement),
    FORWARD(23, DrvGetGlyphMode),
    FORWARD(24, DrvIcmCreateColorTransform),
    FORWARD(25, DrvIcmDeleteColorTransform),
    FORWARD(26, DrvQueryDeviceSupport),
};

}  // namespace

const DRVFN* RenderHookTable() { return kHooks; }

void BindHostFunctions(const DRVENABLEDATA* host, RENDER_PDEV* pdev) {
  for (size_t slot = 0; slot < kHookCount; ++slot) {
    pdev->host_fns[slot] = nullptr;
    if (host == nullptr || host->pdrvfn == nullptr) continue;
    for (ULONG i = 0; i < host->c; ++i) {
      if (host->pdrvfn[i].iFunc == kHooks[slot].iFunc) {
        pdev->host_fns[slot] = host->pdrvfn[i].pfn;
        break;
      }
    }
  }
}
