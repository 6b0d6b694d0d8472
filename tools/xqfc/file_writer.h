// Lays a Model out into the bytes of its data file, and writes the listing
// of everything it stored (what a reader must find again).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model.h"

namespace xqfc {

struct Output {
  std::vector<uint8_t> file;
  std::string listing;  // UTF-8 lines, tab-separated fields
};

Output WriteFile(const Model& model);

}  // namespace xqfc
