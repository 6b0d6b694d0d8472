/*
 * Runs the tab page where the user picks one of two methods, pattern or stamp, and the settings of
 * each. Two tables tie combo boxes to record fields, and filling, selecting, storing and choosing
 * all walk these tables. Choices go into the record behind env_.oem, after which Refresh enables
 * the controls of the chosen method; Leave reads the controls back into the record once more.
 * Fill, ShowAll and Refresh override hooks of CopyProtectPage, and Full decides whether the
 * method, the stamp's lists and the background pattern take part.
 */
#include "dproc/uni/pages/stamps/copyprotect/composite_method_page.h"

#include "common/features/option_tables.h"
#include "common/resid/dialog_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/stamps/stamp_number_texts.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/stamps/copyprotect/record_lists.h"
#include "dproc/uni/pages/stamps/copyprotect/string_lists.h"
#include "dproc/uni/sheet/dlgview/view_states.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

// The type whose page offers the pattern and the stamp whole.
constexpr int kFullType = 1;

// Pairs of control id and help topic, closed by 0, 0; a label has the same topic as its list.
const DWORD kCompositeMethodPageHelpIds[] = {
    IDC_CPE_PREVIEW,        kNoHelpTopic, IDC_CPE_METHOD_PATTERN, 4870, IDC_CPE_METHOD_STAMP,   4880,
    IDC_CPE_PATTERN_GROUP,  4890,         IDC_CPE_EFFECT_LABEL,   4900, IDC_CPE_EFFECT,         4900,
    IDC_CPE_CP_PLACE_LABEL, 4910,         IDC_CPE_CP_PLACE,       4910, IDC_CPE_BACK_LABEL,     4920,
    IDC_CPE_BACK,           4920,         IDC_CPE_CP_COLOR_LABEL, 4930, IDC_CPE_CP_COLOR,       4930,
    IDC_CPE_CP_COLOR_SET,   4940,         IDC_CPE_STAMP_GROUP,    4950, IDC_CPE_SS_PLACE_LABEL, 4960,
    IDC_CPE_SS_PLACE,       4960,         IDC_CPE_SS_COLOR_LABEL, 4970, IDC_CPE_SS_COLOR,       4970,
    IDC_CPE_SS_COLOR_SET,   4980,         IDC_STAMP_DEFAULT,      9510, 0,                      0};

// There are two tables because the record fields differ in type, uint8_t here and int16_t for the
// colours. The true in the stamp's row marks it fullOnly, which keeps it out of ShowAll and Leave
// on a reduced page.
const RECORDLIST<uint8_t> kByteLists[] = {
    {IDC_CPE_EFFECT, g_opt_CPE_CP_Effect, &OEMDEV::nPattern},
    {IDC_CPE_CP_PLACE, g_opt_CPE_CP_Placement, &OEMDEV::nCPE_CP_Placement},
    {IDC_CPE_SS_PLACE, g_opt_CPE_SS_Placement, &OEMDEV::nCPE_SS_Placement, true},
};
// The colours the model's data names: black alone on the monochrome model.
const RECORDLIST<int16_t> kColourLists[] = {
    {IDC_CPE_CP_COLOR, g_opt_CPE_CP_Color, &OEMDEV::nCPE_CP_Color, false, true},
    {IDC_CPE_SS_COLOR, g_opt_CPE_SS_Color, &OEMDEV::nCPE_SS_Color, true, true},
};

}  // namespace

// Any value other than 1 gives frame 0, including the -1 that stands for a combo item without a
// row.
int MethodListFrame(LPARAM value) { return value == 1 ? 1 : 0; }

// Returns the first picture of a pair; DrawPreview takes the next number as the second, so the
// pattern uses 11110 and 11111.
int MethodPreviewImage(bool pattern) { return pattern ? 11110 : 11108; }

const DWORD* CompositeMethodHelpIds() { return kCompositeMethodPageHelpIds; }

bool CompositeMethodPage::Full() const { return type_ == kFullType; }

void CompositeMethodPage::Fill() {
  for (const auto& list : kByteLists) FillRecordList(env_, list);
  for (const auto& list : kColourLists) FillRecordList(env_, list);
  FillDeviceSlotList(env_.view, IDC_CPE_BACK, g_CopyProtectPatternList);
}

// The two method buttons are set as opposites from one record byte, where any nonzero value means
// pattern. Lists marked fullOnly are skipped on a reduced page.
void CompositeMethodPage::ShowAll() {
  DlgView& v = env_.view;
  const OEMDEV& o = *env_.oem;
  v.SetCheck(IDC_CPE_METHOD_PATTERN, o.bCompositeMethod != 0 ? BST_CHECKED : BST_UNCHECKED);
  v.SetCheck(IDC_CPE_METHOD_STAMP, o.bCompositeMethod != 0 ? BST_UNCHECKED : BST_CHECKED);
  for (const auto& list : kByteLists) {
    if (!list.fullOnly || Full()) SelectRecordList(env_, list);
  }
  for (const auto& list : kColourLists) {
    if (!list.fullOnly || Full()) SelectRecordList(env_, list);
  }
  if (Full()) SelectBackPattern(v, IDC_CPE_BACK, o);
}

// Decides from the record, not from the buttons, so the record has to be up to date first.
void CompositeMethodPage::Refresh() {
  DlgView& v = env_.view;
  const bool pattern = env_.oem->bCompositeMethod != 0;
  // This walks ids by number: a control whose id falls between the two ends is switched along with
  // the pattern group.
  for (int id = IDC_CPE_PATTERN_GROUP; id <= IDC_CPE_CP_COLOR_SET; ++id) EnableIfVisible(v, id, pattern);
  for (int id : {IDC_CPE_STAMP_GROUP, IDC_CPE_SS_PLACE_LABEL, IDC_CPE_SS_PLACE, IDC_CPE_SS_COLOR_LABEL,
                 IDC_CPE_SS_COLOR, IDC_CPE_SS_COLOR_SET}) {
    EnableIfVisible(v, id, !pattern);
  }
  // The withholding comes after the method's pass, which would otherwise enable the controls
  // again. The pattern's colour button is left out, so its dialog can still be opened;
  // ColourDialog::Withhold then disables the controls in there.
  if (IsDocPermitted(env_.context)) return;
  for (int id = IDC_CPE_METHOD_PATTERN; id <= IDC_CPE_SS_COLOR_LABEL; ++id) {
    if (id != IDC_CPE_CP_COLOR_SET) v.Enable(id, false);
  }
  v.Enable(IDC_CPE_SS_COLOR, false);
  v.Enable(IDC_STAMP_DEFAULT, false);
}

void CompositeMethodPage::Init() {
  if (HWND page = env_.view.Window()) {
    ReplaceDlgDispString(page, g_DispDlgCopyProtectMethod);
    StoreStopIconRect(page);
  }
  ShowRecord();
}

// Writes the controls into the record and returns false in every case, as nothing is checked here.
// On a reduced page the method, the stamp's settings and the background pattern keep the values
// the record already has.
bool CompositeMethodPage::Leave() {
  if (Full()) env_.oem->bCompositeMethod = env_.view.GetCheck(IDC_CPE_METHOD_PATTERN) == BST_CHECKED ? 1 : 0;
  for (const auto& list : kByteLists) {
    if (!list.fullOnly || Full()) StoreRecordList(env_, list);
  }
  for (const auto& list : kColourLists) {
    if (!list.fullOnly || Full()) StoreRecordList(env_, list);
  }
  if (Full()) ReadBackPattern(env_.view, IDC_CPE_BACK, env_.oem);
  return false;
}

// Stores the method and then runs the change rules with a step that undoes it. If the record held
// 0 and the pattern is clicked, it becomes 1; the undo step sets it back to 0 and checks the stamp
// button again.
void CompositeMethodPage::OnMethod(bool pattern) {
  DlgView& v = env_.view;
  const uint8_t old = env_.oem->bCompositeMethod;
  auto show = [&](bool on) {
    v.SetCheck(IDC_CPE_METHOD_PATTERN, on ? BST_CHECKED : BST_UNCHECKED);
    v.SetCheck(IDC_CPE_METHOD_STAMP, on ? BST_UNCHECKED : BST_CHECKED);
  };
  show(pattern);
  env_.oem->bCompositeMethod = pattern ? 1 : 0;
  RunChangeRules(env_, pattern ? IDC_CPE_METHOD_PATTERN : IDC_CPE_METHOD_STAMP, [&] {
    env_.oem->bCompositeMethod = old;
    show(old != 0);
  });
  // The preview picture is chosen from the record while painting, so a changed method shows only
  // after a repaint.
  v.Invalidate();
}

// Also resets the two densities and the contrast, which are edited in the colour dialogs and have
// no control on this page.
void CompositeMethodPage::OnDefault() {
  RestoreDefaults([](OEMDEV& o, const OEMDEV& d) {
    o.bCompositeMethod = d.bCompositeMethod;
    o.nPattern = d.nPattern;
    o.nBackPattern = d.nBackPattern;
    o.nCPE_CP_Placement = d.nCPE_CP_Placement;
    o.nCPE_CP_Color = d.nCPE_CP_Color;
    o.nCPE_SS_Placement = d.nCPE_SS_Placement;
    o.nCPE_SS_Color = d.nCPE_SS_Color;
    o.nCPE_CP_Density = d.nCPE_CP_Density;
    o.nCPE_CP_Contrast = d.nCPE_CP_Contrast;
    o.nCPE_SS_Density = d.nCPE_SS_Density;
  });
  // The preview shows the method the defaults chose.
  if (Full()) env_.view.Invalidate();
}

INT_PTR CompositeMethodPage::Command(WORD code, WORD id) {
  if (code == BN_CLICKED && (id == IDC_CPE_METHOD_PATTERN || id == IDC_CPE_METHOD_STAMP)) {
    OnMethod(id == IDC_CPE_METHOD_PATTERN);
    // Runs after OnMethod has returned, so the enabled controls match the record even if the
    // choice was undone.
    Refresh();
    return 1;
  }
  if (code == BN_CLICKED && (id == IDC_CPE_CP_COLOR_SET || id == IDC_CPE_SS_COLOR_SET)) {
    const bool pattern = id == IDC_CPE_CP_COLOR_SET;
    // The colour dialog changes the record, not this page's list, so after OK the list is selected
    // anew. After any other result it is left alone.
    if (env_.services.RunSubDialog(pattern ? IDD_COPY_PROTECT_PATTERN_COLOR : IDD_COPY_PROTECT_STAMP_COLOR) == IDOK) {
      const auto& list = kColourLists[pattern ? 0 : 1];
      SelectByValue(env_.view, list.id, env_.oem->*(list.field));
    }
    return 1;
  }
  if (code == BN_CLICKED && id == IDC_STAMP_DEFAULT) {
    OnDefault();
    return 1;
  }
  if (code != CBN_SELENDOK) return 0;
  for (const auto& list : kByteLists) {
    if (list.id != id) continue;
    ChooseRecordList(env_, list);
    Refresh();
    return 1;
  }
  for (const auto& list : kColourLists) {
    if (list.id != id) continue;
    ChooseRecordList(env_, list);
    Refresh();
    return 1;
  }
  if (id == IDC_CPE_BACK) {
    ChooseBackPattern(env_, id);
    Refresh();
    return 1;
  }
  return 0;
}
