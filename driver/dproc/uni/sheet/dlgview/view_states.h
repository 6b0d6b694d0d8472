// The two ways pages and dialogs show and enable a control through DlgView:
// a control shown is enabled and a hidden one disabled, and a control enabled
// only while it is shown.
#pragma once

#include "dproc/uni/sheet/dlgview/dlg_view.h"

// Shown and enabled, or hidden and disabled.
inline void ShowControl(DlgView& view, int id, bool show) {
  view.Show(id, show);
  view.Enable(id, show);
}

// Enabled when `on` and the control is shown; a hidden one stays disabled.
inline void EnableIfVisible(DlgView& view, int id, bool on) { view.Enable(id, on && view.IsVisible(id)); }
