/*
 * Fills a table of function pointers from a library's exports, all or nothing: one missing name
 * leaves the whole table null and returns false.
 */
#include "dproc/uni/model/attach/dxlk_binding.h"

bool BindDXLKFuncs(HMODULE library, DXLKFUNCS* funcs) {
  *funcs = DXLKFUNCS{};
  if (library == nullptr) return false;
  // Collected aside so that the caller never sees a partly filled table.
  DXLKFUNCS bound{};
  bool complete = true;
#define ZEPLOR_DXLK_BIND(name)                                                                        \
  bound.name = reinterpret_cast<PFN_##name>(reinterpret_cast<void*>(GetProcAddress(library, #name))); \
  complete = complete && bound.name != nullptr;
  ZEPLOR_DXLK_FUNCTIONS(ZEPLOR_DXLK_BIND)
#undef ZEPLOR_DXLK_BIND
  if (complete) *funcs = bound;
  return complete;
}
