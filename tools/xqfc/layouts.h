// Record layouts: declared in sources as
//   [layout Name : Base] SIZE head|bare
//   fieldName TYPE [@OFFSET] [default=VALUE]
// and turned into bytes per item by EncodeRecord.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model.h"
#include "source_lexer.h"

namespace xqfc {

// Built-in layouts every source may name (the plain range record "Range").
void AddBuiltinLayouts(std::map<std::string, Layout>& layouts);

// Parses a field declaration line of a layout block.
Field ParseField(const Statement& st);
void AddField(Layout& layout, Field field);

// Stores data outside the record (texts, pair rows) and gives its offset.
using PoolFn = std::function<uint32_t(const std::vector<uint8_t>& bytes)>;

struct EncodedField {
  const Field* field;
  uint32_t offset;
  std::string listed;  // the value as the listing shows it
};

// Encodes one record of `layout` from the item's attributes. Attributes the
// layout does not know fail, and so do values that do not fit their field.
std::vector<uint8_t> EncodeRecord(const Layout& layout, const Item& item, const PoolFn& pool,
                                  std::vector<EncodedField>* listed, const std::vector<std::string>& headAttrs);

// The type as written in a layout, width included ("char[128]").
std::string TypeName(const Field& field);

}  // namespace xqfc
