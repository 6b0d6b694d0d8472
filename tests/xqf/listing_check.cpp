/*
 * Replays the compiler's tab-separated listing against an open file, one line at a time. Each line
 * is split into unescaped fields, and the first field picks the check. Lines for sections, items,
 * rows and macro entries move a position in the file, and the lines below them are compared at
 * that position, so the listing must be played in its own order. A mismatch is recorded as a
 * message and the run continues, so one pass reports them all.
 */
#include "listing_check.h"

#include <windows.h>

#include <cstring>
#include <sstream>

namespace xqftest {
namespace {

// Splits at real tabs and undoes backslash escapes in the same pass, so an escaped tab or newline
// stays inside its field. The characters a\tb give one field holding a, a tab and b. A backslash
// before any other character yields that character, so a doubled one gives a single backslash, and
// one that ends the line is kept. The result has at least one field, even for an empty line, which
// lets Line() read f[0] unchecked.
std::vector<std::string> SplitLine(const std::string& line) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c == '\\' && i + 1 < line.size()) {
      char e = line[++i];
      fields.back() += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The first call only measures and the second fills the buffer. The length is passed explicitly,
// so no terminator is counted in the result. An empty string gives a count of 0 and an empty
// result.
std::wstring Wide(const std::string& utf8) {
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

// Goes through UTF-16 because Windows has no direct conversion between two byte encodings. The
// code page is fixed at 1252 rather than the system's, so the expected bytes are the same on every
// machine: é, two bytes in UTF-8, becomes the single byte E9.
std::string Ansi(const std::string& utf8) {
  std::wstring w = Wide(utf8);
  int n = WideCharToMultiByte(1252, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(1252, 0, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// Writes two lower-case digits for each byte, high half first, so 0x0A gives "0a". The result is
// compared with the listing as text, so the case of the digits matters.
std::string Hex(const uint8_t* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

// Keeps the reading position between listing lines. Section() sets up the item list, chain and
// rows; Item() and Range() set the base for field offsets; Entry() starts the walk that
// MacroLine() advances. The handle is borrowed and stays open afterwards.
class Checker {
 public:
  Checker(XQFHANDLE* h, ListedForm form) : h_(h), form_(form) {}

  // Dispatches on the first field. The others are fetched with at(), so a line with too few fields
  // throws and ends the check instead of adding a message.
  void Line(const std::vector<std::string>& f) {
    const std::string& tag = f[0];
    if (tag == "section") return Section(f.at(1), f.at(2));
    if (tag == "item") return Item(f.at(1));
    if (tag == "text") return Text(f.at(1));
    if (tag == "ascii") return Ascii(f.at(1));
    if (tag == "value") return Value(f.at(1));
    if (tag == "field") return FieldCheck(f.at(1), f.at(2), std::stoul(f.at(3)), f.at(4));
    if (tag == "row") return Row(f.at(1), f.at(2));
    if (tag == "range") return Range();
    if (tag == "entry") return Entry(f.at(1));
    if (tag == "line") return MacroLine(f.at(1), f.at(2));
    if (tag == "header") return Header(f.at(1), f.at(2));
    if (tag == "rule") return Rule(f.at(1), f.at(2), f.at(3), f.at(4));
    if (tag == "cond") return Cond(f.at(1), f.at(2), f.at(3));
    if (tag == "token") return Token(f.at(1));
    if (tag == "action") return Action(f.at(1), f.at(2));
    Fail("unknown listing line " + tag);
  }

  std::vector<std::string> errors;
  size_t checked = 0;

 private:
  void Fail(const std::string& message) { errors.push_back("[" + section_ + "] " + item_ + ": " + message); }
  // Counts the check before looking at its outcome, so `checked` includes failures. One listing
  // line can count several times: an item in a strings section makes four checks. An unknown tag
  // goes straight to Fail() and is not counted.
  void Expect(bool ok, const std::string& message) {
    ++checked;
    if (!ok) Fail(message);
  }

  void Section(const std::string& name, const std::string& kind) {
    section_ = name;
    kind_ = kind;
    item_.clear();
    // Items, rows and macro entries share this index, and each section numbers its own from 0.
    index_ = 0;
    DWORD at = form_ == ListedForm::Macro ? XqfFindMacroSection(h_, name.c_str()) : XqfFindSection(h_, name.c_str());
    Expect(at != 0, "section not found");
    bool ok = form_ == ListedForm::Macro ? XqfOpenMacroItemsAt(h_, at, &items_) : XqfOpenItemsAt(h_, at, &items_);
    Expect(ok, "item list not readable");
    // The chain starts at the same item list that the offset table uses, so Item() can step
    // through both side by side.
    chain_ = XqfChainStart(h_, items_);
    // Cleared for every section, so a section without rows doesn't keep those of the one before.
    // The row size passed below must belong to the struct that Row() reads for the same kind.
    rows_ = {};
    if (kind == "table" || kind == "values") {
      Expect(XqfOpenRowsAt(h_, items_, kind == "table" ? sizeof(xqf::TableRow) : sizeof(xqf::ValueRow), &rows_),
             "table header not readable");
    }
  }

  // Strings are checked along the chain and through the offset table, which
  // must agree; records through the table.
  void Item(const std::string& key) {
    item_ = key;
    // The index moves on even when the lookup fails, so one bad item doesn't shift the checks of
    // those after it.
    DWORD byTable = XqfItemAt(h_, items_, index_++);
    Expect(byTable != 0, "not in the offset table");
    itemAt_ = byTable;
    if (kind_ == "strings" || kind_ == "range") {
      DWORD byChain = 0;
      Expect(XqfChainNext(h_, &chain_, &byChain, nullptr), "not on the item chain");
      Expect(byChain == byTable, "chain and offset table disagree");
    }
    // Cleared first, so that text and value lines never compare against the head of an earlier
    // item. In a records section the head is filled only when hasHead() recognises one. When no
    // key can be read from the file, the listed key must be empty too.
    head_ = {};
    if (kind_ != "records" || hasHead(key)) {
      XqfReadItemHead(h_, itemAt_, &head_);
      char stored[xqf::kKeyChars] = "";
      Expect(XqfReadStringA(h_, head_.key, stored, sizeof stored) ? key == stored : key.empty(), "key differs");
    }
  }
  bool hasHead(const std::string& key) {
    // A head record's key offset leads to its key; a bare record has none.
    xqf::ItemHead head{};
    char stored[xqf::kKeyChars] = "";
    // The bytes of a bare record could also be read as a head, with a meaningless key offset. Only
    // a key equal to the listed one is therefore taken as evidence of a head.
    return XqfReadItemHead(h_, itemAt_, &head) && XqfReadStringA(h_, head.key, stored, sizeof stored) && key == stored;
  }

  void Text(const std::string& text) {
    WCHAR stored[xqf::kTextUnits] = L"";
    Expect(XqfReadStringW(h_, head_.textW, stored, xqf::kTextUnits) && Wide(text) == stored, "text differs");
  }
  void Ascii(const std::string& text) {
    char stored[xqf::kTextAChars] = "";
    Expect(XqfReadStringA(h_, head_.textA, stored, sizeof stored) && Ansi(text) == stored, "ASCII text differs");
  }
  void Value(const std::string& value) {
    // The stored 32 bits are taken as signed, so FFFFFFFF matches a listed -1.
    Expect(static_cast<int32_t>(head_.nextOrValue) == std::stol(value), "value differs");
  }

  // Compares one field at `offset` from the current item or range record. The type is a base name
  // with an optional width in brackets: "char[32]" gives base "char" and width 32, since stoul
  // stops at the closing bracket. Without brackets the width is 0.
  void FieldCheck(const std::string& name, const std::string& type, DWORD offset, const std::string& listed) {
    DWORD at = itemAt_ + offset;
    std::string what = "field " + name + " (" + type + ")";
    // Builds the value from its low byte upwards; bytes beyond n stay 0. A signed value narrower
    // than four bytes is extended by hand: for n = 1 and the byte FE, u is 254, bit 7 is set, and
    // 254 - 256 gives -2. Four bytes need only the cast. Comparing in 64 bits lets large unsigned
    // and negative values share one path.
    auto number = [&](DWORD n, bool sign) {
      uint8_t b[4] = {};
      Expect(XqfReadWhole(h_, at, n, b), what + " not in the file");
      uint32_t u = b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
      int64_t v = u;
      if (sign && n < 4 && (u >> (8 * n - 1)) & 1) v = static_cast<int64_t>(u) - (int64_t{1} << (8 * n));
      if (sign && n == 4) v = static_cast<int32_t>(u);
      Expect(std::to_string(v) == listed, what + " differs");
    };
    std::string base = type.substr(0, type.find('['));
    DWORD width = type.find('[') == std::string::npos ? 0 : std::stoul(type.substr(type.find('[') + 1));
    if (base == "u8" || base == "i8") return number(1, base[0] == 'i');
    if (base == "u16" || base == "i16") return number(2, base[0] == 'i');
    if (base == "u32" || base == "i32") return number(4, base[0] == 'i');
    if (base == "char") {
      // One element more than the field holds, so a text that fills the whole width still ends in
      // a zero. The comparison stops at the first zero, so whatever follows it in the field is
      // ignored.
      std::vector<char> s(width + 1, '\0');
      Expect(XqfReadWhole(h_, at, width, s.data()) && Ansi(listed) == s.data(), what + " differs");
      return;
    }
    if (base == "wchar") {
      std::vector<WCHAR> s(width + 1, 0);
      // The width counts UTF-16 units, hence twice as many bytes.
      Expect(XqfReadWhole(h_, at, width * 2, s.data()) && Wide(listed) == s.data(), what + " differs");
      return;
    }
    if (base == "wtext" || base == "atext") {
      // The field holds the file offset of the text, not the text itself. An empty text is stored
      // as offset 0 and is checked as such, without following the offset.
      DWORD textAt = 0;
      XqfReadWhole(h_, at, 4, &textAt);
      if (listed.empty()) return Expect(textAt == 0, what + " should hold no text");
      if (base == "wtext") {
        WCHAR s[xqf::kTextUnits] = L"";
        Expect(XqfReadStringW(h_, textAt, s, xqf::kTextUnits) && Wide(listed) == s, what + " differs");
      } else {
        char s[xqf::kTextAChars] = "";
        Expect(XqfReadStringA(h_, textAt, s, sizeof s) && Ansi(listed) == s, what + " differs");
      }
      return;
    }
    if (base == "bytes" || base == "lbytes") {
      // Two hex digits in the listing stand for one byte.
      DWORD n = static_cast<DWORD>(listed.size() / 2);
      if (base == "lbytes") {
        DWORD count = 0;
        XqfReadWhole(h_, at, 4, &count);
        Expect(count == n, what + " length differs");
        // An lbytes field begins with its 4-byte count, so the data starts after it. A bytes field
        // has no count, and its length comes from the listing alone.
        at += 4;
      }
      std::vector<uint8_t> b(n);
      Expect(n == 0 || (XqfReadWhole(h_, at, n, b.data()) && Hex(b.data(), n) == listed), what + " differs");
      return;
    }
    if (base == "pairs") {
      // The field is a count followed by the offset of the rows. A row is a key and a value of
      // `width` bytes each: with width 32, row 2 starts at rows + 128 and its value at rows + 160.
      // The rows are joined as "k1=v1;k2=v2" to match the listing's single field.
      DWORD count = 0, rows = 0;
      XqfReadWhole(h_, at, 4, &count);
      XqfReadWhole(h_, at + 4, 4, &rows);
      std::string joined;
      for (DWORD i = 0; i < count; ++i) {
        std::vector<char> k(width + 1, '\0'), v(width + 1, '\0');
        XqfReadWhole(h_, rows + 2 * width * i, width, k.data());
        XqfReadWhole(h_, rows + 2 * width * i + width, width, v.data());
        if (i != 0) joined += ';';
        joined.append(k.data()).append("=").append(v.data());
      }
      Expect(joined == listed, what + " differs: " + joined);
      return;
    }
    Fail("unknown field type " + type);
  }

  void Row(const std::string& name, const std::string& value) {
    item_ = name;
    // Rows are matched by position, not looked up by name, so a change in their order shows as a
    // difference.
    DWORD i = index_++;
    if (kind_ == "table") {
      xqf::TableRow row{};
      Expect(XqfReadTableRow(h_, rows_, i, &row) && name == row.name && Ansi(value) == row.value, "row differs");
    } else {
      xqf::ValueRow row{};
      Expect(XqfReadValueRow(h_, rows_, i, &row) && name == row.name && Ansi(value) == row.value, "row differs");
    }
  }

  void Range() {
    item_ = "range";
    int32_t lo, hi, def;
    // Only checks that the record can be read. The three numbers are not compared here; that is
    // left to the field lines.
    Expect(XqfReadRange(h_, items_.section + xqf::kRangeOffset, &lo, &hi, &def), "range not readable");
    itemAt_ = items_.section + xqf::kRangeOffset;  // its fields are relative to the range record
  }

  void Entry(const std::string& name) {
    item_ = name;
    xqf::MacroEntry entry{};
    Expect(XqfReadMacroEntry(h_, XqfItemAt(h_, items_, index_++), &entry) && name == entry.name, "entry differs");
    // Restarts the line walk at this entry, so its macro lines must come before the next entry in
    // the listing.
    lines_ = XqfMacroLines(h_, entry);
  }

  void MacroLine(const std::string& name, const std::string& text) {
    xqf::MacroLine line{};
    char stored[512] = "";
    // The order of the conditions matters: the text is located through `line`, which the first
    // call fills. The walk moves one line on per call, whether or not the name matches.
    Expect(XqfNextMacroLine(h_, &lines_, &line) && name == line.name &&
               XqfReadMacroText(h_, line, stored, sizeof stored) && Ansi(text) == stored,
           "line " + name + " differs");
  }

  void Header(const std::string& key, const std::string& text) {
    xqf::CstHeader header{};
    Expect(XqfRead(h_, &header, sizeof header, 0) == sizeof header, "constraint header not readable");
    // Ends both texts at their last character, so the comparisons stay inside the arrays even when
    // the file fills them completely.
    header.versionKey[63] = header.versionText[127] = '\0';
    Expect(key == header.versionKey && Ansi(text) == header.versionText, "constraint version differs");
  }

  // Constraint rules: each array is read in order, from the header's offsets.
  xqf::CstHeader Cst() {
    // Read again for each line. If the read fails, the header stays zero and its rule count of 0
    // makes a rule line fail.
    xqf::CstHeader header{};
    XqfRead(h_, &header, sizeof header, 0);
    return header;
  }
  static std::wstring Field16(const uint16_t* units) {
    std::wstring out;
    // Stops at the first zero or after 32 units, so a name that fills its field needs no
    // terminator.
    for (int i = 0; i < 32 && units[i]; ++i) out += static_cast<wchar_t>(units[i]);
    return out;
  }
  void Rule(const std::string& kind, const std::string& target, const std::string& option, const std::string& second) {
    item_ = "rule " + std::to_string(rule_);
    xqf::CstHeader header = Cst();
    xqf::CstRule r{};
    Expect(static_cast<int32_t>(rule_) < header.ruleCount &&
               XqfReadWhole(h_, header.rules + rule_ * sizeof r, sizeof r, &r),
           "rule not in the file");
    // Moves on after a failure as well, which keeps later rule lines aligned with their records.
    ++rule_;
    // `second` belongs to target.option, while `option` belongs to targetOption.option; the two
    // are easily swapped.
    Expect(r.kind == std::stol(kind) && Field16(r.target.feature) == Wide(target) &&
               Field16(r.target.option) == Wide(second) && Field16(r.targetOption.option) == Wide(option),
           "rule differs");
  }
  void Cond(const std::string& feature, const std::string& compare, const std::string& option) {
    xqf::CstHeader header = Cst();
    xqf::CstCondition c{};
    // The index runs on across rules, since the conditions of the whole file form one array.
    Expect(XqfReadWhole(h_, header.conditions + cond_++ * sizeof c, sizeof c, &c) &&
               Field16(c.feature) == Wide(feature) && Field16(c.option) == Wide(option) &&
               c.compare == std::stol(compare),
           "condition differs");
  }
  void Token(const std::string& token) {
    int32_t t = 0;
    Expect(XqfReadWhole(h_, Cst().tokens + token_++ * 4, 4, &t) && t == std::stol(token), "token differs");
  }
  void Action(const std::string& kind, const std::string& argument) {
    xqf::CstAction a{};
    Expect(XqfReadWhole(h_, Cst().actions + action_++ * sizeof a, sizeof a, &a) && a.kind == std::stol(kind) &&
               a.argument == std::stol(argument),
           "action differs");
  }

  XQFHANDLE* h_;
  ListedForm form_;
  // Positions in the constraint arrays. Unlike index_, they are not reset by Section().
  DWORD rule_ = 0, cond_ = 0, token_ = 0, action_ = 0;
  std::string section_, kind_, item_;
  XqfItems items_;
  XqfChain chain_;
  XqfRows rows_;
  XqfLineWalk lines_;
  // itemAt_ is the file offset that field offsets are added to.
  DWORD index_ = 0, itemAt_ = 0;
  xqf::ItemHead head_{};
};

}  // namespace

std::vector<std::string> CheckAgainstListing(XQFHANDLE* h, const std::string& listing, ListedForm form,
                                             size_t* checked) {
  Checker checker(h, form);
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    // Reading by line works because line breaks inside a text are escaped in the listing. Empty
    // lines are skipped. A listing without lines gives no errors, so only the count shows whether
    // anything was compared.
    if (!line.empty()) checker.Line(SplitLine(line));
  }
  if (checked) *checked = checker.checked;
  return checker.errors;
}

}  // namespace xqftest
