/*
 * Passes the sheet's questions about the device to the first page row that carries a DEVICEREADS
 * table, looked up afresh on each call. Without such a row the answer is false or null. A caller
 * either connects and ends the session itself, or lets WithDeviceSession do both around a
 * callback.
 */
#include "dproc/uni/sheet/devicereads/device_reads.h"

#include "common/contracts/dproc_funcs.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"

namespace {

// The answers of the row that owns the device session, or null.
const DEVICEREADS* Reads() {
  for (size_t i = 0; i < kPageRowCount; ++i) {
    if (kPageRows[i]->deviceReads != nullptr) return kPageRows[i]->deviceReads;
  }
  return nullptr;
}

}  // namespace

bool HasSheetDeviceHost(HWND owner, PAGECONTEXT* context) {
  const DEVICEREADS* reads = Reads();
  return reads != nullptr && reads->hasHost(owner, context);
}

DXLKSESSION* ConnectSheetDevice(HWND owner, PAGECONTEXT* context) {
  const DEVICEREADS* reads = Reads();
  return reads != nullptr ? reads->connect(owner, context) : nullptr;
}

bool WithDeviceSession(HWND owner, PAGECONTEXT* context, const std::function<void(DXLKSESSION*)>& read) {
  DXLKSESSION* session = ConnectSheetDevice(owner, context);
  if (session == nullptr) return false;
  // The session is ended right after the callback returns, so the callback must neither keep the
  // pointer nor clean it up itself.
  read(session);
  DXLK_Cleanup(session);
  return true;
}

bool ReadPermanentSetting(DXLKSESSION* session, int32_t kind, void* answer, size_t size) {
  const DEVICEREADS* reads = Reads();
  return reads != nullptr && reads->readPermanentSetting(session, kind, answer, size);
}

bool ReadFileInfo(DXLKSESSION* session, int32_t kind, const int32_t (&request)[4], void* answer, size_t size) {
  const DEVICEREADS* reads = Reads();
  return reads != nullptr && reads->readFileInfo(session, kind, request, answer, size);
}
