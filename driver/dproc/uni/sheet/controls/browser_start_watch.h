// Whether the program that took a web address failed at once (a launcher
// that finds no browser ends with a failure), told without holding the
// window's thread: the page answers on while the browser starts.
#pragma once

#include <windows.h>

#include <functional>

// How long a started program is watched: a launcher that finds no browser
// ends within it; a browser runs on, or hands the address on and ends well.
inline constexpr DWORD kBrowserStartWatchMs = 3000;

// Takes over `process` and looks at it, on the thread of `window`, by a
// timer of the window (gone with it) until it ends or the watch's time is
// over. When it ends with a failure within that time, `failed` runs on that
// thread. Without a window or a process nothing is watched.
void WatchBrowserStart(HWND window, HANDLE process, std::function<void()> failed);
// Whether a program started from `window` is still watched.
bool WatchingBrowserStart(HWND window);
