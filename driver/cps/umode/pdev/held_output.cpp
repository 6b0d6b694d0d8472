#include "cps/umode/pdev/held_output.h"

#include <winspool.h>

#include <map>
#include <mutex>
#include <new>
#include <string>

namespace {

// Several device contexts may render at once, each with its own record.
std::mutex g_lock;
std::map<const RENDER_PDEV*, std::string>* g_held = nullptr;

std::map<const RENDER_PDEV*, std::string>& Held() {
  if (g_held == nullptr) g_held = new std::map<const RENDER_PDEV*, std::string>;
  return *g_held;
}

// The map goes when its last job does, so an idle library keeps nothing.
void ForgetIfEmpty() {
  if (g_held != nullptr && g_held->empty()) {
    delete g_held;
    g_held = nullptr;
  }
}

}  // namespace

bool HoldOutput(const RENDER_PDEV* pdev, const void* data, DWORD size) {
  std::lock_guard<std::mutex> hold(g_lock);
  try {
    Held()[pdev].append(static_cast<const char*>(data), size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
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
    bytes.swap(found->second);
    g_held->erase(found);
    ForgetIfEmpty();
  }
  size_t sent = 0;
  while (sent < bytes.size()) {
    const DWORD chunk = bytes.size() - sent > 0x100000 ? 0x100000 : static_cast<DWORD>(bytes.size() - sent);
    DWORD written = 0;
    if (!WritePrinter(printer, bytes.data() + sent, chunk, &written) || written == 0) return false;
    sent += written;
  }
  return true;
}

void MoveHeldOutput(const RENDER_PDEV* from, const RENDER_PDEV* to) {
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_held == nullptr) return;
  auto found = g_held->find(from);
  if (found == g_held->end()) return;
  std::string bytes;
  bytes.swap(found->second);
  g_held->erase(found);
  (*g_held)[to].append(bytes);
}
