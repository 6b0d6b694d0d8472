// How each bad input ended, counted by class over the whole program: a clean
// error (refused with a reason), the correct job, or anything else. The
// counts are printed when the program ends; "other" is always a failure.
#pragma once

#include <string>

enum class Outcome { kCleanError, kCorrectJob, kOther };

// Counts one case; `name` identifies it in the failure message of an "other".
void Tally(Outcome outcome, const std::string& name);
