// The Acquisition Setting dialog (template 154) of the Configure page:
// whether the page asks the device each time it is shown, and whether the
// device is the one behind the printer's port or one named by its address
// or host name. It edits three fields of the session's DEVOPTION; Cancel
// puts back what they held when it opened. Default takes them from the
// printer's default device options, which it also puts into the session's
// default copy.
#pragma once

#include <windows.h>

#include "common/devoption/devoption.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/pages/protocol/page_services.h"

enum : int {
  kAutoAcquisitionBox = IDC_ACQ_AUTO,
  kDestinationGroup = 1853,
  kDestinationPort = IDC_ACQ_DEST_PORT,
  kDestinationNamed = IDC_ACQ_DEST_NAMED,
  kDestinationName = IDC_ACQ_DEST_NAME,
  kAcquisitionDefault = 1032,
};

inline constexpr int kDestinationNameChars = 63;

// The three fields as the dialog found them, kept with the open dialog.
struct ACQUISITIONFIELDS {
  uint16_t autoAcquisition = 0;
  uint8_t destination = 0;
  WCHAR name[64] = {};
};

class AcquisitionSettingDialog {
 public:
  AcquisitionSettingDialog(PAGEENV& env, ACQUISITIONFIELDS& atOpen) : env_(env), atOpen_(atOpen) {}
  void Init();
  // False keeps the dialog open (a named device without a name, a name its
  // rule refuses).
  bool Ok();
  void Cancel();
  INT_PTR Command(WORD code, WORD id);

 private:
  void ShowFields();
  void OnAutoAcquisition();
  void OnDestination(int id);
  void OnDefault();

  PAGEENV& env_;
  ACQUISITIONFIELDS& atOpen_;
};

// The printer's "DefaultDevOption" when it is exactly one record long, else
// the model's built-in DEVOPTION.
DEVOPTION DefaultDevOptionOf(HANDLE printer);

const DWORD* AcquisitionSettingHelpIds();
inline constexpr DWORD kAcquisitionSettingHelpTopic = 14000;
