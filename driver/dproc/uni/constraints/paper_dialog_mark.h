// Which paper dialog of the Basic page is open, read by the constraint pass:
// while the automatic tray's dialog is open the media features bind to the
// automatic tray's record; while the Paper Setting dialog is open the pass
// also knows the tray and media type from before the dialog. The dialogs are
// modal, so one mark serves the library.
#pragma once

#include <cstdint>

inline constexpr int kPaperDialogNone = 0;
inline constexpr int kPaperDialogAutoTray = 1;  // Paper Settings - auto tray (164)
inline constexpr int kPaperDialogTrays = 2;     // Paper Setting (130)

struct PAPERDIALOGMARK {
  int open = kPaperDialogNone;
  int16_t keptInTray = 0;     // nDefaultSource before the Paper Setting dialog
  int16_t keptMediaType = 0;  // nMediaType before it
};

PAPERDIALOGMARK& PaperDialogMark();
