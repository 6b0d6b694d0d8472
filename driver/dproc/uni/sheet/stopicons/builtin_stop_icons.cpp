#include "dproc/uni/sheet/stopicons/builtin_stop_icons.h"

#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/hints/stop_icon_tips.h"

namespace {

bool g_ohpInterleaveAllowed = true;

bool RowHasText(int row) { return !MessageRow(MsgBlock::ToolTip, row).empty(); }

// Adds rows to one icon row and shows it.
struct IconRow {
  STOPICONINFO& icon;
  void Add(int row, bool heading = false) {
    AppendIconReason(icon, row, heading);
    icon.shown = 1;
  }
};

bool BeforeNt6Connection(const STOPICONFACTS& f) { return !f.nt6OrLater && f.printerConnection; }

void Icon1219(const STOPICONFACTS& f, IconRow& r) {
  if (f.factsCollected && f.printerConnection && f.standAlone) {
    if (f.emfSpoolFeature && f.devEmfSpool != 0 && RowHasText(304)) {
      r.Add(304, true);
    }
    if (f.nt6OrLater && (f.watermarkOn || f.separatePageOn)) {
      for (int row : {312, 314}) {
        if (RowHasText(row)) {
          r.Add(row, true);
        }
      }
    }
    if (r.icon.reason[0] != L'\0') {
      AppendHintLine(r.icon.reason, kStopReasonChars, L"");
    }
  }
  if (f.overlayDataMissing) {
    r.Add(158);
  } else if (f.bookletPrint && f.doubleSides == 3) {
    r.Add(157);
  }
}

void ApplyOne(const STOPICONFACTS& f, IconRow& r, STOPICONEFFECTS& effects) {
  const bool bookletSet = f.bookletUsable && f.doubleSides == 3 && f.bookletPrint;
  const bool emf2533 = f.factsCollected && BeforeNt6Connection(f) && f.standAlone && f.emfSpoolFeature &&
                       f.devEmfSpool != 0 && RowHasText(304);
  switch (r.icon.id) {
    case 1108:
      if (f.paperSourceTraySetting && f.inTray != 7) r.Add(40);
      break;
    case 1113:
    case 2216:
      if (!f.standAlone && f.bookletPrint && f.doubleSides == 3) r.Add(154);
      break;
    case 1119:
      if (f.standAlone ? f.colorSetting != 8 : (f.colorSetting != 7 && f.colorSetting != 8)) {
        r.Add(f.standAlone ? 252 : 251);
      }
      break;
    case 1153:
      if (f.bcoverPrint && f.bookletUsable && f.doubleSides == 3 && f.frontCover && f.backCover) r.Add(131);
      break;
    case 1154:
      effects.ohpInterleaveAllowed = !f.ohpInterleaveRowDisabled;
      if (!f.standAlone && f.ohpPrint && f.ohpInterleave && f.trayMediaIsOhp && !f.collate && f.copies >= 2) {
        r.Add(132);
        effects.clearOhpInterleave = true;
        effects.ohpInterleaveAllowed = false;
      }
      break;
    case 1158:
      if (f.separatePagePrint && f.factsCollected && f.nt6OrLater && f.printerConnection && !f.standAlone &&
          RowHasText(311)) {
        r.Add(311);
      }
      break;
    case 1192:
      if (!f.softOverlay && !f.dlManagerInstalled) r.Add(205);
      break;
    case 1530:
      if (!f.dlManagerInstalled) r.Add(205);
      break;
    case 1219:
      Icon1219(f, r);
      break;
    case 1297:
      if (!f.resolutionRowDisabled && f.excelHost && f.excelJobCtrl == 1) r.Add(253);
      break;
    case 1399:
      if (f.doubleSides == 1) {
        r.Add(91);
      } else if (f.bindShiftSame) {
        r.Add(90);
      }
      break;
    case 1425:
      if (f.doubleSides == 1) r.Add(101);
      break;
    case 1548:
      if (f.customPaperEntries == 10) r.Add(292);
      break;
    case 1927:
      if (!f.presetSelected) break;
      if (f.adminAccess) {
        if (f.selectedPresetPersonal && f.sharedPresets >= kSharedLimit) {
          r.Add(22);
        } else if (!f.selectedPresetPersonal && !f.selectedPresetDefault && f.personalPresets >= kPersonalLimit) {
          r.Add(21);
        }
      } else if (f.selectedPresetPersonal) {
        r.Add(20);
      }
      break;
    case 1929:
      if (f.presetSelected && f.presetListHasEntries && f.personalPresets > 19) r.Add(4);
      break;
    case 1995:
      if (!f.adminAccess) {
        r.Add(20);
      } else if (f.sharedPresets >= kSharedLimit) {
        r.Add(22);
      } else if (f.personalPresets >= kPersonalLimit) {
        r.Add(21);
      }
      break;
    case 2191:
      if (f.deviceCopyProtect) r.Add(160);
      break;
    case 2192:
    case 2195:
      if (f.deviceDateTime) r.Add(161);
      break;
    case 2193:
    case 2196:
      if (f.devicePageNumber) r.Add(162);
      break;
    case 2194:
      if (f.deviceHeaderFooter) r.Add(66);
      break;
    case 2214:
      if (f.standAlone && f.emfSpoolFeature && (!f.factsCollected || BeforeNt6Connection(f)) && f.devEmfSpool != 0) {
        r.Add(304, true);
      }
      break;
    case 2215:
      if (f.formListSelected && f.formAtSelectionKeywordEmpty && !f.adminAccess && f.formSharedMark) r.Add(151);
      break;
    case 2217:
      if (f.adminAccess) {
        if (f.sharedWatermarks == kSharedLimit && f.personalWatermarks == kPersonalLimit) r.Add(182);
      } else if (f.personalWatermarks == kPersonalLimit) {
        r.Add(183);
      }
      break;
    case 2218:
      if (!f.watermarkSelected) break;
      if (!f.adminAccess && f.watermarkSharingOn && f.selectedWatermarkKeywordEmpty) {
        r.Add(184);
      } else if (r.icon.shown == 0 && !f.selectedWatermarkKeywordEmpty) {
        r.Add(185);
      }
      break;
    case 2219:
      if (!f.adminAccess) {
        r.Add(20);
      } else if (f.watermarkSelected) {
        if (f.watermarkSharingOn) {
          if (f.watermarkAtOptionFirstIsOne) {
            if (!f.watermarkAtOptionKeywordEmpty) {
              r.Add(186);
            } else if (f.personalWatermarks == kPersonalLimit) {
              r.Add(21);
            }
          }
        } else if (f.sharedWatermarks == kSharedLimit) {
          r.Add(22);
        }
      }
      break;
    case 2220:
      if (f.twoColor && f.selectColor != 2) r.Add(250);
      break;
    case 2221:
      if (f.colAdjObject == 1 && f.colAdjEachObject == 0) r.Add(270);
      break;
    case 2222:
      if (f.orbisline == 0 && f.deviceHostEmpty) r.Add(282);
      break;
    case 2223:
      if (bookletSet) r.Add(73);
      break;
    case 2224:
      if (bookletSet) r.Add(74);
      break;
    case 2260:
      if (f.excelHost && f.excelJobCtrl == 1) r.Add(41);
      break;
    case 2262:
      r.Add(303);
      break;
    case 2264:
      r.Add(302);
      break;
    case 2502:
      if (f.standAlone && f.emfSpoolFeature &&
          !(f.factsCollected && (f.nt6OrLater || !f.printerConnection || f.devEmfSpool == 0)) &&
          f.authDevOptionSelected) {
        r.Add(304, true);
      }
      break;
    case 2523:
      if (f.factsCollected && f.printerConnection && !f.standAlone && RowHasText(311)) r.Add(311);
      break;
    case 2533:
      if (emf2533 && f.overlayFeature) r.Add(304, true);
      break;
    case 2534:
    case 2535:
      if (emf2533) r.Add(304, true);
      break;
    default:
      break;
  }
}

}  // namespace

STOPICONEFFECTS ApplyBuiltinStopIcons(const STOPICONFACTS& facts, bool (*hasControl)(void* ctx, int id), void* ctx) {
  STOPICONEFFECTS effects;
  for (STOPICONINFO* icon = StopIconTable(); icon->id != 0; ++icon) {
    if (!hasControl(ctx, icon->id)) {
      continue;
    }
    IconRow row{*icon};
    ApplyOne(facts, row, effects);
  }
  return effects;
}

bool IsOhpInterleaveAllowed() { return g_ohpInterleaveAllowed; }

void SetOhpInterleaveAllowed(bool allowed) { g_ohpInterleaveAllowed = allowed; }
