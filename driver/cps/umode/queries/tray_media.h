// The media the job's settings say an input tray holds.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

// For tray value `tray` (0x7fff: the job's nDefaultSource): the automatic
// tray's entry, else the field of the per-tray entry with that value; 0 when
// no entry has it.
int GetTrayPaperWeight(int tray, const OEMDEV& oem);
int GetTrayPaperColor(int tray, const OEMDEV& oem);
int GetTrayPaperPrePunched(int tray, const OEMDEV& oem);

// 1 with the position of the device's media-type row whose value is the
// job's media, else 0. With "MediaTypeDetail" the job's media is that of the
// default source's tray entry (0 when there is none), else nMediaType.
BOOL GetMediaTypeIndex(const DEVDESC& desc, const OEMDEV& oem, int* index);
