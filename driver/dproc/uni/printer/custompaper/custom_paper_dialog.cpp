/*
 * Edits the printer's custom papers on a working copy and writes them out when OK succeeds.
 * InitWith fills state_.entries and remembers the papers found at opening; state_.current names
 * the entry shown in the fields, or -1 for none. Typing, spinning and unit changes go straight
 * into that entry, while leaving it by selection, Add or OK first passes ValidateCurrent and
 * RuleCheck. Sizes are held in micrometres, the model's ranges in tenths of a millimetre, and the
 * fields show a third form that depends on the entry's unit.
 */
#include "dproc/uni/printer/custompaper/custom_paper_dialog.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "common/contracts/rule_answers.h"
#include "common/devdesc/devdesc.h"
#include "common/plugin_devmode/printer_forms.h"
#include "common/session/session_accessors.h"
#include "common/settings/paper_geometry.h"
#include "common/devoption/library_defaults.h"
#include "common/facts/printer_facts.h"
#include "common/oemdev/default_paper.h"
#include "dproc/uni/model/settings/life_cycle.h"
#include "dproc/uni/model/settings/ui_settings_model.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/controls/list_selections.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/fields/edit_field_defs.h"
#include "dproc/uni/sheet/fields/edit_text_filter.h"
#include "dproc/uni/sheet/fields/unit_values.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/controls/table_message.h"
#include "dproc/uni/sheet/dlgview/view_states.h"

namespace {

constexpr int kCaptionRow = 1;
constexpr int kDeleteCaptionRow = 5;
constexpr int kDeleteRow = 6;
constexpr int kDeleteItemRow = 330;
constexpr int kLengthBelowWidthRow = 220;
constexpr int kNameTakenRow = 240;
constexpr int kNameCharactersRow = 244;
constexpr int kRangeRow = 2;
constexpr int kWriteFailedRow = 243;
constexpr int kCustomPaperNameTyped = 16;  // characters typed into the name

// Row passes these texts along with each request for a message row. The length-below-width row has
// no entry, because ValidateCurrent shows it through ShowMsgFromTable instead.
constexpr BUILTINTEXT kBuiltinRows[] = {
    {MsgBlock::Message, kCaptionRow, L"Printer"},
    {MsgBlock::Message, kRangeRow, L"The value is outside the range this setting accepts."},
    {MsgBlock::Message, kDeleteCaptionRow, L"Confirm Delete"},
    {MsgBlock::Message, kDeleteRow, L"Do you want to delete this item?"},
    {MsgBlock::Message, kDeleteItemRow, L"\nCustom paper: %s"},
    {MsgBlock::Message, kNameTakenRow, L"A paper named \"%s\" already exists. Enter another name."},
    {MsgBlock::Message, kNameCharactersRow, L"The name \"%s\" holds a character a paper name cannot keep. Enter another name."},
    {MsgBlock::Message, kWriteFailedRow, L"The settings could not be written."},
};

std::wstring Row(int row) { return MessageRowOr(MsgBlock::Message, row, kBuiltinRows); }

// Puts the value in place of the first "%s" and returns a format without one unchanged. It is
// plain text replacement, so a percent sign within a paper's name is not interpreted.
std::wstring Fill(const std::wstring& format, const std::wstring& value) {
  const size_t at = format.find(L"%s");
  return at == std::wstring::npos ? format : format.substr(0, at) + value + format.substr(at + 2);
}

// Pairs of control id and help topic, closed by a pair of zeros; a control added to the dialog
// needs its pair before that end.
const DWORD kCustomPaperDialogHelpIds[] = {kCustomPaperLabel, 8100, kCustomPaperList, 8100, kCustomPaperFullIcon, 8110,
                          kCustomPaperAdd, 8110, kCustomPaperDelete, 8120, kCustomPaperGroup, 8130,
                          kCustomPaperNameLabel, 8140, kCustomPaperName, 8140, kCustomPaperWidthLabel, 8150,
                          kCustomPaperWidth, 8150, kCustomPaperWidthSpin, 8150, kCustomPaperWidthRange, 8150,
                          kCustomPaperLengthLabel, 8160, kCustomPaperLength, 8160, kCustomPaperLengthSpin, 8160,
                          kCustomPaperLengthRange, 8160, kCustomPaperUnitGroup, 8170, kCustomPaperMm, 8170,
                          kCustomPaperInch, 8170, 1015, kNoHelpTopic, 1016, kNoHelpTopic, 1069, kNoHelpTopic, 0, 0};

// The controls that edit the current entry; UpdateStates greys them together when there is none.
constexpr int kSizeControls[] = {kCustomPaperName, kCustomPaperWidth, kCustomPaperWidthSpin, kCustomPaperLength,
                                 kCustomPaperLengthSpin, kCustomPaperMm, kCustomPaperInch};

}  // namespace

const DWORD* CustomPaperHelpIds() { return kCustomPaperDialogHelpIds; }
int CustomPaperDialog::EntryCount() const { return static_cast<int>(state_.entries.size()); }
// The checked at() throws for an index outside the entries, so callers stay below EntryCount().
const CUSTOMPAPERENTRY& CustomPaperDialog::EntryAt(int index) const {
  return state_.entries.at(static_cast<size_t>(index));
}

// Returns the lowest id of the range that no entry uses, so the id of a deleted paper is taken
// again: with the first and third in use, the second is returned. When all are used the answer
// lies one past kCustomPaperLast, so callers must make sure there is room first.
int FreeCustomPaperId(const CUSTOMPAPERENTRY* entries, int count) {
  for (int id = kCustomPaperFirst; id <= kCustomPaperLast; ++id) {
    bool used = false;
    for (int i = 0; i < count; ++i) used = used || entries[i].nPaperId == id;
    if (!used) return id;
  }
  return kCustomPaperLast + 1;
}

// The kind follows the entry's own unit, so papers in millimetres and in inches can stand side by
// side in the list.
PaperShown CustomPaperDialog::Kind(const CUSTOMPAPERENTRY& e) const {
  return PaperShownFor(e.nUnit, env_.desc.PaperFigureMFP != 0);
}

// Without a current entry the user's locale decides: LOCALE_IMEASURE is "1" for the U.S. system,
// which selects unit 1. If the call fails the buffer stays zero and metric is used.
PaperShown CustomPaperDialog::CurrentKind() const {
  if (state_.current >= 0) return Kind(state_.entries[static_cast<size_t>(state_.current)]);
  WCHAR measure[4] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, measure, 4);
  return PaperShownFor(measure[0] == L'1' ? 1 : 0, env_.desc.PaperFigureMFP != 0);
}

// May return null; ShowRanges and SizeInRange then fall back on the model's range.
const EDITFIELDDEF* CustomPaperDialog::SizeDef(bool width) const {
  return FindEditFieldDef(width ? kCustomPaperWidth : kCustomPaperLength);
}

int32_t CustomPaperDialog::MinTenths(bool width, bool finalCheck) const {
  return CustomPaperSizeRange(env_.desc, width, finalCheck).minTenths;
}

int32_t CustomPaperDialog::MaxTenths(bool width, bool finalCheck) const {
  return CustomPaperSizeRange(env_.desc, width, finalCheck).maxTenths;
}

// The range beside each size in the kind shown: the field definition's
// through the fields' own range text, else the model's range written alike.
void CustomPaperDialog::ShowRanges(PaperShown kind) {
  for (bool width : {true, false}) {
    const int edit = width ? kCustomPaperWidth : kCustomPaperLength;
    const int range = width ? kCustomPaperWidthRange : kCustomPaperLengthRange;
    if (SizeDef(width) != nullptr) {
      SetRangeText(env_.view, edit, width ? kCustomPaperWidthSpin : kCustomPaperLengthSpin, range, kUnitTenthMm,
                   static_cast<int>(kind));
      continue;
    }
    // A temporary definition carrying nothing but the model's limits lets the shared range text
    // code serve models without a field definition.
    EDITFIELDDEF model{};
    model.minValue = MinTenths(width);
    model.maxValue = MaxTenths(width);
    env_.view.SetText(range, MakeRangeTexts(model, kUnitTenthMm, static_cast<int>(kind)).Shown());
  }
}

// Rebuilds the list with one text changed. The selection is read before clearing, since clearing
// loses it, and each item gets its position as data again. An index of -1, for no current entry,
// does nothing, so callers need not test for it.
void CustomPaperDialog::RewriteListText(int index) {
  if (index < 0 || index >= EntryCount()) return;
  const CUSTOMPAPERENTRY& e = state_.entries[static_cast<size_t>(index)];
  const std::wstring text = CustomPaperListText(CustomPaperName(e), e.nWidth, e.nLength, Kind(e));
  // A list box has no item text to set: the row is replaced in place.
  const int sel = env_.view.GetSel(kCustomPaperList);
  std::vector<std::wstring> texts;
  for (int i = 0; i < env_.view.ItemCount(kCustomPaperList); ++i) texts.push_back(env_.view.ItemText(kCustomPaperList, i));
  if (index < static_cast<int>(texts.size())) texts[static_cast<size_t>(index)] = text;
  env_.view.ClearItems(kCustomPaperList);
  for (size_t i = 0; i < texts.size(); ++i) env_.view.AddItem(kCustomPaperList, texts[i], static_cast<LPARAM>(i));
  env_.view.SetSel(kCustomPaperList, sel);
}

void CustomPaperDialog::FillList() {
  env_.view.ClearItems(kCustomPaperList);
  for (size_t i = 0; i < state_.entries.size(); ++i) {
    const CUSTOMPAPERENTRY& e = state_.entries[i];
    env_.view.AddItem(kCustomPaperList, CustomPaperListText(CustomPaperName(e), e.nWidth, e.nLength, Kind(e)),
                      static_cast<LPARAM>(i));
  }
  // Selecting state_.current also covers the empty list, where -1 means no selection.
  env_.view.SetSel(kCustomPaperList, state_.current);
}

// Setting an edit's text raises EN_CHANGE just as typing does. The flag makes OnName and OnSize
// ignore those messages; otherwise filling the fields would write the displayed values back into
// the entry.
void CustomPaperDialog::ShowCurrent() {
  state_.showing = true;
  ShowFields();
  state_.showing = false;
}

void CustomPaperDialog::ShowFields() {
  ShowRanges(CurrentKind());
  // With no entry both unit buttons are cleared too, so the greyed group does not suggest a unit.
  if (state_.current < 0) {
    for (int id : {kCustomPaperName, kCustomPaperWidth, kCustomPaperLength}) env_.view.SetText(id, L"");
    env_.view.SetCheck(kCustomPaperMm, BST_UNCHECKED);
    env_.view.SetCheck(kCustomPaperInch, BST_UNCHECKED);
    return;
  }
  const CUSTOMPAPERENTRY& e = state_.entries[static_cast<size_t>(state_.current)];
  const PaperShown kind = Kind(e);
  for (bool width : {true, false}) {
    env_.view.SetText(width ? kCustomPaperWidth : kCustomPaperLength,
                      ShownText(MicronsToEditValue(width ? e.nWidth : e.nLength, kind, MinTenths(width),
                                                   MaxTenths(width)),
                                kind));
  }
  env_.view.SetCheck(kCustomPaperMm, e.nUnit == 0 ? BST_CHECKED : BST_UNCHECKED);
  env_.view.SetCheck(kCustomPaperInch, e.nUnit == 1 ? BST_CHECKED : BST_UNCHECKED);
  env_.view.SetText(kCustomPaperName, CustomPaperName(e));
}

// Derives every button's state from the number of entries and the current one, so it must run
// after either changes.
void CustomPaperDialog::UpdateStates() {
  const bool current = state_.current >= 0;
  for (int id : kSizeControls) EnableIfVisible(env_.view, id, current);
  const int n = EntryCount();
  env_.view.Show(kCustomPaperFullIcon, n >= kCustomPaperEntries);
  bool add = n < kCustomPaperEntries, ok = true, list = n > 0;
  // An unnamed entry must be named or deleted first: Add, OK and the list are blocked, while
  // Delete stays enabled as the way out. After Add this is the state until the first character is
  // typed.
  if (current && CustomPaperName(state_.entries[static_cast<size_t>(state_.current)]).empty()) add = ok = list = false;
  env_.view.Enable(kCustomPaperAdd, add);
  env_.view.Enable(kCustomPaperDelete, n > 0);
  env_.view.Enable(IDOK, ok);
  env_.view.Enable(kCustomPaperList, list);
  env_.services.ShowHints();
}

void CustomPaperDialog::Init() {
  CUSTOMPAPERDATA data{};
  GetCustomPaperData(GetCurPrinter(env_.context), &data);
  InitWith(data);
}

// Separate from Init so that the dialog can be started from given data instead of the printer's.
void CustomPaperDialog::InitWith(const CUSTOMPAPERDATA& data) {
  if (SESSIONWORK* work = GetSessionWork(env_.context)) std::memcpy(work->customPaperData, &data, sizeof data);
  // This copy stays as it is while entries are edited: Ok hands it to SaveCustomPapers as the old
  // state, and NameTaken uses it to recognise the printer's own custom forms.
  state_.atOpen = data;
  state_.entries.assign(data.Entry, data.Entry + CustomPaperCount(&data));
  // Ends each name within its array of 20 characters, so a stored name without a terminator cannot
  // run on into the next field.
  for (CUSTOMPAPERENTRY& e : state_.entries) e.szName[19] = L'\0';
  state_.current = state_.entries.empty() ? -1 : 0;
  LimitEditFieldText(env_.view, kCustomPaperName, kCustomPaperNameTyped);
  FillList();
  ShowCurrent();
  UpdateStates();
  // The 0 stands in place of a changed control, as no field was edited; OnDelete runs the rules
  // the same way.
  RunRules(0);
  env_.services.ShowHints();
}

// Compares without letter case against the model's papers, its output papers, the other entries
// and finally the printer's forms. `self` is the entry being checked, which would otherwise match
// its own name.
bool CustomPaperDialog::NameTaken(const std::wstring& name, int self) const {
  const auto same = [&](const WCHAR* other, size_t chars) {
    // The length is bounded because a table name may fill its array without a terminator.
    return _wcsicmp(std::wstring(other, wcsnlen(other, chars)).c_str(), name.c_str()) == 0;
  };
  for (const PAPERROW* p = env_.desc.PaperSizeRows; p != nullptr && p->head.keyword[0] != '\0'; ++p) {
    if (same(p->name, 48)) return true;
  }
  for (const OUTPAPERROW* p = env_.desc.OutPaperSizeRows; p != nullptr && p->head.keyword[0] != '\0'; ++p) {
    if (same(p->name, 48)) return true;
  }
  for (int i = 0; i < EntryCount(); ++i) {
    if (i != self && same(state_.entries[static_cast<size_t>(i)].szName, 20)) return true;
  }
  // On a changed session the printer's forms are not consulted, and a failed enumeration likewise
  // counts as no clash.
  if (IsSessionChanged(env_.context)) return false;
  // The printer's other forms, but not the forms of its own custom papers.
  std::vector<PrinterForm> forms;
  if (!EnumPrinterForms(GetCurPrinter(env_.context), &forms)) return false;
  for (const PrinterForm& form : forms) {
    bool ours = false;
    for (int i = 0; i < CustomPaperCount(&state_.atOpen); ++i) {
      // Forms are matched with the papers at opening, not with the edited entries, because the
      // printer still has the old forms until OK saves. If "Card" is deleted and a new "Card"
      // added, its old form must not block the name.
      ours = ours || _wcsicmp(CustomPaperName(state_.atOpen.Entry[i]).c_str(), form.name.c_str()) == 0;
    }
    if (!ours && _wcsicmp(form.name.c_str(), name.c_str()) == 0) return true;
  }
  return false;
}

// A name of characters the "Paper_Name" definition allows (a stored paper
// may hold others: typing never reaches it).
bool CustomPaperDialog::NameAllowed(const std::wstring& name) {
  if (ValidateEditField(env_.view, kCustomPaperName, false, 0, 0, kCustomPaperNameChars) == 0) return false;
  if (ValidateFieldValueByName("Paper_Name", name.c_str(), kCustomPaperNameChars) != 0) return true;
  env_.view.ShowMessage(Fill(Row(kNameCharactersRow), name), Row(kCaptionRow), MB_OK | MB_ICONWARNING);
  env_.view.Focus(kCustomPaperName);
  return false;
}

// Checks the text in the field, not the stored size, because OnSize has already converted the
// stored one. Empty text, or text the field's filter would cut, fails before it is parsed.
bool CustomPaperDialog::SizeInRange(bool width) {
  const int id = width ? kCustomPaperWidth : kCustomPaperLength;
  const PaperShown kind = CurrentKind();
  const int32_t min = MinTenths(width, true), max = MaxTenths(width, true);
  const std::wstring text = env_.view.GetText(id);
  const EDITFIELDDEF* def = SizeDef(width);
  bool in = !text.empty() && (def == nullptr || !WouldFilterRemove(*def, text));
  if (in) {
    const int32_t shown = ParseShown(text, kind);
    // Inch values are compared in the unit shown, so a limit rounded for display can still be
    // entered. Others are compared in micrometres: a limit of 2100 tenths is 210000, with the
    // product taken in 64 bits so that it cannot overflow.
    if (IsInchKind(kind)) {
      in = shown >= ShownMinimum(kind, min) && shown <= ShownMaximum(kind, max);
    } else {
      const int64_t microns = ShownToMicrons(shown, kind, min, max);
      in = microns >= int64_t{100} * min && microns <= int64_t{100} * max;
    }
  }
  if (in) return true;
  // With a field definition the outcome is that of ShowFieldRangeError: a nonzero answer lets the
  // size pass.
  if (def != nullptr) return ShowFieldRangeError(env_.view, id, *def, kUnitTenthMm, static_cast<int>(kind)) != 0;
  EDITFIELDDEF model{};
  model.minValue = min;
  model.maxValue = max;
  const RANGETEXTS range = MakeRangeTexts(model, kUnitTenthMm, static_cast<int>(kind));
  env_.view.ShowMessage(TooltipText(Row(kRangeRow).c_str()) + L"\n" + range.Shown(), Row(kCaptionRow),
                        MB_OK | MB_ICONWARNING);
  env_.view.Focus(id);
  return false;
}

// Stops at the first problem and puts the focus on the field concerned: name first, then
// proportions, then the name's characters and both sizes. Having no current entry counts as valid,
// so Add works on an empty list.
bool CustomPaperDialog::ValidateCurrent() {
  if (state_.current < 0) return true;
  const CUSTOMPAPERENTRY& e = state_.entries[static_cast<size_t>(state_.current)];
  const std::wstring name = CustomPaperName(e);
  // An empty name gets the same message as a taken one, with nothing between the quotes.
  if (name.empty() || NameTaken(name, state_.current)) {
    env_.view.ShowMessage(Fill(Row(kNameTakenRow), name), Row(kCaptionRow), MB_OK | MB_ICONWARNING);
    env_.view.Focus(kCustomPaperName);
    return false;
  }
  // The model's own warning refuses a length below the width; a model that
  // words no such warning lets the entry pass.
  if (env_.desc.sw(DevSwitch::Paper_L_LargerThan_W) != 0 && e.nLength < e.nWidth &&
      ShowMsgFromTable(env_.view, kCaptionRow, kLengthBelowWidthRow) != 0) {
    env_.view.Focus(kCustomPaperWidth);
    return false;
  }
  return NameAllowed(name) && SizeInRange(true) && SizeInRange(false);
}

int CustomPaperDialog::RunRules(int changed) {
  // The pass binds the paper's width and length to the entry edited here;
  // the rules compare sizes in tenths of a millimetre, the entry holds
  // micrometres (whole hundreds), so the pass sees them divided by 100.
  CUSTOMPAPERENTRY* e = state_.current >= 0 ? &state_.entries[static_cast<size_t>(state_.current)] : nullptr;
  if (e != nullptr) {
    // A width of 210000 becomes 2100 for the pass and 210000 again afterwards. Both scalings hang
    // on the same test of e, so no path may return between them, or the entry would stay a hundred
    // times too small.
    e->nWidth /= 100;
    e->nLength /= 100;
  }
  // The entry is bound for this pass only: Add may move the entries, so no
  // pointer into them outlives it.
  SetSelPerPageItem(env_.view.Window(), e);
  const int answer = env_.services.RunConstraints(changed);
  SetSelPerPageItem(env_.view.Window(), nullptr);
  if (e != nullptr) {
    e->nWidth *= 100;
    e->nLength *= 100;
  }
  return answer;
}

bool CustomPaperDialog::RuleCheck() {
  if (state_.current < 0) return true;
  // Only kPassDeclined holds the user back; any other answer of the pass lets the action go on.
  if (RunRules(kCustomPaperLength) != kPassDeclined) return true;
  env_.view.Focus(kCustomPaperWidth);
  return false;
}

// The list box has already moved its selection when this runs. If the entry being left fails its
// checks, the selection is set back so that list and fields still show the same paper.
void CustomPaperDialog::OnSelect() {
  const int sel = env_.view.GetSel(kCustomPaperList);
  if (sel == state_.current) return;
  if (!ValidateCurrent() || !RuleCheck()) {
    env_.view.SetSel(kCustomPaperList, state_.current);
    return;
  }
  // Must come before current changes, as it refreshes the row being left; the new selection
  // survives because RewriteListText restores what the list box reports.
  RewriteListText(state_.current);
  state_.current = sel;
  ShowCurrent();
  UpdateStates();
}

// Resets a scratch OEMDEV and takes the paper size from it, in tenths of a millimetre. If the
// reset leaves no positive size the answer is A4, 2100 by 2970. A printer whose name cannot be
// read is passed on with an empty name.
OEMSIZE16 CustomPaperDialog::ResetPaperSize() const {
  WCHAR printerName[260] = {};
  const HANDLE printer = GetCurPrinter(env_.context);
  if (printer == nullptr || !QueryPrinterName(printer, printerName, 260)) printerName[0] = L'\0';
  OEMDEV reset{};
  SetDefaultPaperGlobals(env_.desc, &LibraryDefaults().oemDev);
  ResetToFirstSettings(UiSettingsModel(), &reset, printerName);
  if (reset.sizPaper.cx > 0 && reset.sizPaper.cy > 0) return reset.sizPaper;
  return {2100, 2970};
}

void CustomPaperDialog::OnAdd() {
  if (!ValidateCurrent() || !RuleCheck()) {
    env_.view.SetSel(kCustomPaperList, state_.current);
    return;
  }
  RewriteListText(state_.current);
  // The Add button is greyed at the limit, but the count is tested here as well, since
  // FreeCustomPaperId needs a free id to find.
  if (EntryCount() >= kCustomPaperEntries) return;
  CUSTOMPAPERENTRY added{};
  if (state_.current >= 0) {
    // A new paper starts as a copy of the current one, with its size, margins and unit; just name
    // and id are replaced below.
    added = state_.entries[static_cast<size_t>(state_.current)];
  } else {
    // The paper a reset gives the printer's settings, with the model's
    // user-paper margins.
    const OEMSIZE16 size = ResetPaperSize();
    const int32_t w = size.cx, l = size.cy;
    const int32_t* m = env_.desc.UserPaperMargins;
    // Tenths become micrometres. With a width of 2100 and margins of 42 on both sides, the
    // printable area runs from 4200 to (2100 - 42) * 100 = 205800.
    added.nWidth = w * 100;
    added.nLength = l * 100;
    added.rcImage[0] = m[0] * 100;
    added.rcImage[1] = m[1] * 100;
    added.rcImage[2] = (w - m[2]) * 100;
    added.rcImage[3] = (l - m[3]) * 100;
    WCHAR measure[4] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, measure, 4);
    added.nUnit = measure[0] == L'1' ? 1 : 0;
  }
  std::memset(added.szName, 0, sizeof added.szName);
  // The id is chosen before the entry is appended, so the id copied from the current paper is
  // compared with the real entries only.
  added.nPaperId = static_cast<int16_t>(FreeCustomPaperId(state_.entries.data(), EntryCount()));
  state_.entries.push_back(added);
  // push_back may move the entries, so from here on the new paper is reached by index, not through
  // an earlier reference.
  state_.current = EntryCount() - 1;
  if (SESSIONWORK* work = GetSessionWork(env_.context)) {
    reinterpret_cast<CUSTOMPAPERDATA*>(work->customPaperData)->nCount = static_cast<int16_t>(EntryCount());
  }
  FillList();
  ShowCurrent();
  UpdateStates();
  env_.view.Focus(kCustomPaperName);
}

// Asks first, naming the paper as the field shows it; any answer but Yes leaves everything as it
// was. No validation runs, so an entry with an invalid name or size can still be removed.
void CustomPaperDialog::OnDelete() {
  if (state_.current < 0) return;
  const std::wstring name = env_.view.GetText(kCustomPaperName);
  const std::wstring text = TooltipText((Row(kDeleteRow) + Fill(Row(kDeleteItemRow), name)).c_str());
  if (env_.view.ShowMessage(text, Row(kDeleteCaptionRow), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  state_.entries.erase(state_.entries.begin() + state_.current);
  // The selection stays at the same place, or moves up when the last row went: deleting index 2 of
  // three entries gives 1, and deleting the only entry gives -1.
  state_.current = std::min(state_.current, EntryCount() - 1);
  if (SESSIONWORK* work = GetSessionWork(env_.context)) {
    auto* data = reinterpret_cast<CUSTOMPAPERDATA*>(work->customPaperData);
    // The session's copy is cleared before the entries are written, so the slot that became free
    // does not keep the old paper.
    std::memset(data, 0, sizeof *data);
    data->nCount = static_cast<int16_t>(EntryCount());
    std::copy(state_.entries.begin(), state_.entries.end(), data->Entry);
  }
  FillList();
  RunRules(0);
  ShowCurrent();
  UpdateStates();
  env_.view.Focus(state_.current < 0 ? kCustomPaperAdd : kCustomPaperList);
}

void CustomPaperDialog::OnName() {
  if (state_.current < 0 || state_.showing) return;
  CUSTOMPAPERENTRY& e = state_.entries[static_cast<size_t>(state_.current)];
  // The text is cut to kCustomPaperNameChars and the array cleared first, so no characters of a
  // longer earlier name remain behind the new one.
  const std::wstring name = env_.view.GetText(kCustomPaperName).substr(0, kCustomPaperNameChars);
  std::memset(e.szName, 0, sizeof e.szName);
  std::wmemcpy(e.szName, name.c_str(), name.size());
  RewriteListText(state_.current);
  UpdateStates();
}

// Runs on each change of the text, so half-typed numbers are stored too; whether the size is
// acceptable is decided later by SizeInRange.
void CustomPaperDialog::OnSize(int id) {
  if (state_.current < 0 || state_.showing) return;
  const bool width = id == kCustomPaperWidth;
  CUSTOMPAPERENTRY& e = state_.entries[static_cast<size_t>(state_.current)];
  const int32_t v = ShownToMicrons(ParseShown(env_.view.GetText(id), Kind(e)), Kind(e), MinTenths(width), MaxTenths(width));
  // The printable area keeps its distance from the right and bottom edges.
  if (width) {
    // The edge moves by the difference to the old width, so it must be adjusted before nWidth is
    // overwritten. Going from 210000 to 220000 shifts a right edge of 205800 to 215800.
    e.rcImage[2] += v - e.nWidth;
    e.nWidth = v;
  } else {
    e.rcImage[3] += v - e.nLength;
    e.nLength = v;
  }
  RewriteListText(state_.current);
  UpdateStates();
}

void CustomPaperDialog::OnUnit(int id) {
  if (state_.current < 0) return;
  CUSTOMPAPERENTRY& e = state_.entries[static_cast<size_t>(state_.current)];
  const int16_t old = e.nUnit;
  // Whichever button was clicked, the unit is read from the millimetre button alone; anything but
  // checked means inches.
  e.nUnit = env_.view.GetCheck(kCustomPaperMm) == BST_CHECKED ? 0 : 1;
  const int answer = RunRules(id);
  // The rules saw the new unit; when they refuse it the old one returns, and ShowCurrent below
  // sets the buttons back to match.
  if (PassUndoesChange(answer)) e.nUnit = old;
  env_.services.ShowHints();
  RewriteListText(state_.current);
  // Each size as the new kind shows it, held to the range, and stored so.
  const PaperShown kind = Kind(e);
  for (bool width : {true, false}) {
    int32_t& size = width ? e.nWidth : e.nLength;
    const int32_t min = MinTenths(width), max = MaxTenths(width);
    // The limits are converted to the shown unit before clamping, so the result is a value the
    // field can display.
    const int32_t shown = std::clamp(MicronsToEditValue(size, kind, min, max), ShownMinimum(kind, min), ShownMaximum(kind, max));
    // Converting back stores exactly what the field shows, and the printable area's edge moves by
    // the same rounding difference.
    const int32_t stored = ShownToMicrons(shown, kind, min, max);
    (width ? e.rcImage[2] : e.rcImage[3]) += stored - size;
    size = stored;
  }
  ShowCurrent();
  RewriteListText(state_.current);
  UpdateStates();
}

// Steps from the number now in the field and holds the result to the range, so a step beyond a
// limit stops at that limit.
void CustomPaperDialog::Spin(int spinId, int delta) {
  if (state_.current < 0) return;
  const bool width = spinId == kCustomPaperWidthSpin;
  const int edit = width ? kCustomPaperWidth : kCustomPaperLength;
  const PaperShown kind = Kind(state_.entries[static_cast<size_t>(state_.current)]);
  const int32_t min = ShownMinimum(kind, MinTenths(width)), max = ShownMaximum(kind, MaxTenths(width));
  const int32_t now = ParseShown(env_.view.GetText(edit), kind);
  // The flag keeps the EN_CHANGE of this SetText away from OnSize. It must be cleared again before
  // the direct call below, which would otherwise return at once without storing the size.
  state_.showing = true;
  env_.view.SetText(edit, ShownText(std::clamp(now + delta, min, max), kind));
  state_.showing = false;
  OnSize(edit);
}

// Saves a zero-filled copy of the entries, so slots beyond nCount are empty. The dialog stays open
// if a check or the write fails.
bool CustomPaperDialog::Ok() {
  if (!ValidateCurrent() || !RuleCheck()) return false;
  CUSTOMPAPERDATA data{};
  data.nCount = static_cast<int16_t>(std::min(EntryCount(), kCustomPaperEntries));
  std::copy(state_.entries.begin(), state_.entries.begin() + data.nCount, data.Entry);
  if (!SaveCustomPapers(port_, state_.atOpen, data, IsSessionChanged(env_.context) != FALSE)) {
    // Nothing was written: the old papers and forms stand; the user is told.
    env_.view.ShowMessage(TooltipText(Row(kWriteFailedRow).c_str()), Row(kCaptionRow), MB_OK | MB_ICONWARNING);
    return false;
  }
  // The session's copy is replaced only after the save succeeded, so a failed write does not leave
  // it showing papers the printer lacks.
  if (SESSIONWORK* work = GetSessionWork(env_.context)) std::memcpy(work->customPaperData, &data, sizeof data);
  // With no current entry, any change message that still arrives while the dialog closes is
  // ignored by OnName and OnSize.
  state_.current = -1;
  return true;
}

INT_PTR CustomPaperDialog::Command(WORD code, WORD id) {
  switch (id) {
    case kCustomPaperList:
      if (code == LBN_SELCHANGE) OnSelect();
      return 0;
    case kCustomPaperAdd:
      if (code == BN_CLICKED) OnAdd();
      return 0;
    case kCustomPaperDelete:
      if (code == BN_CLICKED) OnDelete();
      return 0;
    case kCustomPaperName:
      // What the name's definition ("Paper_Name") does not allow goes as
      // it is typed.
      if (code == EN_UPDATE) ValidateIntEditField(env_.view, id, kCustomPaperNameTyped);
      if (code == EN_CHANGE) OnName();
      return 0;
    case kCustomPaperWidth:
    case kCustomPaperLength:
      // The entry's kind is needed for the filter, so without a current entry the text is not
      // checked here.
      if (code == EN_UPDATE && state_.current >= 0) {
        ValidateIntEditFieldRange(env_.view, id, true, kUnitTenthMm,
                                  static_cast<int>(Kind(state_.entries[static_cast<size_t>(state_.current)])));
      }
      if (code == EN_CHANGE) OnSize(id);
      return 0;
    case kCustomPaperMm:
    case kCustomPaperInch:
      if (code == BN_CLICKED) OnUnit(id);
      return 0;
    default:
      return 0;
  }
}
