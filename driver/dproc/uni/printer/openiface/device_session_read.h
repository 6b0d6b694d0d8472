// One look at the device when a dialog opens: a session with the device at
// the printer's host, read and ended at once.
#pragma once

#include <windows.h>

#include <functional>

#include "common/devoption/devoption.h"
#include "dproc/uni/printer/openiface/dxlk_session.h"

// Resolves the host `opt` gives for `printer`, starts a session (start-up
// and capability), hands it to `read` and ends it; false (nothing read)
// without a host or a session.
bool ReadDeviceSession(HANDLE printer, const DEVOPTION* opt, const std::function<void(DXLKSESSION*)>& read);
