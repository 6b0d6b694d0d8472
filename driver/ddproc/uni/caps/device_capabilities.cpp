// The device capabilities that depend on the installed options: paper
// sources, duplex and stapling. Every choice index read from the DEVOPTION
// is checked before use; an index that names no choice means "not chosen".
#include <cstring>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption_list.h"
#include "common/devoption/tray_fitted.h"
#include "common/trace/barrier.h"
#include "ddproc/uni/frame/ddproc_exports.h"

namespace {

constexpr int kBinNameChars = 24;

// The chosen choice keyword of the option, null when the option is absent or
// nothing valid is chosen. `present` tells whether the option exists.
const char* ChosenKeyword(const DEVOPTITEM* list, const DEVOPTION* opt, const char* option, bool* present) {
  *present = false;
  int rows = CountDevOptionRows(list);
  for (int row = 0; row < rows; ++row) {
    if (_stricmp(list[row].head.keyword, option) != 0) continue;
    *present = true;
    const DEVOPTCHOICE* choice = opt != nullptr ? GetChosenDevOptChoice(opt, list, row) : nullptr;
    return choice != nullptr ? choice->head.keyword : nullptr;
  }
  return nullptr;
}

bool ChoiceIs(const DEVOPTITEM* list, const DEVOPTION* opt, const char* option, const char* choice) {
  bool present = false;
  const char* chosen = ChosenKeyword(list, opt, option, &present);
  return chosen != nullptr && _stricmp(chosen, choice) == 0;
}

DWORD CountBins(const DEVDESC& desc, const DEVOPTITEM* list, const DEVOPTION* opt, WORD capability, void* output) {
  DWORD count = 0;
  if (desc.InTrayRows == nullptr) return 0;
  for (const INTRAYROW* row = desc.InTrayRows; row->head.keyword[0] != '\0'; ++row) {
    char keyword[sizeof row->head.keyword + 1] = {};
    std::memcpy(keyword, row->head.keyword, sizeof row->head.keyword);
    if (!IsTrayInstalled(list, opt, keyword)) continue;
    if (output != nullptr && capability == DC_BINS) {
      static_cast<WORD*>(output)[count] = static_cast<WORD>(row->head.value & 0xFFFF);
    } else if (output != nullptr) {
      WCHAR* slot = static_cast<WCHAR*>(output) + count * kBinNameChars;
      std::memset(slot, 0, kBinNameChars * sizeof(WCHAR));
      wcsncpy(slot, row->name, kBinNameChars - 1);
    }
    ++count;
  }
  return count;
}

}  // namespace

extern "C" BOOL WINAPI DDProc_DeviceCapabilities(const DEVDESC* desc, const DEVOPTITEM* options, const OEMDEV*,
                                                 const DEVOPTION* devOption, WORD capability, void* output,
                                                 DWORD* result) {
  return Barrier("DDProc_DeviceCapabilities", FALSE, [&]() -> BOOL {
    if (result == nullptr) return FALSE;
    switch (capability) {
      case DC_BINS:
      case DC_BINNAMES:
        if (desc == nullptr) return FALSE;
        *result = CountBins(*desc, options, devOption, capability, output);
        return TRUE;
      case DC_DUPLEX:
        *result = ChoiceIs(options, devOption, "OpDuplex", "EnaOpDuplex") ? 1 : 0;
        return TRUE;
      case DC_STAPLE:
        *result =
            desc != nullptr && desc->DevStaple != 0 && ChoiceIs(options, devOption, "OpOutTray1", "EnaOpOutTray1");
        return TRUE;
      default:
        return FALSE;
    }
  });
}
