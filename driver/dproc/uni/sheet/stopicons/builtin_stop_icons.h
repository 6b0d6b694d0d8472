// Stop and information icons with fixed conditions: device features, printer
// facts, settings, and what each page's area reads of its own lists. Each icon that a
// condition sets is shown and gets its "ToolChipStr" rows; the rest keep
// what the rules decided.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/session/ui_session.h"
#include "dproc/uni/sheet/controls/page_controls.h"

inline constexpr int kSharedLimit = 30;    // shared presets or watermarks
inline constexpr int kPersonalLimit = 20;  // personal presets or watermarks

// The facts every page gives its stop icons: the session, the printer, the
// device's features and the settings. What a page reads of its own lists
// its area adds in its own facts (page_rows.h).
struct STOPICONFACTS {
  // Session and printer.
  bool standAlone = false;
  bool factsCollected = false;
  bool nt6OrLater = false;
  bool printerConnection = false;
  bool adminAccess = false;
  bool excelHost = false;
  int32_t excelJobCtrl = 0;
  bool dlManagerInstalled = true;
  // Device features.
  bool paperSourceTraySetting = false;
  bool bookletPrint = false;
  bool bcoverPrint = false;
  bool ohpPrint = false;
  bool ohpInterleave = false;
  bool separatePagePrint = false;
  bool emfSpoolFeature = false;
  bool twoColor = false;
  bool overlayFeature = false;
  bool softOverlay = false;  // Overlay_DlgType is "SoftOverlay"
  // Settings.
  int32_t inTray = 0;
  int32_t doubleSides = 0;
  bool frontCover = false;
  bool backCover = false;
  bool collate = false;
  int32_t copies = 1;
  bool bindShiftSame = false;
  int32_t colorSetting = 0;
  int32_t selectColor = 0;
  int32_t colAdjObject = 0;
  int32_t colAdjEachObject = 0;
  bool watermarkOn = false;
  bool separatePageOn = false;
  bool trayMediaIsOhp = false;
  bool bookletUsable = true;
  bool resolutionRowDisabled = false;
  bool ohpInterleaveRowDisabled = false;
  // Device option record.
  int32_t devEmfSpool = 0;
};

// What the icons' conditions changed besides the icons.
struct STOPICONEFFECTS {
  bool ohpInterleaveAllowed = true;
  bool clearOhpInterleave = false;  // icon 1154 holds: OHP_Interleave becomes 0
};

struct STOPICONPAGE;

// Applies every row's conditions to the rows of the stop-icon table whose
// control `icons` reports; rows from the "ToolChipStr" block. The rows read
// their own facts of `page` and `context`.
STOPICONEFFECTS ApplyBuiltinStopIcons(HWND page, PAGECONTEXT* context, const STOPICONFACTS& facts,
                                      const STOPICONPAGE& icons);

// The whole step on a page: facts gathered from its context, session and
// lists, the icons set, OHP_Interleave cleared when icon 1154 holds;
// `controls` are the page's, read once for the whole pass.
void SetBuiltinStopIcons(HWND page, const PageControls& controls);
// Whether the Cover Page may offer interleaved transparencies (last pass).
bool IsOhpInterleaveAllowed();
void SetOhpInterleaveAllowed(bool allowed);
