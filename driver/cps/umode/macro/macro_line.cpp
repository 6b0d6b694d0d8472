#include "cps/umode/macro/macro_line.h"

#include <cstring>
#include <memory>

#include "cps/umode/spool/spool_text.h"
#include "cps/umode/macro/macro_placeholder.h"
#include "cps/umode/macro/macro_values.h"

namespace {

inline constexpr size_t kTemplateBytes = 512;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// Where the quoted text ends: the closing quote, or null when there is none.
const char* ClosingQuote(const char* text) {
  const char* p = text + (*text == '"' ? 1 : 0);
  while (*p != 0) {
    if (*p == '"') return p;
    if (*p == '\\') {
      ++p;
      if (*p == 0) return nullptr;
      if (*p == 'x') {
        for (int i = 0; i < 2; ++i) {
          ++p;
          if (*p == 0) return nullptr;
        }
      }
    }
    ++p;
  }
  return nullptr;
}

bool NameEquals(const char (&field)[32], const char* name) {
  return std::strncmp(field, name, sizeof field) == 0 && std::strlen(name) < sizeof field;
}

// Position of the row whose `field` is `name`, else of the end row; 0 for no
// rows or no name.
template <typename Row>
size_t FindNamedRow(const Row* rows, const char (Row::*field)[32], const char* name) {
  if (rows == nullptr || name == nullptr) return 0;
  size_t i = 0;
  while ((rows[i].*field)[0] != 0 && !NameEquals(rows[i].*field, name)) ++i;
  return i;
}

}  // namespace

size_t UnquoteMacroText(const char* text, char* out, size_t size) {
  if (text == nullptr || out == nullptr) return 0;
  const char* p = text + (*text == '"' ? 1 : 0);
  size_t n = 0;
  while (n < size && *p != 0 && *p != '"') {
    char c = *p++;
    if (c == '\\') {
      if (*p == 0) break;  // a lone backslash ends the text
      c = *p++;
      switch (c) {
        case 'n':
          c = '\n';
          break;
        case 'r':
          c = '\r';
          break;
        case 'x': {
          int high = 0, low = 0;
          if (*p != 0) high = HexDigit(*p++);
          if (*p != 0) low = HexDigit(*p++);
          c = static_cast<char>(high << 4 | low);
          break;
        }
        default:
          break;  // \" \\ and any other character stand for themselves
      }
    }
    out[n++] = c;
  }
  return n;
}

bool IsOmittableMacroLine(const char* text) {
  if (text == nullptr) return false;
  const char* quote = ClosingQuote(text);
  if (quote == nullptr) return false;
  const char* slash = std::strchr(quote + 1, '/');
  return slash != nullptr && std::strncmp(slash, "/OMIT", 5) == 0;
}

size_t FindMacroLine(const MACRO_LINE* lines, const char* name) { return FindNamedRow(lines, &MACRO_LINE::name, name); }

size_t FindMacroKeyRow(const MACRO_KEY_ROW* rows, const char* key) {
  return FindNamedRow(rows, &MACRO_KEY_ROW::key, key);
}

int ExpandMacroLine(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* text, MacroJob* values) {
  if (text == nullptr) return 0;
  if (*text == 0) return 1;
  // The job's values are read only when a placeholder asks for one of them.
  std::unique_ptr<MacroJob> own;
  char source[kTemplateBytes + 1] = {};
  UnquoteMacroText(text, source, kTemplateBytes);
  const bool omittable = IsOmittableMacroLine(text);

  char line[kSpoolLineBytes] = {};
  size_t used = 0;
  // Every piece is appended only when it fits with the terminating zero:
  // literal text as much as values, so the line is never overrun.
  auto append = [&](const char* bytes, size_t count) {
    if (count >= sizeof line - used) return false;
    std::memcpy(line + used, bytes, count);
    used += count;
    return true;
  };

  const char* rest = source;
  for (;;) {
    const char* percent = std::strchr(rest, '%');
    if (percent == nullptr || !IsMacroPlaceholder(percent)) break;  // the rest is literal
    if (!append(rest, static_cast<size_t>(percent - rest))) return 0;
    const char* close = std::strchr(percent, '}');
    if (close == nullptr) return 0;
    char value[kMacroValueLimit] = {};
    size_t length = 0;
    int cipher = 0;
    if (values == nullptr) {
      own = std::make_unique<MacroJob>();
      BeginMacroJob(job, own.get());
      values = own.get();
    }
    if (!FillMacroValue(values, percent, value, sizeof value, &length, &cipher)) return 0;
    if (omittable && value[0] == 0) return 1;
    if (!append(value, length)) return 0;
    rest = close + 1;
  }
  if (!append(rest, std::strlen(rest))) return 0;
  SpoolText(job, driver, std::string_view(line, std::strlen(line)));
  return 1;
}

void WriteMacroLine(const render::RenderJob& job, IPrintOemDriverPS* driver, const MACRO_LINE* lines, const char* name,
                    MacroJob* values) {
  if (lines == nullptr) return;
  ExpandMacroLine(job, driver, lines[FindMacroLine(lines, name)].text, values);
}
