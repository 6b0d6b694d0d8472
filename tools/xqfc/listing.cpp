/*
 * Escapes each field's characters while joining them, so that a raw tab in the text always
 * separates two fields and a raw newline always ends a line.
 */
#include "listing.h"

namespace xqfc {

void Listing::Line(std::initializer_list<std::string> fields) {
  bool first = true;
  for (const auto& f : fields) {
    if (!first) text_ += '\t';
    first = false;
    for (char c : f) {
      switch (c) {
        case '\\':
          text_ += "\\\\";
          break;
        case '\t':
          text_ += "\\t";
          break;
        case '\n':
          text_ += "\\n";
          break;
        case '\r':
          text_ += "\\r";
          break;
        default:
          text_ += c;
      }
    }
  }
  text_ += '\n';
}

}  // namespace xqfc
