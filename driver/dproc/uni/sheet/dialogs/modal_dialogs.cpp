// The modal dialogs of the library: every sub-dialog runs through
// MyDialogBox (the device library binds it too); the fax cover sheet the
// driver does not have.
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

}  // namespace

extern "C" INT_PTR WINAPI MyDialogBox(HINSTANCE module, HWND parent, WORD templateId, DLGPROC procedure, LPARAM param) {
  return Barrier("MyDialogBox", -1, [&]() -> INT_PTR {
    LibraryActivation activation;
    if (!activation.active()) return -1;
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
