/*
 * Cuts the text of one source into lines and each line into tokens, then groups the lines into
 * statements. LexSource walks the lines and hands each to LexLine, which picks a reader by the
 * first character and shares its index i with it, so that i ends up behind what was read. A line
 * without tokens is dropped, a line that starts with a blank joins the statement before it, and
 * every other line opens a new one. Faults are thrown through Fail with the line's position.
 */
#include "source_lexer.h"

namespace xqfc {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted text starting at line[i] == '"'; leaves i behind the closing quote.
std::string ReadQuoted(const std::string& line, size_t& i, const Where& where) {
  std::string out;
  for (++i; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      ++i;
      return out;
    }
    // The escaped character is consumed here, so \" never reaches the closing-quote test: "a\"b"
    // gives a"b, while "C:\dir" keeps its backslash.
    if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) c = line[++i];
    out += c;
  }
  Fail(where, "text has no closing quote");
}

// Reads a raw text starting at line[i] == '\'': no escapes, it ends at the
// next single quote.
std::string ReadRaw(const std::string& line, size_t& i, const Where& where) {
  size_t close = line.find('\'', i + 1);
  if (close == std::string::npos) Fail(where, "text has no closing single quote");
  std::string out = line.substr(i + 1, close - i - 1);
  i = close + 1;
  return out;
}

// Stops at =, # and quotes as well as at blanks, and may return an empty word; LexLine turns that
// into a fault.
std::string ReadWord(const std::string& line, size_t& i) {
  size_t start = i;
  while (i < line.size() && !IsBlank(line[i]) && line[i] != '=' && line[i] != '"' && line[i] != '\'' && line[i] != '#')
    ++i;
  return line.substr(start, i - start);
}

void LexLine(const std::string& line, const Where& where, std::vector<Token>& out) {
  size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size() || line[i] == '#') return;
    Token t;
    t.where = where;
    if (line[i] == '"' || line[i] == '\'') {
      t.kind = Token::Text;
      t.value = line[i] == '"' ? ReadQuoted(line, i, where) : ReadRaw(line, i, where);
    } else if (line[i] == '[') {
      size_t close = line.find(']', i);
      if (close == std::string::npos) Fail(where, "section header has no closing ]");
      t.kind = Token::Header;
      t.name = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      std::string word = ReadWord(line, i);
      if (word.empty()) Fail(where, std::string("unexpected character '") + line[i] + "'");
      if (i < line.size() && line[i] == '=') {
        ++i;
        t.kind = Token::Attr;
        t.name = word;
        if (i < line.size() && (line[i] == '"' || line[i] == '\'')) {
          t.quoted = true;
          t.value = line[i] == '"' ? ReadQuoted(line, i, where) : ReadRaw(line, i, where);
        } else {
          t.value = ReadWord(line, i);
          if (t.value.empty()) Fail(where, "attribute " + word + "= has no value");
        }
      } else {
        t.value = word;
      }
    }
    // Refuses glued tokens such as a"b" or x=1=2 after their first part; only a comment may follow
    // without a blank.
    if (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
      Fail(where, "tokens must be separated by blanks");
    }
    out.push_back(std::move(t));
  }
}

}  // namespace

std::vector<Statement> LexSource(const std::string& fileName, const std::string& content) {
  std::vector<Statement> statements;
  size_t pos = 0;
  int lineNo = 0;
  if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;  // a UTF-8 byte-order mark
  while (pos < content.size()) {
    size_t end = content.find('\n', pos);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(pos, end - pos);
    pos = end + 1;
    Where where{fileName, ++lineNo};
    if (line.find('\0') != std::string::npos) Fail(where, "line holds a NUL byte");
    std::vector<Token> tokens;
    LexLine(line, where, tokens);
    // Empty and comment lines leave here, so they do not end a statement, and line[0] below is
    // sure to exist.
    if (tokens.empty()) continue;
    if (IsBlank(line[0])) {
      if (statements.empty()) Fail(where, "continuation line without a statement before it");
      for (auto& t : tokens) statements.back().tokens.push_back(std::move(t));
    } else {
      statements.push_back(Statement{std::move(tokens), where});
    }
  }
  return statements;
}

}  // namespace xqfc
