// Splits a data source into statements. A statement is one line; a line that
// starts with blanks continues the statement before it. "#" starts a comment
// outside quotes. Tokens are words, "quoted texts" (only \" and \\ are
// escapes; any other backslash stays as it is), 'raw texts' (no escapes at
// all), name=value attributes and [section headers].
#pragma once

#include <string>
#include <vector>

#include "source_error.h"

namespace xqfc {

struct Token {
  enum Kind { Word, Text, Attr, Header } kind = Word;
  std::string name;     // Attr: the name; Header: the text between the brackets
  std::string value;    // Word/Text: the token; Attr: the value
  bool quoted = false;  // Attr: the value was quoted
  Where where;
};

struct Statement {
  std::vector<Token> tokens;
  Where where;
};

std::vector<Statement> LexSource(const std::string& fileName, const std::string& content);

}  // namespace xqfc
