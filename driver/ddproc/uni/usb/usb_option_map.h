// How the USB status answer maps to device option values and tray media.
#pragma once

#include "common/contracts/ddproc_records.h"

// The option value of one keyword from the status; null when no row or no
// variant applies.
const char* UsbOptionValue(const USBSTATUS_TABLE* table, const char* keyword);
// Fills the answer fields of one tray question from the status.
void AnswerUsbTray(const USBSTATUS_TABLE* table, TRAYSTATUS_ITEM* item);
