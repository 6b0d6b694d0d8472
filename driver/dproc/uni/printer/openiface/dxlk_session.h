// One conversation with the device through ZEPLOR_O: start-up (configuration
// check, access, capability), the middle-server cache kept in step with the
// device, login, and clean-up.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/contracts/dxlk_records.h"
#include "common/devaccess/dxlk_exports.h"

inline const DXLKCAPABILITY* SessionCapability(const DXLKSESSION* s) {
  return reinterpret_cast<const DXLKCAPABILITY*>(s->capability);
}
static_assert(sizeof(DXLKSESSION::capability) == sizeof(DXLKCAPABILITY));
static_assert(sizeof(DXLKSESSION::config) == sizeof(DXLKCONFIG));

// Stores a judged result: the last result and, for 4, the device's error
// name (the empty text for every other result).
void JudgeDxlkResult(DXLKSESSION* session, int32_t result);

// 1 "None", 2 "AccountPassword", 3 "Password", 4 "OnWithUserAuthentication",
// 0 for any other text; compared byte for byte with the terminator.
int16_t DXLK_GetAccountTrackType(DXLKSESSION* session);

// The word sent with the middle-server setting request for a language tag.
void ChooseMiddleServerLanguage(const char* tag, char (&word)[32]);
