#include "cps/umode/jobid/job_identity.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <memory>
#include <new>

#include "common/auth/auth_load.h"
#include "cps/umode/job/printer_user_key.h"
#include "cps/umode/jobid/netbios_binding.h"
#include "cps/umode/jobid/notify_library.h"

namespace {

constexpr size_t kJobIdChars = 26;

// The generator behind the random address part: seeded from the clock for
// each identifier, numbers 0 to 32767. Kept local so that the application's
// own random sequence is never disturbed.
class ClockRandom {
 public:
  explicit ClockRandom(uint32_t seed) : state_(seed) {}
  uint32_t next() {
    state_ = state_ * 214013u + 2531011u;
    return (state_ >> 16) & 0x7FFF;
  }

 private:
  uint32_t state_;
};

}  // namespace

int LoadUserAuthSettings(const render::RenderJob& job) {
  if (job.oem == nullptr) return 0;
  // The host's copy of the private settings belongs to this PDEV alone, so
  // the job's authentication never mixes with another job's. The keys are
  // read below the job's one open of the user's per-printer key; a job makes
  // no key of its own.
  AUTHRECORD record;
  InitAuthRecord(&record);
  ReadAuthRecordBelow(PrinterUserKey(job).get(), &record);
  ApplyAuthRecord(job.oem, &record);
  SecureZeroMemory(&record, sizeof record);
  return 0;
}

BOOL BuildDriverJobId(RENDER_PDEV* pdev) {
  if (pdev == nullptr) return TRUE;
  WCHAR address[13] = {};
  WCHAR stamp[15] = {};
  // A process that holds NetBIOS itself is never asked for the address.
  if (ProcessHoldsNetbios() || !ProcessAdapterAddress(address)) {
    ClockRandom random(static_cast<uint32_t>(time(nullptr)));
    swprintf(address, 13, L"ACDE48%06X", random.next());
  }
  if (!FormatTimeStampHex(stamp)) return TRUE;
  WCHAR joined[32] = {};
  swprintf(joined, 32, L"%ls%ls", address, stamp);
  joined[kJobIdChars] = L'\0';
  char ansi[sizeof pdev->DriverJobId] = {};
  WideCharToMultiByte(CP_ACP, 0, joined, -1, ansi, sizeof ansi - 1, nullptr, nullptr);
  ansi[sizeof ansi - 1] = '\0';
  memcpy(pdev->DriverJobId, ansi, sizeof ansi);
  return TRUE;
}

int NotifyPrintJob(const render::RenderJob& job) {
  const RENDER_PDEV* pdev = job.pdev;
  if (pdev == nullptr) return 0;
  WCHAR path[MAX_PATH];
  if (!NotifyLibraryPath(path, MAX_PATH)) return 0;
  return NotifyPrintJobWith(path, job.printer.name.c_str(), pdev->DriverJobId);
}
