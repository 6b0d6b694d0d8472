/*
 * Counts test outcomes in one shared static and fails the running test for an unexpected one. A
 * global googletest environment prints the totals after the last test.
 */
#include "outcome_tally.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

struct Counts {
  int clean_error = 0;
  int correct_job = 0;
  int other = 0;
};

// Built on first use, so callers do not depend on the order of static initialization.
Counts& All() {
  static Counts counts;
  return counts;
}

// Prints the counts after the last test.
class TallyPrinter : public ::testing::Environment {
 public:
  void TearDown() override {
    const Counts& c = All();
    std::printf("bad input: clean error %d, correct job %d, other %d\n", c.clean_error, c.correct_job, c.other);
  }
};

// googletest owns and deletes the printer; the comma expression yields the bool whose
// initialization registers it.
const bool kRegistered = (::testing::AddGlobalTestEnvironment(new TallyPrinter), true);

}  // namespace

void Tally(Outcome outcome, const std::string& name) {
  (void)kRegistered;
  switch (outcome) {
    case Outcome::kCleanError:
      ++All().clean_error;
      break;
    case Outcome::kCorrectJob:
      ++All().correct_job;
      break;
    case Outcome::kOther:
      ++All().other;
      ADD_FAILURE() << name << ": neither the expected clean error nor the expected job";
      break;
  }
}
