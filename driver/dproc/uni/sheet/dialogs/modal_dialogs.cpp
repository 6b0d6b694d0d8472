// The modal dialogs of the library: every sub-dialog runs through
// MyDialogBox (the device library binds it too); the fax cover sheet the
// driver does not have.
#include <windows.h>

#include <commctrl.h>

#include <cwchar>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/facts/system_facts.h"
#include "common/trace/barrier.h"
#include "dproc/uni/sheet/actctx/library_activation.h"
#include "dproc/uni/sheet/dialogs/dialog_template.h"

namespace {

// The template resource of `module` as bytes; null when it cannot be had.
const uint8_t* FindTemplate(HINSTANCE module, WORD id, DWORD* size) {
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5) /* RT_DIALOG */);
  if (resource == nullptr) return nullptr;
  HGLOBAL loaded = LoadResource(module, resource);
  *size = SizeofResource(module, resource);
  return loaded != nullptr ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
}

// A tip in sight would stay over the dialog while it runs: the pointer went
// to the dialog, and the tool that showed the tip never sees it leave.
BOOL CALLBACK PopShownTip(HWND window, LPARAM) {
  return Barrier("PopShownTip", TRUE, [&]() -> BOOL {
    WCHAR name[32] = {};
    GetClassNameW(window, name, ARRAYSIZE(name));
    if (_wcsicmp(name, TOOLTIPS_CLASSW) == 0 && IsWindowVisible(window)) SendMessageW(window, TTM_POP, 0, 0);
    return TRUE;
  });
}

}  // namespace

extern "C" INT_PTR WINAPI MyDialogBox(HINSTANCE module, HWND parent, WORD templateId, DLGPROC procedure, LPARAM param) {
  return Barrier("MyDialogBox", -1, [&]() -> INT_PTR {
    LibraryActivation activation;
    if (!activation.active()) return -1;
    EnumThreadWindows(GetCurrentThreadId(), &PopShownTip, 0);
    if (IsNT6OrLater()) {
      DWORD size = 0;
      const uint8_t* bytes = FindTemplate(module, templateId, &size);
      if (bytes != nullptr) {
        std::vector<uint8_t> copy = PatchDialogTemplate(bytes, size);
        if (!copy.empty()) {
          return DialogBoxIndirectParamW(module, reinterpret_cast<const DLGTEMPLATE*>(copy.data()), parent, procedure,
                                         param);
        }
      }
    }
    return DialogBoxParamW(module, MAKEINTRESOURCEW(templateId), parent, procedure, param);
  });
}

extern "C" INT_PTR WINAPI FaxCoverSheet_PopupDialog() { return -1; }
