// The stamp group of the Watermarks/Forms page's full template 104: copy
// protection, the date/time and page-number stamps, header and footer with
// the device's presets, and numbering, each a switch and a button opening
// its dialog. The device's own stamps are read when the page is shown (once
// per session); a device that is there but does not answer, or refuses,
// leaves the switches greyed, their stop icons saying why (a printer with no
// device address has nothing to ask and its switches stay the driver's). Template 190 lacks these controls and the
// group leaves it alone.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

// The dialogs the group's buttons open.
inline constexpr int kHeaderFooterDialog = 185;
inline constexpr int kDateTimePageDialog = 2055;
inline constexpr int kDateTimePageDialogShort = 191;
inline constexpr int kCopyProtectDialog = 2124;
inline constexpr int kCopyProtectStringDialog = 198;
inline constexpr int kNumberingDialog = 193;

// The template of the date/time/page dialog and of the copy protection
// dialog the model's dialog types choose.
int DateTimePageTemplate(const DEVDESC& desc);
int CopyProtectTemplate(const DEVDESC& desc);

class StampGroup {
 public:
  explicit StampGroup(PAGEENV& env) : env_(env) {}

  void Init();
  // Shown: the device's own stamps (once per session), before the rules.
  void ReadDevice();
  void Refresh();
  void UpdateStates();
  // Default: the group's fields from the defaults; true when one changed.
  bool Default(const OEMDEV& defaults);
  // A command of the group's controls; 0 for any other.
  INT_PTR Command(WORD code, WORD id);

 private:
  void FillPresets();
  void SelectPreset();
  INT_PTR OnSwitch(int id);
  INT_PTR OnPreset();
  INT_PTR OnDialog(int id);

  PAGEENV& env_;
};
