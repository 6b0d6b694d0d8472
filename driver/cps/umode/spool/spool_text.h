// Writing text into the job the host renders. Every writer of the injection
// points sends its lines through here, so that a line is always bounded;
// outside a batch each text is one call of the host's spool-buffer function.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "cps/umode/job/render_job.h"

// The longest line a writer formats; longer results are cut, never overrun.
inline constexpr size_t kSpoolLineBytes = 1024;

// While a batch lives, what the writers send on its thread to its job is
// collected and goes to the host in one call when the batch ends (to the
// batch it was made inside, if any): an injection point's whole output is
// one write. Text for another job, or text that cannot be collected, is
// sent at once after what was collected. A capturing batch keeps its text
// for Take(); what is not taken goes on as from any batch.
class SpoolBatch {
 public:
  SpoolBatch(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, bool capture = false);
  ~SpoolBatch();
  SpoolBatch(const SpoolBatch&) = delete;
  SpoolBatch& operator=(const SpoolBatch&) = delete;

  // Collects `text` for this batch's job; false when it was not collected.
  bool Add(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, std::string_view text);
  // The text collected so far, which then leaves the batch.
  std::string Take();

 private:
  void Flush();
  PDEVOBJ pdevobj_;
  IPrintOemDriverPS* driver_;
  SpoolBatch* outer_;
  bool capture_;
  std::string buffer_;
};

// Sends `text` (no terminating zero) to the job; nothing for an empty text or
// a missing host interface. The count the host reports is not examined.
void SpoolText(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, std::string_view text);

// Formats into a kSpoolLineBytes buffer (cut when longer) and sends it.
void SpoolFormat(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The same into the job's own output.
inline void SpoolText(const render::RenderJob& job, IPrintOemDriverPS* driver, std::string_view text) {
  SpoolText(job.pdevobj, driver, text);
}
void SpoolFormat(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
