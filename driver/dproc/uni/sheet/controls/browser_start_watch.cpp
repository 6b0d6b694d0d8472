#include "dproc/uni/sheet/controls/browser_start_watch.h"

#include <iterator>
#include <list>
#include <utility>

#include "common/handles/handles.h"
#include "common/trace/barrier.h"

namespace {

// How often a watched program is looked at.
constexpr UINT kBrowserPollMs = 100;

struct BrowserWatch {
  HWND window = nullptr;
  UINT_PTR timer = 0;
  KernelHandle process;
  DWORD started = 0;
  std::function<void()> failed;
};

// The watches of every window, under a lock: each runs on its window's
// thread, and sheets may run on threads of their own.
std::list<BrowserWatch> g_browserWatches;
SRWLOCK g_browserWatchLock = SRWLOCK_INIT;
UINT_PTR g_nextBrowserTimer = 0x5A10;

struct BrowserWatchLock {
  BrowserWatchLock() { AcquireSRWLockExclusive(&g_browserWatchLock); }
  ~BrowserWatchLock() { ReleaseSRWLockExclusive(&g_browserWatchLock); }
  BrowserWatchLock(const BrowserWatchLock&) = delete;
  BrowserWatchLock& operator=(const BrowserWatchLock&) = delete;
};

void CALLBACK LookAtStartedBrowser(HWND window, UINT, UINT_PTR timer, DWORD) {
  Barrier("LookAtStartedBrowser", [&] {
    std::function<void()> failed;
    {
      BrowserWatchLock lock;
      auto watch = g_browserWatches.begin();
      while (watch != g_browserWatches.end() && !(watch->window == window && watch->timer == timer)) ++watch;
      if (watch == g_browserWatches.end()) {
        KillTimer(window, timer);
        return;
      }
      DWORD code = STILL_ACTIVE;
      const bool ended =
          WaitForSingleObject(watch->process.get(), 0) == WAIT_OBJECT_0 &&
          GetExitCodeProcess(watch->process.get(), &code);
      if (!ended && GetTickCount() - watch->started < kBrowserStartWatchMs) return;
      KillTimer(window, timer);
      if (ended && code != 0) failed = std::move(watch->failed);
      g_browserWatches.erase(watch);
    }
    // Outside the lock: telling may show a box, whose message loop runs the
    // other watches' timers.
    if (failed) failed();
  });
}

}  // namespace

void WatchBrowserStart(HWND window, HANDLE process, std::function<void()> failed) {
  KernelHandle owned(process);
  if (window == nullptr || !owned) return;
  BrowserWatchLock lock;
  // The watches of windows that are gone went with their timers.
  for (auto watch = g_browserWatches.begin(); watch != g_browserWatches.end();) {
    watch = IsWindow(watch->window) ? std::next(watch) : g_browserWatches.erase(watch);
  }
  const UINT_PTR timer = g_nextBrowserTimer++;
  if (SetTimer(window, timer, kBrowserPollMs, &LookAtStartedBrowser) == 0) return;
  g_browserWatches.push_back(BrowserWatch{window, timer, std::move(owned), GetTickCount(), std::move(failed)});
}

bool WatchingBrowserStart(HWND window) {
  BrowserWatchLock lock;
  for (const BrowserWatch& watch : g_browserWatches) {
    if (watch.window == window) return true;
  }
  return false;
}
