/*
 * Sends text to the host's spool buffer, either at once or gathered in a SpoolBatch. SpoolText
 * offers each text to the thread's innermost batch and writes directly when there is none or it
 * declines. Batches form a chain through outer_, so they must end in reverse order of creation, on
 * the thread that made them.
 */
#include "cps/umode/spool/spool_text.h"

#include <cstdarg>
#include <cstdio>
#include <new>
#include <string>

namespace {

// The batch collecting on this thread, or null: the text goes out at once.
thread_local SpoolBatch* t_batch = nullptr;

void WriteNow(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, std::string_view text) {
  if (driver == nullptr || text.empty()) return;
  DWORD written = 0;
  driver->DrvWriteSpoolBuf(pdevobj, const_cast<char*>(text.data()), static_cast<DWORD>(text.size()), &written);
}

}  // namespace

SpoolBatch::SpoolBatch(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, bool capture)
    : pdevobj_(pdevobj), driver_(driver), outer_(t_batch), capture_(capture) {
  t_batch = this;
}

SpoolBatch::~SpoolBatch() {
  // Unlinked before the flush; outer_ still names the batch that receives the text.
  if (t_batch == this) t_batch = outer_;
  Flush();
}

std::string SpoolBatch::Take() {
  std::string taken;
  // Swapping leaves buffer_ empty, so the destructor does not send the taken text again.
  taken.swap(buffer_);
  return taken;
}

void SpoolBatch::Flush() {
  if (buffer_.empty()) return;
  // A batch inside another hands its text on to it, in order.
  if (outer_ == nullptr || !outer_->Add(pdevobj_, driver_, buffer_)) WriteNow(pdevobj_, driver_, buffer_);
  buffer_.clear();
}

bool SpoolBatch::Add(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, std::string_view text) {
  if (pdevobj != pdevobj_ || driver != driver_) {
    // Another job's text: what this one collected goes first, in order.
    if (!capture_) Flush();
    return false;
  }
  try {
    buffer_.append(text);
    return true;
  } catch (const std::bad_alloc&) {
    // A failed append leaves buffer_ as it was, so the earlier text is still whole.
    if (!capture_) Flush();
    return false;
  }
}

void SpoolText(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, std::string_view text) {
  if (driver == nullptr || text.empty()) return;
  if (t_batch != nullptr && t_batch->Add(pdevobj, driver, text)) return;
  WriteNow(pdevobj, driver, text);
}

namespace {

void SpoolFormatList(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, const char* format, va_list args) {
  char line[kSpoolLineBytes];
  const int length = vsnprintf(line, sizeof line, format, args);
  if (length <= 0) return;
  // vsnprintf reports the uncut length: for a result of 1500 characters, 1023 bytes are sent,
  // without the terminator.
  const size_t size = static_cast<size_t>(length) < sizeof line ? static_cast<size_t>(length) : sizeof line - 1;
  SpoolText(pdevobj, driver, std::string_view(line, size));
}

}  // namespace

void SpoolFormat(PDEVOBJ pdevobj, IPrintOemDriverPS* driver, const char* format, ...) {
  va_list args;
  va_start(args, format);
  SpoolFormatList(pdevobj, driver, format, args);
  va_end(args);
}

void SpoolFormat(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* format, ...) {
  va_list args;
  va_start(args, format);
  SpoolFormatList(job.pdevobj, driver, format, args);
  va_end(args);
}
