// The vocabulary of the templates: every value name a placeholder may ask
// for, the kind of placeholder it accepts, the text kind it is produced in
// and where it comes from, which decides how it is made safe for a line.
#pragma once

#include <string>

#include "cps/umode/macro/macro_job.h"
#include "cps/umode/macro/macro_placeholder.h"

enum class ValueText : unsigned char {
  Ansi,  // the ANSI code page; converted to UTF-8 when the placeholder asks
  Wide,  // UTF-16; converted to UTF-8 or the ANSI code page, refused when empty
  Raw,   // copied as it is
};

enum class ValueOrigin : unsigned char {
  Fixed,    // numbers and words of our own
  Data,     // texts of our own data files: a backslash pair stands for CR LF
  Outside,  // from an application, a user or the device: unsafe bytes removed
  Secret,   // a password: never altered; refused when it cannot stand in a line
};

struct ProducedValue {
  std::string text;   // Ansi and Raw
  std::wstring wide;  // Wide
};

using ValueProducer = bool (*)(const MacroJob& job, const MACRO_PLACEHOLDER& p, ProducedValue* out);

struct ValueRule {
  const char* name;
  bool api;
  ValueText text;
  ValueOrigin origin;
  ValueProducer produce;  // false: the value is refused
};

// The rule of a value name (exact, except that every name beginning
// "PPSIndex" is "PPSIndex"); null for a name no value has.
const ValueRule* FindValueRule(const char* name);
