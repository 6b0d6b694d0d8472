// What code in this process writes to the debugger (OutputDebugString)
// while a capture lives, as a debugger would receive it: the host shows the
// plug-in's trace lines when it reports a refused job.
#pragma once

#include <string>

// The notes among trace lines ("<library>: note: <text>"), each from
// "note: " on, a line each.
std::wstring NotesIn(const std::string& trace);

class DebugCapture {
 public:
  DebugCapture();
  ~DebugCapture();
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;

  // The lines written on this thread since the capture began.
  const std::string& text() const { return text_; }

 private:
  void* handler_ = nullptr;
  DebugCapture* outer_ = nullptr;
  bool tracing_ = false;  // ZEPLOR_TRACE was set before the capture
  std::string text_;
};
