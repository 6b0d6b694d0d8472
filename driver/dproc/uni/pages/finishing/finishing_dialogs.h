// The Finish page's Perfect Binding Setting dialog (template 2308: the
// cover's print mode, tray, two-sided printing and trimming, and the spine
// width for printed covers) and TAB image shift dialog (template 2322: the
// shift width), written against PAGEENV.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

class PerfectBindingDialog {
 public:
  explicit PerfectBindingDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  void Spin(int spinId, int delta);
  bool Ok();

 private:
  void SetControls();
  void UpdateStates();
  bool SpineWidthUsed() const;
  PAGEENV& env_;
};

class TabImageShiftDialog {
 public:
  explicit TabImageShiftDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  void Spin(int spinId, int delta);
  bool Ok();

 private:
  PAGEENV& env_;
};
