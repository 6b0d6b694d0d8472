// The host driver's own option items and the public DEVMODE take the whole
// current record at once: after a preset is applied and when imported
// settings are committed, so the host's items (orientation, copies and
// collate, paper form, media, source, N-up, duplex, colour matching,
// TrueType, quality) agree with the private settings. The push reads the
// Basic and Layout pages' rules and rows, so it stands above those pages.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/pages/protocol/page_services.h"

// The common-UI string naming the host's duplex option for the record: none
// for one-sided, else long-edge or short-edge binding by the orientation; 0
// for a value that names no option.
WORD HostDuplexNameId(const DEVDESC& desc, const OEMDEV& oem);

// Every host item from the record; nothing for the empty session.
void PushSettingsToHost(PAGEENV& env);
// The same on page `page`'s window: after a preset is applied, and when
// imported settings are committed (the row hands it to the sheet).
void PushSettingsToHostItems(HWND page, PAGECONTEXT* context);
