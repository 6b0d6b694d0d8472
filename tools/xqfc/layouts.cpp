/*
 * Turns layout declarations into field lists, and items into record bytes. ParseField reads one
 * declaration and AddField checks it against the layout so far; later EncodeRecord walks the
 * finished list, picks a value for each field and has EncodeField write it. A cursor carried from
 * field to field places those without a fixed offset, so declaration order decides where they lie.
 * Data kept outside the record goes through the caller's PoolFn, and the record holds its offset.
 * Bad input ends in Fail with the source position, and the code after such calls relies on Fail
 * not returning.
 */
#include "layouts.h"

#include <cstring>

#include "text_codec.h"
#include "common/xqf/xqf_format.h"

namespace xqfc {

// Compares names in lower case, so Width and width are the same field, and gives nullptr when none
// matches. The pointer refers into the fields vector and goes stale once a field is added.
const Field* Layout::Find(const std::string& fieldName) const {
  for (const auto& f : fields) {
    if (Lower(f.name) == Lower(fieldName)) return &f;
  }
  return nullptr;
}

// Folds just the ASCII letters A to Z. Other bytes, such as those of a multi-byte UTF-8 character,
// pass unchanged, whatever the locale.
std::string Lower(const std::string& s) {
  std::string out = s;
  for (auto& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

const char* KindName(SectionKind kind) {
  switch (kind) {
    case SectionKind::Strings:
      return "strings";
    case SectionKind::Records:
      return "records";
    case SectionKind::Table:
      return "table";
    case SectionKind::Values:
      return "values";
    case SectionKind::Range:
      return "range";
    case SectionKind::Macros:
      return "macros";
    case SectionKind::CstHeader:
      return "header";
    case SectionKind::CstRules:
      return "rules";
  }
  return "?";
}

namespace {

struct TypeInfo {
  const char* name;
  FieldType type;
  uint32_t fixedSize;  // 0: depends on the width or the value
  bool hasWidth;
};

// One row per type name. Pairs has both a fixed size and a width: its 8 bytes in the record are a
// count and a pool offset, while the width sizes the pooled key and value cells.
constexpr TypeInfo kTypes[] = {
    {"u8", FieldType::U8, 1, false},       {"i8", FieldType::I8, 1, false},
    {"u16", FieldType::U16, 2, false},     {"i16", FieldType::I16, 2, false},
    {"u32", FieldType::U32, 4, false},     {"i32", FieldType::I32, 4, false},
    {"char", FieldType::Char, 0, true},    {"wchar", FieldType::WChar, 0, true},
    {"wtext", FieldType::WText, 4, false}, {"atext", FieldType::AText, 4, false},
    {"bytes", FieldType::Bytes, 0, true},  {"lbytes", FieldType::LBytes, 0, false},
    {"pairs", FieldType::Pairs, 8, true},
};

const TypeInfo& Info(FieldType type) {
  for (const auto& t : kTypes) {
    if (t.type == type) return t;
  }
  return kTypes[0];
}

// Bytes a field takes in the record (LBytes: its fixed part only).
uint32_t FieldSize(const Field& f) {
  switch (f.type) {
    case FieldType::Char:
      return f.width;
    case FieldType::WChar:
      return f.width * 2;
    case FieldType::Bytes:
      return f.width;
    case FieldType::LBytes:
      return 4;
    default:
      return Info(f.type).fixedSize;
  }
}

// Grows the record with zeros when the write ends past it and never shrinks it. Fields without an
// offset may end behind the declared size, and lbytes data has no length known beforehand, so both
// rely on this.
void Put(std::vector<uint8_t>& rec, uint32_t offset, const void* data, size_t n) {
  if (rec.size() < offset + n) rec.resize(offset + n, 0);
  std::memcpy(rec.data() + offset, data, n);
}

void PutU32(std::vector<uint8_t>& rec, uint32_t offset, uint32_t v) {
  uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                  static_cast<uint8_t>(v >> 24)};
  Put(rec, offset, b, 4);
}

// Collects two digits per byte, the first waiting in pending (-1 when none waits). Spaces are
// skipped even between the two digits, so "1 2" gives the byte 0x12, and "0a 1F" gives 10 and 31.
std::vector<uint8_t> ParseHex(const std::string& text, const Where& where) {
  std::vector<uint8_t> out;
  int pending = -1;
  for (char c : text) {
    if (c == ' ') continue;
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (d < 0) Fail(where, "\"" + text + "\" is not hexadecimal bytes");
    if (pending < 0) {
      pending = d;
    } else {
      out.push_back(static_cast<uint8_t>(pending * 16 + d));
      pending = -1;
    }
  }
  if (pending >= 0) Fail(where, "hexadecimal bytes need an even number of digits");
  return out;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Low byte of each unit first, so 'A' becomes 41 00. No terminator is added here: PoolText appends
// one and a wchar field pads with zeros.
std::vector<uint8_t> Utf16Bytes(const std::u16string& text) {
  std::vector<uint8_t> out;
  for (char16_t u : text) {
    out.push_back(static_cast<uint8_t>(u));
    out.push_back(static_cast<uint8_t>(u >> 8));
  }
  return out;
}

// A NUL-terminated ANSI text in a field of `width` bytes.
std::vector<uint8_t> FixedAnsi(const std::string& utf8, uint32_t width, const Where& where, const std::string& what) {
  std::string ansi = ToAnsi(utf8, where);
  // The length is taken after conversion, and the +1 keeps room for the NUL: width 8 takes at most
  // 7 characters, and the zero-filled rest ends the text.
  if (ansi.size() + 1 > width) {
    Fail(where, what + " \"" + utf8 + "\" is longer than " + std::to_string(width - 1) + " characters");
  }
  std::vector<uint8_t> out(width, 0);
  std::memcpy(out.data(), ansi.data(), ansi.size());
  return out;
}

// A pooled NUL-terminated text, at most 290 characters; empty gives offset 0.
uint32_t PoolText(const std::string& utf8, bool wide, const PoolFn& pool, const Where& where) {
  if (utf8.empty()) return 0;
  std::vector<uint8_t> bytes;
  if (wide) {
    std::u16string w = ToUtf16(utf8, where);
    if (w.size() > xqf::kTextUnits - 1) Fail(where, "text is longer than 290 UTF-16 units");
    bytes = Utf16Bytes(w);
    bytes.insert(bytes.end(), {0, 0});
  } else {
    std::string a = ToAnsi(utf8, where);
    if (a.size() > xqf::kTextAChars - 1) Fail(where, "ASCII text is longer than 290 characters");
    bytes.assign(a.begin(), a.end());
    bytes.push_back(0);
  }
  return pool(bytes);
}

// Encodes one field value at `offset`; gives the bytes it took and the listed form.
uint32_t EncodeField(const Field& f, const Attr& a, uint32_t offset, std::vector<uint8_t>& rec, const PoolFn& pool,
                     std::string& listed) {
  const Where& w = a.where;
  listed = a.value;
  // Accepts the signed and the unsigned range of the size alike, since both share the same bits. A
  // u8 of -1 is stored as FF and listed as 255; an i8 of 200 is stored as C8 and listed as -56.
  auto number = [&](int64_t lo, int64_t hi, uint32_t n) {
    int64_t v = ParseNumber(a.value, lo, hi, w);
    uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                    static_cast<uint8_t>(v >> 24)};
    Put(rec, offset, b, n);
    // The listing shows what a reader of this type gets back.
    int64_t back = 0;
    switch (f.type) {
      case FieldType::U8:
        back = static_cast<uint8_t>(v);
        break;
      case FieldType::I8:
        back = static_cast<int8_t>(v);
        break;
      case FieldType::U16:
        back = static_cast<uint16_t>(v);
        break;
      case FieldType::I16:
        back = static_cast<int16_t>(v);
        break;
      case FieldType::U32:
        back = static_cast<uint32_t>(v);
        break;
      default:
        back = static_cast<int32_t>(v);
        break;
    }
    listed = std::to_string(back);
    return n;
  };
  switch (f.type) {
    case FieldType::U8:
    case FieldType::I8:
      return number(-128, 255, 1);
    case FieldType::U16:
    case FieldType::I16:
      return number(-32768, 65535, 2);
    case FieldType::U32:
    case FieldType::I32:
      return number(INT32_MIN, UINT32_MAX, 4);
    case FieldType::Char: {
      auto bytes = FixedAnsi(a.value, f.width, w, "text of " + f.name);
      Put(rec, offset, bytes.data(), bytes.size());
      return f.width;
    }
    case FieldType::WChar: {
      std::u16string text = ToUtf16(a.value, w);
      if (text.size() + 1 > f.width) {
        Fail(w, "text of " + f.name + " is longer than " + std::to_string(f.width - 1) + " UTF-16 units");
      }
      auto bytes = Utf16Bytes(text);
      bytes.resize(f.width * 2, 0);
      Put(rec, offset, bytes.data(), bytes.size());
      return f.width * 2;
    }
    case FieldType::WText:
    case FieldType::AText:
      PutU32(rec, offset, PoolText(a.value, f.type == FieldType::WText, pool, w));
      return 4;
    case FieldType::Bytes: {
      auto bytes = ParseHex(a.value, w);
      if (bytes.size() > f.width) Fail(w, f.name + " holds at most " + std::to_string(f.width) + " bytes");
      // Pads before listing, so "0a" in a bytes[4] field is listed as 0a000000.
      bytes.resize(f.width, 0);
      Put(rec, offset, bytes.data(), bytes.size());
      listed = Hex(bytes);
      return f.width;
    }
    case FieldType::LBytes: {
      std::vector<uint8_t> bytes;
      // The prefix hex: picks raw bytes; otherwise the text's ANSI bytes are stored without a NUL,
      // as the length before them tells where they end. The text AB and hex:4142 both give length
      // 2 and data 41 42, and are listed as 4142.
      if (a.value.rfind("hex:", 0) == 0) {
        bytes = ParseHex(a.value.substr(4), w);
      } else {
        std::string ansi = ToAnsi(a.value, w);
        bytes.assign(ansi.begin(), ansi.end());
      }
      PutU32(rec, offset, static_cast<uint32_t>(bytes.size()));
      if (!bytes.empty()) Put(rec, offset + 4, bytes.data(), bytes.size());
      listed = Hex(bytes);
      return 4 + static_cast<uint32_t>(bytes.size());
    }
    case FieldType::Pairs: {
      // "key=value;key=value": rows of char key[width], char value[width].
      std::vector<uint8_t> rows;
      uint32_t count = 0;
      size_t start = 0;
      listed.clear();
      while (start < a.value.size()) {
        size_t end = a.value.find(';', start);
        if (end == std::string::npos) end = a.value.size();
        std::string pair = a.value.substr(start, end - start);
        start = end + 1;
        while (!pair.empty() && pair.front() == ' ') pair.erase(0, 1);
        while (!pair.empty() && pair.back() == ' ') pair.pop_back();
        if (pair.empty()) continue;
        // Splits at the first '=', so the value may hold more of them. Only the ends of the whole
        // pair were trimmed: spaces beside the '=' stay part of the key or value.
        size_t eq = pair.find('=');
        if (eq == std::string::npos) Fail(w, "pair \"" + pair + "\" of " + f.name + " has no '='");
        auto k = FixedAnsi(pair.substr(0, eq), f.width, w, "pair key");
        auto v = FixedAnsi(pair.substr(eq + 1), f.width, w, "pair value");
        rows.insert(rows.end(), k.begin(), k.end());
        rows.insert(rows.end(), v.begin(), v.end());
        listed += (count ? ";" : "") + pair;
        ++count;
      }
      // Two pairs of width 8 give count 2 and the offset of a 32-byte pool block. Without pairs
      // both numbers are zero and the pool is not called.
      PutU32(rec, offset, count);
      PutU32(rec, offset + 4, count ? pool(rows) : 0);
      return 8;
    }
  }
  return 0;
}

}  // namespace

std::string TypeName(const Field& field) {
  std::string name = Info(field.type).name;
  if (Info(field.type).hasWidth) {
    name += '[';
    name += std::to_string(field.width);
    name += ']';
  }
  return name;
}

Field ParseField(const Statement& st) {
  Field f;
  f.where = st.where;
  const auto& t = st.tokens;
  if (t.size() < 2 || t[0].kind != Token::Word || t[1].kind != Token::Word) {
    Fail(st.where, "a layout field is written: name type [@offset] [default=value]");
  }
  f.name = t[0].value;
  std::string type = t[1].value;
  // 0 means that no [width] was given, which works because a written width must be at least 1.
  uint32_t width = 0;
  size_t bracket = type.find('[');
  if (bracket != std::string::npos) {
    if (type.back() != ']') Fail(st.where, "field type " + type + " lacks ']'");
    // For char[128] the bracket is at 4 and the length is 9, so the 3 characters from 5 on are
    // parsed as the width.
    width = static_cast<uint32_t>(ParseNumber(type.substr(bracket + 1, type.size() - bracket - 2), 1, 65536, st.where));
    type = type.substr(0, bracket);
  }
  const TypeInfo* info = nullptr;
  for (const auto& ti : kTypes) {
    if (type == ti.name) info = &ti;
  }
  if (!info) Fail(st.where, "unknown field type " + type);
  if (info->hasWidth != (width != 0)) {
    Fail(st.where,
         std::string("field type ") + info->name + (info->hasWidth ? " needs a [width]" : " takes no [width]"));
  }
  f.type = info->type;
  f.width = width;
  for (size_t i = 2; i < t.size(); ++i) {
    if (t[i].kind == Token::Word && !t[i].value.empty() && t[i].value[0] == '@') {
      f.offset = ParseNumber(t[i].value.substr(1), 0, 1 << 20, st.where);
    } else if (t[i].kind == Token::Attr && t[i].name == "default") {
      f.defaultValue = t[i].value;
      f.hasDefault = true;
    } else {
      Fail(st.where, "unexpected \"" + (t[i].kind == Token::Attr ? t[i].name : t[i].value) + "\" in field " + f.name);
    }
  }
  return f;
}

// Checks a field before it joins the layout. The tests read layout.head and layout.size, so both
// must be set before fields are added. Bare layouts may use the reserved names and the first 16
// bytes.
void AddField(Layout& layout, Field field) {
  if (layout.Find(field.name)) Fail(field.where, "layout " + layout.name + " already has a field " + field.name);
  static const char* reserved[] = {"value", "ascii", "text"};
  for (const char* r : reserved) {
    if (layout.head && Lower(field.name) == r) Fail(field.where, std::string("\"") + r + "\" is the item head's own");
  }
  if (field.offset >= 0 && layout.head && field.offset < 16) {
    Fail(field.where, "field " + field.name + " overlaps the 16-byte item head");
  }
  if (field.type == FieldType::LBytes && field.offset >= 0) {
    Fail(field.where, "an lbytes field has no fixed offset: it follows the field before it");
  }
  // The end is exclusive: a u32 at @12 ends at 16 and fits a 16-byte record. Fields without an
  // offset are not tested, as their place is known only while encoding.
  uint32_t end = (field.offset >= 0 ? static_cast<uint32_t>(field.offset) : 0) + FieldSize(field);
  if (field.offset >= 0 && end > layout.size) {
    Fail(field.where, "field " + field.name + " ends at " + std::to_string(end) + ", behind the record size " +
                          std::to_string(layout.size));
  }
  layout.fields.push_back(std::move(field));
}

// The map key is the lower-case name, so a lookup has to fold its name the same way. The fields go
// in directly, without the checks of AddField; the last one, an i32 at 44, ends at 48.
void AddBuiltinLayouts(std::map<std::string, Layout>& layouts) {
  Layout range;
  range.name = "Range";
  range.size = sizeof(xqf::RangeRecord);
  const struct {
    const char* name;
    uint32_t offset;
  } fields[] = {{"textKind", 24}, {"minLength", 28}, {"maxLength", 32}, {"min", 36}, {"max", 40}, {"default", 44}};
  for (const auto& f : fields) {
    Field field;
    field.name = f.name;
    field.type = FieldType::I32;
    field.offset = f.offset;
    field.where = {"(built-in)", 0};
    range.fields.push_back(field);
  }
  layouts[Lower(range.name)] = range;
}

// Rejects unknown attributes first, so a misspelt name fails before any data reaches the pool.
// Names in headAttrs pass that test without a matching field, but must match exactly, while field
// names ignore case.
std::vector<uint8_t> EncodeRecord(const Layout& layout, const Item& item, const PoolFn& pool,
                                  std::vector<EncodedField>* listed, const std::vector<std::string>& headAttrs) {
  std::vector<uint8_t> rec(layout.size, 0);
  for (const auto& [name, attr] : item.attrs) {
    bool known = layout.Find(name) != nullptr;
    for (const auto& h : headAttrs) known = known || h == name;
    if (!known) Fail(attr.where, "layout " + layout.name + " has no field " + name);
  }
  uint32_t cursor = layout.head ? 16 : 0;
  for (const auto& f : layout.fields) {
    // No alignment is added: in a head layout a u16 and then a u32, both without offset, lie at 16
    // and 18. A field with a fixed offset moves the cursor too, so the next one without an offset
    // follows it.
    uint32_t offset = f.offset >= 0 ? static_cast<uint32_t>(f.offset) : cursor;
    Attr value;
    auto it = item.attrs.end();
    for (auto i = item.attrs.begin(); i != item.attrs.end(); ++i) {
      if (Lower(i->first) == Lower(f.name)) it = i;
    }
    // The item's own attribute comes first, then the item key for a bare record's char field named
    // key, then the declared default, and last zeros.
    if (it != item.attrs.end()) {
      value = it->second;
    } else if (!layout.head && Lower(f.name) == "key" && f.type == FieldType::Char) {
      value = Attr{item.key, item.where};  // a bare record keeps its item key in its own key field
    } else if (f.hasDefault) {
      value = Attr{f.defaultValue, f.where};
    } else {
      // Absent fields stay zero; lbytes still writes its zero length.
      cursor = offset + FieldSize(f);
      // Keeps the absent field's place even past the declared size. Such a field gets no entry in
      // listed.
      if (rec.size() < cursor) rec.resize(cursor, 0);
      continue;
    }
    std::string shown;
    uint32_t took = EncodeField(f, value, offset, rec, pool, shown);
    // The entry points into layout.fields, so the layout must outlive the list and gain no fields
    // meanwhile.
    if (listed) listed->push_back(EncodedField{&f, offset, shown});
    cursor = offset + took;
  }
  return rec;
}

}  // namespace xqfc
