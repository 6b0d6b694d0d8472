// The job notification library ZEPLOR_N, outside the driver set: the one
// export the rendering plug-in calls when a job with an identity starts.
#pragma once

#include <windows.h>

// Tells the library the job's identity and its printer; 1 when it took them.
using PFN_BdcSetNotifyPrint = int(WINAPI*)(LPCSTR jobId, LPCSTR printerName);

// Exactly the exports of ZEPLOR_N, one name per line.
#define ZEPLOR_NOTIFY_EXPORTS(X) \
  X(BdcSetNotifyPrint)
