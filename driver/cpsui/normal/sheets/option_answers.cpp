#include "cpsui/normal/sheets/option_answers.h"

#include <algorithm>
#include <cstring>

#include "common/handles/handles.h"
#include "cpsui/normal/attach/module.h"
#include "cpsui/normal/events/device_options.h"
#include "common/loader/sibling_path.h"

BOOL RequestSheetOptions(const WCHAR* printerName, HMODULE uiLibrary, DEVOPTION* opt, OPTIONANSWERS* answers,
                         BOOL* changed) {
  *changed = FALSE;
  const ModuleHandle ddproc(LoadSiblingLibrary(CuiModule(), L"ZEPLOR_D.DLL"));
  if (!ddproc) return FALSE;
  *answers = OPTIONANSWERS{};
  DEVOPTION answered = *opt;
  BOOL options = FALSE, trays = FALSE;
  BOOL done =
      CUI_DeviceOptionRequest(true, ddproc.get(), printerName, uiLibrary, &answered, &options, &trays) == kRequestDone;
  if (done) {
    answers->answered = 1;
    answers->count = std::clamp(answered.OptionCount, 0, kMaxDevOptions);
    std::memcpy(answers->answers, answered.Option, sizeof answers->answers);
    std::memcpy(answers->trayRows, &answered, kTrayRowBytes);
    *changed = options || trays;
    *opt = answered;
  }
  return done;
}
