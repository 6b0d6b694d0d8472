// The ICM Setting dialog (template 129): who performs the colour matching
// (the host system, the printer, the printer with its calibration) and with
// which intent; OK hands both to the host driver's own ICM items. Written
// against PAGEENV.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

// The method and intent values (those of the public DEVMODE) of each radio
// button: {control, value}.
struct ICMRADIO {
  int id;
  uint8_t value;
};
inline constexpr ICMRADIO kIcmMethodRadios[] = {{1355, 2}, {1356, 3}, {1357, 4}};
inline constexpr ICMRADIO kIcmIntentRadios[] = {{1358, 2}, {1359, 1}, {1360, 3}, {1361, 4}};

class IcmSettingDialog {
 public:
  // `printerMethods`: the system lets the printer match the colours (before
  // Windows Vista).
  IcmSettingDialog(PAGEENV& env, bool printerMethods) : env_(env), printerMethods_(printerMethods) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  bool Ok();

 private:
  void ShowRadios();
  void OnRadio(int id);
  void OnDefault();

  PAGEENV& env_;
  bool printerMethods_;
};

const DWORD* IcmSettingHelpIds();
