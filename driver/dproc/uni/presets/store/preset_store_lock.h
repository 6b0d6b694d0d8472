// The lock around a read-modify-write of a printer's stored presets (the
// shared list, the personal list and the order), held across processes: two
// sheets of two applications that save at once each keep their preset.
#pragma once

#include <windows.h>

#include "common/stores/printer_store_lock.h"

class PresetStoreLock : public PrinterStoreLock {
 public:
  explicit PresetStoreLock(const WCHAR* printerName) : PrinterStoreLock(L"presets", printerName) {}
};
