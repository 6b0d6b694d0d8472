/*
 * Builds a device option list from plain keywords and picks choices in the DEVOPTION that goes
 * with it. The constructor sizes each array before it stores pointers into it, so the list stays
 * valid as long as the fixture does. Choosing afterwards changes only the DEVOPTION.
 */
#include "option_list_fixture.h"

#include <cstdlib>
#include <cstring>

#include "common/devoption/devoption_list.h"

OptionListFixture::OptionListFixture(const std::vector<std::pair<std::string, std::vector<std::string>>>& options)
    : options_(options) {
  choices_.resize(options.size());
  // The extra last row stays zero except for its rowSize and closes the list.
  rows_.resize(options.size() + 1);
  std::memset(rows_.data(), 0, rows_.size() * sizeof(DEVOPTITEM));
  for (size_t i = 0; i < options.size(); ++i) {
    choices_[i].resize(options[i].second.size() + 1);
    std::memset(choices_[i].data(), 0, choices_[i].size() * sizeof(DEVOPTCHOICE));
    for (size_t k = 0; k < options[i].second.size(); ++k) {
      SetOptionRow(&choices_[i][k], kDevOptChoiceSize, options[i].second[k].c_str(), static_cast<int32_t>(k), L"");
    }
    choices_[i].back().head.rowSize = kDevOptChoiceSize;
    SetOptionRow(&rows_[i], kDevOptItemSize, options[i].first.c_str(), static_cast<int32_t>(i), L"");
    rows_[i].pChoices = choices_[i].data();
  }
  rows_.back().head.rowSize = kDevOptItemSize;
  opt_.OptionCount = static_cast<int32_t>(options.size());
}

void OptionListFixture::Choose(const std::string& option, const std::string& choice) {
  for (size_t i = 0; i < options_.size(); ++i) {
    if (options_[i].first != option) continue;
    // "#7" stores 7 without a range check.
    if (choice.rfind("#", 0) == 0) {
      opt_.Option[i] = std::atoi(choice.c_str() + 1);
      return;
    }
    for (size_t k = 0; k < options_[i].second.size(); ++k) {
      if (options_[i].second[k] == choice) opt_.Option[i] = static_cast<int32_t>(k);
    }
  }
}
