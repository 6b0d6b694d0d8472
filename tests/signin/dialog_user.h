// A user's hand on the dialogs of a thread, from a thread of its own: each
// visible dialog is offered to the handler; one it does not take is a
// message box, whose text is kept and which is answered "No" (or "OK").
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "signin_support.h"

class DialogUser {
 public:
  DialogUser(DWORD uiThread, std::function<bool(HWND)> onDialog)
      : onDialog_(std::move(onDialog)), thread_([this, uiThread] { Run(uiThread); }) {}
  ~DialogUser() { Stop(); }
  DialogUser(const DialogUser&) = delete;
  DialogUser& operator=(const DialogUser&) = delete;

  void Stop() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
  }
  // The texts of the message boxes answered, in order (read after Stop).
  std::vector<std::wstring> messages;

 private:
  void Run(DWORD uiThread) {
    while (!done_) {
      HWND d = FindVisibleDialog(uiThread);
      if (d == nullptr) {
        Sleep(20);
        continue;
      }
      if (!onDialog_(d)) {
        WCHAR text[600] = {};
        GetDlgItemTextW(d, 0xFFFF, text, 600);
        messages.push_back(text);
        PressButton(d, GetDlgItem(d, IDNO) != nullptr ? IDNO : IDOK);
      }
      Sleep(50);
    }
  }
  std::function<bool(HWND)> onDialog_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};
