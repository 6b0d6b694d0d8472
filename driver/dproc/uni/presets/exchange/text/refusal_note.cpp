#include "dproc/uni/presets/exchange/text/refusal_note.h"

#include "common/trace/trace.h"

namespace {

struct Note {
  std::wstring file;
  std::wstring text;
};

thread_local Note t_note;

}  // namespace

void BeginRefusalNote(const WCHAR* file) {
  t_note.file = file != nullptr ? file : L"";
  t_note.text.clear();
}

void NoteRefusal(const WCHAR* section, const WCHAR* key, int line, const WCHAR* what) {
  if (!t_note.text.empty()) return;
  std::wstring text;
  if (section != nullptr && section[0] != L'\0') text += L"[" + std::wstring(section) + L"]";
  if (key != nullptr && key[0] != L'\0') text += (text.empty() ? L"" : L" ") + std::wstring(key);
  if (line > 0) text += (text.empty() ? L"line " : L", line ") + std::to_wstring(line);
  text += (text.empty() ? L"" : L": ") + std::wstring(what != nullptr ? what : L"not valid");
  t_note.text = text;
  Trace(L"settings file \"%ls\" refused: %ls", t_note.file.c_str(), text.c_str());
}

const std::wstring& RefusalNote() { return t_note.text; }

std::wstring WithRefusalNote(const std::wstring& message) {
  if (t_note.text.empty()) return message;
  return message + L"\r\n" + t_note.text;
}
