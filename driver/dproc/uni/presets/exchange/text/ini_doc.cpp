/*
 * Holds a settings text as sections of lines, and parses, edits, queries and writes it. Each line
 * keeps its raw text beside the key and value read from it: lookups use the parsed parts, while
 * writing uses the raw text, so untouched lines keep their wording and place. Sections and keys
 * are matched exactly, case included, and the first match answers. The setters build a line as
 * text and pass it through the same Classify as the parser, so both give the same limits and
 * trimming. Failures are reported through the thread's last error.
 */
#include "dproc/uni/presets/exchange/text/ini_doc.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dproc/uni/presets/exchange/text/file_bytes.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"

struct IniLine {
  // Written back as it stands, even where key and value were cut to their limits.
  std::wstring raw;
  int number = 0;  // line of the text it was read from (from 1); 0 for a line set later
  // 0 is a comment, 1 a key line, 2 a line without a key, such as an empty one.
  int kind = 2;
  std::wstring key;
  std::wstring value;
};

// Hashes keys and looks them up by view, so a lookup copies nothing.
struct IniKeyHash {
  using is_transparent = void;
  size_t operator()(std::wstring_view key) const { return std::hash<std::wstring_view>{}(key); }
};

struct IniSection {
  std::wstring name;
  std::vector<IniLine> lines;
  // The index holds positions in lines, not pointers, so it stays right when the vector grows and
  // moves its elements.
  int number = 0;  // line of its header (0 for the lines before any header, or a section made later)
  // Each key's first key line: a settings text has hundreds of keys, each
  // read or written once, and a walk of the lines for every one of them
  // costs far more than the text's parse.
  std::unordered_map<std::wstring, size_t, IniKeyHash, std::equal_to<>> firstKey = {};

  // Appends a line, indexing it when it is the first line of its key.
  void Add(IniLine line) {
    if (line.kind != 1) {
      lines.push_back(std::move(line));
      return;
    }
    // emplace leaves an existing entry alone, so a repeated key keeps pointing at its first line.
    // The position is taken before the push, when the size equals the new line's index.
    const auto [at, fresh] = firstKey.emplace(line.key, lines.size());
    try {
      lines.push_back(std::move(line));
    } catch (...) {
      // Without this the index would name a line that was never added, and Find would read past
      // the end of lines.
      if (fresh) firstKey.erase(at);
      throw;
    }
  }
  const IniLine* Find(const WCHAR* key) const {
    const auto at = firstKey.find(std::wstring_view(key));
    return at != firstKey.end() ? &lines[at->second] : nullptr;
  }
  IniLine* Find(const WCHAR* key) { return const_cast<IniLine*>(std::as_const(*this).Find(key)); }
  // Puts `line` in the place of `old`. A line that reads as another key (a
  // key given with blanks around it) is rare: the index is then made anew.
  void Replace(IniLine* old, IniLine line) {
    // Compared before the assignment, which overwrites the old key.
    const bool sameKey = line.kind == old->kind && line.key == old->key;
    *old = std::move(line);
    if (sameKey) return;
    firstKey.clear();
    // Walking from the front with emplace makes the first line of each key win, as in Add.
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].kind == 1) firstKey.emplace(lines[i].key, i);
    }
  }
};

struct IniDoc {
  // In text order. A header that occurs twice gives two entries, which IniFindRepeat can report.
  std::vector<IniSection> sections;
};

namespace {

bool IsBlank(WCHAR c) { return c == L' ' || c == L'\t'; }

std::wstring Trimmed(const std::wstring& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::wstring Cut(std::wstring text, size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

// A section header names its section; otherwise the line is classified.
bool HeaderName(const std::wstring& raw, std::wstring* name) {
  const std::wstring line = Trimmed(raw);
  if (line.size() < 3 || line[0] != L'[') return false;
  // The search starts at index 2, so a name has at least one character: "[]" is no header, and
  // "[]]" names "]". What follows the bracket is ignored, so "[a] x" names "a".
  const size_t close = line.find(L']', 2);
  if (close == std::wstring::npos) return false;
  *name = Cut(line.substr(1, close - 1), kIniSectionChars);
  return true;
}

// Splits a line that is no header. " Key = a=b " gives the key "Key" and the value "a=b", because
// only the first equals sign divides.
IniLine Classify(const std::wstring& raw) {
  IniLine line;
  line.raw = raw;
  const std::wstring trimmed = Trimmed(raw);
  // Tested before the equals sign, so "; a=1" stays a comment and cannot be found as a key.
  if (!trimmed.empty() && trimmed[0] == L';') {
    line.kind = 0;
    return line;
  }
  const size_t equals = raw.find(L'=');
  if (equals == std::wstring::npos) {
    // Without an equals sign the whole line, blanks included, is the key and the value stays
    // empty.
    line.key = Cut(raw, kIniKeyChars);
  } else {
    line.key = Cut(Trimmed(raw.substr(0, equals)), kIniKeyChars);
    line.value = Cut(Trimmed(raw.substr(equals + 1)), kIniValueChars);
  }
  line.kind = line.key.empty() ? 2 : 1;
  return line;
}

bool Filled(const WCHAR* text) { return text != nullptr && text[0] != L'\0'; }

BOOL Invalid() {
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

BOOL OutOfMemory() {
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return FALSE;
}

// Returns the first section of that name; keys under a later header with the same name are not
// reached by lookups.
const IniSection* FindSection(const IniDoc* doc, const WCHAR* name) {
  for (const IniSection& section : doc->sections)
    if (section.name == name) return &section;
  return nullptr;
}

const IniLine* FindKey(const IniDoc* doc, const WCHAR* section, const WCHAR* key) {
  const IniSection* found = FindSection(doc, section);
  return found != nullptr ? found->Find(key) : nullptr;
}

// The raw value, empty when the key is missing.
std::wstring RawValue(const IniDoc* doc, const WCHAR* section, const WCHAR* key) {
  const IniLine* line = FindKey(doc, section, key);
  return line != nullptr ? line->value : std::wstring();
}

// Escapes line ends, quotes and backslashes, so that a text with a line break still fits on one
// line. The text a"b becomes "a\"b" with its enclosing quotes, and Unquote turns it back.
std::wstring Quote(const WCHAR* text) {
  std::wstring out = L"\"";
  for (const WCHAR* c = text; *c != L'\0'; ++c) {
    switch (*c) {
      case L'\n': out += L"\\n"; break;
      case L'\r': out += L"\\r"; break;
      case L'"': out += L"\\\""; break;
      case L'\'': out += L"\\'"; break;
      case L'\\': out += L"\\\\"; break;
      default: out += *c;
    }
  }
  out += L'"';
  return out;
}

// Drops the enclosing quotes and undoes the escapes; an unknown pair is
// dropped whole, a backslash at the very end too.
std::wstring Unquote(std::wstring raw) {
  // The closing quote is removed only when an opening one was there. Escapes are undone in
  // unquoted values too.
  if (!raw.empty() && raw[0] == L'"') {
    raw.erase(0, 1);
    if (!raw.empty() && raw.back() == L'"') raw.pop_back();
  }
  std::wstring out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != L'\\') {
      out += raw[i];
      continue;
    }
    // Steps onto the character after the backslash, so that in an escaped backslash the second one
    // is not taken as the start of another escape.
    if (++i >= raw.size()) break;
    switch (raw[i]) {
      case L'"': out += L'"'; break;
      case L'\'': out += L'\''; break;
      case L'\\': out += L'\\'; break;
      case L'n': out += L'\n'; break;
      case L'r': out += L'\r'; break;
      default: break;
    }
  }
  return out;
}

// Joins the raw lines with CR LF. The nameless section, which holds lines before the first header,
// gets no header of its own.
std::wstring Serialise(const IniDoc* doc) {
  std::wstring out;
  bool lastWasKey = false;
  for (size_t s = 0; s < doc->sections.size(); ++s) {
    const IniSection& section = doc->sections[s];
    if (!section.name.empty()) out += L"[" + section.name + L"]\r\n";
    for (const IniLine& line : section.lines) {
      out += line.raw + L"\r\n";
      lastWasKey = line.kind == 1;
    }
    // A blank line is put before the next header only when the section ends in a key line. A text
    // that already has one there ends in a line of kind 2, so repeated reading and writing adds no
    // more.
    if (lastWasKey && s + 1 < doc->sections.size()) {
      out += L"\r\n";
      lastWasKey = false;
    }
  }
  return out;
}

IniDoc* ParseLines(const WCHAR* text, size_t count) {
  // Owned until whole: running out of memory half-way frees what was read.
  auto doc = std::make_unique<IniDoc>();
  size_t start = 0;
  int number = 0;
  // A line feed at the very end opens no further line: "a=1" with a line feed has count 4, and
  // start becomes 4 after the first line.
  while (start < count) {
    ++number;
    size_t end = start;
    while (end < count && text[end] != L'\n') ++end;
    // The last line is read as the others, whether or not a line end
    // follows it.
    size_t lineEnd = end;
    if (lineEnd > start && text[lineEnd - 1] == L'\r') --lineEnd;
    // A NUL inside a line ends that line's text.
    std::wstring raw(text + start, lineEnd - start);
    raw.resize(wcsnlen(raw.c_str(), raw.size()));
    std::wstring name;
    if (HeaderName(raw, &name)) {
      // A header always opens a new section, even when its name has occurred before; nothing is
      // merged.
      doc->sections.push_back(IniSection{name, {}, number});
    } else {
      // Lines before any header need a section to live in; its empty name cannot be asked for,
      // since the lookups refuse an empty section name.
      if (doc->sections.empty()) doc->sections.push_back(IniSection{});
      IniLine line = Classify(raw);
      line.number = number;
      doc->sections.back().Add(std::move(line));
    }
    start = end + 1;
  }
  return doc.release();
}

// Notes where a zero byte stands: the line, and the section and key of that
// line as far as the text before the zero gives them.
void NoteZeroByte(const std::wstring& text, size_t zero) {
  const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(zero), L'\n'));
  std::wstring section, key;
  size_t start = 0;
  while (start <= zero) {
    size_t end = text.find(L'\n', start);
    // Clipping at the zero byte makes end equal to zero exactly on the line that holds it, which
    // is how the branches below tell that line from the complete ones before it.
    if (end == std::wstring::npos || end > zero) end = zero;
    std::wstring raw = text.substr(start, end - start);
    if (!raw.empty() && raw.back() == L'\r') raw.pop_back();
    std::wstring name;
    if (end < zero && HeaderName(raw, &name)) {
      section = name;
    } else if (end == zero) {
      const IniLine read = Classify(raw);
      // Without an equals sign before the zero byte the key may be cut off, so it is not named.
      if (read.kind == 1 && raw.find(L'=') != std::wstring::npos) key = read.key;
    }
    start = end + 1;
  }
  NoteRefusal(section.empty() ? nullptr : section.c_str(), key.empty() ? nullptr : key.c_str(), line,
              L"the line holds a zero byte (NUL): a settings file is text");
}

}  // namespace

bool DropTrailingZeros(std::wstring* text) {
  // Zeros after the last line (a file padded to a size) end the text; a zero
  // inside it is not text and would hide the rest of its line.
  const size_t zero = wcsnlen(text->c_str(), text->size());
  // "a" followed by two zeros is cut to "a"; with another character behind the zeros the text is
  // refused. When there is no zero at all the search starts at the end and finds nothing.
  if (text->find_first_not_of(L'\0', zero) != std::wstring::npos) {
    NoteZeroByte(*text, zero);
    return false;
  }
  text->resize(zero);
  return true;
}

// The caller owns the document and releases it with IniFree, as with those from IniParseText and
// IniReadFile.
IniDoc* IniCreate() {
  IniDoc* doc = new (std::nothrow) IniDoc;
  if (doc == nullptr) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return doc;
}

IniDoc* IniParseText(const WCHAR* text, size_t count) {
  if (text == nullptr || count == 0) {
    Invalid();
    return nullptr;
  }
  try {
    return ParseLines(text, count);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
    return nullptr;
  }
}

// Reads, decodes strictly, drops padding and parses, in that order. A null result leaves the cause
// in the last error; a zero byte inside the text also leaves a refusal note.
IniDoc* IniReadFile(const WCHAR* path) {
  if (!Filled(path)) {
    Invalid();
    return nullptr;
  }
  std::vector<char> bytes;
  if (!ReadWholeFile(path, kIniMaxFileBytes, &bytes)) return nullptr;
  // Skips the UTF-8 byte order mark. Left in, it would become a character before the first
  // bracket, and the first header would be read as an ordinary line.
  size_t skip = bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
                        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF
                    ? 3
                    : 0;
  std::wstring text;
  if (!DecodeUtf8(bytes.data() + skip, bytes.size() - skip, &text)) return nullptr;
  if (!DropTrailingZeros(&text)) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  IniDoc* doc = text.empty() ? nullptr : IniParseText(text.c_str(), text.size());
  if (doc != nullptr && doc->sections.empty()) {
    IniFree(doc);
    doc = nullptr;
  }
  if (doc == nullptr && GetLastError() != ERROR_NOT_ENOUGH_MEMORY) SetLastError(ERROR_INVALID_DATA);
  return doc;
}

// Returns UTF-16 text without a terminator, so its length is known only through bytes. The block
// is GMEM_FIXED, so the pointer is the handle itself and the caller releases it with GlobalFree.
WCHAR* IniToText(const IniDoc* doc, DWORD* bytes) {
  if (bytes != nullptr) *bytes = 0;
  if (doc == nullptr) {
    Invalid();
    return nullptr;
  }
  try {
    const std::wstring text = Serialise(doc);
    // A character takes two bytes, and the byte count has to fit a DWORD.
    if (text.empty() || text.size() > MAXDWORD / 2) {
      SetLastError(ERROR_INVALID_DATA);
      return nullptr;
    }
    auto* out = static_cast<WCHAR*>(GlobalAlloc(GMEM_FIXED, text.size() * sizeof(WCHAR)));
    if (out == nullptr) return nullptr;
    wmemcpy(out, text.data(), text.size());
    if (bytes != nullptr) *bytes = static_cast<DWORD>(text.size() * sizeof(WCHAR));
    return out;
  } catch (const std::bad_alloc&) {
    OutOfMemory();
    return nullptr;
  }
}

BOOL IniWriteFile(const IniDoc* doc, const WCHAR* path) {
  if (doc == nullptr || !Filled(path)) return Invalid();
  try {
    const std::wstring text = Serialise(doc);
    if (text.empty()) {
      SetLastError(ERROR_INVALID_DATA);
      return FALSE;
    }
    std::string utf8;
    if (!EncodeUtf8(text, &utf8)) return FALSE;
    // The mark is put in front on each write and skipped again by IniReadFile.
    return WriteWholeFile(path, "\xEF\xBB\xBF" + utf8);
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

void IniFree(IniDoc* doc) { delete doc; }

BOOL IniGetValue(const IniDoc* doc, const WCHAR* section, const WCHAR* key, const WCHAR* fallback, WCHAR* buffer,
                 DWORD size) {
  if (doc == nullptr || !Filled(section) || !Filled(key) || buffer == nullptr || size == 0) return Invalid();
  wmemset(buffer, L'\0', size);
  const IniLine* line = FindKey(doc, section, key);
  // A key with an empty value is treated like a missing one. The value is handed over raw, with
  // its quotes and escapes, and a longer one is cut to size - 1 characters.
  const WCHAR* source = line != nullptr && !line->value.empty() ? line->value.c_str() : fallback;
  if (source != nullptr) wcsncpy(buffer, source, size - 1);
  buffer[size - 1] = L'\0';
  return TRUE;
}

BOOL IniSetValue(IniDoc* doc, const WCHAR* section, const WCHAR* key, const WCHAR* value) {
  if (doc == nullptr || !Filled(section) || !Filled(key) || !Filled(value)) return Invalid();
  try {
    // The line is formed as "key=value" and read back, so a key given with blanks around it is
    // stored trimmed. Its number stays 0, since it comes from no file.
    IniLine line = Classify(std::wstring(key) + L"=" + value);
    IniSection* target = nullptr;
    for (IniSection& s : doc->sections)
      if (s.name == section) {
        target = &s;
        break;
      }
    if (target == nullptr) {
      // A new section goes to the end. Its address is taken after the push, which may move the
      // existing sections.
      doc->sections.push_back(IniSection{section, {}});
      target = &doc->sections.back();
    }
    if (IniLine* old = target->Find(key)) {
      // Replacing in place keeps the key's position; comments and other lines around it stay put.
      target->Replace(old, std::move(line));
      return TRUE;
    }
    target->Add(std::move(line));
    return TRUE;
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

BOOL IniSetString(IniDoc* doc, const WCHAR* section, const WCHAR* key, const WCHAR* text) {
  if (text == nullptr) return Invalid();
  try {
    // Quoting also lets an empty text through, since IniSetValue refuses an empty value but
    // accepts two quotes, and it protects blanks at either end from being trimmed.
    return IniSetValue(doc, section, key, Quote(text).c_str());
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

BOOL IniSetStringA(IniDoc* doc, const WCHAR* section, const WCHAR* key, const char* text) {
  if (text == nullptr) return Invalid();
  try {
    std::wstring wide;
    if (!DecodeAnsi(text, &wide)) return FALSE;
    return IniSetString(doc, section, key, wide.c_str());
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

BOOL IniGetString(const IniDoc* doc, const WCHAR* section, const WCHAR* key, WCHAR* buffer, DWORD size) {
  if (doc == nullptr || !Filled(section) || !Filled(key) || buffer == nullptr || size == 0) return Invalid();
  try {
    const std::wstring raw = RawValue(doc, section, key);
    // A missing or empty value leaves the buffer untouched and still succeeds, so a caller can put
    // its default there first. A stored pair of quotes is not empty here and does clear the
    // buffer.
    if (raw.empty()) return TRUE;
    const std::wstring text = Unquote(raw);
    wmemset(buffer, L'\0', size);
    wcsncpy(buffer, text.c_str(), std::min<size_t>(text.size(), size - 1));
    buffer[size - 1] = L'\0';
    return TRUE;
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

BOOL IniGetStringA(const IniDoc* doc, const WCHAR* section, const WCHAR* key, char* buffer, DWORD bytes) {
  if (doc == nullptr || !Filled(section) || !Filled(key) || buffer == nullptr || bytes == 0) return Invalid();
  // Unlike IniGetString, this clears the buffer at once, so a missing key gives an empty text and
  // no earlier content survives.
  memset(buffer, 0, bytes);
  try {
    const std::wstring raw = RawValue(doc, section, key);
    if (raw.empty()) return TRUE;
    std::string ansi;
    if (!EncodeAnsi(Unquote(raw), &ansi)) return FALSE;
    // The terminator needs one byte more: a text of 8 bytes needs a buffer of 9. A text that does
    // not fit fails instead of being cut, which could split a multibyte character.
    if (ansi.size() + 1 > bytes) {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return FALSE;
    }
    memcpy(buffer, ansi.data(), ansi.size());
    return TRUE;
  } catch (const std::bad_alloc&) {
    return OutOfMemory();
  }
}

BOOL IniSetInt(IniDoc* doc, const WCHAR* section, const WCHAR* key, int32_t value) {
  // The longest value, -2147483648, takes 11 characters and a terminator.
  WCHAR text[16];
  swprintf(text, 16, L"%d", static_cast<int>(value));
  return IniSetValue(doc, section, key, text);
}

BOOL IniGetInt(const IniDoc* doc, const WCHAR* section, const WCHAR* key, int32_t* value) {
  if (value != nullptr) *value = 0;
  if (doc == nullptr || !Filled(section) || !Filled(key) || value == nullptr) return Invalid();
  WCHAR text[64];
  // A missing key reads as 0, as does a value that does not start with a number, while "12abc"
  // gives 12. IniHasValue tells a missing key from a stored 0.
  IniGetValue(doc, section, key, L"0", text, 64);
  *value = static_cast<int32_t>(wcstol(text, nullptr, 10));
  return TRUE;
}

bool IniHasValue(const IniDoc* doc, const WCHAR* section, const WCHAR* key) {
  if (doc == nullptr || !Filled(section) || !Filled(key)) return false;
  const IniLine* line = FindKey(doc, section, key);
  return line != nullptr && !line->value.empty();
}

// Finds the best line to name in a message: the key's own, else that of its section's header, else
// 0. A key set after parsing gives 0 as well.
int IniKeyLine(const IniDoc* doc, const WCHAR* section, const WCHAR* key) {
  if (doc == nullptr || !Filled(section) || !Filled(key)) return 0;
  const IniLine* line = FindKey(doc, section, key);
  if (line != nullptr) return line->number;
  const IniSection* found = FindSection(doc, section);
  return found != nullptr ? found->number : 0;
}

bool IniFindRepeat(const IniDoc* doc, IniRepeat* repeat) {
  if (doc == nullptr || repeat == nullptr) return false;
  // Hashed, so a file of many short lines costs no more than reading it.
  std::unordered_map<std::wstring, int> sections;
  for (const IniSection& section : doc->sections) {
    if (!section.name.empty()) {
      // When the name is already there, emplace returns the earlier entry, whose number is the
      // line of the first occurrence.
      const auto [at, fresh] = sections.emplace(section.name, section.number);
      if (!fresh) {
        *repeat = IniRepeat{section.name, L"", section.number, at->second};
        return true;
      }
    }
    // Made anew for each section, so the same key in two sections is no repeat.
    std::unordered_map<std::wstring, int> keys;
    for (const IniLine& line : section.lines) {
      if (line.kind != 1) continue;
      const auto [at, fresh] = keys.emplace(line.key, line.number);
      if (!fresh) {
        *repeat = IniRepeat{section.name, line.key, line.number, at->second};
        return true;
      }
    }
  }
  return false;
}

bool IniHasSection(const IniDoc* doc, const WCHAR* section) {
  // A null document counts no sections, so the answer is false without touching it.
  for (size_t i = 0; i < IniSectionCount(doc); ++i) {
    if (wcscmp(IniSectionName(doc, i), section) == 0) return true;
  }
  return false;
}

size_t IniSectionCount(const IniDoc* doc) { return doc != nullptr ? doc->sections.size() : 0; }

// The document must not be null, and an index out of range throws std::out_of_range. The pointer
// belongs to the document.
const WCHAR* IniSectionName(const IniDoc* doc, size_t section) { return doc->sections.at(section).name.c_str(); }

size_t IniLineCount(const IniDoc* doc, size_t section) { return doc->sections.at(section).lines.size(); }

// The view borrows the line's strings, so it must not be used after the document is changed or
// freed.
IniLineView IniLineAt(const IniDoc* doc, size_t section, size_t line) {
  const IniLine& l = doc->sections.at(section).lines.at(line);
  return {l.raw.c_str(), l.kind, l.key.c_str(), l.value.c_str()};
}
