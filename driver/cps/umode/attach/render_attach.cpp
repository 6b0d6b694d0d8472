// Process attach and detach of the rendering plug-in: its module and the
// data files beside it.
#include <windows.h>

#include "common/trace/trace.h"
#include "cps/umode/attach/module.h"
#include "cps/umode/data/macro_file.h"
#include "cps/umode/data/render_device.h"
#include "cps/umode/data/optional_sections.h"
#include "cps/umode/data/render_data_status.h"

namespace {
HMODULE g_module = nullptr;
}

HMODULE RenderModule() { return g_module; }

void AttachRenderPlugin(HMODULE module) {
  g_module = module;
  // A missing or damaged data file leaves its tables absent and attach
  // still succeeds; the fault it records refuses every job instead. A
  // missing optional section only refuses the jobs that need it.
  ClearRenderDataFault();
  ClearMissingOptionalSections();
  LoadDeviceDescription(module);
  LoadMacroFile(module);
  if (const WCHAR* fault = RenderDataFault()) Trace(L"attached without its data: %ls", fault);
}

void DetachRenderPlugin() {
  FreeMacroFile();
  FreeDeviceDescription();
}
