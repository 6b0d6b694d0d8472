// Asking the device for its installed options and the media in its trays,
// through the device-dependent library ZEPLOR_D.
#pragma once

#include <windows.h>

#include "common/devoption/devoption.h"

// Result codes of the device requests.
enum DeviceRequestResult : int {
  kRequestDone = 0,
  kRequestBadArguments = 1,
  kRequestEntryMissing = 2,
  kRequestPrinterNotOpened = 3,
  kRequestNoAddress = 4,
  kRequestNoBidi = 5,
  kRequestOffline = 6,
  kRequestPaused = 7,
  kRequestJobsQueued = 8,
  kRequestOtherModel = 9,
  kRequestCommunicationOff = 10,
  kRequestNoStatus = 11,
  kRequestNoMemory = 12,
  kRequestOptionsFailed = 13,
  kRequestTraysFailed = 14,
};

// The device's options and trays into `opt` (written back only on
// kRequestDone). USB printers are asked only when `usbAllowed`.
int CUI_DeviceOptionRequest(bool usbAllowed, HMODULE ddproc, const WCHAR* printerName, HMODULE uiLibrary,
                            DEVOPTION* opt, BOOL* optionsChanged, BOOL* traysChanged);

// When `opt` asks for automatic acquisition: the device's answer into `opt`
// and the printer's "DevOption". Nothing without ZEPLOR_D.
void CUI_RefreshDevOption(const WCHAR* printerName, DEVOPTION* opt);

// The device's network address (USB flag 0), or a USB printer that can be
// asked (USB flag 1, empty address) when `usbAllowed`; a result code.
int CUI_GetPrinterIPAddress(bool usbAllowed, HMODULE ddproc, const WCHAR* printerName, const DEVOPTION* opt, BOOL* usb,
                            char (&address)[64]);
