// EASYSETHEADER: the fixed head of a stored preset, followed in storage by
// the preset's settings text (UTF-16, textBytes long). The settings codec
// reads and writes its identity fields as the [DriverInfo] and [EasySetName]
// sections of a settings text.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cwchar>

inline constexpr char kPresetMagic[4] = {'Q', 'V', 'E', 'S'};
inline constexpr int kRestoreFlagCount = 8;

// Restore flags: which parts of a preset a read applies.
enum RestoreFlag : int {
  kRestorePaper = 0,          // paper size and orientation
  kRestoreCopies = 1,         // copies
  kRestorePaperType = 2,      // paper type information of the trays
  kRestoreOverlays = 3,       // overlay form list
  kRestorePerPage = 4,        // per-page lists
  kRestoreWatermarks = 5,     // personal watermarks and their order
  kRestoreSharedMarks = 6,    // shared watermarks too (with flag 5)
  kRestoreColourProfiles = 7  // colour profile lists
};

#pragma pack(push, 1)
struct EASYSETHEADER {
  char magic[4];  // "QVES"
  int32_t versionnum;
  WCHAR name[32];
  WCHAR comment[256];
  WCHAR model[32];
  WCHAR version[16];
  WCHAR system[32];
  WCHAR language[8];
  uint8_t restoreFlags[kRestoreFlagCount];
  uint16_t isProtected;
  uint16_t iconShown;
  uint16_t iconIndex;
  uint8_t reserved774[2];
  uint32_t textBytes;
};
#pragma pack(pop)

static_assert(sizeof(EASYSETHEADER) == 780);
static_assert(offsetof(EASYSETHEADER, versionnum) == 4);
static_assert(offsetof(EASYSETHEADER, name) == 8);
static_assert(offsetof(EASYSETHEADER, comment) == 72);
static_assert(offsetof(EASYSETHEADER, model) == 584);
static_assert(offsetof(EASYSETHEADER, version) == 648);
static_assert(offsetof(EASYSETHEADER, system) == 680);
static_assert(offsetof(EASYSETHEADER, language) == 744);
static_assert(offsetof(EASYSETHEADER, restoreFlags) == 760);
static_assert(offsetof(EASYSETHEADER, isProtected) == 768);
static_assert(offsetof(EASYSETHEADER, iconShown) == 770);
static_assert(offsetof(EASYSETHEADER, iconIndex) == 772);
static_assert(offsetof(EASYSETHEADER, textBytes) == 776);

// Sets a text field of the header: at most its width less one characters,
// the rest zeroed (a null text empties it).
template <size_t N>
void SetHeaderText(WCHAR (&field)[N], const WCHAR* text) {
  wmemset(field, L'\0', N);
  if (text != nullptr) wcsncpy(field, text, N - 1);
}
