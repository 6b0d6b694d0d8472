// What the first word of the session's device tray rows (PERPAGEWORK) tells:
// whether the document sheet asked the printer for its trays' paper as it
// opened, and whether the printer answered. Only an answer fills the rows;
// the paper dialogs tell the person when the rows are not the printer's.
#pragma once

#include <cstdint>

inline constexpr int32_t kDeviceTraysNotAsked = 0;  // automatic acquisition off, or no sheet asked
inline constexpr int32_t kDeviceTraysAnswered = 1;  // the rows hold the printer's answer
inline constexpr int32_t kDeviceTraysNoAnswer = 2;  // asked, and the printer did not answer
inline constexpr int32_t kDeviceTraysOtherModel = 3;  // asked, and a printer of another model answered
