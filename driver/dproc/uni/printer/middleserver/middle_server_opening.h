// Which authentication dialog the Basic page's Authentication button opens:
// the middle-server dialog when the model offers the intervening server,
// the printer asks the device or is set to the intervening server, and the
// device answers that its users sign in through a middle server (or cannot
// be reached while the printer is set to the intervening server).
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/session/ui_session.h"

struct DEVOPTION;

struct MSOPENINGFACTS {
  bool modelOffers;         // the model's "InterimAuthenticSetting"
  bool autoAcquisition;     // the printer reads its settings from the device
  bool interveningChoice;   // the printer is set to the intervening server
  bool deviceAnswered;
  int16_t authType;         // DXLK_GetAuthType when the device answered
};

// Whether the device must be asked at all.
bool MiddleServerDialogAsksDevice(const MSOPENINGFACTS& facts);
bool ChoosesMiddleServerDialog(const MSOPENINGFACTS& facts);

// The facts of the printer, the device asked when they call for it.
MSOPENINGFACTS GatherMiddleServerFacts(HWND owner, HANDLE printer, const DEVOPTION* opt);

// The Basic page's Authentication button on the middle-server road: IDOK
// or IDCANCEL from the middle-server dialog, or kRunUserAuthentication when
// the user authentication dialog is the one to open.
inline constexpr INT_PTR kRunUserAuthentication = -1;
INT_PTR RunAuthenticationChoice(HWND page, PAGECONTEXT* context);
