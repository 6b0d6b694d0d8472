// The checksum that every stored OEMDEV carries: the 32-bit wrap-around sum
// of bytes 0..10583 read as 2646 little-endian words, reserved bytes included.
#pragma once

#include <windows.h>

#include "common/oemdev/oemdev.h"

// 0 without a record.
DWORD CalcOEMDevChecksum(const OEMDEV* oem);

// Recomputes dwCheckSum over the finished bytes; every writer that stores the
// record where another library or a later session reads it calls this last.
void UpdateOEMDevChecksum(OEMDEV* oem);
