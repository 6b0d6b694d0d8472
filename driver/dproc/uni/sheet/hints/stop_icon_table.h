// The stop-icon table: one row per stop or information icon beside a
// feature, with where the icon sits on its page, whether it is shown, its
// tooltip window and the reason text the tooltip shows.
#pragma once

#include <windows.h>

#include <cstdint>

inline constexpr int kStopIconRows = 145;
inline constexpr size_t kStopReasonChars = 4096;
inline constexpr uint32_t kStopIconHeadingAdded = 0x01;  // the reason starts with its heading line

struct STOPICONINFO {
  RECT position;  // in the page's client coordinates
  int32_t id;     // icon control id
  uint16_t bitmap;
  uint16_t mask;
  int32_t shown;
  uint32_t flags;  // kStopIconHeadingAdded
  HWND tooltip;    // the page's tooltip window, shared by its icons; null when none
  WCHAR reason[kStopReasonChars];
};

// The 145 rows and the terminating row (id 0); control 1120 has two rows.
STOPICONINFO* StopIconTable();
// Clears a row's shown flag, flags and reason text.
void ResetStopIconReason(STOPICONINFO& row);
// Clears every row so.
void ResetStopIconReasons();
// Destroys every row's tooltip window (detach).
void DestroyStopIconToolWnds();
// Puts the table back as built (ids and bitmaps), for a fresh attach.
void ResetStopIconTable();

// 0 when the first row with the id is shown, else 1 (also without a row).
int IsStopIconHidden(int iconId);
