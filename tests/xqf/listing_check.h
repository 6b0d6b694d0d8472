// Checks a data file against the compiler's listing of it: every section,
// item, text, row, range, field and macro line the compiler says it stored
// must read back through the reader with the same value.
#pragma once

#include <string>
#include <vector>

#include "common/xqf/xqf_walk.h"

namespace xqftest {

enum class ListedForm { Xqf, Macro, Constraint };

// Gives one message per mismatch (empty when the file matches) and counts
// the things checked in `checked`.
std::vector<std::string> CheckAgainstListing(XQFHANDLE* h, const std::string& listing, ListedForm form,
                                             size_t* checked);

}  // namespace xqftest
