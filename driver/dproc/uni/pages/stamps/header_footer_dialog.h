// The Header / Footer Detail dialog (template 185): which of the device's
// presets prints, whether the header and the footer print, the first
// distribution number (edited in the distribution number dialog), the pages
// and the text colour, and, read only, what the chosen preset prints as the
// device reported it. Written against PAGEENV; the detail list is handed to
// `showDetail`, which the Win32 procedure fills its list view from.
#pragma once

#include <windows.h>

#include <functional>

#include "dproc/uni/marks/stamps/headerfooter/header_footer_detail.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_load.h"
#include "dproc/uni/pages/protocol/page_services.h"

inline constexpr int kHeaderFooterDialogId = 185;
inline constexpr int kDistributionNumberDialog = 183;
inline constexpr int32_t kDistributionForHeaderFooter = 2;  // the distribution number dialog's caller mark

using HFDETAILSINK = std::function<void(const HFDETAIL& detail, bool first)>;
// How the dialog asks the device for its presets at each opening (true when
// they are loaded): the sheet's device, over the dialog's window.
using HFPRESETREAD = BOOL (*)(HWND dialog, PAGECONTEXT* context);

class HeaderFooterDialog {
 public:
  HeaderFooterDialog(PAGEENV& env, HFDETAILSINK showDetail, HFPRESETREAD readPresets = &ReconnectAndLoadHeaderFooter)
      : env_(env), showDetail_(std::move(showDetail)), readPresets_(readPresets) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  bool Ok();

  // The detail rows of the preset `nHFE_DevSetting` chooses (slot 0 when it
  // chooses none).
  HFDETAIL Detail() const;

 private:
  void ShowControls();
  void ShowStartNumber();
  void ShowDetail(bool first);
  void Withhold();
  void OnList(int id);
  void OnCheck(int id);
  void OnDistributionNumber();
  void OnDefault();

  PAGEENV& env_;
  HFDETAILSINK showDetail_;
  HFPRESETREAD readPresets_;
};

const DWORD* HeaderFooterHelpIds();
