/*
 * Answers dialogs from a 300 ms thread timer: each tick enumerates the calling thread's top-level
 * windows, and posts a button click to those it recognises. The callbacks share one global state,
 * which the constructor fills before starting the timer and the destructor clears after stopping
 * it.
 */
#include "dialog_answer.h"

#include <cwchar>

#include "page_drive.h"

namespace {

// One answerer at a time: the timer callback has no context of its own.
struct ANSWERSTATE {
  const DIALOGPLAN* plan = nullptr;
  std::wstring* log = nullptr;
  int answered = 0;
  bool busy = false;
  HWND last = nullptr;  // the dialog answered last: one answer per dialog
};
ANSWERSTATE g_state;

void Click(HWND window, int id) {
  // Posted, not sent, so the tick finishes before the dialog handles the click and perhaps closes.
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

void AnswerBox(HWND window) {
  WCHAR caption[128] = {};
  WCHAR body[600] = {};
  GetWindowTextW(window, caption, ARRAYSIZE(caption));
  GetWindowTextW(GetDlgItem(window, 0xFFFF), body, ARRAYSIZE(body));
  for (WCHAR* c = body; *c != L'\0'; ++c) {
    if (*c == L'\r' || *c == L'\n') *c = L' ';
  }
  const int button = GetDlgItem(window, IDNO) != nullptr ? IDNO : IDOK;
  *g_state.log += L"message box \"" + std::wstring(caption) + L"\": " + body + L" -> " +
                  (button == IDNO ? L"no" : L"ok") + L"\n";
  Click(window, button);
}

void AnswerDialog(HWND window) {
  if (window == g_state.last) {
    // It stayed open after the answer (an entry refused): the user gives up.
    *g_state.log += L"the dialog stayed open: pressed cancel\n";
    // Forgetting the handle lets a later dialog that reuses its value be answered as a new one.
    g_state.last = nullptr;
    Click(window, IDCANCEL);
    return;
  }
  g_state.last = window;
  WCHAR caption[128] = {};
  GetWindowTextW(window, caption, ARRAYSIZE(caption));
  *g_state.log += L"dialog \"" + std::wstring(caption) + L"\"\n";
  for (const std::wstring& action : g_state.plan->actions) {
    if (!ActOnControl(window, action, g_state.log)) *g_state.log += L"action failed: " + action + L"\n";
  }
  *g_state.log += g_state.plan->ok ? L"pressed ok\n" : L"pressed cancel\n";
  // Message boxes and the cancel of a dialog that stayed open are not counted.
  ++g_state.answered;
  Click(window, g_state.plan->ok ? IDOK : IDCANCEL);
}

BOOL CALLBACK Visit(HWND window, LPARAM) {
  WCHAR cls[16] = {};
  GetClassNameW(window, cls, ARRAYSIZE(cls));
  // #32770 is the window class of system dialogs and message boxes. A dialog disabled by a modal
  // one above it waits until it is enabled again.
  if (std::wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
  if (GetDlgItem(window, 0xFFFF) != nullptr) {
    AnswerBox(window);
  } else if (GetDlgItem(window, g_state.plan->marker) != nullptr) {
    AnswerDialog(window);
  }
  return TRUE;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  // Setting controls sends messages that may run a nested loop: no second visit meanwhile.
  if (g_state.busy || g_state.plan == nullptr) return;
  g_state.busy = true;
  EnumThreadWindows(GetCurrentThreadId(), &Visit, 0);
  g_state.busy = false;
}

}  // namespace

DialogAnswerer::DialogAnswerer(const DIALOGPLAN& plan, std::wstring* log) {
  // Only the addresses are kept, so the plan and the log must outlive the answerer.
  g_state = {&plan, log, 0, false, nullptr};
  timer_ = SetTimer(nullptr, 0, 300, &Tick);
}

DialogAnswerer::~DialogAnswerer() {
  if (timer_ != 0) KillTimer(nullptr, timer_);
  // Also resets the count, so dialogsAnswered() has to be read before this.
  g_state = {};
}

int DialogAnswerer::dialogsAnswered() const { return g_state.answered; }
