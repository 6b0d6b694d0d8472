// The poster rule for the user-interface plug-in's apply: it holds the
// document session, this library holds the model.
#include <windows.h>

#include "dproc/uni/model/settings/sheet_settings.h"
#include "dproc/uni/model/settings/ui_settings_model.h"

extern "C" __declspec(dllexport) int WINAPI FixLayoutForSpool(DOCSESSION* session) {
  return FixLayoutForSpool(UiSettingsModel(), session);
}

// Binding the export to its callers' pointer type fails to compile when the
// two shapes drift apart.
[[maybe_unused]] constexpr PFN_FixLayoutForSpool kFixLayoutForSpoolShape = &FixLayoutForSpool;
