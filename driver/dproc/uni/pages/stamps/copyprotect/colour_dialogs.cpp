/*
 * Runs two colour dialogs with one class, ColourDialog, that is steered by a constant form naming
 * the controls, value ranges and record fields. A dialog procedure first answers owner-draw
 * messages, then lets the shared sub-dialog runner call Init, Command, OnSlider or Ok on a
 * ColourDialog built for that one call. Nothing is kept in the object between messages: the state
 * is in the record behind env_.oem and in the controls. A level shows in a slider, an edit and a
 * spin, and a change to the slider or the edit is stored at once if it is in range, while Ok
 * checks everything again.
 */
#include "dproc/uni/pages/stamps/copyprotect/colour_dialogs.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "common/features/option_tables.h"
#include "common/resid/dialog_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/marks/stamps/stamp_number_texts.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/layout/shift_values.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

// Rows of the range texts used by Ok's warning; both forms share the density row because their
// density runs over the same range, -1 to 1.
constexpr int kDensityRangeRow = 94;
constexpr int kContrastRangeRow = 95;
constexpr int kColourItemHeight = 20;
constexpr DWORD kPatternColourHelpTopic = 5800;
constexpr DWORD kStampColourHelpTopic = 5850;

// Pairs of control id and help topic, closed by 0, 0. The controls of one level share a topic, so
// the density slider, edit and spin all lead to 5810.
const DWORD kPatternHelpIds[] = {IDC_CPC_COLOR_LABEL,     4932, IDC_CPC_COLOR,          4932,
                                 IDC_CPC_DENSITY_LABEL,   5810, IDC_CPC_DENSITY_SLIDER, 5810,
                                 IDC_CPC_DENSITY_EDIT,    5810, IDC_CPC_DENSITY_SPIN,   5810,
                                 IDC_CPC_DENSITY_LIGHT,   5810, IDC_CPC_DENSITY_DARK,   5810,
                                 IDC_CPC_CONTRAST_LABEL,  5820, IDC_CPC_CONTRAST_LOW,   5820,
                                 IDC_CPC_CONTRAST_HIGH,   5820, IDC_CPC_CONTRAST_SLIDER, 5820,
                                 IDC_CPC_CONTRAST_EDIT,   5820, IDC_CPC_CONTRAST_SPIN,  5820,
                                 IDC_STAMP_RULE,          kNoHelpTopic, IDC_STAMP_DEFAULT, 9510, 0, 0};
const DWORD kStampHelpIds[] = {IDC_SSC_COLOR_LABEL,    4972, IDC_CPE_SS_COLOR,       4972, IDC_SSC_DENSITY_LABEL, 5860,
                               IDC_SSC_DENSITY_SLIDER, 5860, IDC_SSC_DENSITY_EDIT,   5860, IDC_SSC_DENSITY_SPIN,  5860,
                               IDC_SSC_DENSITY_LIGHT,  5860, IDC_SSC_DENSITY_DARK,   5860, IDC_STAMP_RULE,        kNoHelpTopic,
                               IDC_STAMP_DEFAULT,      9510, 0,                      0};

// The level's number when the text is one: a minus sign, then digits.
bool ReadLevel(const std::wstring& text, int* value) {
  // Three characters at most keep std::stoi far from overflow; on a false result the caller's
  // value is left as it was.
  if (text.empty() || text.size() > 3) return false;
  const size_t sign = text[0] == L'-' ? 1 : 0;
  // A lone minus sign, as it stands halfway through typing -1, is not a number yet.
  if (text.size() == sign) return false;
  for (size_t i = sign; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
  }
  *value = std::stoi(text);
  return true;
}

// A false result means the control is not one of the two colour lists, and the message is left for
// other handling.
bool MeasureColourItem(HWND, MEASUREITEMSTRUCT* item) {
  if (item->CtlID != static_cast<UINT>(IDC_CPC_COLOR) && item->CtlID != static_cast<UINT>(IDC_CPE_SS_COLOR)) {
    return false;
  }
  item->itemHeight = kColourItemHeight;
  return true;
}

bool DrawColourItem(HWND, const DRAWITEMSTRUCT* item) {
  if (item->CtlID == static_cast<UINT>(IDC_CPC_COLOR)) return DrawColourSwatchItem(item, false, kBlackSwatch) != FALSE;
  if (item->CtlID == static_cast<UINT>(IDC_CPE_SS_COLOR)) return DrawColourSwatchItem(item, true) != FALSE;
  return false;
}

INT_PTR RunColourDialog(const COLOURDIALOGFORM& form, const SUBDIALOGSTEPS& steps, const SUBDIALOGHELP& help,
                        HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Owner-draw messages come first because Windows sends WM_MEASUREITEM for a combo box while the
  // dialog is being created, ahead of WM_INITDIALOG.
  if (AnswerOwnerItems(dialog, message, lParam, &MeasureColourItem, &DrawColourItem)) return TRUE;
  return RunSubDialogProc(form.templateId, steps, dialog, message, wParam, lParam, &help);
}

}  // namespace

// Density runs from -1 to 1 and contrast from -2 to 2. The last two ids of a level are the ends of
// an id range that Withhold disables; the density range begins at the colour label and ends at the
// contrast spin, so it reaches beyond the density controls and depends on the numeric order of the
// ids.
const COLOURDIALOGFORM kPatternColourForm = {
    IDD_COPY_PROTECT_PATTERN_COLOR,
    g_DispDlgPatternColour,
    IDC_CPC_COLOR,
    g_opt_CPE_CP_Color_Second,
    &OEMDEV::nCPE_CP_Color,
    {{IDC_CPC_DENSITY_SLIDER, IDC_CPC_DENSITY_EDIT, IDC_CPC_DENSITY_SPIN, -1, 1, &OEMDEV::nCPE_CP_Density,
      kDensityRangeRow, IDC_CPC_COLOR_LABEL, IDC_CPC_CONTRAST_SPIN},
     {IDC_CPC_CONTRAST_SLIDER, IDC_CPC_CONTRAST_EDIT, IDC_CPC_CONTRAST_SPIN, -2, 2, &OEMDEV::nCPE_CP_Contrast,
      kContrastRangeRow, IDC_CPC_CONTRAST_LOW, IDC_CPC_CONTRAST_HIGH}},
    2,
    false,
    {IDC_STAMP_DEFAULT, 0, 0, 0},
    kPatternHelpIds,
    kPatternColourHelpTopic,
};

// The second level is empty and levelCount is 1, so the loops stop before its zero ids and null
// field. The colour is stored on selection here, unlike in the pattern's form, and the controls
// outside the slider-to-caption range are withheld by name.
const COLOURDIALOGFORM kStampColourForm = {
    IDD_COPY_PROTECT_STAMP_COLOR,
    g_DispDlgStampColour,
    IDC_CPE_SS_COLOR,
    g_opt_CPE_SS_Color,
    &OEMDEV::nCPE_SS_Color,
    {{IDC_SSC_DENSITY_SLIDER, IDC_SSC_DENSITY_EDIT, IDC_SSC_DENSITY_SPIN, -1, 1, &OEMDEV::nCPE_SS_Density,
      kDensityRangeRow, IDC_SSC_DENSITY_SLIDER, IDC_SSC_DENSITY_DARK},
     {}},
    1,
    true,
    {IDC_SSC_COLOR_LABEL, IDC_CPE_SS_COLOR, IDC_SSC_DENSITY_LABEL, IDC_STAMP_DEFAULT},
    kStampHelpIds,
    kStampColourHelpTopic,
};

// Setting a trackbar position by message raises no WM_HSCROLL, so this does not come back through
// OnSlider.
void ColourDialog::MoveSlider(const COLOURLEVEL& level, int value) {
  if (HWND dialog = env_.view.Window()) {
    SendDlgItemMessageW(dialog, level.slider, TBM_SETPOS, TRUE, value);
    SendDlgItemMessageW(dialog, level.spin, UDM_SETPOS32, 0, value);
  }
}

// Copies from the record to the controls, so the record must hold the wanted values before the
// call.
void ColourDialog::ShowLevels() {
  SelectByValue(env_.view, form_.colourList, env_.oem->*(form_.colour));
  for (int i = 0; i < form_.levelCount; ++i) {
    const COLOURLEVEL& level = form_.levels[i];
    const int value = env_.oem->*(level.field);
    env_.view.SetText(level.edit, std::to_wstring(value));
    MoveSlider(level, value);
  }
}

// Only disables and never enables again, so it can be repeated after any redisplay. Both range
// ends are included, and each id lying numerically between them is touched, whichever control it
// belongs to.
void ColourDialog::Withhold() {
  if (IsDocPermitted(env_.context)) return;
  for (int i = 0; i < form_.levelCount; ++i) {
    for (int id = form_.levels[i].withheldFirst; id <= form_.levels[i].withheldLast; ++id) env_.view.Enable(id, false);
  }
  for (int id : form_.withheld) {
    if (id != 0) env_.view.Enable(id, false);
  }
}

void ColourDialog::Init() {
  DlgView& v = env_.view;
  if (HWND dialog = v.Window()) {
    ReplaceDlgDispString(dialog, form_.texts);
    CreateStopIconToolWnds(dialog);
  }
  // The colours the model's data names, in the table's order.
  FillFromRows(v, form_.colourList, form_.colours, true);
  // The ranges are set before ShowLevels places the values: a trackbar clamps a position to its
  // range, and with its default range starting at 0 a level of -1 would end up at 0.
  for (int i = 0; i < form_.levelCount; ++i) {
    const COLOURLEVEL& level = form_.levels[i];
    // Two characters are enough for a sign and one digit, the longest value being -2.
    v.LimitText(level.edit, 2);
    env_.services.SetSpinRange(level.spin, level.min, level.max);
    if (HWND dialog = v.Window()) {
      // Redrawing is left to the second message, once both ends of the range are known.
      SendDlgItemMessageW(dialog, level.slider, TBM_SETRANGEMIN, FALSE, level.min);
      SendDlgItemMessageW(dialog, level.slider, TBM_SETRANGEMAX, TRUE, level.max);
      // A tick at every step; setting them also places the thumb anew for
      // the new range, which a position equal to the old one would not.
      SendDlgItemMessageW(dialog, level.slider, TBM_SETTICFREQ, 1, 0);
    }
  }
  ShowLevels();
  Withhold();
}

// A position of -1 on the density slider puts "-1" in the edit, moves the spin to -1 and stores -1
// in the density field. A slider id that no level of the form has changes nothing.
void ColourDialog::OnSlider(int sliderId, int position) {
  for (int i = 0; i < form_.levelCount; ++i) {
    const COLOURLEVEL& level = form_.levels[i];
    if (level.slider != sliderId) continue;
    env_.view.SetText(level.edit, std::to_wstring(position));
    if (HWND dialog = env_.view.Window()) SendDlgItemMessageW(dialog, level.spin, UDM_SETPOS32, 0, position);
    if (position >= level.min && position <= level.max) env_.oem->*(level.field) = static_cast<int16_t>(position);
  }
}

INT_PTR ColourDialog::Command(WORD code, WORD id) {
  DlgView& v = env_.view;
  // Typing is filtered, then stored only if it reads as a number in range. Text such as "", "-" or
  // "5" leaves the field and the slider at their last valid value, and Ok judges what finally
  // stands in the edit.
  if (code == EN_CHANGE) {
    for (int i = 0; i < form_.levelCount; ++i) {
      const COLOURLEVEL& level = form_.levels[i];
      if (level.edit != id) continue;
      const std::wstring text = v.GetText(id);
      const std::wstring kept = KeepNumeric(text.substr(0, 64), true, false);
      // Writing the text back can raise EN_CHANGE again, so it is done only when the filter
      // changed something; the repeated pass then finds nothing to change and the recursion ends.
      if (kept != text) v.SetText(id, kept);
      int value = 0;
      if (ReadLevel(kept, &value) && value >= level.min && value <= level.max) {
        env_.oem->*(level.field) = static_cast<int16_t>(value);
        if (HWND dialog = v.Window()) SendDlgItemMessageW(dialog, level.slider, TBM_SETPOS, TRUE, value);
      }
      return 1;
    }
    return 0;
  }
  // Reached only by a form with colourAtOnce; for the other form the selection stays in the list
  // until Ok reads it.
  if (code == CBN_SELENDOK && id == form_.colourList && form_.colourAtOnce) {
    LPARAM value = 0;
    if (!SelectedValue(v, id, &value)) return 1;
    // The old colour is saved before the new one is stored, because the undo step given to
    // RunChangeRules has to put back both the record and the list.
    const int16_t old = env_.oem->*(form_.colour);
    env_.oem->*(form_.colour) = static_cast<int16_t>(value);
    RunChangeRules(env_, id, [&] {
      env_.oem->*(form_.colour) = old;
      SelectByValue(v, id, old);
    });
    return 1;
  }
  if (code == BN_CLICKED && id == IDC_STAMP_DEFAULT) {
    // Without a default record nothing changes, yet the click still counts as handled.
    const OEMDEV* d = GetDefaultOEMDev(env_.context);
    if (d == nullptr) return 1;
    // The defaults go into the record first, as ShowLevels reads from there. Only this dialog's
    // colour and levels are reset, not the other settings of the page that opened it.
    env_.oem->*(form_.colour) = d->*(form_.colour);
    for (int i = 0; i < form_.levelCount; ++i) env_.oem->*(form_.levels[i].field) = d->*(form_.levels[i].field);
    ShowLevels();
    Withhold();
    return 1;
  }
  return 0;
}

// Returns false to refuse, with the focus on the first control that has no valid value. Fields are
// stored one after another, so an earlier one may already be written: with density "1" and
// contrast "3", density is stored as 1, then contrast fails its range of -2 to 2 and the focus
// goes to its edit.
bool ColourDialog::Ok() {
  DlgView& v = env_.view;
  LPARAM colour = 0;
  if (!SelectedValue(v, form_.colourList, &colour)) {
    v.Focus(form_.colourList);
    return false;
  }
  env_.oem->*(form_.colour) = static_cast<int16_t>(colour);
  for (int i = 0; i < form_.levelCount; ++i) {
    const COLOURLEVEL& level = form_.levels[i];
    int value = 0;
    if (ReadLevel(v.GetText(level.edit), &value) && value >= level.min && value <= level.max) {
      env_.oem->*(level.field) = static_cast<int16_t>(value);
      continue;
    }
    // The warning needs the model's range text; without it the focus alone
    // says where.
    if (!MessageOr(level.messageRow, L"").empty()) {
      const BOXTEXTS box = RangeWarning(level.messageRow, L"\\nEnter a value from %d to %d.", {level.min, level.max});
      v.ShowMessage(box.text, box.caption, MB_ICONWARNING);
    }
    v.Focus(level.edit);
    return false;
  }
  return true;
}

namespace {

// The form is a template argument because a dialog procedure has a fixed signature and lambdas
// turned into plain function pointers cannot capture it. Each form thereby also gets its own
// static steps and help.
template <const COLOURDIALOGFORM& Form>
INT_PTR CALLBACK ColourDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ColourDlgProc", 0, [&]() -> INT_PTR {
    static const SUBDIALOGSTEPS steps = {
        [](PAGEENV& env) { ColourDialog(env, Form).Init(); },
        [](PAGEENV& env) { return ColourDialog(env, Form).Ok(); },
        [](PAGEENV& env, WORD code, WORD id) { return ColourDialog(env, Form).Command(code, id); },
        [](PAGEENV& env, UINT msg, WPARAM, LPARAM l) -> INT_PTR {
          // A zero lParam means a scroll bar of the window itself, not a trackbar.
          if (msg != WM_HSCROLL || l == 0) return 0;
          HWND slider = reinterpret_cast<HWND>(l);
          // The position is asked of the control, since WM_HSCROLL carries it in wParam only for
          // the thumb codes.
          ColourDialog(env, Form).OnSlider(GetDlgCtrlID(slider),
                                           static_cast<int>(SendMessageW(slider, TBM_GETPOS, 0, 0)));
          return 1;
        },
        nullptr,
        true};
    static const SUBDIALOGHELP help = {Form.helpIds, Form.helpTopic};
    return RunColourDialog(Form, steps, help, dialog, message, wParam, lParam);
  });
}

}  // namespace

// Gives the template instance, which is local to this code, a name that other code can use as a
// DLGPROC.
INT_PTR CALLBACK PatternColourDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("PatternColourDlgProc", 0,
                 [&]() -> INT_PTR { return ColourDlgProc<kPatternColourForm>(dialog, message, wParam, lParam); });
}

INT_PTR CALLBACK StampColourDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("StampColourDlgProc", 0,
                 [&]() -> INT_PTR { return ColourDlgProc<kStampColourForm>(dialog, message, wParam, lParam); });
}
