#include "dproc/uni/presets/exchange/text/refusal_note.h"

#include "common/trace/trace.h"

namespace {

// One note for the process, under a lock: a thread-local one with a
// destructor would keep the library from being unloaded, and the settings
// entry points load and free it for each call.
struct Note {
  std::wstring file;
  std::wstring text;
};

Note& TheNote() {
  static Note note;
  return note;
}

SRWLOCK g_lock = SRWLOCK_INIT;

struct Locked {
  Locked() { AcquireSRWLockExclusive(&g_lock); }
  ~Locked() { ReleaseSRWLockExclusive(&g_lock); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
};

}  // namespace

void BeginRefusalNote(const WCHAR* file) {
  Locked lock;
  TheNote().file = file != nullptr ? file : L"";
  TheNote().text.clear();
}

void NoteRefusal(const WCHAR* section, const WCHAR* key, int line, const WCHAR* what) {
  std::wstring text;
  if (section != nullptr && section[0] != L'\0') text += L"[" + std::wstring(section) + L"]";
  if (key != nullptr && key[0] != L'\0') text += (text.empty() ? L"" : L" ") + std::wstring(key);
  if (line > 0) text += (text.empty() ? L"line " : L", line ") + std::to_wstring(line);
  text += (text.empty() ? L"" : L": ") + std::wstring(what != nullptr ? what : L"not valid");
  std::wstring file;
  {
    Locked lock;
    if (!TheNote().text.empty()) return;
    TheNote().text = text;
    file = TheNote().file;
  }
  Trace(L"settings file \"%ls\" refused: %ls", file.c_str(), text.c_str());
}

std::wstring RefusalNote() {
  Locked lock;
  return TheNote().text;
}

std::wstring WithRefusalNote(const std::wstring& message) {
  const std::wstring note = RefusalNote();
  if (note.empty()) return message;
  return message + L"\r\n" + note;
}
