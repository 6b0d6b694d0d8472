// How the Configure page reaches the device: its network host or its USB
// port, checked for a device of the model that answers, before the page
// reads the device's trays and installed options.
#pragma once

#include <windows.h>

#include "common/contracts/ddproc_funcs.h"
#include "common/devoption/devoption.h"
#include "common/netaddr/device_host_resolve.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

// What ResolveDevicePath found.
enum DevicePath : int {
  kPathFound = 0,        // a network host, or a USB port that can answer
  kPathNoArgument = 1,   // no printer name or DEVOPTION
  kPathNoLookup = 2,     // the device library lacks its address look-up
  kPathNoPrinter = 3,    // the printer does not open
  kPathNone = 4,         // no host and no usable USB port
  kPathNoBidi = 5,       // USB port without bidirectional support
  kPathOffline = 6,      // the printer is offline
  kPathPaused = 7,       // the printer is paused
  kPathJobsQueued = 8,   // jobs wait in the queue
};

// The session's way to the device; the USB status table is the device
// library's and goes back to it (ReleaseDeviceLink).
struct DEVICELINK {
  char host[kResolvedHostBytes] = {};
  bool usb = false;
  bool connected = false;
  bool silent = false;  // the last check reached the address and nobody answered
  bool otherModel = false;  // the last check found a device of another model there
  USBSTATUS_TABLE* usbTable = nullptr;
};

int ResolveDevicePath(const DDPROCFUNCS& dd, const WCHAR* printerName, const DEVOPTION* opt, bool* usb,
                      char (&host)[kResolvedHostBytes]);

// Whether the device is reached and is a device of the model; with
// `connect` the USB status table is fetched and the model checked, without
// it only the way is checked. With `message` a failure is told in a warning
// box of `view`.
bool CheckDeviceConnection(DlgView& view, const DDPROCFUNCS& dd, HANDLE printer, const WCHAR* printerName,
                           const DEVOPTION* opt, DEVICELINK* link, bool connect, bool message);

void ReleaseDeviceLink(const DDPROCFUNCS& dd, DEVICELINK* link);

// Tells in a warning box of `view` that the device stopped answering.
void TellDeviceSilent(DlgView& view);
