// The image resource library for the device library, which draws with the
// same pictures.
#include <windows.h>

#include "common/contracts/dproc_funcs.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"

extern "C" HMODULE WINAPI GetImgResInst() {
  return Barrier("GetImgResInst", nullptr, [&]() -> HMODULE { return ImageModule(); });
}
