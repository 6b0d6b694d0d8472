// The overlay group of the Watermarks/Forms page (templates 104 and 190):
// the overlay switch 1205 and the form list 1326 of the session's forms,
// "Create New Overlay" 1276 (the next job records a form; recorded forms
// only) and the Overlay Information button 1279, which opens dialog 119
// (recorded forms) or 195 (forms held in the device). The page calls these
// from its own steps; each answers for the group's controls only.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

inline constexpr int kOverlayInfoSoftDialog = 119;
inline constexpr int kOverlayInfoDeviceDialog = 195;

// When the group's switches may be used at all: a printer connection on the
// empty session that spools EMF (before Windows Vista), or on Vista and
// later with a watermark or separator pages, renders its jobs where no
// overlay can be recorded or laid.
struct OVERLAYFACTS {
  bool emptySession = false;
  bool nt6OrLater = true;
  bool connection = false;
  bool emfSpoolFeature = false;  // the model offers EMF spooling
  bool emfSpoolOn = false;       // and the printer's options have it on
  bool watermarkOn = false;
  bool separatorOn = false;
};
struct OVERLAYAVAILABILITY {
  bool createForm;  // 1276 may be used
  bool overlay;     // 1205 may be used
};
OVERLAYAVAILABILITY OverlayAvailability(const OVERLAYFACTS& facts);

// Initialisation: the chosen form checked (recorded forms), the group
// hidden on a model without overlays ("Create New Overlay" on one whose
// forms are held in the device).
void InitOverlayGroup(PAGEENV& env);
// Activation: the form list filled, the switches and the choice shown.
void RefreshOverlayGroup(PAGEENV& env);
// The group's enable states (the page's permission list follows them).
void UpdateOverlayStates(PAGEENV& env);
// A command of the group's controls; 0 for any other.
INT_PTR OverlayGroupCommand(PAGEENV& env, WORD code, WORD id);
// Default: the overlay settings of `defaults` back in place; true when a
// setting changed.
bool DefaultOverlayGroup(PAGEENV& env, const OEMDEV& defaults);
