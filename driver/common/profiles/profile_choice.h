// How a colour profile choice is kept in OEMDEV: a 16-bit selection value
// and a partner PROFILEENTRY holding the chosen profile. Values of the
// model's option tables name the built-in profiles; values from a base on
// name entry (value - base) of the printer's profile list: 256 for the RGB
// source list, 128 for the simulation and destination lists. Both user
// interface libraries store choices through here (the Colour Setting
// dialog's combos and the colour-adjust profile page).
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"

inline constexpr int32_t kRgbProfileBase = 256;
inline constexpr int32_t kProfileBase = 128;

// Entry `index` of the list; null outside it (a damaged count, a negative
// index, a list never loaded).
const PROFILEENTRY* ProfileListEntry(const PROFILEENTRYLIST* list, int32_t index);

// Stores `value` into `selection` and fills `partner`: a list value copies
// that list entry, all 172 bytes, when the list holds it; any other value
// (a built-in one, or a list value past the end of the list) clears the
// partner and, when `optionName` is given (the display text of the option
// row of that value), copies it into the partner's profile name, cut to 40
// characters.
void StoreProfileChoice(int32_t value, int32_t base, const PROFILEENTRYLIST* list, const WCHAR* optionName,
                        int16_t* selection, PROFILEENTRY* partner);
