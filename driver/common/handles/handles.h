// Owned Windows handles: each is released once, when its owner goes or is
// given another handle. One owner type per kind (registry key, printer,
// module, GDI object, memory DC, kernel object, file, file search, window,
// icon, image list, a window's display context, and blocks of global or local
// memory).
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <winspool.h>

#include <memory>
#include <type_traits>

template <class Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::Empty(); }
  // Where an opening function leaves the handle (the old one is released
  // first); a failed opening leaves it empty.
  Handle* out() {
    reset();
    return &handle_;
  }
  // Gives the handle up without releasing it.
  Handle release() {
    Handle handle = handle_;
    handle_ = Traits::Empty();
    return handle;
  }
  void reset(Handle handle = Traits::Empty()) {
    if (handle_ != Traits::Empty()) Traits::Close(handle_);
    handle_ = handle;
  }
  // Releases the handle now and answers whether its release function
  // succeeded (FALSE when the owner held none), for a caller that reports
  // the close itself; empty afterwards either way. For the kinds whose
  // release function answers a BOOL.
  BOOL close() {
    static_assert(std::is_same_v<decltype(Traits::Close(handle_)), BOOL>, "the release answers no BOOL");
    if (handle_ == Traits::Empty()) return FALSE;
    return Traits::Close(release());
  }

 private:
  Handle handle_ = Traits::Empty();
};

// The traits of a handle kind: its type, its release function and whether
// "no handle" is INVALID_HANDLE_VALUE (files, searches) rather than null.
template <class H, auto CloseFunction, bool InvalidValueIsEmpty = false>
struct HandleTraits {
  using Handle = H;
  static Handle Empty() {
    if constexpr (InvalidValueIsEmpty) {
      return INVALID_HANDLE_VALUE;
    } else {
      return nullptr;
    }
  }
  static auto Close(Handle handle) { return CloseFunction(handle); }
};

using RegKey = UniqueHandle<HandleTraits<HKEY, &RegCloseKey>>;
using PrinterHandle = UniqueHandle<HandleTraits<HANDLE, &ClosePrinter>>;
using ModuleHandle = UniqueHandle<HandleTraits<HMODULE, &FreeLibrary>>;
using GdiObject = UniqueHandle<HandleTraits<HGDIOBJ, &DeleteObject>>;
using MemoryDc = UniqueHandle<HandleTraits<HDC, &DeleteDC>>;
using KernelHandle = UniqueHandle<HandleTraits<HANDLE, &CloseHandle>>;
using FileHandle = UniqueHandle<HandleTraits<HANDLE, &CloseHandle, true>>;
using FindHandle = UniqueHandle<HandleTraits<HANDLE, &FindClose, true>>;
using WindowHandle = UniqueHandle<HandleTraits<HWND, &DestroyWindow>>;
using IconHandle = UniqueHandle<HandleTraits<HICON, &DestroyIcon>>;
using ImageListHandle = UniqueHandle<HandleTraits<HIMAGELIST, &ImageList_Destroy>>;

// A window's display context (the screen's for a null window) from GetDC,
// given back to that window with ReleaseDC.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// Typed blocks from GlobalAlloc or LocalAlloc (and the system functions that
// hand back memory the caller frees with LocalFree), freed with their block.
struct GlobalFreeDeleter {
  void operator()(void* block) const { GlobalFree(block); }
};
struct LocalFreeDeleter {
  void operator()(void* block) const { LocalFree(block); }
};
template <class T>
using GlobalBlock = std::unique_ptr<T, GlobalFreeDeleter>;
template <class T>
using LocalBlock = std::unique_ptr<T, LocalFreeDeleter>;
