// What a dialog keeps for its own life, beside its window: made when the
// dialog opens, found again by its window at every later message, deleted
// when the window goes. Kept in a window property, so two dialogs of one
// kind open at once (two sheets in one process) each have their own.
#pragma once

#include <windows.h>

#include <memory>

template <class State>
class WindowState {
 public:
  explicit constexpr WindowState(const WCHAR* property) : property_(property) {}

  // The window's object, made (default-constructed) when it has none yet;
  // null only without a window or when the property cannot be set.
  State* Of(HWND window) const {
    if (window == nullptr) return nullptr;
    if (auto* kept = static_cast<State*>(GetPropW(window, property_))) return kept;
    auto made = std::make_unique<State>();
    if (!SetPropW(window, property_, made.get())) return nullptr;
    return made.release();
  }
  // The window's object when it has one, else null (nothing is made).
  State* Find(HWND window) const {
    return window != nullptr ? static_cast<State*>(GetPropW(window, property_)) : nullptr;
  }
  // Deletes the window's object (at WM_DESTROY or WM_NCDESTROY).
  void Drop(HWND window) const {
    if (window != nullptr) delete static_cast<State*>(RemovePropW(window, property_));
  }

 private:
  const WCHAR* property_;
};
