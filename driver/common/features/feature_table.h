// The library's settings vocabulary: every feature keyword with its table of
// options. The same table is compiled into every code library.
#pragma once

#include "common/features/option_item.h"

struct FEATURETABLE {
  const char* keyword;
  OPTIONITEM* options;  // null for the features whose options are device description lists
};

inline constexpr size_t kFeatureCount = 187;

// 187 features and the empty end pair.
extern FEATURETABLE g_FeatureTable[kFeatureCount + 1];

// The option table of a feature (keyword compared ignoring ASCII case), or null.
OPTIONITEM* FindFeatureOptions(const char* keyword);

// Points the cover kinds at the covers the driver makes (blank or printed,
// one- or two-sided) or at those the device makes from the job header.
void PointCoverOptionTables(bool frontByDriver, bool backByDriver);
