// Edit Easy Set: the session's presets as rows of the dialog's own copies,
// renamed, re-commented, re-shared, moved and deleted there, and stored only
// on OK. The logic runs through the dialog-view layer.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/presets/dialogs/save_dialog.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"
#include "dproc/uni/presets/store/preset_list.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"
#include "dproc/uni/sheet/fields/field_limit_notice.h"

inline constexpr int kEditList = 1907;
inline constexpr int kEditUp = 1908;
inline constexpr int kEditDown = 1909;
inline constexpr int kEditDelete = 1910;
inline constexpr int kEditImport = IDC_EASY_IMPORT;
inline constexpr int kEditExport = 1912;
inline constexpr int kEditOption = 1913;
inline constexpr int kEditRemaining = 1918;
inline constexpr int kEditPreview = 1235;
// Posted when the list draws a newly selected row: that row becomes current.
inline constexpr UINT kEditRowSelectedMessage = WM_USER + 768;

// A row of the list; the list box's item data points to it, and its first
// field is the entry, as the owner-drawn rows and the stop icons read it.
struct EditRow {
  EasySetEntry* entry = nullptr;  // the dialog's own copy
  bool wasCurrent = false;
  // What the detail view shows: the preset's settings read once, with every
  // restore flag, over a copy of the session's settings.
  std::unique_ptr<OEMDEV> oem;
  std::unique_ptr<SettingsWorkRecord> detail;
};

// The dialog's rows, owning their copies.
class EditEasySetRows {
 public:
  EditEasySetRows() = default;
  ~EditEasySetRows();
  EditEasySetRows(const EditEasySetRows&) = delete;
  EditEasySetRows& operator=(const EditEasySetRows&) = delete;

  std::vector<EditRow> rows;
  int current = -1;
  bool admin = false;
  int iconCount = 0;
  // The remaining-count text: a format whose "%d" takes the number.
  std::wstring remainingFormat = L"%d";
  // The session's settings when the dialog opened: previews write over the
  // session's settings, and this puts them back.
  std::unique_ptr<OEMDEV> snapshot;
  // The name and comment fields: a text longer than they take is told once.
  FieldLimitNotice nameLimit;
  FieldLimitNotice commentLimit;
};

// The rows of the Edit Easy Set dialog that is open, or null: one at a time
// in a process. The stop icons and the hint area read them.
const EditEasySetRows* OpenEditEasySetRows();
void SetOpenEditEasySetRows(const EditEasySetRows* rows);

// Copies of the list's presets as rows (false when memory runs out), the
// list box filled and the session's current preset (else the first) current.
// The icon list holds `iconCount` items "000", "001", ...; without icons
// Icon and the list are disabled.
bool InitEditEasySet(DlgView& view, EditEasySetRows& state, const EasySetList* list, bool admin, int iconCount = 0);
// Reads the row's preset for the detail view, every part of its text
// whatever its restore flags; the row keeps no detail when the text cannot
// be read. The record is not read again when the row's flags change.
void BuildEditRowDetail(EditRow& row, HANDLE printer, const OEMDEV& current);
// The current row's detail record, or null.
const SettingsWorkRecord* CurrentEditRowDetail(const EditEasySetRows& state);

// The name, comment and sharing of the current row into its copy. Refused
// (false, the row stays current, the name focused, the dialog's message
// result 1) for an empty name or one that another row of the same kind has.
bool CommitEditRow(DlgView& view, EditEasySetRows& state);
// The list box's selection becomes the current row after the current one
// was committed.
void OnEditRowSelected(DlgView& view, EditEasySetRows& state);
// A typed name goes into the current row at once (the list shows it); the
// list, the moves and OK wait while it is empty.
void OnEditNameChanged(DlgView& view, EditEasySetRows& state);
// Icon set or cleared, an icon chosen: the current row shows it or not.
void OnEditIconChecked(DlgView& view, EditEasySetRows& state);
void OnEditIconChosen(DlgView& view, EditEasySetRows& state);
// Sharing set (shared) or cleared (personal) for the current row.
void OnEditSharingChanged(DlgView& view, EditEasySetRows& state);
// Moves the current row one up (-1) or down (+1).
void MoveEditRow(DlgView& view, EditEasySetRows& state, int step);
// Asks, then deletes the current row; protected presets are not deleted.
void DeleteEditRow(DlgView& view, EditEasySetRows& state);
// Which controls the current row lets the user change, the move buttons
// and the count of presets that may still be added.
void UpdateEditControls(DlgView& view, const EditEasySetRows& state);
// An imported preset as a new row, made current. False (the entry freed)
// when it cannot be added.
bool AddImportedEditRow(DlgView& view, EditEasySetRows& state, EasySetEntry* entry);
// The names of the presets of `kind` (personal or shared) among the rows.
std::vector<std::wstring> EditRowNames(const EditEasySetRows& state, uint32_t kind);
// OK: the rows replace the session's list, which is stored (personal,
// shared, order). IDOK, or 0 when the current row's commit is refused or a
// store failed (the user is told). Without a session list nothing is stored:
// an empty list would replace every stored preset.
int OnEditEasySetOk(DlgView& view, EditEasySetRows& state, EasySetList* list, const PresetStoreTarget& target);
// Cancel: no row is current any more (the stop icons and the hint area
// read none); the session's list and the stored presets stay as they were.
// IDCANCEL.
int OnEditEasySetCancel(EditEasySetRows& state);
