/*
 * Turns lexed statements into a Model and checks values on the way, so that a fault is reported at
 * its source line. BuildModel makes two passes with one Builder: CollectLayouts sees every file
 * first, then AddFolder goes through the folders, base first, so a section may use a layout
 * declared in a later file. Each section header picks where the statements below it go, and
 * AddToSection treats them by the section's kind. Keyed items end in Place, which tells an
 * overlay's replacement from a repeat by the keys seen in the current folder.
 */
#include "source_reader.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "layouts.h"
#include "source_lexer.h"
#include "text_codec.h"

namespace xqfc {
namespace {

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The ASCII test comes first, so the byte count compared with maxChars is also the character
// count. An empty name passes; a caller that needs a name has to test for it.
void CheckName(const std::string& name, size_t maxChars, const Where& where, const char* what) {
  for (unsigned char c : name) {
    if (c < 0x20 || c >= 0x7F) Fail(where, std::string(what) + " \"" + name + "\" must be printable ASCII");
  }
  if (name.size() > maxChars) {
    Fail(where, std::string(what) + " \"" + name + "\" is longer than " + std::to_string(maxChars) + " characters");
  }
}

bool IsText(const Token& t) { return t.kind == Token::Text; }
bool IsWordOrText(const Token& t) { return t.kind == Token::Word || t.kind == Token::Text; }

struct Block {
  enum { None, LayoutBlock, SectionBlock } kind = None;
  Layout* layout = nullptr;
  Section* section = nullptr;
};

class Builder {
 public:
  Builder(FileForm form) {
    model_.form = form;
    AddBuiltinLayouts(model_.layouts);
  }

  // Fields go to the layout header seen last; any other header sets current to null, which skips
  // the rows of sections. The pointer stays valid while layouts are added, since a std::map does
  // not move its nodes.
  void CollectLayouts(const std::vector<Statement>& statements) {
    Layout* current = nullptr;
    for (const auto& st : statements) {
      const Token& first = st.tokens[0];
      if (first.kind == Token::Header) {
        auto words = Split(first.name);
        current = !words.empty() && words[0] == "layout" ? StartLayout(st, words) : nullptr;
      } else if (current) {
        AddField(*current, ParseField(st));
      }
    }
  }

  // Seen keys are forgotten per folder, not per file: one key in two files of a folder fails,
  // while the same key in the next folder replaces.
  void AddFolder(const std::vector<std::pair<std::string, std::vector<Statement>>>& files, bool overlay) {
    overlay_ = overlay;
    seenThisFolder_.clear();
    wholeThisFolder_.clear();
    lastEntry_.clear();
    for (const auto& [path, statements] : files) AddFile(statements);
  }

  // Moving keeps the map nodes in place, so Section::layout still points to the right Layout; in a
  // copied Model it would point into the model copied from. Call it last.
  Model Take() { return std::move(model_); }

 private:
  // Builds the layout in a local and stores it only when the whole header has passed. A base lends
  // its size, head flag and fields as a copy, so [layout B : A] with nothing behind it has the
  // shape of A, and a size, head or bare given there overrides the copy.
  Layout* StartLayout(const Statement& st, const std::vector<std::string>& words) {
    // [layout Name] or [layout Name : Base]
    if (words.size() != 2 && !(words.size() == 4 && words[2] == ":")) {
      Fail(st.where, "a layout header is written [layout Name] or [layout Name : Base]");
    }
    Layout layout;
    layout.name = words[1];
    layout.where = st.where;
    CheckName(layout.name, 64, st.where, "layout name");
    if (model_.layouts.count(Lower(layout.name))) Fail(st.where, "layout " + layout.name + " is declared twice");
    if (words.size() == 4) {
      // Only layouts read so far are found, so a base has to come earlier in the file or in a file
      // read before.
      auto base = model_.layouts.find(Lower(words[3]));
      if (base == model_.layouts.end()) Fail(st.where, "base layout " + words[3] + " is not declared before");
      layout.size = base->second.size;
      layout.head = base->second.head;
      layout.fields = base->second.fields;
    }
    bool sawSize = false, sawHead = false;
    for (size_t i = 1; i < st.tokens.size(); ++i) {
      const Token& t = st.tokens[i];
      if (t.kind == Token::Word && (t.value == "head" || t.value == "bare")) {
        layout.head = t.value == "head";
        sawHead = true;
      } else if (t.kind == Token::Word && !sawSize) {
        layout.size = static_cast<uint32_t>(ParseNumber(t.value, 1, 1 << 20, t.where));
        sawSize = true;
      } else {
        Fail(t.where, "a layout header is followed by its size and head or bare");
      }
    }
    if (words.size() == 2 && (!sawSize || !sawHead))
      Fail(st.where, "layout " + layout.name + " needs a size and head or bare");
    // Tested last because the two may come from different places, for example the head from the
    // base and a size of 8 from this header.
    if (layout.head && layout.size < 16) Fail(st.where, "a layout with the item head is at least 16 bytes");
    Layout& stored = model_.layouts[Lower(layout.name)];
    stored = std::move(layout);
    return &stored;
  }

  void AddFile(const std::vector<Statement>& statements) {
    Block block;
    lastEntry_.clear();
    for (const auto& st : statements) {
      const Token& first = st.tokens[0];
      if (first.kind == Token::Header) {
        auto words = Split(first.name);
        if (!words.empty() && words[0] == "layout") {
          block = Block{Block::LayoutBlock};
        } else {
          block = Block{Block::SectionBlock, nullptr, StartSection(st)};
        }
        continue;
      }
      if (block.kind == Block::None) Fail(st.where, "statement outside a [section]");
      if (block.kind == Block::LayoutBlock) continue;  // read by CollectLayouts
      AddToSection(*block.section, st);
    }
  }

  Section* StartSection(const Statement& given) {
    // An overlay may end the header with "whole": its items then replace
    // the base's section as a whole instead of item by item.
    Statement st = given;
    // Needs more than two tokens, so the word is not taken for the kind itself. In an overlay, [X]
    // records whole therefore fails for want of a layout name.
    const bool whole = st.tokens.size() > 2 && st.tokens.back().kind == Token::Word && st.tokens.back().value == "whole";
    if (whole) {
      if (!overlay_) Fail(st.where, "only an overlay replaces a section whole");
      st.tokens.pop_back();
    }
    Section* section = FindOrAddSection(st);
    // The insert succeeds only for the first whole header of this name in the folder. A second
    // one, perhaps in another file, adds to the emptied section, so the overlay's own items are
    // not lost.
    if (whole && wholeThisFolder_.insert(Lower(section->name)).second) {
      section->items.clear();
      section->hasRange = false;
    }
    return section;
  }

  Section* FindOrAddSection(const Statement& st) {
    const Token& header = st.tokens[0];
    std::string name = header.name;
    CheckName(name, 31, st.where, "section name");
    if (name.empty()) Fail(st.where, "section without a name");
    if (st.tokens.size() < 2 || st.tokens[1].kind != Token::Word) {
      Fail(st.where, "section [" + name + "] needs a kind: strings, records LAYOUT, table, values, range [LAYOUT]" +
                         ", macros or header");
    }
    static const std::pair<const char*, SectionKind> kinds[] = {
        {"strings", SectionKind::Strings},  {"records", SectionKind::Records}, {"table", SectionKind::Table},
        {"values", SectionKind::Values},    {"range", SectionKind::Range},     {"macros", SectionKind::Macros},
        {"header", SectionKind::CstHeader}, {"rules", SectionKind::CstRules}};
    Section s;
    s.name = name;
    s.where = st.where;
    bool found = false;
    for (const auto& [word, kind] : kinds) {
      if (st.tokens[1].value == word) {
        s.kind = kind;
        found = true;
      }
    }
    if (!found) Fail(st.where, "unknown section kind " + st.tokens[1].value);
    CheckFormAllows(s);
    bool wantsLayout = s.kind == SectionKind::Records || s.kind == SectionKind::Range;
    if (st.tokens.size() > 3 || (st.tokens.size() == 3 && !wantsLayout)) {
      Fail(st.where, "unexpected words behind section [" + name + "] " + KindName(s.kind));
    }
    if (s.kind == SectionKind::Records && st.tokens.size() != 3) Fail(st.where, "records need a layout name");
    if (wantsLayout) {
      // A range without a layout name gets the layout called Range, so [X] range and [X] range
      // Range count as the same declaration.
      s.layoutName = st.tokens.size() == 3 ? st.tokens[2].value : "Range";
      auto it = model_.layouts.find(Lower(s.layoutName));
      if (it == model_.layouts.end()) Fail(st.where, "layout " + s.layoutName + " is not declared");
      s.layout = &it->second;
      if (s.kind == SectionKind::Range && s.layout->head) Fail(st.where, "a range record has no item head");
    }
    for (auto& existing : model_.sections) {
      if (Lower(existing.name) != Lower(name)) continue;
      if (existing.kind != s.kind || Lower(existing.layoutName) != Lower(s.layoutName)) {
        Fail(st.where, "section [" + name + "] was declared at " + existing.where.file + ":" +
                           std::to_string(existing.where.line) + " as another kind or layout");
      }
      return &existing;  // several files add to one section; overlays replace by key
    }
    model_.sections.push_back(std::move(s));
    // Block and lastEntry_ keep this address, so sections must not be moved or removed while
    // sources are read.
    return &model_.sections.back();
  }

  // Runs before the section enters the model, which therefore holds no kind foreign to its form:
  // Macro takes strings, table and macros, Constraint takes header and rules, and Xqf takes the
  // kinds other than macros, header and rules.
  void CheckFormAllows(const Section& s) {
    bool ok = false;
    switch (model_.form) {
      case FileForm::Xqf:
        ok = s.kind != SectionKind::Macros && s.kind != SectionKind::CstHeader && s.kind != SectionKind::CstRules;
        break;
      case FileForm::Macro:
        ok = s.kind == SectionKind::Strings || s.kind == SectionKind::Table || s.kind == SectionKind::Macros;
        break;
      case FileForm::Constraint:
        ok = s.kind == SectionKind::CstHeader || s.kind == SectionKind::CstRules;
        break;
    }
    if (!ok) Fail(s.where, std::string("a ") + KindName(s.kind) + " section does not belong in this file");
  }

  // Places `item` in the section: a new key is added; in an overlay a known
  // key replaces the base's item; twice the same key in one folder fails.
  void Place(Section& s, Item item) {
    // CheckName has limited both parts to 0x20 to 0x7E, so the newline cannot occur inside either,
    // and two different pairs never give one id.
    std::string id = Lower(s.name) + "\n" + Lower(item.key);
    for (auto& existing : s.items) {
      // Items with an empty key match nothing and are appended, so a section can hold several.
      if (Lower(existing.key) != Lower(item.key) || item.key.empty()) continue;
      if (seenThisFolder_.count(id)) {
        Fail(item.where, "\"" + item.key + "\" is already in [" + s.name + "] at " + existing.where.file + ":" +
                             std::to_string(existing.where.line));
      }
      if (!overlay_) break;
      seenThisFolder_.insert(id);
      // Replaces in place and as a whole: the item keeps the base's position, but attributes, text
      // and macro lines that the overlay leaves out are gone. With Sword in the base, an overlay's
      // sword takes its slot, and a further SWORD in that overlay fails.
      existing = std::move(item);
      return;
    }
    if (!item.key.empty()) seenThisFolder_.insert(id);
    s.items.push_back(std::move(item));
  }

  void AddToSection(Section& s, const Statement& st) {
    const auto& t = st.tokens;
    Item item;
    item.where = st.where;
    switch (s.kind) {
      case SectionKind::Table:
      case SectionKind::Values:
      case SectionKind::CstHeader: {
        if (t.size() != 2 || !IsWordOrText(t[0]) || !IsWordOrText(t[1])) {
          Fail(st.where, std::string("a ") + KindName(s.kind) + " row is written: name value");
        }
        item.key = t[0].value;
        CheckName(item.key, s.kind == SectionKind::CstHeader ? 63 : 31, st.where, "row name");
        item.hasText = true;
        item.text = t[1].value;
        // The length is counted after conversion to code page 1252, where an accented letter is
        // one byte and not the two of UTF-8; the stored text stays UTF-8.
        size_t max = s.kind == SectionKind::Table ? 31 : s.kind == SectionKind::Values ? 255 : 127;
        if (ToAnsi(item.text, st.where).size() > max) {
          Fail(st.where, "row value is longer than " + std::to_string(max) + " characters");
        }
        if (s.kind == SectionKind::CstHeader && !s.items.empty() && !overlay_) {
          Fail(st.where, "the constraint header holds one version row");
        }
        // In an overlay the new row takes the place of the old one even under another name, which
        // Place alone would append as a second row.
        if (s.kind == SectionKind::CstHeader) s.items.clear();
        Place(s, std::move(item));
        return;
      }
      case SectionKind::CstRules:
        // Rules carry no key, so an overlay's rules are added behind the rules already there.
        return AddRuleStatement(s, st);
      case SectionKind::Macros: {
        if (t[0].kind == Token::Word && t[0].value == "entry") {
          if (t.size() != 2 || !IsWordOrText(t[1])) Fail(st.where, "an entry is written: entry NAME");
          item.key = t[1].value;
          CheckName(item.key, 31, st.where, "entry name");
          // Keeps the key and not a pointer, because a later push_back may move the items. It is
          // noted before Place, which takes the item away.
          lastEntry_[&s] = item.key;
          Place(s, std::move(item));
          // The plug-in loads no section of more entries than this.
          if (s.items.size() > 512) Fail(st.where, "[" + s.name + "] holds more than 512 entries");
          return;
        }
        if (t[0].kind == Token::Word && t[0].value == "line") {
          if (t.size() != 3 || !IsWordOrText(t[1]) || !IsText(t[2]))
            Fail(st.where, "a line is written: line NAME \"text\"");
          if (!lastEntry_.count(&s)) Fail(st.where, "line before any entry of [" + s.name + "]");
          CheckName(t[1].value, 31, st.where, "line name");
          // The plug-in keeps 511 bytes of a line, 255 of a named macro's.
          const size_t limit = Lower(s.name) == "macro" ? 255 : 511;
          if (ToAnsi(t[2].value, st.where).size() > limit) {
            Fail(st.where, "macro line is longer than " + std::to_string(limit) + " bytes");
          }
          // Lines go to the entry placed last (it may have replaced a base entry).
          Item* entry = EntryNamed(s, lastEntry_[&s]);
          // Both lists grow together: lineWheres[i] is the source position of lines[i].
          entry->lines.emplace_back(t[1].value, t[2].value);
          entry->lineWheres.push_back(st.where);
          return;
        }
        Fail(st.where, "a macros section holds entry and line statements");
      }
      case SectionKind::Range:
        // Only the bare word opens the range record; an item whose key is range has to be quoted.
        if (t[0].kind == Token::Word && t[0].value == "range") {
          if (s.hasRange && !overlay_) Fail(st.where, "[" + s.name + "] has its range already");
          s.hasRange = true;
          // Starts from an empty item, so an overlay's range keeps none of the base's attributes
          // and has to give each one it wants.
          s.range = Item{};
          s.range.where = st.where;
          for (size_t i = 1; i < t.size(); ++i) {
            if (t[i].kind != Token::Attr) Fail(t[i].where, "a range is written: range min=N max=N default=N ...");
            s.range.attrs[t[i].name] = Attr{t[i].value, t[i].where};
          }
          std::vector<EncodedField> unused;
          // A trial run for its faults: the callback answers 1 to whatever bytes it gets, and the
          // outcome is dropped.
          EncodeRecord(*s.layout, s.range, [](const std::vector<uint8_t>&) { return 1u; }, &unused, {});
          return;
        }
        [[fallthrough]];
      case SectionKind::Strings:
      case SectionKind::Records: {
        if (!IsWordOrText(t[0])) Fail(st.where, "an item starts with its key");
        item.key = t[0].value;
        CheckName(item.key, 31, st.where, "key");
        size_t i = 1;
        if (i < t.size() && IsText(t[i])) {
          item.hasText = true;
          item.text = t[i++].value;
        }
        for (; i < t.size(); ++i) {
          if (t[i].kind != Token::Attr)
            Fail(t[i].where, "unexpected \"" + t[i].value + "\": attributes are name=value");
          if (item.attrs.count(t[i].name)) Fail(t[i].where, "attribute " + t[i].name + " given twice");
          item.attrs[t[i].name] = Attr{t[i].value, t[i].where};
        }
        bool bare = s.kind == SectionKind::Records && !s.layout->head;
        if (item.hasText && bare) Fail(st.where, "layout " + s.layoutName + " has no item head for a text");
        if (s.kind != SectionKind::Records) {
          for (const auto& [name, attr] : item.attrs) {
            if (name != "ascii") Fail(attr.where, "a string item takes only a text and ascii=\"...\"");
          }
        }
        // Catch bad values at their line now rather than when writing.
        std::vector<EncodedField> unused;
        if (s.kind == SectionKind::Records) {
          // With an item head, value and ascii belong to the head and not to a layout field, so
          // their names are passed along, and the lines below check them.
          EncodeRecord(
              *s.layout, item, [](const std::vector<uint8_t>&) { return 1u; }, &unused,
              s.layout->head ? std::vector<std::string>{"value", "ascii"} : std::vector<std::string>{});
          // The range spans signed and unsigned 32 bits, so -1 and 0xFFFFFFFF both pass.
          if (item.attrs.count("value")) ParseNumber(item.attrs["value"].value, INT32_MIN, UINT32_MAX, st.where);
        }
        if (item.hasText && ToUtf16(item.text, st.where).size() > 290)
          Fail(st.where, "text is longer than 290 UTF-16 units");
        if (item.attrs.count("ascii") && ToAnsi(item.attrs["ascii"].value, st.where).size() > 290) {
          Fail(st.where, "ASCII text is longer than 290 characters");
        }
        Place(s, std::move(item));
        return;
      }
    }
  }

  // rule KIND TARGET [OPTION] [second=NAME] | cond FEATURE COMPARE [OPTION]
  // | expr TOKEN... | action KIND [ARGUMENT]
  void AddRuleStatement(Section& s, const Statement& st) {
    const auto& t = st.tokens;
    // Gives an empty string past the end, which is how an optional word that was left out reads as
    // empty.
    auto word = [&](size_t i) -> std::string {
      if (i >= t.size()) return {};
      if (!IsWordOrText(t[i])) Fail(t[i].where, "unexpected attribute " + t[i].name);
      return t[i].value;
    };
    auto keyword = [&](const std::string& text, const Where& where) {
      if (ToUtf16(text, where).size() > 31) Fail(where, "\"" + text + "\" is longer than 31 characters");
      return text;
    };
    static const std::pair<const char*, int32_t> kinds[] = {
        {"forced", 1022}, {"prohibit", 1023}, {"hint", 1024}, {"release", 1025}};
    static const std::pair<const char*, int32_t> compares[] = {{"eq", 1005}, {"ne", 1006}, {"lt", 1009},
                                                               {"gt", 1010}, {"le", 1011}, {"ge", 1013}};
    // hint is also a rule kind, with 1024 there and 1032 here, so the tables must stay apart.
    static const std::pair<const char*, int32_t> actions[] = {
        {"disable", 1028}, {"question", 1029}, {"refusal", 1030}, {"tip", 1031}, {"hint", 1032}};
    // Names are tried first, then a number, so a code without a name can still be written. The
    // table comes by reference because the three arrays differ in length.
    auto code = [&](const std::string& text, const auto& table, const Where& where, const char* what) {
      for (const auto& [name, value] : table) {
        if (text == name) return value;
      }
      if (!text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) {
        return static_cast<int32_t>(ParseNumber(text, INT32_MIN, INT32_MAX, where));
      }
      Fail(where, std::string("unknown ") + what + " " + text);
    };
    const std::string verb = word(0);
    if (verb == "rule") {
      if (t.size() < 3) Fail(st.where, "a rule is written: rule KIND TARGET [OPTION] [second=NAME]");
      CstRuleSource rule;
      rule.where = st.where;
      rule.kind = code(word(1), kinds, st.where, "rule kind");
      // Needed for kinds written as numbers: 1030 gets through code() but is no rule kind.
      if (rule.kind < 1022 || rule.kind > 1025) Fail(st.where, "rule kind " + word(1) + " is not 1022 to 1025");
      rule.target = keyword(word(2), st.where);
      size_t i = 3;
      if (i < t.size() && IsWordOrText(t[i])) rule.option = keyword(word(i++), st.where);
      for (; i < t.size(); ++i) {
        if (t[i].kind != Token::Attr || t[i].name != "second") Fail(t[i].where, "a rule takes only second=NAME");
        rule.second = keyword(t[i].value, t[i].where);
      }
      s.rules.push_back(std::move(rule));
      return;
    }
    if (s.rules.empty()) Fail(st.where, verb + " before any rule of [" + s.name + "]");
    CstRuleSource& rule = s.rules.back();
    if (verb == "cond") {
      if (t.size() < 3 || t.size() > 4) Fail(st.where, "a condition is written: cond FEATURE COMPARE [OPTION]");
      if (rule.conditions.size() == 255) Fail(st.where, "a rule has at most 255 conditions");
      // The order follows the members of Condition, so the option (word 3) comes before the
      // comparison (word 2); a missing option is stored empty.
      rule.conditions.push_back(
          {keyword(word(1), st.where), keyword(word(3), st.where), code(word(2), compares, st.where, "comparison")});
    } else if (verb == "expr") {
      if (rule.hasTokens) Fail(st.where, "the rule has its expression already");
      // Kept apart from the token list because expr without tokens is accepted and still counts as
      // the rule's one expression.
      rule.hasTokens = true;
      for (size_t i = 1; i < t.size(); ++i) {
        std::string w = word(i);
        // Numbers end at 254, below the operator codes, so the two cannot be confused: expr 0 1
        // and end is stored as 0, 1, 1003, 1017.
        rule.tokens.push_back(w == "and"   ? 1003
                              : w == "or"  ? 1004
                              : w == "end" ? 1017
                                           : static_cast<int32_t>(ParseNumber(w, 0, 254, st.where)));
      }
    } else if (verb == "action") {
      if (t.size() < 2 || t.size() > 3) Fail(st.where, "an action is written: action KIND [ARGUMENT]");
      if (rule.actions.size() == 255) Fail(st.where, "a rule has at most 255 actions");
      // Without an argument 0 is stored, so action tip and action tip 0 are the same.
      rule.actions.emplace_back(
          code(word(1), actions, st.where, "action"),
          t.size() == 3 ? static_cast<int32_t>(ParseNumber(word(2), INT32_MIN, INT32_MAX, st.where)) : 0);
    } else {
      Fail(st.where, "a rules section holds rule, cond, expr and action statements");
    }
  }

  // Searches from the back because several entries may have an empty name, and a line belongs to
  // the last of them. A replaced base entry is found further forward by its key. The pointer holds
  // only until the next entry is added.
  static Item* EntryNamed(Section& s, const std::string& key) {
    for (auto it = s.items.rbegin(); it != s.items.rend(); ++it) {
      if (Lower(it->key) == Lower(key)) return &*it;
    }
    return &s.items.back();
  }

  Model model_;
  bool overlay_ = false;
  std::set<std::string> wholeThisFolder_;  // sections this overlay folder replaces whole
  // Section and key, joined as in Place, of the items the current folder has placed so far.
  std::set<std::string> seenThisFolder_;
  std::map<Section*, std::string> lastEntry_;
};

}  // namespace

// Returns an empty list, not a fault, when the folder is missing or holds no match; FindFirstFileA
// gives the same invalid handle for both.
std::vector<SourceFile> ReadSourceFolder(const std::string& folder) {
  std::vector<SourceFile> files;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "\\*.xqs").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return files;
  std::vector<std::string> names;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  // The order of FindNextFileA depends on the file system. Sorting fixes it, and with it the order
  // of items and which layouts can serve as a base.
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    std::string path = folder + "/" + name;
    std::ifstream in(folder + "\\" + name, std::ios::binary);
    if (!in) throw SourceError({path, 0}, "cannot be read");
    std::ostringstream content;
    // An empty file sets the failbit of content here, but str() still returns an empty text.
    content << in.rdbuf();
    files.push_back(SourceFile{path, content.str()});
  }
  return files;
}

// Layout files are read for layouts alone; section rows in them are passed over. The folders'
// statements are kept in lexed because the second pass needs them once all layouts are known.
Model BuildModel(FileForm form, const std::vector<SourceFile>& layoutFiles,
                 const std::vector<std::vector<SourceFile>>& folders) {
  Builder builder(form);
  std::vector<std::vector<std::pair<std::string, std::vector<Statement>>>> lexed;
  for (const auto& f : layoutFiles) builder.CollectLayouts(LexSource(f.path, f.content));
  for (const auto& folder : folders) {
    // Added for an empty folder too, so index 0 stays the base and every later index an overlay.
    lexed.emplace_back();
    for (const auto& f : folder) {
      auto statements = LexSource(f.path, f.content);
      builder.CollectLayouts(statements);
      lexed.back().emplace_back(f.path, std::move(statements));
    }
  }
  for (size_t i = 0; i < lexed.size(); ++i) builder.AddFolder(lexed[i], i > 0);
  return builder.Take();
}

}  // namespace xqfc
