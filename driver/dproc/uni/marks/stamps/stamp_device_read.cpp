#include "dproc/uni/marks/stamps/stamp_device_read.h"

#include <string>

#include "common/contracts/dproc_funcs.h"
#include "common/session/session_accessors.h"
#include "common/trace/trace.h"
#include "dproc/uni/marks/stamps/device_stamp_facts.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_load.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_presets.h"
#include "dproc/uni/sheet/devicereads/device_reads.h"

namespace {

constexpr uint32_t kFactBits = kStampFactCopyProtect | kStampFactHeaderFooter | kStampFactDateTime |
                               kStampFactPageNumber;

// Kind 4 over the open session: the facts, or false when the device refused
// or the answer is unusable.
bool ReadFacts(DXLKSESSION* session, uint32_t* facts) {
  uint8_t answer[kDeviceStampFactsBytes] = {};
  if (!ReadPermanentSetting(session, kDeviceStampFactsKind, answer, sizeof answer)) {
    Trace(L"device stamp settings: the device answered %d (%hs)", session->lastResult,
          session->detail != nullptr ? session->detail : "");
    return false;
  }
  std::string refusal;
  if (!ParseDeviceStampFacts(answer, sizeof answer, facts, &refusal)) {
    Trace(L"device stamp settings refused: %hs", refusal.c_str());
    return false;
  }
  return true;
}

}  // namespace

void ReadStampDeviceSettings(HWND page, PAGECONTEXT* context) {
  SESSIONWORK* work = GetSessionWork(context);
  if (work == nullptr) return;
  uint32_t& read = work->stampDeviceRead;
  if ((read & kStampReadFailed) == 0 && (read & kStampReadFactsAsked) != 0) return;  // answered: kept
  if ((read & kStampReadOpeningFailed) != 0) {
    // The page's opening asked a moment ago and failed: its first
    // activation shows that; a later one asks again.
    read &= ~kStampReadOpeningFailed;
    read |= kStampReadFactsAsked;
    return;
  }
  // A first read, or one that failed before: asked (again) now, the
  // presets with it when they are not loaded.
  read &= ~(kStampReadFailed | kFactBits);
  if (!DeviceHeaderFooter().loaded) read &= ~kStampReadPresetsAsked;
  read |= kStampReadFactsAsked;
  if (!HasSheetDeviceHost(page, context)) {
    read |= kStampReadNoHost;
    return;
  }
  // Asked without a prompt: a page's set-up never waits on a window.
  DXLKSESSION* session = ConnectSheetDevice(nullptr, context);
  if (session == nullptr) {
    read |= kStampReadNoAnswer;
    return;
  }
  uint32_t facts = 0;
  bool answered = ReadFacts(session, &facts);
  if (answered && (read & kStampReadPresetsAsked) == 0) {
    read |= kStampReadPresetsAsked;
    answered = LoadDeviceHeaderFooter(session) != FALSE;
  }
  DXLK_Cleanup(session);
  if (answered) {
    read |= facts;
  } else {
    read |= kStampReadRefused;
  }
}

StampDeviceState StampDeviceStateOf(const SESSIONWORK* work) {
  if (work == nullptr) return StampDeviceState::NotAsked;
  if ((work->stampDeviceRead & kStampReadNoHost) != 0) return StampDeviceState::NoDevice;
  if ((work->stampDeviceRead & kStampReadNoAnswer) != 0) return StampDeviceState::NoAnswer;
  if ((work->stampDeviceRead & kStampReadRefused) != 0) return StampDeviceState::Refused;
  if ((work->stampDeviceRead & kStampReadFactsAsked) != 0) return StampDeviceState::Answered;
  return StampDeviceState::NotAsked;
}

uint32_t StampDeviceFacts(const SESSIONWORK* work) {
  return work != nullptr && StampDeviceStateOf(work) == StampDeviceState::Answered ? work->stampDeviceRead & kFactBits
                                                                                   : 0;
}
