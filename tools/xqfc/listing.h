// The compiler's listing: one line per thing it stored, fields separated by
// tabs, with \\ \t \n \r escaped. Read back by the round-trip tests.
#pragma once

#include <initializer_list>
#include <string>

namespace xqfc {

class Listing {
 public:
  void Line(std::initializer_list<std::string> fields);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace xqfc
