/*
 * Edits the header and footer stamp: a device preset with a text of its details, whether header
 * and footer are printed, on which pages and in which colour. Init asks the device for its presets
 * first, because the list is built from the table of presets. List and box changes are taken as
 * they are made, while the start number is edited in a dialog of its own that writes the settings
 * directly. Ok takes the lists and boxes once more and can refuse.
 */
#include "dproc/uni/pages/stamps/header_footer_dialog.h"

#include <cstdio>
#include <iterator>

#include "common/features/option_tables.h"
#include "common/resid/stamp_dialog_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_load.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/marks/stamps/stamp_texts.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/stamps/stamp_controls.h"

namespace {

// Withheld when settings may not be changed; the distribution number's
// Edit button stays (its dialog withholds its own controls).
constexpr int kHfPermissions[] = {IDC_HFE_GROUP,       IDC_HFE_PRESET,       IDC_HFE_DETAIL,       IDC_HFE_NUMBER_GROUP,
                                   IDC_HFE_PRINT_HEADER, IDC_HFE_PRINT_FOOTER, IDC_HFE_START_LABEL,  IDC_HFE_START_NUMBER,
                                   IDC_HFE_PAGES_LABEL,  IDC_HFE_PAGES,        IDC_HFE_COLOR_LABEL,  IDC_HFE_COLOR,
                                   1032};

const DWORD kHfHelpIds[] = {185,                  4600, IDC_HFE_GROUP,        4690, IDC_HFE_PRESET,       4610,
                          IDC_HFE_DETAIL,       4610, IDC_HFE_NUMBER_GROUP, 4620, IDC_HFE_PRINT_HEADER, 4630,
                          IDC_HFE_PRINT_FOOTER, 4640, IDC_HFE_HEADER_STOP,  4630, IDC_HFE_FOOTER_STOP,  4640,
                          IDC_HFE_START_LABEL,  4650, IDC_HFE_START_NUMBER, 4650, IDC_HFE_NUMBER_EDIT,  4660,
                          IDC_HFE_PAGES_LABEL,  4670, IDC_HFE_PAGES,        4670, IDC_HFE_COLOR_LABEL,  4680,
                          IDC_HFE_COLOR,        4680, IDC_HFE_COLOR_STOP,   4680, 1032,                 9510,
                          0,                    0};

std::wstring Text(const char* key) { return StampTextOfKey(g_DispHeaderFooterEdit, key); }

}  // namespace

const DWORD* HeaderFooterHelpIds() { return kHfHelpIds; }

// Turns the stored preset into its index in the work table and asks for the detail text of that
// index in the device's data. A preset that is not found gives a negative index and is treated as
// index 0.
HFDETAIL HeaderFooterDialog::Detail() const {
  const int index = HeaderFooterPresetIndex(g_opt_HFE_SelectDevSetting_Work, std::size(g_opt_HFE_SelectDevSetting_Work),
                                            env_.oem->nHFE_DevSetting);
  const HFDETAILTEXTS texts{Text("HFE_Detail_ON"), Text("HFE_Detail_OFF"), Text("HFE_Detail_Unknown")};
  return HeaderFooterDetail(DeviceHeaderFooter(), index < 0 ? 0 : static_cast<size_t>(index), texts);
}

void HeaderFooterDialog::ShowDetail(bool first) {
  if (showDetail_) showDetail_(Detail(), first);
}

void HeaderFooterDialog::ShowStartNumber() {
  // Eight digits with leading zeros, or the digits the number needs.
  WCHAR text[16] = {};
  // With 42 stored, a set digit flag gives 42 and a clear one gives 00000042. Sixteen characters
  // hold even the longest int32_t with its sign and the terminator.
  std::swprintf(text, std::size(text), env_.oem->bHFE_Digit != 0 ? L"%d" : L"%08d", env_.oem->dwHFE_StartNumber);
  env_.view.SetText(IDC_HFE_START_NUMBER, text);
}

void HeaderFooterDialog::ShowControls() {
  DlgView& v = env_.view;
  const OEMDEV& o = *env_.oem;
  SelectByValue(v, IDC_HFE_PRESET, o.nHFE_DevSetting);
  SelectByValue(v, IDC_HFE_PAGES, o.nHFE_PagetoPrint);
  SelectByValue(v, IDC_HFE_COLOR, o.nHFE_TextColor);
  v.SetCheck(IDC_HFE_PRINT_HEADER, CheckState(o.bHFE_PrintHeader != 0));
  v.SetCheck(IDC_HFE_PRINT_FOOTER, CheckState(o.bHFE_PrintFooter != 0));
  ShowStartNumber();
}

void HeaderFooterDialog::Withhold() {
  if (IsDocPermitted(env_.context)) return;
  for (int id : kHfPermissions) env_.view.Enable(id, false);
}

void HeaderFooterDialog::Init() {
  DlgView& v = env_.view;
  if (HWND dialog = v.Window()) ReplaceDlgDispString(dialog, g_DispHeaderFooterEdit);
  // The device's presets, asked again at each opening (a device that was
  // off or refused the log-in before may answer now).
  if (!readPresets_(v.Window(), env_.context)) {
    // A failed read clears both marks, so that nothing from an earlier opening passes for the
    // device's present answer.
    DeviceHeaderFooter().loaded = false;
    DeviceHeaderFooter().empty = false;
  }
  std::vector<ListItem> presets;
  for (const OPTIONITEM145& row : g_opt_HFE_SelectDevSetting_Work) {
    // An empty keyword ends the used part of the table; rows after it are not offered.
    if (row.head.keyword[0] == '\0') break;
    // The item carries the address of the row's head and not a copy, so rewriting the table while
    // the list is open would change what its items point to.
    presets.push_back({HeaderFooterPresetText(row), reinterpret_cast<LPARAM>(&row.head)});
  }
  v.ClearItems(IDC_HFE_PRESET);
  for (const ListItem& item : presets) v.AddItem(IDC_HFE_PRESET, item.text, item.data);
  FillFromRows(v, IDC_HFE_PAGES, g_opt_HFE_PagetoPrint);
  FillFromRows(v, IDC_HFE_COLOR, g_opt_HFE_TextColor, true);
  ShowControls();
  ShowDetail(true);
  Withhold();
  env_.services.RunConstraints(0);
}

void HeaderFooterDialog::OnList(int id) {
  OEMDEV& o = *env_.oem;
  const bool taken = id == IDC_HFE_PRESET  ? TakeListChoice(env_, id, o.nHFE_DevSetting)
                     : id == IDC_HFE_PAGES ? TakeListChoice(env_, id, o.nHFE_PagetoPrint)
                                           : TakeListChoice(env_, id, o.nHFE_TextColor);
  // The detail text follows the preset, so it is renewed only when a new preset was really taken,
  // not for the pages or the colour.
  if (taken && id == IDC_HFE_PRESET) ShowDetail(false);
  Withhold();
}

void HeaderFooterDialog::OnCheck(int id) {
  TakeCheck(env_, id, id == IDC_HFE_PRINT_HEADER ? env_.oem->bHFE_PrintHeader : env_.oem->bHFE_PrintFooter);
  Withhold();
}

void HeaderFooterDialog::OnDistributionNumber() {
  SESSIONWORK* work = GetSessionWork(env_.context);
  // The mark must be set before the dialog opens, since that dialog reads it to choose between
  // these fields and the copy protection's. A mark left by the other opener would make it edit the
  // wrong pair.
  if (work != nullptr) work->distributionCaller = kDistributionForHeaderFooter;
  if (env_.services.RunSubDialog(kDistributionNumberDialog) == IDOK) ShowStartNumber();
}

void HeaderFooterDialog::OnDefault() {
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return;
  env_.view.Focus(1032);
  OEMDEV& o = *env_.oem;
  // The fields are copied one by one because the settings record also holds other pages' values,
  // which Default must leave alone.
  o.nHFE_DevSetting = d->nHFE_DevSetting;
  o.bHFE_PrintHeader = d->bHFE_PrintHeader;
  o.bHFE_PrintFooter = d->bHFE_PrintFooter;
  o.dwHFE_StartNumber = d->dwHFE_StartNumber;
  o.bHFE_Digit = d->bHFE_Digit;
  o.nHFE_PagetoPrint = d->nHFE_PagetoPrint;
  o.nHFE_TextColor = d->nHFE_TextColor;
  ShowControls();
  ShowDetail(false);
  env_.services.RunConstraints(0);
  Withhold();
}

INT_PTR HeaderFooterDialog::Command(WORD code, WORD id) {
  using D = HeaderFooterDialog;
  static const STAMPCOMMAND<D> kCommands[] = {
      {IDC_HFE_PRESET, CBN_SELENDOK, [](D& d, int list) { d.OnList(list); }},
      {IDC_HFE_PAGES, CBN_SELENDOK, [](D& d, int list) { d.OnList(list); }},
      {IDC_HFE_COLOR, CBN_SELENDOK, [](D& d, int list) { d.OnList(list); }},
      {IDC_HFE_PRINT_HEADER, BN_CLICKED, [](D& d, int box) { d.OnCheck(box); }},
      {IDC_HFE_PRINT_FOOTER, BN_CLICKED, [](D& d, int box) { d.OnCheck(box); }},
      {IDC_HFE_NUMBER_EDIT, BN_CLICKED, [](D& d, int) { d.OnDistributionNumber(); }},
      {1032, BN_CLICKED, [](D& d, int) { d.OnDefault(); }},
  };
  return RunStampCommand(*this, kCommands, code, id);
}

bool HeaderFooterDialog::Ok() {
  DlgView& v = env_.view;
  OEMDEV& o = *env_.oem;
  if (!TakeListForOk(v, IDC_HFE_PRESET, o.nHFE_DevSetting)) return false;
  o.bHFE_PrintHeader = v.GetCheck(IDC_HFE_PRINT_HEADER) == BST_CHECKED ? 1 : 0;
  o.bHFE_PrintFooter = v.GetCheck(IDC_HFE_PRINT_FOOTER) == BST_CHECKED ? 1 : 0;
  // The header and footer switches are already stored if one of these lists refuses, and the
  // colour is not looked at when the pages list has failed. The start number is not read here, as
  // its own dialog has stored it.
  return TakeListForOk(v, IDC_HFE_PAGES, o.nHFE_PagetoPrint) && TakeListForOk(v, IDC_HFE_COLOR, o.nHFE_TextColor);
}
