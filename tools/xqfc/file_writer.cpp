/*
 * Turns a checked model into the bytes of a data file and, alongside, a text listing of what was
 * stored. Run picks one of three file forms and builds the file in a growing image, where places
 * are known by offset and not by pointer. The general and macro forms reserve all section headers
 * first, append the items behind them and then fill the headers in. The constraint form gathers
 * its records in separate arrays and appends them behind its own header. Listing lines are added
 * in step with the bytes, so a change to what is stored needs the same change in the listing.
 */
#include "file_writer.h"

#include <algorithm>

#include "image.h"
#include "layouts.h"
#include "listing.h"
#include "text_codec.h"
#include "common/xqf/xqf_format.h"

namespace xqfc {
namespace {

// Stores each unit low byte first and ends with a zero unit: "A" becomes the bytes 41 00 00 00.
std::vector<uint8_t> Utf16z(const std::string& utf8, const Where& where) {
  std::u16string w = ToUtf16(utf8, where);
  std::vector<uint8_t> out;
  for (char16_t u : w) {
    out.push_back(static_cast<uint8_t>(u));
    out.push_back(static_cast<uint8_t>(u >> 8));
  }
  out.insert(out.end(), {0, 0});
  return out;
}

std::vector<uint8_t> Ansiz(const std::string& utf8, const Where& where) {
  std::string a = ToAnsi(utf8, where);
  std::vector<uint8_t> out(a.begin(), a.end());
  out.push_back(0);
  return out;
}

// Cuts the name to N - 1 characters and zeroes the rest, so the field always ends with a zero: 40
// characters put into a field of 32 leave 31.
template <size_t N>
void CopyName(char (&dst)[N], const std::string& src, const Where& where) {
  std::string a = ToAnsi(src, where);
  std::memset(dst, 0, N);
  std::memcpy(dst, a.data(), std::min(a.size(), N - 1));
}

// Good for one Run, which moves the image's bytes out. The model is held by reference and must
// outlive the writer.
class Writer {
 public:
  explicit Writer(const Model& model) : model_(model) {}

  Output Run() {
    // The header takes the start of the file, so no item, key or text ever gets offset 0. That
    // leaves 0 free to mean "none" in the offset fields. WriteConstraint drops this header again.
    img_.Reserve(sizeof(xqf::FileHeader));
    switch (model_.form) {
      case FileForm::Xqf:
        WriteXqf();
        break;
      case FileForm::Macro:
        WriteMacro();
        break;
      case FileForm::Constraint:
        WriteConstraint();
        break;
    }
    return Output{std::move(img_.Bytes()), list_.Text()};
  }

 private:
  uint32_t Pool(const std::vector<uint8_t>& bytes) { return img_.Append(bytes); }
  // The function returned refers to this writer and must not outlive it.
  PoolFn PoolFunction() {
    return [this](const std::vector<uint8_t>& b) { return Pool(b); };
  }

  // A key takes a whole fixed-width field, filled up with zeros, whatever its length. Texts are
  // stored at their own length instead.
  uint32_t PoolKey(const std::string& key, const Where& where) {
    std::vector<uint8_t> field(xqf::kKeyChars, 0);
    std::string a = ToAnsi(key, where);
    std::memcpy(field.data(), a.data(), a.size());
    return Pool(field);
  }

  // The 16-byte item head with its key and texts; gives the head's offset.
  void FillHead(xqf::ItemHead& head, const Item& item) {
    head.key = PoolKey(item.key, item.where);
    // A missing text and an empty one are stored alike, as offset 0.
    head.textW = item.hasText && !item.text.empty() ? Pool(Utf16z(item.text, item.where)) : 0;
    // The narrow text comes only from the ascii attribute. Without one the offset stays 0 and the
    // wide text is not converted in its place.
    auto ascii = item.attrs.find("ascii");
    head.textA = ascii != item.attrs.end() && !ascii->second.value.empty()
                     ? Pool(Ansiz(ascii->second.value, ascii->second.where))
                     : 0;
  }

  // Uses the same conditions as FillHead, so the listing names a text only if it was stored.
  // Change the two together.
  void ListHead(const Item& item) {
    list_.Line({"item", item.key});
    if (item.hasText && !item.text.empty()) list_.Line({"text", item.text});
    auto ascii = item.attrs.find("ascii");
    if (ascii != item.attrs.end() && !ascii->second.value.empty()) list_.Line({"ascii", ascii->second.value});
  }

  void ListFields(const std::vector<EncodedField>& fields) {
    for (const auto& f : fields) {
      list_.Line({"field", f.field->name, TypeName(*f.field), std::to_string(f.offset), f.listed});
    }
  }

  // String items: heads chained in order and listed in the offset table.
  std::vector<uint32_t> WriteStringItems(const Section& s) {
    std::vector<uint32_t> offsets;
    for (const auto& item : s.items) {
      // The head gets its place before its key and texts are pooled, so it lies in front of them.
      // It is written once their offsets are known.
      uint32_t at = img_.Reserve(sizeof(xqf::ItemHead));
      xqf::ItemHead head{};
      FillHead(head, item);
      img_.Write(at, head);
      // Links the previous head to this one. The last head keeps the 0 it was initialized with,
      // which ends the chain.
      if (!offsets.empty()) img_.Write(offsets.back() + offsetof(xqf::ItemHead, nextOrValue), at);
      offsets.push_back(at);
      ListHead(item);
    }
    return offsets;
  }

  // Records are not chained: in a layout with a head, the field that links string items carries
  // the record's value, so the records after the first are reached through the offset table.
  std::vector<uint32_t> WriteRecordItems(const Section& s) {
    std::vector<uint32_t> offsets;
    const Layout& layout = *s.layout;
    for (const auto& item : s.items) {
      std::vector<EncodedField> fields;
      // Encoding pools the texts of the record as it goes, so they come before the record itself,
      // which is appended at the end of the loop. The last argument names the attributes that are
      // handled here and not by a field of the layout.
      auto rec = EncodeRecord(layout, item, PoolFunction(), &fields,
                              layout.head ? std::vector<std::string>{"value", "ascii"} : std::vector<std::string>{});
      if (layout.head) {
        xqf::ItemHead head{};
        FillHead(head, item);
        auto value = item.attrs.find("value");
        if (value != item.attrs.end()) {
          // The bounds admit both signed and unsigned spellings: -1 and 0xFFFFFFFF store the same
          // 32 bits, and both are listed as -1.
          head.nextOrValue =
              static_cast<uint32_t>(ParseNumber(value->second.value, INT32_MIN, UINT32_MAX, value->second.where));
        }
        // The head takes the first 16 bytes of the encoded record, so it must be copied in before
        // the record is appended.
        std::memcpy(rec.data(), &head, sizeof head);
        ListHead(item);
        list_.Line({"value", std::to_string(static_cast<int32_t>(head.nextOrValue))});
      } else {
        list_.Line({"item", item.key});
      }
      ListFields(fields);
      offsets.push_back(img_.Append(rec));
    }
    return offsets;
  }

  // Table and value sections: one table header, then the rows.
  std::vector<uint32_t> WriteRows(const Section& s, size_t valueWidth) {
    // The header is reserved in front of the rows and filled when their offset is known. Only its
    // offset is returned, so the section counts one item however many rows it has.
    uint32_t header = img_.Reserve(sizeof(xqf::TableHeader));
    std::vector<uint8_t> rows;
    for (const auto& item : s.items) {
      // A row is a 32-byte name and then the value: 64 bytes in a table, where valueWidth is 32,
      // and 288 in a value section, where it is 256.
      std::vector<uint8_t> row(32 + valueWidth, 0);
      std::string name = ToAnsi(item.key, item.where), value = ToAnsi(item.text, item.where);
      std::memcpy(row.data(), name.data(), name.size());
      std::memcpy(row.data() + 32, value.data(), value.size());
      rows.insert(rows.end(), row.begin(), row.end());
      list_.Line({"row", item.key, item.text});
    }
    uint32_t at = img_.Append(rows);
    img_.Write(header, xqf::TableHeader{static_cast<uint32_t>(s.items.size()), at, at});
    return {header};
  }

  // An empty section gets no offset table, and 0 stands in its place.
  uint32_t WriteTable(const std::vector<uint32_t>& offsets) {
    if (offsets.empty()) return 0;
    return img_.Append(offsets.data(), offsets.size() * sizeof(uint32_t));
  }

  void WriteXqf() {
    // Section area: every header with its item list (and range record), so
    // the file header's end offset bounds all of them.
    std::vector<uint32_t> blocks;
    std::vector<std::vector<uint8_t>> ranges;
    // Encoding is done twice. This pool stores nothing and answers with a dummy offset, so the
    // first pass learns the size of a range record without putting its texts between the section
    // headers.
    auto dryPool = [](const std::vector<uint8_t>&) { return 1u; };
    for (const auto& s : model_.sections) {
      size_t size = sizeof(xqf::Section) + sizeof(xqf::ItemList);
      // The check stands in the first pass because encoding a range needs its statement.
      if (s.kind == SectionKind::Range && !s.hasRange) Fail(s.where, "[" + s.name + "] has no range statement");
      if (s.kind == SectionKind::Range) size += EncodeRecord(*s.layout, s.range, dryPool, nullptr, {}).size();
      blocks.push_back(img_.Reserve(size));
    }
    // Only the section blocks have been added so far, so the size of the image is the end of the
    // section area. Everything appended from here on lies behind it.
    uint32_t sectionEnd = img_.Size();
    img_.Write(4, sectionEnd);
    for (size_t i = 0; i < model_.sections.size(); ++i) {
      const Section& s = model_.sections[i];
      xqf::Section header{};
      CopyName(header.name, s.name, s.where);
      // The last section links to the end of the area, not to 0, so a walk ends when it reaches
      // the end offset in the file header.
      header.next = i + 1 < blocks.size() ? blocks[i + 1] : sectionEnd;
      list_.Line({"section", s.name, KindName(s.kind), s.layoutName});
      std::vector<uint32_t> offsets;
      switch (s.kind) {
        case SectionKind::Range: {
          std::vector<EncodedField> fields;
          auto rec = EncodeRecord(*s.layout, s.range, PoolFunction(), &fields, {});
          // The pointer is taken only after the encoding, because pooling can grow the image and
          // move its bytes. The record must have the size found in the first pass, or it would run
          // into the next block.
          std::memcpy(img_.Bytes().data() + blocks[i] + xqf::kRangeOffset, rec.data(), rec.size());
          list_.Line({"range"});
          ListFields(fields);
          // The two reserved dwords tell the kind of the section and the size of its range record,
          // item or row.
          header.reserved[0] = xqf::kKindRange;
          header.reserved[1] = static_cast<uint32_t>(rec.size());
          offsets = WriteStringItems(s);
          break;
        }
        case SectionKind::Strings:
          header.reserved[0] = xqf::kKindStrings;
          header.reserved[1] = sizeof(xqf::ItemHead);
          offsets = WriteStringItems(s);
          break;
        case SectionKind::Records:
          header.reserved[0] = xqf::kKindRecords;
          header.reserved[1] = s.layout->size;
          offsets = WriteRecordItems(s);
          break;
        case SectionKind::Table:
          header.reserved[0] = xqf::kKindTable;
          header.reserved[1] = sizeof(xqf::TableRow);
          offsets = WriteRows(s, 32);
          break;
        case SectionKind::Values:
          header.reserved[0] = xqf::kKindValues;
          header.reserved[1] = sizeof(xqf::ValueRow);
          offsets = WriteRows(s, 256);
          break;
        default:
          break;
      }
      // The first item is stored both here and in the item list, and is 0 in both for an empty
      // section.
      header.firstItem = offsets.empty() ? 0 : offsets[0];
      xqf::ItemList list{static_cast<uint32_t>(offsets.size()), header.firstItem, WriteTable(offsets)};
      img_.Write(blocks[i], header);
      img_.Write(blocks[i] + sizeof(xqf::Section), list);
    }
  }

  std::vector<uint32_t> WriteMacroEntries(const Section& s) {
    std::vector<uint32_t> offsets;
    for (const auto& entry : s.items) {
      list_.Line({"entry", entry.key});
      xqf::MacroEntry rec{};
      CopyName(rec.name, entry.key, entry.where);
      rec.lineCount = static_cast<uint32_t>(entry.lines.size());
      // 0 means that no line has been written yet. A line can't have that offset, because the file
      // header is there.
      uint32_t previous = 0;
      for (size_t l = 0; l < entry.lines.size(); ++l) {
        const auto& [name, text] = entry.lines[l];
        auto bytes = Ansiz(text, entry.lineWheres[l]);
        xqf::MacroLine line{};
        CopyName(line.name, name, entry.lineWheres[l]);
        // The size includes the terminating zero: 'first' gives 6.
        line.textSize = static_cast<uint32_t>(bytes.size());
        line.text = Pool(bytes);
        uint32_t at = img_.Append(&line, sizeof line);
        // A line is linked when the next one has its place, so the last line keeps 0.
        if (previous) img_.Write(previous + offsetof(xqf::MacroLine, next), at);
        if (!rec.firstLine) rec.firstLine = at;
        previous = at;
        list_.Line({"line", name, text});
      }
      // The entry follows its lines, since it needs the offset of the first. An entry without
      // lines has 0 for both the count and the first line.
      offsets.push_back(img_.Append(&rec, sizeof rec));
    }
    return offsets;
  }

  // Works in two passes like WriteXqf: all section blocks first, then the items. The blocks are of
  // one size because this form has no range records.
  void WriteMacro() {
    std::vector<uint32_t> blocks;
    for (size_t i = 0; i < model_.sections.size(); ++i) {
      blocks.push_back(img_.Reserve(sizeof(xqf::MacroSection) + sizeof(xqf::MacroItemList)));
    }
    uint32_t sectionEnd = img_.Size();
    img_.Write(4, sectionEnd);
    for (size_t i = 0; i < model_.sections.size(); ++i) {
      const Section& s = model_.sections[i];
      list_.Line({"section", s.name, KindName(s.kind), ""});
      std::vector<uint32_t> offsets = s.kind == SectionKind::Strings ? WriteStringItems(s)
                                      : s.kind == SectionKind::Table ? WriteRows(s, 32)
                                                                     : WriteMacroEntries(s);
      xqf::MacroSection header{};
      CopyName(header.name, s.name, s.where);
      header.firstItem = offsets.empty() ? 0 : offsets[0];
      header.next = i + 1 < blocks.size() ? blocks[i + 1] : sectionEnd;
      img_.Write(blocks[i], header);
      // The item list here holds only the count and the offset table. The first item is in the
      // header alone.
      img_.Write(blocks[i] + sizeof(xqf::MacroSection),
                 xqf::MacroItemList{static_cast<uint32_t>(offsets.size()), WriteTable(offsets)});
    }
  }

  // The postfix expression of a rule: given, or all conditions ANDed; it
  // must only name the rule's conditions, fit the evaluator's 20-entry
  // stack and leave one result.
  static std::vector<int32_t> RuleTokens(const CstRuleSource& rule) {
    // A release rule is never evaluated: without conditions it has no expression.
    if (rule.kind == 1025 && rule.conditions.empty() && !rule.hasTokens) return {};
    if (rule.conditions.empty()) Fail(rule.where, "the rule has no condition");
    std::vector<int32_t> tokens = rule.tokens;
    if (!rule.hasTokens) {
      // Each condition after the first is joined to the result so far: three conditions give 0, 1,
      // 1003, 2, 1003 and then the end token 1017.
      for (size_t i = 0; i < rule.conditions.size(); ++i) {
        tokens.push_back(static_cast<int32_t>(i));
        if (i > 0) tokens.push_back(1003);
      }
    }
    // The end token is added only if the source did not write it, so the stored expression ends
    // with exactly one.
    if (tokens.empty() || tokens.back() != 1017) tokens.push_back(1017);
    // Follows the stack height as an evaluator would have it: a condition adds one result, and
    // 1003 and 1004 replace two by one. For 0, 1, 1004 the height goes 1, 2, 1.
    int depth = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
      int32_t token = tokens[i];
      if (token == 1017 && i + 1 != tokens.size()) Fail(rule.where, "the rule's expression has tokens after its end");
      if (token == 1003 || token == 1004) {
        if (depth < 2) Fail(rule.where, "the rule's expression combines results it does not have");
        --depth;
      } else if (token >= 0 && token < 1003) {
        // Conditions are numbered from 0 within their own rule, so a rule with two of them accepts
        // only 0 and 1.
        if (static_cast<size_t>(token) >= rule.conditions.size()) {
          Fail(rule.where, "the rule's expression names condition " + std::to_string(token) + " of " +
                               std::to_string(rule.conditions.size()));
        }
        if (++depth > 20) Fail(rule.where, "the rule's expression needs more than 20 stack entries");
      }
    }
    // Two conditions without an operator between them would leave 2 here and are refused.
    if (depth != 1) Fail(rule.where, "the rule's expression must leave one result");
    return tokens;
  }

  // Each kind of rule takes the actions the engine carries out for it, and
  // every text an action names is a row of a message block (1 to 998).
  static void CheckActions(const CstRuleSource& rule) {
    for (const auto& [kind, argument] : rule.actions) {
      bool fits = false;
      switch (rule.kind) {
        case 1022:
          fits = kind == 1028 || kind == 1029 || kind == 1031;
          break;
        case 1023:
          fits = kind == 1030 || kind == 1031;
          break;
        case 1024:
          fits = kind == 1032;
          break;
        default:
          fits = kind == 1028 || kind == 1031;
          break;
      }
      if (!fits) Fail(rule.where, "action " + std::to_string(kind) + " does nothing in a rule of kind " + std::to_string(rule.kind));
      // The argument is checked only where it names a message. Action 1031 names one except in
      // rules of kind 1025, and 1028 never does, so its argument is free.
      bool names = kind == 1029 || kind == 1030 || kind == 1032 || (kind == 1031 && rule.kind != 1025);
      if (names && (argument < 1 || argument > 998)) {
        Fail(rule.where, "action " + std::to_string(kind) + " names message row " + std::to_string(argument) +
                             ", not one of 1 to 998");
      }
    }
  }

  // Also builds the targets of a rule, with compare 0. The record starts zeroed, so the units
  // behind each copied name are zero.
  static xqf::CstCondition Condition(const std::string& feature, const std::string& option, int32_t compare,
                                     const Where& where) {
    xqf::CstCondition c{};
    std::u16string f = ToUtf16(feature, where), o = ToUtf16(option, where);
    std::copy(f.begin(), f.end(), c.feature);
    std::copy(o.begin(), o.end(), c.option);
    c.compare = compare;
    return c;
  }

  void WriteConstraint() {
    // Removes the reserved general header, so the constraint header starts at offset 0.
    img_.Bytes().clear();
    xqf::CstHeader header{};
    // Pointers into the model are sorted, not the rules themselves. The model stays unchanged and
    // must not move meanwhile.
    std::vector<const CstRuleSource*> rules;
    for (const auto& s : model_.sections) {
      for (const auto& item : s.items) {
        CopyName(header.versionKey, item.key, item.where);
        CopyName(header.versionText, item.text, item.where);
        list_.Line({"header", item.key, item.text});
      }
      for (const auto& rule : s.rules) rules.push_back(&rule);
    }
    // The engine works group by group: rules of one kind must form one run.
    std::stable_sort(rules.begin(), rules.end(), [](auto* a, auto* b) { return a->kind < b->kind; });
    std::vector<xqf::CstRule> ruleRecords;
    // The rules store only how many conditions, tokens and actions they have, not where these
    // begin. The arrays must therefore be filled in the sorted order of the rules, so that a
    // rule's first condition follows from the counts before it.
    std::vector<xqf::CstCondition> conditions;
    std::vector<int32_t> tokens;
    std::vector<xqf::CstAction> actions;
    for (const CstRuleSource* rule : rules) {
      xqf::CstRule r{};
      r.kind = rule->kind;
      r.conditionCount = static_cast<uint8_t>(rule->conditions.size());
      // The second option travels in the option field of the target. The rule's own option gets a
      // record of its own with an empty feature name.
      r.target = Condition(rule->target, rule->second, 0, rule->where);
      r.targetOption = Condition("", rule->option, 0, rule->where);
      list_.Line({"rule", std::to_string(rule->kind), rule->target, rule->option, rule->second});
      for (const auto& c : rule->conditions) {
        conditions.push_back(Condition(c.feature, c.option, c.compare, rule->where));
        list_.Line({"cond", c.feature, std::to_string(c.compare), c.option});
      }
      auto ruleTokens = RuleTokens(*rule);
      r.tokenCount = static_cast<int32_t>(ruleTokens.size());
      for (int32_t token : ruleTokens) list_.Line({"token", std::to_string(token)});
      tokens.insert(tokens.end(), ruleTokens.begin(), ruleTokens.end());
      CheckActions(*rule);
      r.actionCount = static_cast<uint8_t>(rule->actions.size());
      for (const auto& [kind, argument] : rule->actions) {
        actions.push_back(xqf::CstAction{kind, argument});
        list_.Line({"action", std::to_string(kind), std::to_string(argument)});
      }
      ruleRecords.push_back(r);
    }
    // This copy only holds the place. The counts and offsets are set in the local header by the
    // calls below, and the finished header is written over it at the end.
    img_.Append(&header, sizeof header);
    // Appends one array and records its length and offset in the header fields passed by
    // reference. n is in bytes, items is the number of elements.
    auto place = [this](const void* data, size_t n, int32_t& count, uint32_t& offset, size_t items) {
      count = static_cast<int32_t>(items);
      offset = img_.Append(data, n);
    };
    place(ruleRecords.data(), ruleRecords.size() * sizeof(xqf::CstRule), header.ruleCount, header.rules,
          ruleRecords.size());
    place(conditions.data(), conditions.size() * sizeof(xqf::CstCondition), header.conditionCount, header.conditions,
          conditions.size());
    place(tokens.data(), tokens.size() * sizeof(int32_t), header.tokenCount, header.tokens, tokens.size());
    place(actions.data(), actions.size() * sizeof(xqf::CstAction), header.actionCount, header.actions, actions.size());
    img_.Write(0, header);
  }

  const Model& model_;
  Image img_;
  Listing list_;
};

}  // namespace

Output WriteFile(const Model& model) { return Writer(model).Run(); }

}  // namespace xqfc
