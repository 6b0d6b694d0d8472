// The device's USB status answer: the keys and values of the INI section
// "PrinterStatus" the port's monitor writes, in one global memory block.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "common/contracts/ddproc_records.h"

// Builds a table of the pairs (keys and values cut to 255 bytes); null when
// memory runs out.
USBSTATUS_TABLE* MakeUsbStatusTable(const std::vector<std::pair<std::string, std::string>>& pairs);
// Reads section "PrinterStatus" of the ANSI INI file at `path`; null when
// the section holds no key or memory runs out.
USBSTATUS_TABLE* ReadUsbStatusFile(const char* path);
// The value of the first entry whose key equals `key` exactly, null when none.
const char* FindUsbStatus(const USBSTATUS_TABLE* table, const char* key);
