// What a page pushes to the host driver's own option items as one of its
// settings changes (the whole record at once is pages/hostpush).
#pragma once

#include "dproc/uni/pages/protocol/page_services.h"

// The record's collate into the host's copies item and the public DEVMODE
// at once, so a page shown again before OK reads back the same choice.
void PushCollate(PAGEENV& env);
