// Questions the pages and dialogs ask the device through its open interface
// (ZEPLOR_O): a session opened for a sheet as its user would be logged in,
// and the answers of the permanent settings and the file information, each
// asked inside the interface's lock with its result kept in the session.
// The device session lives with the printer pages (printer/openiface/),
// whose row hands the sheet its answers (DEVICEREADS); without such a row
// there is no device to ask.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "common/devaccess/dxlk_exports.h"
#include "common/session/ui_session.h"

// The questions as the area that owns the device session answers them.
struct DEVICEREADS {
  bool (*hasHost)(HWND owner, PAGECONTEXT* context);
  DXLKSESSION* (*connect)(HWND owner, PAGECONTEXT* context);
  bool (*readPermanentSetting)(DXLKSESSION* session, int32_t kind, void* answer, size_t size);
  bool (*readFileInfo)(DXLKSESSION* session, int32_t kind, const int32_t (&request)[4], void* answer, size_t size);
};

// Refreshes the session's device host; true when the printer has one (a
// printer on a local port has none, and no device to ask).
bool HasSheetDeviceHost(HWND owner, PAGECONTEXT* context);

// Refreshes the session's device host and opens a session with the device
// there, logged in with the sheet's current settings (a refused login is
// told to the user by the start-up itself, over `owner`; with no owner it
// is told to no one). Null when the sheet has no device host, the device
// cannot be reached or the login is refused. The caller ends it with
// DXLK_Cleanup.
DXLKSESSION* ConnectSheetDevice(HWND owner, PAGECONTEXT* context);

// The permanent settings of `kind` into `answer`, which the caller zeroes;
// `size` is the answer's size for that kind. False on any result but 0; the
// session keeps the result and, for 4, the interface's error detail.
bool ReadPermanentSetting(DXLKSESSION* session, int32_t kind, void* answer, size_t size);
// The file information of `kind` for the request of four numbers, likewise.
bool ReadFileInfo(DXLKSESSION* session, int32_t kind, const int32_t (&request)[4], void* answer, size_t size);

// Opens the sheet's session as ConnectSheetDevice does, hands it to `read`
// and ends it; false (nothing read) without a session.
bool WithDeviceSession(HWND owner, PAGECONTEXT* context, const std::function<void(DXLKSESSION*)>& read);
