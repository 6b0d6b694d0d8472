/*
 * Keeps a recording job's early output in a map keyed by the address of its RENDER_PDEV, shared by
 * all jobs under one lock. HoldOutput adds to it until the limit, then sends everything and marks
 * the job passed; otherwise the bytes are dropped for a form file or sent at the document's end.
 * The address is only a key here, so a job that changes its record must have its entry moved.
 */
#include "cps/umode/pdev/held_output.h"

#include <winspool.h>

#include <map>
#include <mutex>
#include <new>
#include <string>

#include "common/trace/trace.h"

namespace {

// One job's held bytes, or the mark that its output goes to the printer.
struct HeldJob {
  std::string bytes;
  bool passed = false;
};

// Several device contexts may render at once, each with its own record.
std::mutex g_lock;
std::map<const RENDER_PDEV*, HeldJob>* g_held = nullptr;

std::map<const RENDER_PDEV*, HeldJob>& Held() {
  if (g_held == nullptr) g_held = new std::map<const RENDER_PDEV*, HeldJob>;
  return *g_held;
}

// The map goes when its last job does, so an idle library keeps nothing.
void ForgetIfEmpty() {
  if (g_held != nullptr && g_held->empty()) {
    delete g_held;
    g_held = nullptr;
  }
}

bool WriteAll(HANDLE printer, const char* data, size_t size) {
  size_t sent = 0;
  while (sent < size) {
    const DWORD chunk = size - sent > 0x100000 ? 0x100000 : static_cast<DWORD>(size - sent);
    DWORD written = 0;
    // A short write is resumed where it stopped; one of zero bytes counts as failure, or the loop
    // would never end.
    if (!WritePrinter(printer, const_cast<char*>(data + sent), chunk, &written) || written == 0) return false;
    sent += written;
  }
  return true;
}

}  // namespace

HeldWrite HoldOutput(const RENDER_PDEV* pdev, HANDLE printer, const void* data, DWORD size) {
  std::string bytes;
  {
    std::lock_guard<std::mutex> hold(g_lock);
    try {
      HeldJob& job = Held()[pdev];
      // The sum may equal the limit: with 33,554,000 bytes held, 432 more still fit and 433 do
      // not.
      if (!job.passed && job.bytes.size() + size <= kHeldOutputLimit) {
        job.bytes.append(static_cast<const char*>(data), size);
        return HeldWrite::kHeld;
      }
      if (!job.passed) {
        Trace(L"recording job: no form file after %u MiB of output; the job prints as an ordinary job",
              static_cast<unsigned>(job.bytes.size() >> 20));
        job.passed = true;
        // The entry stays, empty but marked, so later calls send only their own data.
        bytes.swap(job.bytes);
      }
    } catch (const std::bad_alloc&) {
      return HeldWrite::kFailed;
    }
  }
  // The spooler is not waited on under the lock.
  return WriteAll(printer, bytes.data(), bytes.size()) && WriteAll(printer, static_cast<const char*>(data), size)
             ? HeldWrite::kSent
             : HeldWrite::kFailed;
}

bool HeldOutputPassed(const RENDER_PDEV* pdev) {
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_held == nullptr) return false;
  auto found = g_held->find(pdev);
  return found != g_held->end() && found->second.passed;
}

void DropHeldOutput(const RENDER_PDEV* pdev) {
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_held == nullptr) return;
  g_held->erase(pdev);
  ForgetIfEmpty();
}

bool SendHeldOutput(const RENDER_PDEV* pdev, HANDLE printer) {
  std::string bytes;
  {
    std::lock_guard<std::mutex> hold(g_lock);
    if (g_held == nullptr) return true;
    auto found = g_held->find(pdev);
    if (found == g_held->end()) return true;
    bytes.swap(found->second.bytes);
    // The mark goes with the entry, even if the write below fails, so the next document on this
    // record starts afresh.
    g_held->erase(found);
    ForgetIfEmpty();
  }
  return WriteAll(printer, bytes.data(), bytes.size());
}

void MoveHeldOutput(const RENDER_PDEV* from, const RENDER_PDEV* to) {
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_held == nullptr) return;
  auto found = g_held->find(from);
  if (found == g_held->end()) return;
  HeldJob job = std::move(found->second);
  g_held->erase(found);
  HeldJob& target = (*g_held)[to];
  target.bytes.append(job.bytes);
  // Either mark is enough: output already printed must still bar a form file after the move.
  target.passed = target.passed || job.passed;
}
