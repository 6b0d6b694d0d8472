// What the Watermarks/Forms page asks the device about its own stamps when
// it is shown: the four facts (kind 4) and, when this session has not asked
// yet, the header and footer presets, over one session with the device,
// once per session. The answer, or that there was none, stays in the
// session's work area for the page's switches and stop icons.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/session/ui_session.h"

void ReadStampDeviceSettings(HWND page, PAGECONTEXT* context);

// The state of the session's read: a printer without a device address has
// no device to ask (its stamps are the driver's alone); a device that did
// not answer or refused leaves its own stamps unknown.
enum class StampDeviceState { NotAsked, Answered, NoDevice, NoAnswer, Refused };
StampDeviceState StampDeviceStateOf(const SESSIONWORK* work);
// The kStampFact* bits the device reported (0 without an answer).
uint32_t StampDeviceFacts(const SESSIONWORK* work);
