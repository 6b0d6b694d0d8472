// What the last read of the device in a session found, kept in the session's
// work area: the read of the sheet's opening (automatic acquisition) writes
// it, and so does every read a page makes later. A device that did not answer
// is not asked again by the next read of the same opening, which would wait
// its whole time-out once more; the person's own Acquire asks it again. The
// pages say what was found.
#pragma once

#include <cstdint>

inline constexpr int32_t kDeviceReadNone = 0;        // not asked, or it could not be asked (no address ...)
inline constexpr int32_t kDeviceReadAnswered = 1;    // a device of the model answered
inline constexpr int32_t kDeviceReadSilent = 2;      // nobody answered at the device's address
inline constexpr int32_t kDeviceReadOtherModel = 3;  // the device there answers as another model
