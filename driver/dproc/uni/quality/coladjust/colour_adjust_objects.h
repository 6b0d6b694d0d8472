// The object controls of the colour-adjust view (template 146): the radio
// pair of one setting for all objects or one per object, the object list,
// the profile buttons, the tab control, and which of the view's pages is
// current. The view's pages call UpdateColAdjObjectControls after every
// change; the routines work on the view through DlgView, so they run
// headless as well.
#pragma once

#include <windows.h>

#include <iterator>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "common/resid/control_ids.h"
#include "common/session/ui_session.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

// Controls of the view's host dialog.
inline constexpr int kColAdjAllObjects = IDC_CAV_ALL_OBJECTS;
inline constexpr int kColAdjEachObject = IDC_CAV_EACH_OBJECT;
inline constexpr int kColAdjObjectList = IDC_CAV_OBJECT_LIST;
inline constexpr int kColAdjManageProfiles = 1528;
inline constexpr int kColAdjDownloadManager = 1393;
inline constexpr int kColAdjTabs = 1877;
inline constexpr int kColAdjFrame = 1890;

// The view's pages, in the order ColAdjViewState keeps their windows.
inline constexpr int kColAdjPages[] = {147, 148, 149, 162, 189};
inline constexpr size_t kColAdjPageCount = kColAdjViewPages;
static_assert(std::size(kColAdjPages) == kColAdjPageCount);

// The view's state, kept in the session's work area.
using ColAdjViewState = COLADJVIEWSTATE;

// Checks 1740 for one setting for all objects (0) and 1741 for one per object
// (1); another value changes neither.
void SetColAdjObjectRadios(DlgView& host, const OEMDEV& oem);
// Selects the object list's item whose row has the chosen object; when none
// has it the selection stays.
void SelectColAdjObjectRow(DlgView& host, const OEMDEV& oem);
// Whether the view shows its tabs: always with profiles, else unless the
// graphics object has its own setting (page 162 alone, in the frame).
bool UsesColAdjTabs(const DEVDESC& desc, const OEMDEV& oem);
// The page of tab `tab`, by session and model.
int ColAdjCurrentPage(bool emptySession, const DEVDESC& desc, const OEMDEV& oem, int tab);

// What a page does when the view shows or hides it: its own enable routine
// with SW_SHOW or SW_HIDE. Null for a page the library does not have.
using ColAdjPageEnable = void (*)(HWND page, int show);

struct COLADJVIEW {
  DlgView& host;
  ColAdjViewState& state;
  bool emptySession;
  bool dlManagerInstalled;
  // Shows (and enables) or hides (and disables) a page window.
  void (*showPage)(HWND page, bool show);
  ColAdjPageEnable (*enableOf)(int pageId);
};

// Brings the view's controls and its current page in step with the record.
void UpdateColAdjObjectControls(const COLADJVIEW& view, const DEVDESC& desc, const OEMDEV& oem);
