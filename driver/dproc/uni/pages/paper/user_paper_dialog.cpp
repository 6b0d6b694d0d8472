/*
 * Edits a user-defined paper size, width and length, in millimetres or inches, within the limits
 * of the device description. The constructor decides once whether the input or the output paper
 * fields are worked on, and the accessors hide that choice. Typed text goes through Store, which
 * sets the millimetre and the inch figure together, and the display is built from those stored
 * figures. The unit for reading and showing comes from the radio buttons, not from the stored unit
 * byte, so the buttons must be set before sizes are read or shown. OK goes back to the snapshot
 * and stores the controls' contents anew.
 */
#include "dproc/uni/pages/paper/user_paper_dialog.h"

#include <cstring>

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/paper/basic_texts.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

constexpr int kLengthNotBelowWidthRow = 220;
constexpr DWORD kNoTopic = static_cast<DWORD>(-1);

const DWORD kHelpIds[] = {IDC_USERPAPER_WIDTH_LABEL,  1200, IDC_USERPAPER_WIDTH,        1200,
                          IDC_USERPAPER_WIDTH_SPIN,   1200, IDC_USERPAPER_WIDTH_RANGE,  1200,
                          IDC_USERPAPER_LENGTH_LABEL, 1210, IDC_USERPAPER_LENGTH,       1210,
                          IDC_USERPAPER_LENGTH_SPIN,  1210, IDC_USERPAPER_LENGTH_RANGE, 1210,
                          IDC_USERPAPER_UNIT,         1220, IDC_USERPAPER_MM,           1220,
                          IDC_USERPAPER_INCH,         1220, 1069,                       kNoTopic,
                          IDC_USERPAPER_DEFAULT,      9510, 0,                          0};

// Fine inch figures count thousandths, the others hundredths: 8050 gives 8.050 and 805 gives 8.05,
// the zero padding keeping the decimals right. Fine millimetres show the tenth, so 2159 gives
// 215.9.
std::wstring Shown(PAPERUNIT unit, int32_t tenthsMm, int32_t inchUnits) {
  wchar_t text[32];
  if (unit.inch) {
    const int32_t div = unit.fine ? 1000 : 100;
    swprintf(text, 32, unit.fine ? L"%d.%03d" : L"%d.%02d", inchUnits / div, inchUnits % div);
  } else if (unit.fine) {
    swprintf(text, 32, L"%d.%01d", tenthsMm / 10, tenthsMm % 10);
  } else {
    swprintf(text, 32, L"%d", WholeMm(tenthsMm));
  }
  return text;
}

}  // namespace

const DWORD* UserPaperHelpIds() { return kHelpIds; }

UserPaperDialog::UserPaperDialog(PAGEENV& env) : env_(env) {
  const SESSIONWORK* work = GetSessionWork(env.context);
  // Without session work the input paper is edited.
  output_ = work != nullptr && (work->flags & kWorkUserPaperOutput) != 0;
}

// Returns a reference, so callers also set the unit through it. Zero means millimetres, another
// value inches.
uint8_t& UserPaperDialog::UnitByte() {
  return output_ ? env_.oem->byUnitOutUserDefPaper : env_.oem->byUnitInUserDefPaper;
}

OEMSIZE16 UserPaperDialog::Mm() const {
  return output_ ? env_.oem->sizOutUserDefPaperMM : env_.oem->sizInUserDefPaperMM;
}

OEMSIZE32 UserPaperDialog::In() const {
  return output_ ? env_.oem->sizOutUserDefPaperIN : env_.oem->sizInUserDefPaperIN;
}

// Both pairs are read, one side is changed and both are written back, so the other side keeps its
// value. The millimetre figure is cut to 16 bits, which hold up to 32767 tenths, or 3276.7 mm.
void UserPaperDialog::SetSize(bool width, PAPERDIM dim) {
  OEMSIZE16 mm = Mm();
  OEMSIZE32 in = In();
  (width ? mm.cx : mm.cy) = static_cast<int16_t>(dim.tenthsMm);
  (width ? in.cx : in.cy) = dim.inchUnits;
  if (output_) {
    env_.oem->sizOutUserDefPaperMM = mm;
    env_.oem->sizOutUserDefPaperIN = in;
  } else {
    env_.oem->sizInUserDefPaperMM = mm;
    env_.oem->sizInUserDefPaperIN = in;
  }
}

PAPERUNIT UserPaperDialog::Unit() const {
  return {env_.view.GetCheck(IDC_USERPAPER_INCH) == BST_CHECKED, env_.desc.PaperFigureMFP != 0};
}

// Range labels and text length limits both depend on the unit, so this has to run again after each
// change of the radio buttons.
void UserPaperDialog::ShowLimits() {
  const DEVDESC& d = env_.desc;
  env_.view.SetText(IDC_USERPAPER_WIDTH_RANGE, RangeLabel(Unit(), d.UserPaperMinWidth, d.UserPaperMaxWidth));
  env_.view.SetText(IDC_USERPAPER_LENGTH_RANGE, RangeLabel(Unit(), d.UserPaperMinLength, d.UserPaperMaxLength));
  env_.view.LimitText(IDC_USERPAPER_WIDTH, DimensionTextLimit(Unit(), d.UserPaperMinWidth, d.UserPaperMaxWidth));
  env_.view.LimitText(IDC_USERPAPER_LENGTH, DimensionTextLimit(Unit(), d.UserPaperMinLength, d.UserPaperMaxLength));
}

void UserPaperDialog::ShowSizes() {
  env_.view.SetText(IDC_USERPAPER_WIDTH, Shown(Unit(), Mm().cx, In().cx));
  env_.view.SetText(IDC_USERPAPER_LENGTH, Shown(Unit(), Mm().cy, In().cy));
}

// With clamp an out-of-range number is brought to the limit and stored. Without it the number is
// refused, false is returned and the stored size stays as it was.
bool UserPaperDialog::Store(int edit, bool clamp) {
  const DEVDESC& d = env_.desc;
  const bool width = edit == IDC_USERPAPER_WIDTH;
  PAPERDIM dim{};
  if (!ReadDimension(env_.view.GetText(edit), Unit(), width ? d.UserPaperMinWidth : d.UserPaperMinLength,
                     width ? d.UserPaperMaxWidth : d.UserPaperMaxLength, clamp, &dim)) {
    return false;
  }
  SetSize(width, dim);
  return true;
}

void UserPaperDialog::Init() {
  env_.services.ShowHints();
  env_.view.SetCheck(IDC_USERPAPER_MM, CheckState(UnitByte() == 0));
  env_.view.SetCheck(IDC_USERPAPER_INCH, CheckState(UnitByte() != 0));
  ShowLimits();
  ShowSizes();
}

void UserPaperDialog::OnUnit(int id) {
  // The sizes as typed, held to the range, in the unit shown so far.
  const bool wasInch = UnitByte() != 0;
  // The click has already moved the radio buttons, so the former unit is put back while the typed
  // text is read. Otherwise 8.50 typed as inches would be taken for 8.5 mm.
  env_.view.SetCheck(IDC_USERPAPER_MM, CheckState(!wasInch));
  env_.view.SetCheck(IDC_USERPAPER_INCH, CheckState(wasInch));
  Store(IDC_USERPAPER_WIDTH, true);
  Store(IDC_USERPAPER_LENGTH, true);
  const uint8_t old = UnitByte();
  UnitByte() = id == IDC_USERPAPER_INCH ? 1 : 0;
  // The rules may decline the new unit and run the undo, so the buttons are set afterwards from
  // the byte and not from the clicked ID.
  RunChangeRules(env_, id, [&] { UnitByte() = old; });
  env_.view.SetCheck(IDC_USERPAPER_MM, CheckState(UnitByte() == 0));
  env_.view.SetCheck(IDC_USERPAPER_INCH, CheckState(UnitByte() != 0));
  ShowLimits();
  ShowSizes();
  // The sizes are stored again from the text in the new unit, so that they match what is shown
  // with its fewer or different decimals. The last ShowSizes displays any figure that the range
  // has changed.
  Store(IDC_USERPAPER_WIDTH, true);
  Store(IDC_USERPAPER_LENGTH, true);
  ShowSizes();
}

void UserPaperDialog::OnTyped(int edit) {
  const std::wstring typed = env_.view.GetText(edit);
  const std::wstring kept = CutTypedDimension(typed, Unit());
  if (kept != typed) {
    env_.view.SetText(edit, kept);
    // Replacing the text puts the caret at the start, so it is moved to the end: position 4 for
    // 8.27. Text that needed no cut is left alone and the caret stays where the user has it.
    env_.view.SetEditSel(edit, static_cast<int>(kept.size()), static_cast<int>(kept.size()));
  }
  // An empty or out-of-range number is not stored while typing.
  Store(edit, false);
}

void UserPaperDialog::OnSpin(int spin, int delta) {
  const bool width = spin == IDC_USERPAPER_WIDTH_SPIN;
  const int edit = width ? IDC_USERPAPER_WIDTH : IDC_USERPAPER_LENGTH;
  const DEVDESC& d = env_.desc;
  // The step starts from the stored size, not from the text, so after a refused number it
  // continues from the last one accepted.
  const PAPERDIM now{width ? Mm().cx : Mm().cy, width ? In().cx : In().cy};
  env_.view.SetText(edit, SteppedDimension(Unit(), now, delta, width ? d.UserPaperMinWidth : d.UserPaperMinLength,
                                           width ? d.UserPaperMaxWidth : d.UserPaperMaxLength));
  Store(edit, true);
}

void UserPaperDialog::OnDefault() {
  env_.view.Focus(IDC_USERPAPER_DEFAULT);
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return;
  const bool fine = env_.desc.PaperFigureMFP != 0;
  const OEMSIZE16 mm = output_ ? d->sizOutUserDefPaperMM : d->sizInUserDefPaperMM;
  UnitByte() = output_ ? d->byUnitOutUserDefPaper : d->byUnitInUserDefPaper;
  // The inch figures are computed from the default millimetres, in the device's precision, and not
  // taken from the default's own inch fields.
  SetSize(true, {mm.cx, MmToInchUnits(mm.cx, fine)});
  SetSize(false, {mm.cy, MmToInchUnits(mm.cy, fine)});
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  // The controls still show the old values, so Init sets buttons, limits and texts anew from the
  // fields.
  Init();
}

bool UserPaperDialog::Ok() {
  // Only this dialog's fields change: everything else is as it was when the
  // dialog opened.
  RestoreSubDialogSnapshot(env_.context);
  // The restore has also undone the unit and sizes stored while the dialog was open, so they are
  // taken again from the controls.
  UnitByte() = env_.view.GetCheck(IDC_USERPAPER_INCH) == BST_CHECKED ? 1 : 0;
  const DEVDESC& d = env_.desc;
  const PAPERUNIT unit = Unit();
  for (const int edit : {IDC_USERPAPER_WIDTH, IDC_USERPAPER_LENGTH}) {
    // Nothing is clamped on OK: the first side out of range, width before length, brings the
    // message and the focus, and the dialog stays open.
    if (Store(edit, false)) continue;
    const bool width = edit == IDC_USERPAPER_WIDTH;
    const int32_t low = width ? d.UserPaperMinWidth : d.UserPaperMinLength;
    const int32_t high = width ? d.UserPaperMaxWidth : d.UserPaperMaxLength;
    const BOXTEXTS box = SizeRangeMessage(width, unit.inch, LimitText(unit, low, true), LimitText(unit, high, false));
    env_.view.ShowMessage(box.text, box.caption, MB_ICONWARNING | MB_OK);
    env_.view.Focus(edit);
    return false;
  }
  // Compared in the unit the user sees. Equal sides pass: 210.0 by 210.0 is accepted, while a
  // width of 210.1 with that length is refused if the device switch is set.
  const bool wider = unit.inch ? In().cx > In().cy : Mm().cx > Mm().cy;
  if (env_.desc.sw(DevSwitch::Paper_L_LargerThan_W) != 0 && wider) {
    // Refused whatever the model's message says: a built-in text stands in
    // for a missing one.
    std::wstring text = MessageRow(MsgBlock::Message, kLengthNotBelowWidthRow);
    if (text.empty()) text = L"The length must not be shorter than the width.";
    std::wstring caption = MessageRow(MsgBlock::Message, 1);
    if (caption.empty()) caption = L"Warning";
    env_.view.ShowMessage(text, caption, MB_ICONWARNING | MB_OK);
    env_.view.Focus(IDC_USERPAPER_WIDTH);
    return false;
  }
  return true;
}
