// A user at the dialogs that open while the host works on one thread: a
// dialog with the awaited control gets its controls set by id as in
// "zeplorhost drive" and then OK or Cancel; every message box is reported
// and answered (No to a question, else OK). The answers come from a timer
// of the working thread, which runs inside the dialogs' own message loops.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct DIALOGPLAN {
  int marker = 0;                     // a control id that tells the awaited dialog
  std::vector<std::wstring> actions;  // "<id>:select=<n>", "<id>:text=<item>", "<id>:check=<0|1>", "<id>:type=<text>"
  bool ok = true;                     // OK, else Cancel
};

class DialogAnswerer {
 public:
  // Starts answering on the calling thread; what happened goes to *log.
  DialogAnswerer(const DIALOGPLAN& plan, std::wstring* log);
  ~DialogAnswerer();
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;
  int dialogsAnswered() const;

 private:
  UINT_PTR timer_ = 0;
};
