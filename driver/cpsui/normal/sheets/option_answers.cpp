#include "cpsui/normal/sheets/option_answers.h"

#include <algorithm>
#include <cstring>

#include "common/handles/handles.h"
#include "common/session/device_read.h"
#include "cpsui/normal/attach/module.h"
#include "cpsui/normal/events/device_options.h"
#include "common/loader/sibling_path.h"

int RequestSheetOptions(const WCHAR* printerName, HMODULE uiLibrary, DEVOPTION* opt, OPTIONANSWERS* answers,
                        BOOL* changed) {
  *changed = FALSE;
  const ModuleHandle ddproc(LoadSiblingLibrary(CuiModule(), L"ZEPLOR_D.DLL"));
  if (!ddproc) return kRequestEntryMissing;
  *answers = OPTIONANSWERS{};
  DEVOPTION answered = *opt;
  BOOL options = FALSE, trays = FALSE;
  const int code = CUI_DeviceOptionRequest(true, ddproc.get(), printerName, uiLibrary, &answered, &options, &trays);
  if (code == kRequestDone) {
    answers->answered = 1;
    answers->count = std::clamp(answered.OptionCount, 0, kMaxDevOptions);
    std::memcpy(answers->answers, answered.Option, sizeof answers->answers);
    std::memcpy(answers->trayRows, &answered, kTrayRowBytes);
    *changed = options || trays;
    *opt = answered;
  }
  return code;
}

int32_t DeviceReadOfRequest(int code) {
  switch (code) {
    case kRequestDone:
      return kDeviceReadAnswered;
    // Reached, then nothing came back: the access check, the USB status or
    // the options waited unanswered.
    case kRequestNoStatus:
    case kRequestOptionsFailed:
    case kRequestTraysFailed:
      return kDeviceReadSilent;
    case kRequestOtherModel:
      return kDeviceReadOtherModel;
    // Not asked at all (no address, a USB queue that cannot answer now ...):
    // the pages find that out again at once.
    default:
      return kDeviceReadNone;
  }
}
