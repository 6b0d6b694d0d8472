// A fault in a data source: where it is and why. The compiler stops at the
// first one and prints it as "file:line: reason".
#pragma once

#include <stdexcept>
#include <string>

namespace xqfc {

struct Where {
  std::string file;
  int line = 0;
};

class SourceError : public std::runtime_error {
 public:
  SourceError(const Where& where, const std::string& reason)
      : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + reason), where_(where) {}
  const Where& where() const { return where_; }

 private:
  Where where_;
};

[[noreturn]] inline void Fail(const Where& where, const std::string& reason) { throw SourceError(where, reason); }

}  // namespace xqfc
