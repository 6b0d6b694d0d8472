// What the sources describe, before it is laid out into a file.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "source_error.h"

namespace xqfc {

enum class FieldType { U8, I8, U16, I16, U32, I32, Char, WChar, WText, AText, Bytes, LBytes, Pairs };

struct Field {
  std::string name;
  FieldType type = FieldType::U32;
  uint32_t width = 0;   // Char/WChar: characters; Bytes: bytes; Pairs: width of key and of value
  int64_t offset = -1;  // -1: right behind the field declared before it
  std::string defaultValue;
  bool hasDefault = false;
  Where where;
};

// A record shape: fixed fields at offsets. With `head` the record starts with
// the 16-byte item head (key, ASCII text, text, value) that the items supply.
struct Layout {
  std::string name;
  uint32_t size = 0;
  bool head = false;
  std::vector<Field> fields;
  Where where;
  const Field* Find(const std::string& fieldName) const;
};

struct Attr {
  std::string value;
  Where where;
};

// One item, table row, macro entry or range record, as written in a source.
struct Item {
  std::string key;
  bool hasText = false;
  std::string text;  // UTF-8 as written
  std::map<std::string, Attr> attrs;
  std::vector<std::pair<std::string, std::string>> lines;  // macro entry: line name, text
  std::vector<Where> lineWheres;
  Where where;
};

// A constraint rule as written: conditions, postfix tokens, actions.
struct CstRuleSource {
  int32_t kind = 0;
  std::string target, second, option;  // target feature, its second name, target option
  struct Condition {
    std::string feature, option;
    int32_t compare = 0;
  };
  std::vector<Condition> conditions;
  std::vector<int32_t> tokens;
  bool hasTokens = false;
  std::vector<std::pair<int32_t, int32_t>> actions;
  Where where;
};

enum class SectionKind { Strings, Records, Table, Values, Range, Macros, CstHeader, CstRules };

struct Section {
  std::string name;
  SectionKind kind = SectionKind::Strings;
  std::string layoutName;  // Records, Range
  const Layout* layout = nullptr;
  std::vector<Item> items;  // Range: items[0] is the range record's fields when `hasRange`
  bool hasRange = false;
  Item range;
  std::vector<CstRuleSource> rules;
  Where where;
};

enum class FileForm { Xqf, Macro, Constraint };

struct Model {
  FileForm form = FileForm::Xqf;
  std::deque<Section> sections;           // stable addresses while sources add to them
  std::map<std::string, Layout> layouts;  // by lower-case name
};

const char* KindName(SectionKind kind);
std::string Lower(const std::string& s);

}  // namespace xqfc
