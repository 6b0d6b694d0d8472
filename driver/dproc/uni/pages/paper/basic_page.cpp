// The Basic page's initialisation, refresh, states, take-overs, validation
// and apply.
#include "dproc/uni/pages/paper/basic_page.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/devdesc/output_methods.h"
#include "common/features/option_tables.h"
#include "common/oemdev/record_facts.h"
#include "common/plugin_devmode/collate_state.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "dproc/uni/model/settings/page_paper_list.h"
#include "dproc/uni/pages/paper/basic_texts.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/host_settings_push.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/prologue/view_proc.h"

namespace {

// Disabled while the sheet has no document permission.
constexpr int kPermissionList[] = {
    IDC_PREVIEW, IDC_SUMMARY, IDC_VIEW_TOGGLE, 1131, 1132, 1133, 1134, IDC_BASIC_PAPER_SIZE_LABEL, IDC_BASIC_PAPER_SIZE, IDC_BASIC_OUT_PAPER_SIZE_LABEL, IDC_BASIC_OUT_PAPER_SIZE,
    IDC_BASIC_ORIENTATION_LABEL, IDC_BASIC_PORTRAIT, IDC_BASIC_LANDSCAPE, IDC_BASIC_MEDIA_TYPE_LABEL,
    IDC_BASIC_MEDIA_TYPE, IDC_BASIC_IN_TRAY_LABEL, IDC_BASIC_IN_TRAY, IDC_BASIC_COPIES_LABEL, IDC_BASIC_COPIES,
    IDC_BASIC_COPIES_SPIN, IDC_BASIC_COPIES_RANGE, IDC_BASIC_COLLATE, IDC_BASIC_JOB_OFFSET, IDC_BASIC_ZOOM_LABEL,
    IDC_BASIC_ZOOM_AUTO, IDC_BASIC_ZOOM_MANUAL, IDC_BASIC_ZOOM_VALUE, IDC_BASIC_ZOOM_SPIN, IDC_BASIC_ZOOM_PERCENT,
    IDC_BASIC_JOB_RETENTION_LABEL, IDC_BASIC_JOB_RETENTION, IDC_BASIC_DEFAULT};

// Paired below with controls that have no help topic, such as the preview and the hint area.
constexpr DWORD kNoHelp = static_cast<DWORD>(-1);

// Pairs of control id and help topic, closed by the 0, 0 pair; a new row goes before that pair.
// Controls that make up one setting share a topic, as the zoom label, radio buttons, field and
// spin control all give 1060.
const DWORD kBasicPageHelpIds[] = {
    IDC_BASIC_JOB_RETENTION_STOP, 1110, IDC_BASIC_JOB_RETENTION_LABEL, 1110, IDC_BASIC_JOB_RETENTION, 1110,
    IDC_BASIC_USER_SETTING, 1130, IDC_BASIC_ORIENTATION_LABEL, 1010, IDC_BASIC_ORIENTATION_ICON, 1010,
    IDC_BASIC_PORTRAIT, 1020, IDC_BASIC_LANDSCAPE, 1030, IDC_BASIC_PAPER_SIZE_LABEL, 1040, IDC_BASIC_PAPER_SIZE, 1040,
    IDC_BASIC_OUT_SIZE_ICON, 1050, IDC_BASIC_OUT_PAPER_SIZE_LABEL, 1050, IDC_BASIC_OUT_PAPER_SIZE, 1050,
    IDC_BASIC_ZOOM_LABEL, 1060, IDC_BASIC_ZOOM_STOP, 1060, IDC_BASIC_ZOOM_AUTO, 1060, IDC_BASIC_ZOOM_MANUAL, 1060,
    IDC_BASIC_ZOOM_VALUE, 1060, IDC_BASIC_ZOOM_SPIN, 1060, IDC_BASIC_ZOOM_PERCENT, 1060, IDC_BASIC_COPIES_LABEL, 1090,
    IDC_BASIC_COPIES, 1090, IDC_BASIC_COPIES_SPIN, 1090, IDC_BASIC_COPIES_RANGE, 1090, IDC_BASIC_COLLATE_STOP, 1100,
    IDC_BASIC_COLLATE_ICON, 1100, IDC_BASIC_COLLATE, 1100, IDC_BASIC_JOB_OFFSET_ICON, 1140, IDC_BASIC_JOB_OFFSET, 1140,
    IDC_BASIC_JOB_OFFSET_STOP, 1140, IDC_BASIC_MEDIA_TYPE_LABEL, 1080, IDC_BASIC_MEDIA_TYPE, 1080,
    IDC_BASIC_MEDIA_INFO_ICON, 1080, IDC_BASIC_IN_TRAY_STOP, 1070, IDC_BASIC_IN_TRAY_LABEL, 1070, IDC_BASIC_IN_TRAY,
    1070, IDC_BASIC_PAPER_SETTING_AUTO, 1160, IDC_BASIC_PAPER_SETTING, 1150, IDC_BASIC_PAPER_OPTION1_STOP, 1135,
    IDC_BASIC_PAPER_OPTION1, 1135, IDC_BASIC_PAPER_OPTION2_STOP, 1136, IDC_BASIC_PAPER_OPTION2, 1136,
    IDC_BASIC_AUTHENTICATION, 1132, IDC_BASIC_AUTHENTICATION_STOP, 1132, IDC_BASIC_DEFAULT, 9510,
    // The pictures, the hint area and the preset bar.
    1199, kNoHelp, IDC_PREVIEW, kNoHelp, IDC_SUMMARY, kNoHelp, 1069, kNoHelp, 1135, kNoHelp, 1074, kNoHelp,
    IDC_HINT_ICON, kNoHelp, IDC_HINT_TEXT, kNoHelp, 1131, 9570, 1132, 9570, 1133, 9580, 1134, 9590,
    IDC_DEVICE_WEB_PAGE, 9520, IDC_VIEW_TOGGLE, 11000, 0, 0};

// Counts the characters of the decimal text, so 400 gives 3, and a minus sign would count as one
// more.
int DigitCount(int value) { return static_cast<int>(std::to_wstring(value).size()); }

// Gives the address of the first entry with this paper id, inside the list itself and not a copy.
// A null list, an empty one or an unknown id gives null, which the callers take as "keep the size
// as it is".
const PAPERENTRY* FindEntry(const PAPERENTRY* list, int count, int id) {
  for (int i = 0; list != nullptr && i < count; ++i) {
    if (list[i].paperId == id) return &list[i];
  }
  return nullptr;
}

// Entries of a session paper list, the user defined size last.
void FillPaperCombo(DlgView& view, int id, const PAPERENTRY* list, int count) {
  // Each item carries the address of its entry and not the paper id, so the session's list has to
  // stay in place while the combo shows it. A null list still reaches ReplaceItems, with no items.
  std::vector<ListItem> items;
  const PAPERENTRY* user = nullptr;
  for (int i = 0; list != nullptr && i < count; ++i) {
    const PAPERENTRY& e = list[i];
    // Held back until the loop ends, so that it comes last wherever the session's list has it.
    if (e.paperId == kUserDefinedPaper) {
      user = &e;
      continue;
    }
    // The length is bounded by the name field's size, because a name that fills the field may have
    // no terminating null.
    items.push_back({std::wstring(e.row.name, wcsnlen(e.row.name, kOptionNameChars)), reinterpret_cast<LPARAM>(&e)});
  }
  if (user != nullptr) {
    items.push_back({std::wstring(user->row.name, wcsnlen(user->row.name, kOptionNameChars)),
                     reinterpret_cast<LPARAM>(user)});
  }
  ReplaceItems(view, id, items);
}

// Hiding a window does not disable it, so both are done; a control out of sight then takes no
// input.
void HideItem(DlgView& view, int id) {
  view.Show(id, false);
  view.Enable(id, false);
}

// Showing does not enable: a control that the permission loop in Init disabled stays disabled when
// it is shown afterwards.
void ShowItem(DlgView& view, int id, bool show) {
  view.Show(id, show);
  if (!show) view.Enable(id, false);
}

// A control out of sight is disabled even when the caller asks for enabling. Where both states
// change, the control therefore has to be shown before this is called.
void EnableIfShown(DlgView& view, int id, bool enable) { view.Enable(id, enable && view.IsVisible(id)); }

}  // namespace

const DWORD* BasicPageHelpIds() { return kBasicPageHelpIds; }

bool BasicPage::Has(DevSwitch s) const { return env_.desc.sw(s) != 0; }

// Works from the device description and the document permission alone and reads nothing from the
// record; the lists and the stored choices come with Refresh.
void BasicPage::Init() {
  DlgView& v = env_.view;
  // The limit holds back digits, not values: with a maximum of 400 three digits fit, so 999 can
  // still be typed and is caught by the range check in TakeZoomValue.
  v.LimitText(IDC_BASIC_ZOOM_VALUE, DigitCount(kZoomMax));
  env_.services.SetSpinRange(IDC_BASIC_ZOOM_SPIN, kZoomMin, kZoomMax);
  const int low = env_.desc.CopiesMin, high = env_.desc.CopiesMax;
  // The longer of the two bounds counts: a range of 1 to 9999 allows four characters.
  v.LimitText(IDC_BASIC_COPIES, std::max(DigitCount(low), DigitCount(high)));
  env_.services.SetSpinRange(IDC_BASIC_COPIES_SPIN, low, high);
  v.SetText(IDC_BASIC_COPIES_RANGE, CopiesRangeText(low, high));
  if (!IsDocPermitted(env_.context)) {
    for (int id : kPermissionList) v.Enable(id, false);
  }
  if (!Has(DevSwitch::PaperOption1)) {
    HideItem(v, IDC_BASIC_PAPER_OPTION1);
    HideItem(v, IDC_BASIC_PAPER_OPTION1_STOP);
  }
  if (!Has(DevSwitch::PaperOption2)) {
    HideItem(v, IDC_BASIC_PAPER_OPTION2);
    HideItem(v, IDC_BASIC_PAPER_OPTION2_STOP);
  }
  // Media is chosen either through the detail button or through the plain list, so exactly one of
  // the two is shown. UpdateStates later enables the same one.
  const bool detail = Has(DevSwitch::MediaTypeDetail);
  ShowItem(v, IDC_BASIC_PAPER_SETTING_AUTO, detail);
  ShowItem(v, IDC_BASIC_MEDIA_TYPE_LABEL, !detail);
  ShowItem(v, IDC_BASIC_MEDIA_TYPE, !detail);
  if (!Has(DevSwitch::JobOffset)) {
    for (int id : {IDC_BASIC_JOB_OFFSET_STOP, IDC_BASIC_JOB_OFFSET_ICON, IDC_BASIC_JOB_OFFSET}) HideItem(v, id);
  }
  if (!Has(DevSwitch::PaperSourceTraySetting)) HideItem(v, IDC_BASIC_PAPER_SETTING);
  // The icon belongs to both ways of setting media by tray, so it goes only where the device has
  // neither.
  if (!detail && !Has(DevSwitch::PaperSourceTraySetting)) HideItem(v, IDC_BASIC_MEDIA_INFO_ICON);
}

void BasicPage::FillLists() {
  DlgView& v = env_.view;
  SESSIONWORK* work = GetSessionWork(env_.context);
  // Without a session the two paper combos keep what they had, while the lists from the device
  // description are still filled.
  if (work != nullptr) {
    FillPaperCombo(v, IDC_BASIC_PAPER_SIZE, work->inPapers, work->inPaperCount);
    FillPaperCombo(v, IDC_BASIC_OUT_PAPER_SIZE, work->outPapers, work->outPaperCount);
  }
  FillFromRows(v, IDC_BASIC_IN_TRAY, env_.desc.InTrayRows);
  FillFromRows(v, IDC_BASIC_MEDIA_TYPE, env_.desc.MediaTypeRows);
  // The model's own output methods where its data lists them, else the five
  // job retention choices.
  if (HasOwnOutputMethods(env_.desc)) {
    FillFromRows(v, IDC_BASIC_JOB_RETENTION, env_.desc.OutputMethodRows);
  } else {
    FillFromRows(v, IDC_BASIC_JOB_RETENTION, g_opt_JobRetention);
  }
}

// Selects the media that applies to the chosen tray: the tray's own row where the source is a
// fixed tray and trays can be set, else the record's general media. Only the selection changes
// here, the record does not.
void BasicPage::ShowMedia() {
  const OEMDEV& oem = *env_.oem;
  int16_t media = oem.nMediaType;
  if (Has(DevSwitch::PaperSourceTraySetting) && oem.nDefaultSource != kTrayAuto) {
    const int index = GetTrayEntryIndex(oem.nDefaultSource, oem);
    if (index < 10) {
      media = oem.PTInfoEach[index].nPaperType2;
    } else {
      return;  // a tray without a row leaves the selection as it is
    }
  }
  SelectByValue(env_.view, IDC_BASIC_MEDIA_TYPE, media);
}

void BasicPage::ShowCopies(int copies) { env_.view.SetText(IDC_BASIC_COPIES, std::to_wstring(copies)); }

void BasicPage::SelectStoredSize(int list, int16_t OEMDEV::*field) {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  // An empty list says nothing about whether the stored size is valid, so the record is left alone
  // then, as it is when the size is found.
  if (SelectByValue(v, list, oem.*field) != kNoItem || v.ItemCount(list) == 0) return;
  // A stored size the list lacks gives way to the default record's, and to
  // the list's first size where the sheet has no default record (an outside
  // caller's own sheet) or the list lacks that one too.
  const OEMDEV* defaults = GetDefaultOEMDev(env_.context);
  // At most two tries are made, the default's size and then the first item; without a default
  // record both are the first item.
  for (const LPARAM size : {defaults != nullptr ? static_cast<LPARAM>(defaults->*field) : ItemValue(v, list, 0),
                            ItemValue(v, list, 0)}) {
    if (SelectByValue(v, list, size) != kNoItem) {
      // The record is corrected together with the selection, so that what is shown and what is
      // stored agree. If neither try succeeds, the stored size stays.
      oem.*field = static_cast<int16_t>(size);
      return;
    }
  }
}

void BasicPage::SetControls() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  // The selection has to be made before the custom paper step below, because TakePaperSize reads
  // the size back from the combo.
  SelectStoredSize(IDC_BASIC_PAPER_SIZE, &OEMDEV::nPaperSize);
  // A custom id only points to a definition, and its measures can differ from those the record
  // holds. Taking the size over again copies the current measures into the record and the public
  // DEVMODE.
  if (v.GetSel(IDC_BASIC_PAPER_SIZE) != kNoItem && IsCustomPaperId(oem.nPaperSize)) {
    TakePaperSize();
  }
  SelectStoredSize(IDC_BASIC_OUT_PAPER_SIZE, &OEMDEV::nOutPaperSize);
  v.SetCheck(IDC_BASIC_ZOOM_AUTO, oem.bScaleAuto != 0 ? BST_CHECKED : BST_UNCHECKED);
  v.SetCheck(IDC_BASIC_ZOOM_MANUAL, oem.bScaleAuto != 0 ? BST_UNCHECKED : BST_CHECKED);
  v.SetText(IDC_BASIC_ZOOM_VALUE, std::to_wstring(oem.nScale));
  // With any other stored value both buttons are left as they are.
  if (oem.nOrientation == 1 || oem.nOrientation == 2) {
    v.SetCheck(IDC_BASIC_PORTRAIT, oem.nOrientation == 1 ? BST_CHECKED : BST_UNCHECKED);
    v.SetCheck(IDC_BASIC_LANDSCAPE, oem.nOrientation == 2 ? BST_CHECKED : BST_UNCHECKED);
  }
  SelectByValue(v, IDC_BASIC_IN_TRAY, oem.nDefaultSource);
  // Follows the tray, since the media shown depends on the record's source.
  ShowMedia();
  ShowCopies(oem.nCopies);
  // Where the device cannot collate, the settings' merge keeps a person's
  // collate only in the public DEVMODE: the box shows either request, and
  // the private record follows what the box shows.
  oem.bCollate = CollationAsked(GetCurPublicDM(env_.context), oem) ? 1 : 0;
  v.SetCheck(IDC_BASIC_COLLATE, oem.bCollate != 0 ? BST_CHECKED : BST_UNCHECKED);
  v.SetCheck(IDC_BASIC_JOB_OFFSET, oem.bJobOffset != 0 ? BST_CHECKED : BST_UNCHECKED);
  SelectByValue(v, IDC_BASIC_JOB_RETENTION, oem.nOutputMethod);
  v.SetCheck(IDC_BASIC_PAPER_OPTION1, oem.bPaperOption1 != 0 ? BST_CHECKED : BST_UNCHECKED);
  v.SetCheck(IDC_BASIC_PAPER_OPTION2, oem.bPaperOption2 != 0 ? BST_CHECKED : BST_UNCHECKED);
  v.SetCheck(IDC_BASIC_FULL_BLEED, oem.wBasicCheck != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void BasicPage::RunOrientationNormalizers(bool report) {
  OEMDEV* oem = env_.oem;
  // All four normalizers run, in this order, before anything is reported, so a report finds the
  // record with every correction made. Each nonzero result is then reported by itself. With
  // `report` false the corrections are made silently.
  const int changes[] = {NormalizeBindingEdge(env_.desc, oem), NormalizeNupStyle(oem), NormalizeBookletBinding(oem),
                         NormalizeCombinationOp(env_.desc, oem)};
  if (!report) return;
  for (int changed : changes) {
    if (changed != 0) {
      ReportChange(env_, true);
      env_.view.Invalidate();
    }
  }
}

void BasicPage::Refresh() {
  // The lists come first, because SetControls selects among their items and may replace a stored
  // size that they lack.
  FillLists();
  SetControls();
  EnableIfShown(env_.view, IDC_BASIC_ZOOM_VALUE, env_.oem->bScaleAuto == 0);
  EnableIfShown(env_.view, IDC_BASIC_ZOOM_SPIN, env_.oem->bScaleAuto == 0);
  // A stored poster or booklet the spooling cannot take is given up here too:
  // a sheet opened and closed on this page keeps no job that cannot print.
  ReportSpoolFixes(env_);
  RunOrientationNormalizers(true);
  // Last, because the fixes above may have altered the record that the enable states are read
  // from.
  UpdateStates();
}

// Can be run again after any change, as the states are worked out from the record and the device
// description. The permission check at the end has to stay last, or the enabling above it would
// reopen controls on a sheet without permission.
void BasicPage::UpdateStates() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  EnableIfShown(v, IDC_BASIC_ZOOM_VALUE, oem.bScaleAuto == 0);
  EnableIfShown(v, IDC_BASIC_ZOOM_SPIN, oem.bScaleAuto == 0);
  if (Has(DevSwitch::PaperSourceTraySetting)) {
    // The control that Init left visible for this device.
    const int media = Has(DevSwitch::MediaTypeDetail) ? IDC_BASIC_PAPER_SETTING_AUTO : IDC_BASIC_MEDIA_TYPE;
    const bool automatic = oem.nDefaultSource == kTrayAuto;
    // The icon comes into sight after the pass that gave it its reason, which
    // left it disabled while it was out of sight: enabled, the pointer
    // reaches it and its tip shows.
    v.Show(IDC_BASIC_MEDIA_INFO_ICON, !automatic);
    v.Enable(IDC_BASIC_MEDIA_INFO_ICON, !automatic);
    // With a fixed tray the media comes from that tray's row, so the general choice is open only
    // for the automatic source.
    EnableIfShown(v, media, automatic);
  }
  // The device's web page only with a device host that makes an address.
  EnableWebPageButton(v.Window(), env_.context);
  // Either of the two functions is enough to keep the authentication button.
  if (!Has(DevSwitch::UserAuthentication) && !Has(DevSwitch::AccountTrackSetting)) {
    HideItem(v, IDC_BASIC_AUTHENTICATION_STOP);
    HideItem(v, IDC_BASIC_AUTHENTICATION);
  }
  if (!IsDocPermitted(env_.context)) {
    for (int id : kPermissionList) v.Enable(id, false);
  }
}

// Carries the selected size into the record, the host's form item and the public DEVMODE, then
// works out the measures that depend on it. It has no refusal: every path returns true, and a
// missing selection changes nothing.
bool BasicPage::TakePaperSize() {
  SESSIONWORK* work = GetSessionWork(env_.context);
  LPARAM id = 0;
  // Without a paper list there is nothing to take over: the page may be left.
  if (work == nullptr || work->inPapers == nullptr) return true;
  if (!SelectedValue(env_.view, IDC_BASIC_PAPER_SIZE, &id)) return true;
  OEMDEV& oem = *env_.oem;
  DEVMODEW* dm = GetCurPublicDM(env_.context);
  // When the session is marked as changed, the id and measures are still written to the DEVMODE
  // below, but its dmFields bits are left as they stand.
  const bool changedSession = IsSessionChanged(env_.context) != 0;
  oem.nPaperSize = static_cast<int16_t>(id);
  // The user defined size is chosen in the host by position and not by name; FillPaperCombo puts
  // it last in the page's own list as well.
  if (id == kUserDefinedPaper) {
    env_.services.SetHostFormToLast();
  } else {
    env_.services.SetHostItemByName(DMPUB_FORMNAME, TextOfValue(env_.view, IDC_BASIC_PAPER_SIZE, id).c_str());
  }
  if (dm != nullptr) {
    dm->dmPaperSize = static_cast<short>(id);
    if (id == kUserDefinedPaper) {
      dm->dmPaperLength = oem.sizInUserDefPaperMM.cy;
      dm->dmPaperWidth = oem.sizInUserDefPaperMM.cx;
      // The three bits declare the id and both measures valid; the other branch clears the two
      // measure bits, because there the id alone names the paper.
      if (!changedSession) dm->dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
    } else {
      // These zeros last only if ApplySizes below returns early for want of an output list.
      // Otherwise it writes the measures of sizPaper over them, and the cleared bits remain.
      dm->dmPaperLength = 0;
      dm->dmPaperWidth = 0;
      if (!changedSession) dm->dmFields = (dm->dmFields & ~(DM_PAPERLENGTH | DM_PAPERWIDTH)) | DM_PAPERSIZE;
    }
  }
  // A server form's measures are copied as they are from its list entry, with no scaling; if the
  // entry is not found, the record keeps its former ones.
  if (IsServerFormId(static_cast<int>(id))) {
    if (const PAPERENTRY* e = FindEntry(work->inPapers, work->inPaperCount, static_cast<int>(id))) {
      oem.sizServerPaper.cx = static_cast<int16_t>(e->width);
      oem.sizServerPaper.cy = static_cast<int16_t>(e->length);
    }
  } else if (IsCustomPaperEntryId(static_cast<int>(id))) {
    // The custom paper's entry found by its paper id; none leaves the size.
    CUSTOMPAPERDATA custom{};
    // Copied into a zeroed local, bounded by the smaller of the two sizes, so neither side is
    // overrun and what the copy does not reach reads as zero.
    std::memcpy(&custom, work->customPaperData, std::min(sizeof(custom), sizeof(work->customPaperData)));
    // The stored count is held to the table's size, so a larger number cannot lead the loop past
    // the last entry.
    const int count = std::min<int>(custom.nCount, kCustomPaperEntries);
    for (int i = 0; i < count; ++i) {
      if (custom.Entry[i].nPaperId == id) {
        // Whole-number division: 210000 becomes 2100, and 210050 becomes 2100 too, as the rest is
        // dropped.
        oem.sizServerPaper.cx = static_cast<int16_t>(custom.Entry[i].nWidth / 100);
        oem.sizServerPaper.cy = static_cast<int16_t>(custom.Entry[i].nLength / 100);
        break;
      }
    }
  }
  // Comes after the record has its new id and server paper measures, because the geometry lookups
  // in there are given the record.
  ApplySizes();
  return true;
}

bool BasicPage::TakeOutPaperSize() {
  LPARAM id = 0;
  // Without a selection the stored output size stays, and the measures are still worked out from
  // it.
  if (SelectedValue(env_.view, IDC_BASIC_OUT_PAPER_SIZE, &id)) env_.oem->nOutPaperSize = static_cast<int16_t>(id);
  ApplySizes();
  return true;
}

// Derives the original's size and margins, then the output size, from the two paper ids in the
// record. The original has to come first, as the output may be a copy of it. Without the session's
// output list nothing is changed, in the record or in the DEVMODE.
void BasicPage::ApplySizes() {
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work == nullptr || work->outPapers == nullptr) return;
  OEMDEV& oem = *env_.oem;
  OEMSIZE32 size{};
  int32_t margins[4] = {};
  // A failed lookup leaves the former size and margins together, so they never come from two
  // different papers.
  if (GetPaperImageableArea(env_.desc, oem, oem.nPaperSize, false, &size, margins)) {
    oem.sizPaper.cx = static_cast<int16_t>(size.cx);
    oem.sizPaper.cy = static_cast<int16_t>(size.cy);
    oem.rcMargin.left = static_cast<int16_t>(margins[0]);
    oem.rcMargin.top = static_cast<int16_t>(margins[1]);
    oem.rcMargin.right = static_cast<int16_t>(margins[2]);
    oem.rcMargin.bottom = static_cast<int16_t>(margins[3]);
  }
  // These two ids take the original's measures and need no lookup.
  if (oem.nOutPaperSize == 356 || oem.nOutPaperSize == 357) {
    oem.sizOutPaper = oem.sizPaper;
  } else {
    // The chosen output id may depend on the original, so it is first resolved to an actual paper;
    // a custom one is measured from the session's list, others through the device's geometry.
    const int d = ResolveOutPaperId(env_.desc, oem.nPaperSize, oem.nOutPaperSize);
    OEMSIZE32 extent{};
    if (IsCustomPaperId(d)) {
      if (const PAPERENTRY* e = FindEntry(work->outPapers, work->outPaperCount, d)) {
        // Id 358 turns the sheet and doubles its width: an entry of 2100 by 2970 gives 2970 by
        // 4200. An entry wider than 16383 doubles past what the 16-bit field holds.
        OEMSIZE32 out = oem.nOutPaperSize == 358 ? OEMSIZE32{e->length, 2 * e->width} : OEMSIZE32{e->width, e->length};
        // A doubled width beyond the field keeps the size as it was.
        if (out.cx <= INT16_MAX && out.cy <= INT16_MAX) {
          oem.sizOutPaper.cx = static_cast<int16_t>(out.cx);
          oem.sizOutPaper.cy = static_cast<int16_t>(out.cy);
        }
      }
    } else if (GetOutPaperExtent(env_.desc, oem, &extent)) {
      oem.sizOutPaper.cx = static_cast<int16_t>(extent.cx);
      oem.sizOutPaper.cy = static_cast<int16_t>(extent.cy);
    } else {
      // With no extent known for the output paper, the original's size stands in.
      oem.sizOutPaper = oem.sizPaper;
    }
  }
  // The DEVMODE gets the original's measures, not the output's. Its dmFields bits are not touched
  // here; TakePaperSize deals with them.
  if (DEVMODEW* dm = GetCurPublicDM(env_.context)) {
    dm->dmPaperLength = oem.sizPaper.cy;
    dm->dmPaperWidth = oem.sizPaper.cx;
  }
}

// Reads no control, so the choices have to be in the record already.
void BasicPage::Apply() { ApplySizes(); }

int BasicPage::RangeWarning(int textRow, int low, int high) {
  const BOXTEXTS box = RangeMessage(textRow, low, high);
  return env_.view.ShowMessage(box.text, box.caption, MB_ICONWARNING | MB_OK);
}

bool BasicPage::TakeZoomValue() {
  const std::wstring text = env_.view.GetText(IDC_BASIC_ZOOM_VALUE);
  const long value = ParseUnsigned(text);
  // The range is enforced only during Validate. While someone types 150, the field passes through
  // 1 and 15, and a warning at each would stop the typing.
  if (validating_ && (value < kZoomMin || value > kZoomMax)) {
    RangeWarning(kZoomRangeRow, kZoomMin, kZoomMax);
    return false;
  }
  // Outside validation a value is stored even when it is out of the zoom range, as long as it fits
  // the field; a negative or larger one keeps the former zoom.
  if (value >= 0 && value <= INT16_MAX) env_.oem->nScale = static_cast<int16_t>(value);
  return true;
}

void BasicPage::TakeOrientation() {
  // Anything but a checked portrait button counts as landscape. The values 1 and 2 are also those
  // of dmOrientation, so one number serves both records.
  const uint8_t value = env_.view.GetCheck(IDC_BASIC_PORTRAIT) == BST_CHECKED ? 1 : 2;
  env_.oem->nOrientation = value;
  if (DEVMODEW* dm = GetCurPublicDM(env_.context)) dm->dmOrientation = value;
  // The host item is selected by a resource number passed in place of a name.
  env_.services.SetHostItemByName(DMPUB_ORIENTATION, MAKEINTRESOURCEW(value == 1 ? 64753 : 64754));
}

bool BasicPage::TakeMediaType() {
  LPARAM value = 0;
  // With the detail button in use the plain list is hidden, and its selection must not overwrite
  // the record's media.
  if (!SelectedValue(env_.view, IDC_BASIC_MEDIA_TYPE, &value) || Has(DevSwitch::MediaTypeDetail)) return true;
  OEMDEV& oem = *env_.oem;
  const int16_t old = oem.nMediaType;
  // The new media goes into the record before the question, because ConfirmOhpInterleave is given
  // no value and has to find it there.
  oem.nMediaType = static_cast<int16_t>(value);
  if (oem.nMediaType != old && !ConfirmOhpInterleave()) {
    // A refusal puts back both the record and the list. The host and the DEVMODE need no undoing,
    // as they are written only after the question.
    oem.nMediaType = old;
    SelectByValue(env_.view, IDC_BASIC_MEDIA_TYPE, old);
    return false;
  }
  env_.services.SetHostItemByName(DMPUB_MEDIATYPE, TextOfValue(env_.view, IDC_BASIC_MEDIA_TYPE, value).c_str());
  if (DEVMODEW* dm = GetCurPublicDM(env_.context)) dm->dmMediaType = static_cast<DWORD>(value);
  return true;
}

void BasicPage::TakeInTray() {
  LPARAM value = 0;
  // Without a selection the record, the DEVMODE and the host all keep the former tray.
  if (!SelectedValue(env_.view, IDC_BASIC_IN_TRAY, &value)) return;
  env_.oem->nDefaultSource = static_cast<int16_t>(value);
  if (DEVMODEW* dm = GetCurPublicDM(env_.context)) dm->dmDefaultSource = static_cast<short>(value);
  env_.services.SetHostItemByName(DMPUB_DEFSOURCE, TextOfValue(env_.view, IDC_BASIC_IN_TRAY, value).c_str());
}

void BasicPage::WarnCopiesRange() { RangeWarning(kCopiesRangeRow, env_.desc.CopiesMin, env_.desc.CopiesMax); }

// Refuses in two cases: a bad number during validation, and a change the user takes back at the
// interleave question. With a range of 1 to 9999, a typed 12000 is refused by Validate but becomes
// 9999 outside it.
bool BasicPage::TakeCopies() {
  const std::wstring text = env_.view.GetText(IDC_BASIC_COPIES);
  const long value = ParseSigned(text);
  const int low = env_.desc.CopiesMin, high = env_.desc.CopiesMax;
  // A text that is not a whole number ("1e3", "3.5") is no count of copies,
  // whatever digits it begins with.
  if (validating_ && (!IsWholeNumberText(text) || value < low || value > high)) {
    RangeWarning(kCopiesRangeRow, low, high);
    return false;
  }
  // Outside validation a number beyond the range is held to it, as the spin
  // control beside the field holds its position.
  const int copies = static_cast<int>(value < low ? low : (value > high ? high : value));
  OEMDEV& oem = *env_.oem;
  const uint16_t old = oem.nCopies;
  oem.nCopies = static_cast<uint16_t>(copies);
  // Asked only when the count really differs, so validating an unchanged page does not bring the
  // question up again.
  if (oem.nCopies != old && !ConfirmOhpInterleave()) {
    oem.nCopies = old;
    // The field still shows the refused number and has to follow the record back.
    ShowCopies(old);
    return false;
  }
  if (DEVMODEW* dm = GetCurPublicDM(env_.context)) dm->dmCopies = static_cast<short>(copies);
  env_.services.SetHostItemSel(DMPUB_COPIES_COLLATE, copies);
  return true;
}

bool BasicPage::TakeCollate() {
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.bCollate;
  // Stored before the question for the same reason as in TakeCopies; a refusal restores the record
  // and the box, and nothing is pushed to the host.
  oem.bCollate = env_.view.GetCheck(IDC_BASIC_COLLATE) == BST_CHECKED ? 1 : 0;
  if (oem.bCollate != old && !ConfirmOhpInterleave()) {
    oem.bCollate = old;
    env_.view.SetCheck(IDC_BASIC_COLLATE, old != 0 ? BST_CHECKED : BST_UNCHECKED);
    return false;
  }
  PushCollate(env_);
  return true;
}

// Goes into the private record alone; neither the DEVMODE nor a host item is written here.
void BasicPage::TakeJobRetention() {
  LPARAM value = 0;
  if (SelectedValue(env_.view, IDC_BASIC_JOB_RETENTION, &value)) env_.oem->nOutputMethod = static_cast<uint8_t>(value);
}

// Takes every control over in turn and stops at the first refusal, returning that control's id, or
// 0 when all were accepted. What was taken before the refusal stays in the record.
int BasicPage::Validate() {
  validating_ = true;
  // Clears the flag on every way out, including the early returns, so that later take-overs from
  // single control changes do not raise range warnings.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{validating_};
  DlgView& v = env_.view;
  // The original size goes before the output size, which is resolved from it: the second call
  // works out the measures with both ids final.
  if (!TakePaperSize()) return IDC_BASIC_PAPER_SIZE;
  if (!TakeOutPaperSize()) return IDC_BASIC_OUT_PAPER_SIZE;
  env_.oem->bScaleAuto = v.GetCheck(IDC_BASIC_ZOOM_AUTO) == BST_CHECKED ? 1 : 0;
  // The number is checked in automatic mode as well, so a value out of range holds the page there
  // too.
  if (!TakeZoomValue()) return IDC_BASIC_ZOOM_VALUE;
  TakeOrientation();
  if (!Has(DevSwitch::MediaTypeDetail) && !TakeMediaType()) return IDC_BASIC_MEDIA_TYPE;
  TakeInTray();
  if (!TakeCopies()) return IDC_BASIC_COPIES;
  // A refused collate has already been undone in the box, so no control id is returned for it.
  if (!TakeCollate()) return kStayWithoutFocus;
  TakeJobRetention();
  env_.oem->bPaperOption1 = v.GetCheck(IDC_BASIC_PAPER_OPTION1) == BST_CHECKED ? 1 : 0;
  env_.oem->bPaperOption2 = v.GetCheck(IDC_BASIC_PAPER_OPTION2) == BST_CHECKED ? 1 : 0;
  env_.oem->wBasicCheck = v.GetCheck(IDC_BASIC_FULL_BLEED) == BST_CHECKED ? 1 : 0;
  return 0;
}
