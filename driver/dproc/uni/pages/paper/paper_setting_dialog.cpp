/*
 * Runs the two media dialogs: one edits the paper record of a tray picked from a list, the other
 * the record of the automatic tray. The first borrows the settings' current tray and media type
 * while it is open, so that the rules judge the picked tray; Init saves both values and Close puts
 * them back, while edits to the tray records stay. Both dialogs set the paper dialog mark before
 * their first rule pass and clear it in Close. A media choice is written to the record first, then
 * checked by the rules, with a callback that undoes it.
 */
#include "dproc/uni/pages/paper/paper_setting_dialog.h"

#include "common/devoption/library_defaults.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/sheet_rules.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/constraints/paper_dialog_mark.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/constraints/constraint_marks.h"

namespace {

constexpr int kTrays = IDC_PAPERSET_TRAYS;
constexpr int kTrayRowChange = 1006;  // the rules see a tray change as the Basic page's tray combo

const int kPaperSettingPermissions[] = {IDC_PAPERSET_MEDIA_GROUP, IDC_PAPERSET_TYPE_LABEL,    IDC_PAPERSET_TYPE,
                                        IDC_PAPERSET_WEIGHT_LABEL, IDC_PAPERSET_WEIGHT,       IDC_PAPERSET_COLOR_LABEL,
                                        IDC_PAPERSET_COLOR,        IDC_PAPERSET_HOLE_LABEL,   IDC_PAPERSET_HOLE,
                                        IDC_PAPERSET_DEVSTATUS_COPY, IDC_PAPERSET_DEVICE_GROUP};
const int kAutoTrayPermissions[] = {IDC_PAPERSET_DEVICE_GROUP, IDC_PAPERSET_TYPE_LABEL,  IDC_PAPERSET_TYPE,
                                    IDC_PAPERSET_WEIGHT_LABEL, IDC_PAPERSET_WEIGHT,     IDC_PAPERSET_COLOR_LABEL,
                                    IDC_PAPERSET_COLOR,        IDC_PAPERSET_HOLE_LABEL, IDC_PAPERSET_HOLE,
                                    IDC_PAPERSET_DEFAULT};

// Only ever disables, so it must come after ShowMediaControls, which enables the shown controls
// again.
template <size_t N>
void DisableWithoutPermission(PAGEENV& env, const int (&ids)[N]) {
  if (IsDocPermitted(env.context)) return;
  for (const int id : ids) env.view.Enable(id, false);
}

std::wstring TrayName(const INTRAYROW* tray) {
  return tray == nullptr ? std::wstring() : std::wstring(tray->name, wcsnlen(tray->name, 32));
}

// A null tray counts as available, so a true result also means the pointer can be used.
bool TrayUnavailable(const SESSIONWORK* work, const INTRAYROW* tray) {
  return tray != nullptr && SheetRowConstrained(work, &tray->head) != 0;
}

// A media change of one field of a tray record through the rules; the
// media type also changes the record's own media type.
void ChangeMedia(PAGEENV& env, PTINFO& tray, int combo, bool withMediaType) {
  const MEDIACOLUMN* column = MediaColumnOfCombo(combo);
  LPARAM value = 0;
  // A control that is no media combo box, or one without a selection, leaves the record as it is.
  if (column == nullptr || !SelectedValue(env.view, combo, &value)) return;
  // The old values are read before the new one is written, because the callback needs them to put
  // back the field, the media type and the selection together.
  const int old = column->get(tray);
  const int16_t oldMedia = env.oem->nMediaType;
  column->set(tray, static_cast<int>(value));
  if (withMediaType) env.oem->nMediaType = static_cast<int16_t>(value);
  RunChangeRules(env, combo, [&] {
    column->set(tray, old);
    env.oem->nMediaType = oldMedia;
    SelectByValue(env.view, combo, old);
  });
}

// Copies the default record's four values of a tray record, each only when
// it differs, and selects them again.
void CopyDefaultMedia(PAGEENV& env, PTINFO& tray, const PTINFO& defaults) {
  int count = 0;
  const MEDIACOLUMN* columns = MediaColumns(&count);
  for (int i = 0; i < count; ++i) {
    const MEDIACOLUMN& c = columns[i];
    // The combo test has to stand first: columns without a combo box have a null `get`.
    if (c.combo == 0 || c.get(tray) == c.get(defaults)) continue;
    c.set(tray, c.get(defaults));
    SelectByValue(env.view, c.combo, c.get(tray));
  }
}

}  // namespace

PaperSettingDialog::PaperSettingDialog(PAGEENV& env, ReportList& lists, PAPERSETTINGSTATE& state)
    : env_(env), lists_(lists), state_(state) {}

// The list row doubles as the index into PTInfoEach, since Init adds the rows in ListedTray order.
// No selection, or a row past the records, gives null.
PTINFO* PaperSettingDialog::Selected() {
  const int row = lists_.Selected(kTrays);
  return row >= 0 && row < kPTInfoTrays ? &env_.oem->PTInfoEach[row] : nullptr;
}

bool PaperSettingDialog::DeviceTraysShown() const { return env_.desc.sw(DevSwitch::Dlg_MediaType_DevStatus) != 0; }

void PaperSettingDialog::RefreshRow(int row) {
  if (row < 0 || row >= kPTInfoTrays) return;
  const PTINFO& tray = env_.oem->PTInfoEach[row];
  int count = 0;
  const MEDIACOLUMN* columns = MediaColumns(&count);
  // Cell 0 holds the tray name, so details start at 1. A column the model hides takes no number:
  // with Type and Color shown but Weight hidden, Color goes into cell 2. Init must therefore skip
  // the same columns.
  int column = 1;
  for (int i = 0; i < count; ++i) {
    const MEDIACOLUMN& c = columns[i];
    if (c.combo == 0 || !InTrayList_IsMediaDetailColumn(env_.desc, c.key)) continue;
    lists_.SetCell(kTrays, row, column++, TextOfValue(env_.view, c.combo, c.get(tray)));
  }
  lists_.FitColumns(kTrays);
}

void PaperSettingDialog::ShowControls() {
  ShowMediaControls(env_.view, env_.desc, state_.refusedTray);
  // Comes second, as the call before may have enabled these controls.
  DisableWithoutPermission(env_, kPaperSettingPermissions);
}

void PaperSettingDialog::Init() {
  OEMDEV& oem = *env_.oem;
  // The state belongs to the caller, so what an earlier opening left in it is dropped here.
  state_ = PAPERSETTINGSTATE{};
  for (int n = 0; n < kPTInfoTrays; ++n) {
    const INTRAYROW* tray = ListedTray(env_.desc, n);
    if (tray == nullptr) break;
    // Keeps the reasons as they stand before this dialog's own rule pass; RowTip falls back on
    // them when the rules offer none later.
    const ITEMREASON* reason = FindItemReason(kTrayRowChange, tray->head.value);
    if (reason != nullptr && reason->text[0] != L'\0') state_.trayReasons[n] = TooltipText(reason->text);
  }
  PAPERDIALOGMARK& mark = PaperDialogMark();
  // Needed before the rows are added, since RefreshRow gets its cell texts by way of the combo
  // boxes.
  FillMediaCombos(env_.view, env_.desc);

  // The tray list: a column per media detail the model shows, a row per tray.
  lists_.Reset(kTrays);
  int count = 0;
  const MEDIACOLUMN* columns = MediaColumns(&count);
  const int width = lists_.ClientWidth(kTrays);
  for (int i = 0; i < count; ++i) {
    const MEDIACOLUMN& c = columns[i];
    if (!InTrayList_IsMediaDetailColumn(env_.desc, c.key)) continue;
    // With a list 400 pixels wide, Tray gets 80 + 20 = 100, and Type, Weight, Color and Hole get
    // 100, 80, 60 and 40 where shown, 380 in all.
    lists_.AddColumn(kTrays, c.header, width * c.percent / 100 + (i == 0 ? 20 : 0));
  }
  for (int n = 0; n < kPTInfoTrays; ++n) {
    const INTRAYROW* tray = ListedTray(env_.desc, n);
    if (tray == nullptr) break;
    RefreshRow(lists_.AddRow(kTrays, TrayName(tray)));
  }
  lists_.EndOnWholeRow(kTrays);

  // The tray the dialog starts on: the current one, or after the automatic
  // tray or a tray the rules refuse the first later tray that is not refused.
  int chosen = kNoItem;
  bool passed = false;
  for (int n = 0; ListedTray(env_.desc, n) != nullptr && n < kPTInfoTrays; ++n) {
    const INTRAYROW* tray = ListedTray(env_.desc, n);
    if (tray->head.value == oem.nDefaultSource) passed = true;
    // With trays A, B, C and B current but refused, C is chosen and A is not tried, because
    // `passed` is still false there. If C is current and refused, nothing is chosen. From the
    // automatic tray the search starts at A.
    if (!TrayUnavailable(GetSessionWork(env_.context), tray) && (passed || oem.nDefaultSource == kTrayAuto)) {
      chosen = n;
      break;
    }
  }
  // Saved before the chosen tray overwrites the source, or Close would restore the wrong tray.
  state_.oldTray = oem.nDefaultSource;
  state_.oldMedia = oem.nMediaType;
  // The mark must be in place before RunConstraints below, and it carries the values the settings
  // had on opening.
  mark = {kPaperDialogTrays, state_.oldTray, state_.oldMedia};
  if (chosen != kNoItem) oem.nDefaultSource = static_cast<int16_t>(ListedTray(env_.desc, chosen)->head.value);
  // Set before the row is selected in the list, so OnRowSelected for that same row sees no change
  // and runs no rules.
  state_.row = chosen;

  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  lists_.Select(kTrays, chosen);
  if (const PTINFO* tray = Selected()) SelectMedia(env_.view, *tray);

  // The fill below reads the device option record, so the session's tray rows have to be in it
  // first.
  CopyDeviceTrayRows(env_.context);
  InTrayList_InitColumns(lists_, env_.desc);
  InTrayList_Fill(lists_, env_.desc, LibraryDefaults().mediaTypes, GetCurDevOption(env_.context));
  ShowDeviceTraysStatus(env_.view, env_.context);
  if (!DeviceTraysShown()) {
    for (const int id : {IDC_PAPERSET_DEVICE_GROUP, IDC_PAPERSET_DEVICE_TRAYS, IDC_PAPERSET_TYPE_LABEL,
                         IDC_PAPERSET_DEVSTATUS_COPY, IDC_PAPERSET_DEVICE_STATUS}) {
      env_.view.Show(id, false);
    }
  }
  ShowControls();
  state_.upArrow = false;
}

void PaperSettingDialog::OnRowSelected(int row) {
  if (row != state_.row) {
    // The counter tells a fresh selection from one that follows a declined change. A first mouse
    // selection makes it 1; an accepted or refused change resets it to 0, but a declined one
    // leaves 1, so the next selection reaches 2, is taken back and resets it. An up arrow starts
    // again from 0 and always goes through to the rules.
    if (state_.upArrow) {
      state_.upArrow = false;
      state_.counter = 0;
    } else if (++state_.counter >= 2) {
      // The second mouse selection after a declined change is taken back.
      lists_.Select(kTrays, state_.row);
      state_.counter = 0;
      return;
    }
    // Cleared before the rules run, so that the greying reflects the new tray and not the one
    // before.
    state_.refusedTray = false;
    const int oldRow = state_.row;
    state_.row = row;
    RefreshRow(row);
    // The tray is looked up by the name shown in the list, ignoring case; if none matches, the
    // source stays as it was.
    const std::wstring text = lists_.Cell(kTrays, row, 0);
    for (int n = 0; const INTRAYROW* tray = ListedTray(env_.desc, n); ++n) {
      if (_wcsicmp(TrayName(tray).c_str(), text.c_str()) == 0) {
        env_.oem->nDefaultSource = static_cast<int16_t>(tray->head.value);
        break;
      }
    }
    // Declined puts the old row and its tray back. Refused keeps the new row but sets
    // `refusedTray`, which greys its media controls. Any other answer accepts the change.
    const int answer = env_.services.RunConstraints(kTrayRowChange);
    if (answer == kPassDeclined) {
      lists_.Select(kTrays, oldRow);
      state_.row = oldRow;
      if (oldRow >= 0) {
        if (const INTRAYROW* tray = ListedTray(env_.desc, oldRow)) {
          env_.oem->nDefaultSource = static_cast<int16_t>(tray->head.value);
        }
      }
    } else {
      state_.counter = 0;
      if (answer == kPassRefused) state_.refusedTray = true;
    }
    ShowControls();
  }
  // Also runs when the row did not change, so the combo boxes follow the selected record again.
  if (const PTINFO* tray = Selected()) SelectMedia(env_.view, *tray);
}

void PaperSettingDialog::OnListKey(bool upArrowOnTrays) {
  // A key press in a list forgets an earlier declined change; only the up arrow in the tray list
  // also sets the flag that OnRowSelected uses up.
  state_.counter = 0;
  state_.upArrow = upArrowOnTrays;
}

void PaperSettingDialog::OnMedia(int combo) {
  PTINFO* tray = Selected();
  if (tray == nullptr) return;
  // Only the type box also changes the settings' media type, which Close later restores.
  ChangeMedia(env_, *tray, combo, combo == IDC_PAPERSET_TYPE);
  // Runs after the rules, so the row shows the value that remained, also when the change was
  // undone.
  RefreshRow(lists_.Selected(kTrays));
}

void PaperSettingDialog::OnDevStatusCopy() {
  DEVOPTION* option = GetCurDevOption(env_.context);
  if (option != nullptr) {
    for (int n = 0; const INTRAYROW* tray = ListedTray(env_.desc, n); ++n) {
      // The device's row of the tray, as the tray list found it.
      const int found = InTrayRowOf(env_.desc, option, tray->head, n, false);
      // A tray without a device row keeps its record; its list row is still refreshed below.
      if (found >= 0) {
        const DEVOPTTRAY& reported = option->Tray[found];
        for (PTINFO& record : env_.oem->PTInfoEach) {
          // Records are matched by key and not by position. A key that fills all 32 characters has
          // no terminator and is skipped before _stricmp could read past it.
          if (strnlen(record.szKey, 32) == 32 || _stricmp(record.szKey, tray->head.keyword) != 0) continue;
          // A value the device does not know (-1, 255 for pre-punched) or
          // that names none of the model's choices leaves the record's: a
          // copy never blanks a setting.
          auto take = [&](int combo, int value, int unknown) {
            const MEDIACOLUMN* column = MediaColumnOfCombo(combo);
            // A detail the model does not show is left alone too, so no hidden value changes
            // unnoticed.
            if (column == nullptr || !InTrayList_IsMediaDetailColumn(env_.desc, column->key) || value == unknown ||
                MediaText(env_.desc.*column->rows, value).empty()) {
              return;
            }
            column->set(record, value);
          };
          take(IDC_PAPERSET_TYPE, reported.nPaperType, -1);
          take(IDC_PAPERSET_WEIGHT, reported.nPaperWeight, -1);
          take(IDC_PAPERSET_COLOR, reported.nPaperColor, -1);
          take(IDC_PAPERSET_HOLE, reported.nPaperPrePunched, 255);
        }
      }
      // Trays beyond the records need no check here, because RefreshRow ignores such rows.
      RefreshRow(n);
    }
  }
  if (const PTINFO* tray = Selected()) SelectMedia(env_.view, *tray);
  ShowControls();
}

void PaperSettingDialog::OnDefault() {
  env_.view.Focus(IDC_PAPERSET_DEFAULT);
  const int row = lists_.Selected(kTrays);
  const OEMDEV* defaults = GetDefaultOEMDev(env_.context);
  // With no tray selected or no default settings there is nothing to copy.
  if (row < 0 || row >= kPTInfoTrays || defaults == nullptr) return;
  // The same index is used in both settings, so a tray gets back its own defaults and not another
  // tray's.
  CopyDefaultMedia(env_, env_.oem->PTInfoEach[row], defaults->PTInfoEach[row]);
  RefreshRow(row);
}

std::wstring PaperSettingDialog::RowTip(int row) const {
  const INTRAYROW* tray = row >= 0 && row < kPTInfoTrays ? ListedTray(env_.desc, row) : nullptr;
  // Also returns for a row without a tray, so `tray` is not null below.
  if (!TrayUnavailable(GetSessionWork(env_.context), tray)) return {};
  // The rules' own reason for the tray, as the Basic page's tray list tells it.
  const ITEMREASON* reason = FindItemReason(kTrayRowChange, tray->head.value);
  // The rules' present reason wins, then the one kept by Init, then a general text.
  if (reason != nullptr && reason->text[0] != L'\0') return TooltipText(reason->text);
  if (!state_.trayReasons[row].empty()) return state_.trayReasons[row];
  // A refused tray the rules give no reason for.
  return TooltipText(MessageRow(MsgBlock::ToolTip, 42).c_str());
}

bool PaperSettingDialog::Ok() {
  // Without a selected tray the user gets a warning, and the false result reports that the dialog
  // is not finished.
  if (lists_.Selected(kTrays) != kNoItem) return true;
  // Owned by the dialog, so that it stays modal to it.
  const std::wstring text = L"Please select one tray.";
  std::wstring caption = MessageRow(MsgBlock::Message, 1);
  if (caption.empty()) caption = L"Paper Setting";
  env_.view.ShowMessage(text, caption, MB_OK | MB_ICONWARNING);
  return false;
}

// Needs the values Init saved. The current tray and media type go back to what they were on
// opening, whichever tray was last picked, while the media values in the tray records are kept.
void PaperSettingDialog::Close() {
  PaperDialogMark() = PAPERDIALOGMARK{};
  env_.oem->nMediaType = state_.oldMedia;
  env_.oem->nDefaultSource = state_.oldTray;
}

void PaperSettingAutoDialog::Init() {
  // Nothing is saved in the mark, as this dialog itself does not change the current tray or media
  // type.
  PaperDialogMark() = {kPaperDialogAutoTray, 0, 0};
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  FillMediaCombos(env_.view, env_.desc);
  SelectMedia(env_.view, env_.oem->PTInfoAuto);
  CopyDeviceTrayRows(env_.context);
  InTrayList_InitColumns(lists_, env_.desc);
  InTrayList_Fill(lists_, env_.desc, LibraryDefaults().mediaTypes, GetCurDevOption(env_.context));
  ShowDeviceTraysStatus(env_.view, env_.context);
  ShowMediaControls(env_.view, env_.desc, false);
  // Has to follow ShowMediaControls, which has just enabled the shown boxes.
  DisableWithoutPermission(env_, kAutoTrayPermissions);
}

void PaperSettingAutoDialog::OnMedia(int combo) {
  // With false the settings' media type is not written, which is why Close only clears the mark.
  ChangeMedia(env_, env_.oem->PTInfoAuto, combo, false);
}

void PaperSettingAutoDialog::OnDefault() {
  env_.view.Focus(IDC_PAPERSET_DEFAULT);
  const OEMDEV* defaults = GetDefaultOEMDev(env_.context);
  // Without default settings the automatic tray's record stays unchanged.
  if (defaults != nullptr) CopyDefaultMedia(env_, env_.oem->PTInfoAuto, defaults->PTInfoAuto);
}

void PaperSettingAutoDialog::Close() { PaperDialogMark() = PAPERDIALOGMARK{}; }
