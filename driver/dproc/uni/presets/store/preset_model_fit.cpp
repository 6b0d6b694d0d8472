/*
 * Compares driver names exactly, or by leading characters on the monochrome driver.
 */
#include "dproc/uni/presets/store/preset_model_fit.h"

#include <cwchar>

bool PresetModelFits(const WCHAR* model, const WCHAR* driverName, bool monoDriver) {
  constexpr size_t kMonoSuffixChars = 5;  // " Mono"
  if (model == nullptr || driverName == nullptr) return false;
  if (!monoDriver) return wcscmp(model, driverName) == 0;
  const size_t length = wcslen(driverName);
  // For "X Mono" the length is 6, so only the first character is compared and both "X" and "X
  // Mono" fit.
  return length > kMonoSuffixChars && wcsncmp(model, driverName, length - kMonoSuffixChars) == 0;
}
