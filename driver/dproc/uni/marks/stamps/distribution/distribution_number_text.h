// How a distribution (start) number is shown: eight digits with leading
// zeros, or only the digits it needs.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

inline constexpr int32_t kDistributionNumberMin = 1;
inline constexpr int32_t kDistributionNumberMax = 99999999;

// `digitsAsNeeded` false: "%08d"; true: "%d".
std::wstring DistributionNumberText(int32_t number, bool digitsAsNeeded);
