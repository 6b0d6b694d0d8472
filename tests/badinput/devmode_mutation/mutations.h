// The mutated DEVMODEs: every field of the public part and of the private
// record moved to the edges of its type and beyond its choices, records
// cut short or longer than claimed, and private parts of other drivers.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A whole DEVMODE as bytes: public part, host part, private record.
using DevModeBytes = std::string;

struct Mutation {
  std::string cls;   // the class of the mutation, for the tally
  std::string name;  // what it changed
  std::function<void(DevModeBytes*)> apply;
};

// Every mutation of one seed DEVMODE (of the host's shape).
std::vector<Mutation> AllMutations(const DevModeBytes& seed);
