// Device option lists made in the test, with the choice keywords a case
// needs, and a DEVOPTION that picks choices by keyword.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/devoption/devoption.h"

class OptionListFixture {
 public:
  // Options with their choice keywords, in list order.
  explicit OptionListFixture(const std::vector<std::pair<std::string, std::vector<std::string>>>& options);
  const DEVOPTITEM* list() const { return rows_.data(); }
  // Chooses `choice` of `option` (any keyword, or an index out of range with "#N").
  void Choose(const std::string& option, const std::string& choice);
  DEVOPTION& opt() { return opt_; }

 private:
  std::vector<std::vector<DEVOPTCHOICE>> choices_;
  std::vector<DEVOPTITEM> rows_;
  std::vector<std::pair<std::string, std::vector<std::string>>> options_;
  DEVOPTION opt_{};
};
