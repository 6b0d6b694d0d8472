// Stop and information icons with fixed conditions: device features, printer
// facts, list states and counts kept by other pages. Each icon that a
// condition sets is shown and gets its "ToolChipStr" rows; the rest keep
// what the rules decided.
#pragma once

#include <windows.h>

#include <cstdint>

#include "dproc/uni/sheet/controls/page_controls.h"

inline constexpr int kSharedLimit = 30;    // shared presets or watermarks
inline constexpr int kPersonalLimit = 20;  // personal presets or watermarks

struct STOPICONFACTS {
  // Session and printer.
  bool standAlone = false;
  bool factsCollected = false;
  bool nt6OrLater = false;
  bool printerConnection = false;
  bool adminAccess = false;
  bool excelHost = false;
  int32_t excelJobCtrl = 0;
  bool deviceHostEmpty = true;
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
  int32_t orbisline = 0;
  // Lists of the page.
  int32_t customPaperEntries = 0;  // list 1547
  bool presetSelected = false;
  bool selectedPresetPersonal = false;
  bool selectedPresetDefault = false;
  bool presetListHasEntries = false;
  int32_t sharedPresets = 0;
  int32_t personalPresets = 0;
  int32_t sharedWatermarks = 0;
  int32_t personalWatermarks = 0;
  bool watermarkSharingOn = false;
  bool watermarkSelected = false;       // list 1681
  bool selectedWatermarkKeywordEmpty = false;
  bool watermarkAtOptionFirstIsOne = false;  // item at the Watermark_op index: its first int32 is 1
  bool watermarkAtOptionKeywordEmpty = false;
  bool formListSelected = false;        // list 1280
  bool formAtSelectionKeywordEmpty = false;  // list 1681 item at that index
  bool formSharedMark = false;          // list 1280 item's shared mark
  bool authDevOptionSelected = false;   // list 1078
  bool overlayDataMissing = false;  // no overlay form list open, or none to choose (the Watermarks/Forms page's facts)
  // Device stamp facts.
  bool deviceCopyProtect = false;
  bool deviceHeaderFooter = false;
  bool deviceDateTime = false;
  bool devicePageNumber = false;
  // Why the device's own stamps are unknown: 0 it answered (or was not
  // asked), 1 it did not answer, 2 it refused or answered nothing usable.
  int32_t deviceStampsUnread = 0;
};

// What the icons' conditions changed besides the icons.
struct STOPICONEFFECTS {
  bool ohpInterleaveAllowed = true;
  bool clearOhpInterleave = false;  // icon 1154 holds: OHP_Interleave becomes 0
};

// Applies the conditions to the rows of the stop-icon table whose control
// `hasControl` reports; rows from the "ToolChipStr" block.
STOPICONEFFECTS ApplyBuiltinStopIcons(const STOPICONFACTS& facts, bool (*hasControl)(void* ctx, int id), void* ctx);

// The whole step on a page: facts gathered from its context, session and
// lists, the icons set, OHP_Interleave cleared when icon 1154 holds;
// `controls` are the page's, read once for the whole pass.
void SetBuiltinStopIcons(HWND page, const PageControls& controls);
// Whether the Cover Page may offer interleaved transparencies (last pass).
bool IsOhpInterleaveAllowed();
void SetOhpInterleaveAllowed(bool allowed);
