// What the printer picture shows, decoded from the device option list and
// the chosen choices, and the pure rules that pick its bitmaps and place
// its badges.
#pragma once

#include <windows.h>

#include "common/contracts/ddproc_records.h"
#include "common/devoption/devoption.h"

struct PrinterViewState {
  int memoryMB = 0;        // 192 .. 1024, else 0
  bool cardOption = false; // OpMemoryCard1 exists
  int cardState = 0;       // 0 none, 1 CNG, 2 COK
  bool hardDisk = false;
  bool tray3 = false;
  bool tray4 = false;
  bool outTray1 = false;
  bool duplex = false;
};

PrinterViewState DecodePrinterViewState(const DEVOPTITEM* list, const DEVOPTION* opt);

// Bitmap ids.
int BodyBitmap(const PrinterViewState& s);
// Picture and mask of the job's input tray; false for a tray without one.
bool InTrayHighlight(const char* tray, int* picture, int* mask);
int MemoryBadge(int memoryMB);
inline int HardDiskBadge(bool hardDisk) { return hardDisk ? 116 : 115; }
inline int CardBadge(int cardState) { return cardState != 0 ? 129 : 128; }

// Centres of the badges in the rectangle, for badge sizes memory (mw, mh),
// hard disk (hw, hh) and, when drawn, card (cw, ch; 0 when not drawn).
struct BadgeLayout {
  int x;
  int memoryY;
  int cardY;  // only with a card badge
  int diskY;
};
BadgeLayout PlaceBadges(const RECT& r, SIZE memory, SIZE disk, SIZE card, bool withCard);
