// What a page's or dialog's handlers ask of the sheet around them besides
// their own controls: the constraint rules, the hint area, the preset bar,
// sub-dialogs, the keyboard and the host driver's own option items. The
// Win32 backing calls the library's services; tests record the calls and
// script the answers, so the handlers run headless on a RecordingDlgView.
#pragma once

#include <windows.h>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

// When a change by hand resets the preset bar: always, or only when the
// preset the bar shows restores paper size and orientation (an automatic
// staple or punch position change).
enum class PresetReset { Always, WhenPresetRestoresPaper };

class PageServices {
 public:
  virtual ~PageServices() = default;

  // A pass of the constraint rules after a change of `controlId` (0: the
  // whole page): 100 the user declined what the rules force, 101 the rules
  // refuse the value, 199 the rules ran and their changes stand, 0 without
  // a session.
  virtual int RunConstraints(int controlId) = 0;
  // The same pass after a change of one device option's choice: the rules
  // judge the option whose row value in the model's device option list is
  // `optionValue`, and write nothing into the page's shared choice list.
  virtual int RunDeviceOptionConstraints(int controlId, int optionValue) = 0;
  // True when nothing the rules read has changed since their last pass over
  // the whole page: a pass now would decide the same.
  virtual bool LastPassHolds() = 0;
  // The hint area and stop icons of the page again.
  virtual void ShowHints() = 0;
  // The preset bar shows the untitled preset (under the condition `when`).
  virtual void ResetPresetSelection(PresetReset when) = 0;
  // Runs the modal sub-dialog of ZEPLOR_S `templateId` over the page; IDOK
  // or IDCANCEL.
  virtual INT_PTR RunSubDialog(int templateId) = 0;
  // The Enter key is down now.
  virtual bool EnterKeyDown() = 0;
  // The range of an up-down control.
  virtual void SetSpinRange(int id, int low, int high) = 0;
  // The host driver's item `dmPubId` selects the option named `name`.
  virtual void SetHostItemByName(BYTE dmPubId, const WCHAR* name) = 0;
  // The host driver's item `dmPubId` gets `selection`.
  virtual void SetHostItemSel(BYTE dmPubId, LONG selection) = 0;
  // The host driver's item named by its string resource `nameId` gets
  // `selection` (an item without a public DEVMODE field of its own).
  virtual void SetHostItemByResource(ULONG_PTR nameId, LONG selection) = 0;
  // The host's copies item gets the collate state.
  virtual void SetHostCollate(bool on) = 0;
  // The host's form item selects its last option (the user defined size).
  virtual void SetHostFormToLast() = 0;
};

// Everything one handler works on: the controls, the services, the session
// and its current record, and the model's description: the procedure that
// makes a PAGEENV runs the page only when the library has its description,
// so the code below asks no more.
struct PAGEENV {
  DlgView& view;
  PageServices& services;
  PAGECONTEXT* context;
  OEMDEV* oem;
  const DEVDESC& desc;
};
