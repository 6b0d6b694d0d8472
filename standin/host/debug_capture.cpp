#include "debug_capture.h"

#include <windows.h>

#include <cwchar>

#include "common/trace/trace.h"

namespace {

// The innermost capture of the thread that writes.
thread_local DebugCapture* t_capture = nullptr;
thread_local std::string* t_text = nullptr;

// Every debug string is raised as this exception (the wide form, where the
// system has one, is passed on as this one when no debugger takes it).
LONG CALLBACK OnDebugString(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD* record = info->ExceptionRecord;
  if (record->ExceptionCode == DBG_PRINTEXCEPTION_C && t_text != nullptr && record->NumberParameters >= 2) {
    const auto length = static_cast<size_t>(record->ExceptionInformation[0]);
    const auto* text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
    if (text != nullptr && length > 0) t_text->append(text, text[length - 1] == '\0' ? length - 1 : length);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

std::wstring NotesIn(const std::string& trace) {
  std::string marker(kTraceNotePrefix, kTraceNotePrefix + wcslen(kTraceNotePrefix));
  marker = ": " + marker;
  std::wstring notes;
  size_t start = 0;
  while (start < trace.size()) {
    size_t end = trace.find('\n', start);
    if (end == std::string::npos) end = trace.size();
    const std::string line = trace.substr(start, end - start);
    const size_t at = line.find(marker);
    if (at != std::string::npos) {
      const std::string note = line.substr(at + 2);
      notes.append(note.begin(), note.end());  // the trace lines are ASCII
      notes += L'\n';
    }
    start = end + 1;
  }
  return notes;
}

DebugCapture::DebugCapture() : outer_(t_capture) {
  // One handler per thread's outermost capture; the innermost one takes the
  // text and hands it on to the one around it when it ends.
  // The libraries trace only when asked to: a capture is someone listening.
  if (outer_ == nullptr) {
    handler_ = AddVectoredExceptionHandler(1, OnDebugString);
    tracing_ = GetEnvironmentVariableW(L"ZEPLOR_TRACE", nullptr, 0) > 0;
    SetEnvironmentVariableW(L"ZEPLOR_TRACE", L"1");
  }
  t_capture = this;
  t_text = &text_;
}

DebugCapture::~DebugCapture() {
  if (handler_ != nullptr) {
    RemoveVectoredExceptionHandler(handler_);
    if (!tracing_) SetEnvironmentVariableW(L"ZEPLOR_TRACE", nullptr);
  }
  t_capture = outer_;
  t_text = outer_ != nullptr ? &outer_->text_ : nullptr;
  // An outer capture sees what the inner one took as well.
  if (t_text != nullptr) t_text->append(text_);
}
