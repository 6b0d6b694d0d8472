#include "dproc/uni/printer/config/configure_page.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/controls/window_state.h"
#include "common/devoption/devoption_list.h"
#include "common/devoption/library_defaults.h"
#include "common/facts/printer_facts.h"
#include "common/netaddr/device_host_resolve.h"
#include "common/session/device_read.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/printer/config/device_auth_options.h"
#include "dproc/uni/printer/config/device_key_page.h"
#include "dproc/uni/printer/config/device_link.h"
#include "dproc/uni/printer/config/installed_options.h"
#include "dproc/uni/printer/config/old_windows_rules.h"
#include "dproc/uni/printer/config/printer_option_tables.h"
#include "dproc/uni/printer/config/printer_page_texts.h"
#include "dproc/uni/printer/config/tray_cascade.h"
#include "dproc/uni/printer/config/tray_media_status.h"
#include "dproc/uni/printer/intray/intray_list.h"
#include "dproc/uni/printer/middleserver/middle_server_cache.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/sheet/controls/web_address.h"
#include "dproc/uni/sheet/controls/list_selections.h"
#include "dproc/uni/sheet/controls/wait_cursor.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hostitems/installable_options.h"
#include "dproc/uni/sheet/prologue/view_proc.h"
#include "dproc/uni/sheet/dlgview/view_states.h"

namespace {

constexpr int kQuestionCaptionRow = 8;
constexpr int kAcquireQuestionRow = 155;
constexpr int kWarningCaptionRow = 7;
constexpr int kUnknownAnswersRow = 451;
// The NT 4.0 warning: its text row, under the pages' common caption (row 1;
// row 254 of the model's messages is another message's).
constexpr int kCommonCaptionRow = 1;
constexpr int kNt4WarningRow = 255;

constexpr BUILTINTEXT kConfigurePageBuiltinRows[] = {
    {MsgBlock::Message, kQuestionCaptionRow, L"Printer"},
    {MsgBlock::Message, kAcquireQuestionRow,
     L"The installed options will be read from the printer and replace the settings on this page. Continue?"},
    {MsgBlock::Message, kWarningCaptionRow, L"Warning"},
    {MsgBlock::Message, kUnknownAnswersRow,
     L"The printer reports what this driver does not offer. These settings are left as they were:\n%s"},
    {MsgBlock::Message, kCommonCaptionRow, L"lumero M5X"},
    {MsgBlock::Message, kNt4WarningRow,
     L"This version of Windows cannot use every setting of this printer.\nUpdate Windows to use the printer's device settings."},
};

std::wstring Row(int row) { return MessageRowOr(MsgBlock::Message, row, kConfigurePageBuiltinRows); }

// Disabled when the printer's settings may not be changed.
constexpr int kNoPermission[] = {kOptionChoice, kAcquireButton, kMediaTypeSettingButton, kAcquisitionSettingButton,
                                 kWebConnection, kStartUpButton, kDeviceKeyCheck, kDeviceKeyEdit};

const DWORD kConfigurePageHelpIds[] = {kPrinterViewFrame, 11100, kPrinterViewButton, 11100, kDeviceOptionGroup, 7020,
                          kDeviceOptionList, 7020, kOptionSettingLabel, 7030, kOptionChoice, 7030,
                          1120, 7040, kAcquireButton, 7040, kInTrayInfoGroup, 7070, kInTrayInfoList, 7070,
                          kMediaTypeSettingButton, 7080, kAcquisitionSettingButton, 7100, kDeviceKeyCheck, 7110,
                          kDeviceKeyEdit, 7110, kWebConnectionLabel, 7120, kWebConnection, 7120, kStartUpButton, 7130,
                          1015, kNoHelpTopic, 1016, kNoHelpTopic, 0, 0};

constexpr WindowState<CONFIGURESTATE> kPageState(L"ZeplorConfigurePageState");

// The paper of the trays comes from the device: automatic acquisition is on
// and the device at the page's address answered naming the trays' paper (a
// device that names none leaves the paper to the person).
bool TrayMediaFromDevice(const CONFIGURESTATE* state, const DEVOPTION* opt) {
  return opt != nullptr && opt->AutoAcquisition != 0 && state != nullptr && state->link.connected &&
         state->trayMediaReported;
}

const DEVOPTITEM* OptionList() { return GetLibraryDevOptionList(); }

int ChoiceCount(int row) {
  const DEVOPTITEM* list = OptionList();
  return row >= 0 && row < CountDevOptionRows(list) ? CountDevOptChoices(list[row].pChoices) : 0;
}

std::wstring Name(const WCHAR* text) { return std::wstring(text, wcsnlen(text, kOptionNameChars)); }

}  // namespace

const DWORD* ConfigurePageHelpIds() { return kConfigurePageHelpIds; }

CONFIGURESTATE::~CONFIGURESTATE() { ReleaseDeviceLink(DDProc(), &link); }

std::unique_ptr<DocPage> MakeConfigurePage(PAGEENV& env) {
  return std::make_unique<ConfigurePage>(env, kPageState.Of(env.view.Window()));
}

ConfigurePage::ConfigurePage(PAGEENV& env, CONFIGURESTATE* kept)
    : env_(env),
      trays_(env.view.Window() != nullptr ? std::unique_ptr<ReportList>(new Win32ReportList(env.view.Window()))
                                          : std::unique_ptr<ReportList>(new RecordingReportList())),
      own_(kept != nullptr ? nullptr : std::make_unique<CONFIGURESTATE>()),
      state_(kept != nullptr ? *kept : *own_) {}

void ConfigurePage::FillInTrays() {
  if (!env_.view.HasControl(kInTrayInfoList)) return;
  InTrayList_Fill(*trays_, env_.desc, LibraryDefaults().mediaTypes, GetCurDevOption(env_.context));
}

void ForgetConfigurePage(HWND page) { kPageState.Drop(page); }

bool TrayMediaFromDevice(HWND page, const DEVOPTION* opt) { return TrayMediaFromDevice(kPageState.Find(page), opt); }

bool ReadNotStored(HWND page) {
  const CONFIGURESTATE* state = kPageState.Find(page);
  return state != nullptr && state->readNotStored;
}

std::wstring UntakenAnswers(HWND page) {
  const CONFIGURESTATE* state = kPageState.Find(page);
  std::wstring joined;
  if (state == nullptr) return joined;
  for (const std::wstring& answer : state->untaken) joined += (joined.empty() ? L"" : L", ") + answer;
  return joined;
}

int ConfigurePage::SelectedOption() const {
  const int sel = env_.view.GetSel(kDeviceOptionList);
  return sel == kNoItem ? -1 : static_cast<int>(env_.view.ItemData(kDeviceOptionList, sel));
}

int ConfigurePage::WholePageOption() const {
  const int row = SelectedOption();
  return row >= 0 && row < CountDevOptionRows(OptionList()) ? OptionList()[row].head.value : -1;
}

void ConfigurePage::FillOptionList() {
  const DEVOPTITEM* list = OptionList();
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  const int selected = SelectedOption();
  env_.view.ClearItems(kDeviceOptionList);
  const int usable = UsableDevOptionCount(opt, list);
  int keep = kNoItem;
  for (int row = 0; row < usable; ++row) {
    if (ChoiceCount(row) <= 1) continue;
    std::wstring text = Name(list[row].name) + L"\t";
    if (const DEVOPTCHOICE* chosen = GetChosenDevOptChoice(opt, list, row)) text += Name(chosen->name);
    const int index = env_.view.AddItem(kDeviceOptionList, text, row);
    if (row == selected) keep = index;
  }
  if (keep != kNoItem) env_.view.SetSel(kDeviceOptionList, keep);
}

void ConfigurePage::FillChoices() {
  env_.view.ClearItems(kOptionChoice);
  const int row = SelectedOption();
  if (row < 0) return;
  const DEVOPTITEM* list = OptionList();
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  for (int c = 0; c < ChoiceCount(row); ++c) env_.view.AddItem(kOptionChoice, Name(list[row].pChoices[c].name), c);
  if (opt != nullptr && opt->Option[row] >= 0 && opt->Option[row] < ChoiceCount(row)) {
    env_.view.SetSel(kOptionChoice, opt->Option[row]);
  }
}

void ConfigurePage::FillWebConnection() {
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  env_.view.ClearItems(kWebConnection);
  for (const OPTIONITEM144* row = g_opt_Orbisline; row->head.keyword[0] != '\0'; ++row) {
    const int index = env_.view.AddItem(kWebConnection, Name(row->name), row->head.value);
    if (opt != nullptr && row->head.value == opt->Orbisline) env_.view.SetSel(kWebConnection, index);
  }
}

void ConfigurePage::Init() {
  if (HWND window = env_.view.Window()) ReplaceDlgDispString(window, g_DispConfigurePage);
  state_.applied = false;
  FillOptionList();
  if (env_.view.ItemCount(kDeviceOptionList) > 0) env_.view.SetSel(kDeviceOptionList, 0);
  FillChoices();
  if (env_.view.HasControl(kInTrayInfoList)) InTrayList_InitColumns(*trays_, env_.desc);
  if (env_.view.HasControl(kDeviceKeyEdit)) LimitEditFieldText(env_.view, kDeviceKeyEdit, kDeviceKeyTextMax);
  if (ShowsNt4Warning(CurrentOldWindowsFacts(env_.context))) {
    env_.view.ShowMessage(TooltipText(Row(kNt4WarningRow).c_str()), Row(kCommonCaptionRow), MB_OK | MB_ICONWARNING);
  }
}

void ConfigurePage::BeforeRules() {
  FillDeviceHostAddr(env_.view.Window(), env_.context);
  if (state_.applied) {
    state_.applied = false;
    return;
  }
  state_.key.fetched = false;
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  // A device that did not answer a read of this opening, or answered as
  // another model, is not asked again each time the page is shown: the page
  // says what was found, and Acquire asks again.
  const SESSIONWORK* work = GetSessionWork(env_.context);
  const bool foundBefore =
      work != nullptr && (work->deviceRead == kDeviceReadSilent || work->deviceRead == kDeviceReadOtherModel);
  if (opt != nullptr && opt->AutoAcquisition != 0 && !foundBefore) {
    Acquire(false);
  } else {
    WCHAR name[256] = {};
    QueryPrinterName(GetCurPrinter(env_.context), name, 256);
    CheckDeviceConnection(env_.view, DDProc(), GetCurPrinter(env_.context), name, opt, &state_.link, false, false);
  }
}

void ConfigurePage::NoteDeviceRead(int32_t read, std::vector<std::wstring> untaken) {
  if (SESSIONWORK* work = GetSessionWork(env_.context)) work->deviceRead = read;
  state_.untaken = std::move(untaken);
  // The hint area says what was found, whichever way the read ended.
  env_.services.ShowHints();
}

void ConfigurePage::Refresh() {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  FillOptionList();
  FillChoices();
  FillInTrays();
  if (HasDeviceKey(env_.desc) && opt != nullptr && env_.view.HasControl(kDeviceKeyCheck)) {
    env_.view.SetCheck(kDeviceKeyCheck, opt->nKeyState == 1 ? BST_CHECKED : BST_UNCHECKED);
  }
  if (opt != nullptr) ShowDevEncryptionKey(env_.view, GetCurPrinter(env_.context), env_.desc, *opt, state_.key);
  RememberShownKey(env_.view, &state_.key);
  FillWebConnection();
  UpdateStates();
  state_.rememberedChoice = env_.view.GetSel(kOptionChoice);
  state_.interveningAtActivation = IsInterveningServerAuth(opt);
}

int ConfigurePage::Validate() {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  if (!IsSessionChanged(env_.context)) FillDevOptionStatus(env_.context, OptionList(), opt, ImageModule());
  if (SESSIONWORK* work = GetSessionWork(env_.context)) work->deviceHost[0] = '\0';
  state_.applied = false;
  if (opt == nullptr) return 0;
  if (env_.view.HasControl(kWebConnection)) {
    const int sel = env_.view.GetSel(kWebConnection);
    if (sel == kNoItem) return kWebConnection;
    opt->Orbisline = static_cast<uint8_t>(env_.view.ItemData(kWebConnection, sel));
  }
  // A key the device is to use must pass its field's checks (the warning
  // names what is wrong); the page stays, with the focus in the edit.
  if (HasDeviceKey(env_.desc) && opt->nKeyState == 1 && env_.view.HasControl(kDeviceKeyEdit) &&
      ValidateEditField(env_.view, kDeviceKeyEdit, false, 0, 0, kDeviceKeyTextMax) == 0) {
    return kDeviceKeyEdit;
  }
  // Stores nothing on a page without the key edit: the printer keeps its key.
  if (!StoreDevEncryptionKey(env_.view, GetCurPrinter(env_.context), env_.desc, opt, &state_.key)) {
    return kDeviceKeyEdit;
  }
  return 0;
}

void ConfigurePage::Apply() {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  if (opt != nullptr) StoreDevEncryptionKey(env_.view, GetCurPrinter(env_.context), env_.desc, opt, &state_.key);
  if (!IsSessionChanged(env_.context)) SaveFreeMemData(env_.context);
  state_.applied = true;
  state_.readNotStored = false;
  const bool intervening = IsInterveningServerAuth(opt);
  if (env_.desc.sw(DevSwitch::InterimAuthenticSetting) != 0 && intervening != state_.interveningAtActivation) {
    DeleteMiddleServerCache(GetCurPrinter(env_.context));
    SetMiddleServerResetFlag(GetCurPrinter(env_.context), 0);
    state_.interveningAtActivation = intervening;
  }
}

void ConfigurePage::UpdateStates() {
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  const bool automatic = opt != nullptr && opt->AutoAcquisition != 0;
  EnableIfVisible(env_.view, kMediaTypeSettingButton, !TrayMediaFromDevice(&state_, opt));
  // A job prompt's option keeps its choice while the prompt could not reach
  // the user (old Windows, see old_windows_rules.h).
  const int selected = SelectedOption();
  const bool promptOption = selected >= 0 && IsAuthOptionKeyword(OptionList()[selected].head.keyword);
  EnableIfVisible(env_.view, kOptionChoice,
                  !(promptOption && JobPromptsBlockedBySpooling(CurrentOldWindowsFacts(env_.context), env_.desc, opt)));
  if (state_.key.fetched && automatic) {
    env_.view.Enable(kDeviceKeyCheck, false);
    env_.view.Enable(kDeviceKeyEdit, false);
  } else {
    EnableIfVisible(env_.view, kDeviceKeyCheck, true);
    EnableIfVisible(env_.view, kDeviceKeyEdit, env_.view.GetCheck(kDeviceKeyCheck) == BST_CHECKED);
  }
  const SESSIONWORK* work = GetSessionWork(env_.context);
  const bool hostKnown = work != nullptr && work->deviceHost[0] != '\0';
  EnableIfVisible(env_.view, kStartUpButton, (opt != nullptr && opt->Orbisline != 0) || hostKnown);
  if (!IsPrnPermitted(env_.context)) {
    for (int id : kNoPermission) env_.view.Enable(id, false);
  }
}

void ConfigurePage::Acquire(bool interactive) {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  if (opt == nullptr) return;
  const WaitCursor wait;
  const DDPROCFUNCS& dd = DDProc();
  HANDLE printer = GetCurPrinter(env_.context);
  WCHAR name[256] = {};
  QueryPrinterName(printer, name, 256);
  LIBRARYDEFAULTS& defaults = LibraryDefaults();
  if (!CheckDeviceConnection(env_.view, dd, printer, name, opt, &state_.link, true, interactive)) {
    NoteDeviceRead(state_.link.silent       ? kDeviceReadSilent
                   : state_.link.otherModel ? kDeviceReadOtherModel
                                            : kDeviceReadNone);
    return;
  }
  const DEVOPTION before = *opt;
  // On the way in the trays first, as the device settles its options last.
  if (!interactive) {
    AcquireTrayMediaStatus(dd, printer, state_.link, env_.desc, defaults.mediaTypes, defaults.devOption, opt,
                           &state_.trayMediaReported);
    FillInTrays();
  }
  const OPTIONSANSWER answer =
      AcquireInstalledOptions(env_.view, dd, printer, state_.link, OptionList(), defaults.devOption, opt, interactive);
  if (answer.declined) {
    // Nothing of a device whose answers were not taken stays, its trays' paper neither.
    *opt = before;
    FillInTrays();
    NoteDeviceRead(answer.otherModel ? kDeviceReadOtherModel : kDeviceReadAnswered);
    return;
  }
  if (!answer.answered) {
    // The device answered the connection check, then went silent: nothing
    // of the page changed, and the user who asked is told so.
    if (interactive) TellDeviceSilent(env_.view);
    NoteDeviceRead(kDeviceReadSilent);
    return;
  }
  // What the device reported and no choice offers stays in the page's hint;
  // the person who asked is told at once as well. A read of its own (the
  // page shown, Acquisition Setting) shows no box: at the sheet's opening
  // a box would stand alone before the sheet.
  NoteDeviceRead(kDeviceReadAnswered, answer.unknown);
  if (interactive && !answer.unknown.empty()) {
    std::wstring lines;
    for (const std::wstring& line : answer.unknown) lines += L"\n" + line;
    const std::wstring text = TooltipText(Row(kUnknownAnswersRow).c_str());
    const size_t at = text.find(L"%s");
    env_.view.ShowMessage(at == std::wstring::npos ? text + lines : text.substr(0, at) + lines.substr(1) + text.substr(at + 2),
                          Row(kWarningCaptionRow), MB_OK | MB_ICONWARNING);
  }
  state_.key.fetched = false;
  const AUTHKEYANSWER auth =
      AcquireAuthAndEncryption(env_.view, printer, env_.desc, state_.link.host, opt, env_.oem, &state_.key);
  if (state_.key.fetched) ShowDevEncryptionKey(env_.view, printer, env_.desc, *opt, state_.key);
  if (interactive) {
    AcquireTrayMediaStatus(dd, printer, state_.link, env_.desc, defaults.mediaTypes, defaults.devOption, opt,
                           &state_.trayMediaReported);
  }
  if (answer.changed || auth.selectionChanged || auth.keyChanged) {
    // The page now shows other options than the printer has stored: the
    // sheet offers Apply, and the hint says why it does.
    state_.readNotStored = true;
    env_.view.SheetChanged();
  }
  env_.services.RunDeviceOptionConstraints(0, WholePageOption());
  // The lists after the rules' pass: what they show is what OK stores.
  FillOptionList();
  FillChoices();
  env_.services.ShowHints();
  UpdateStates();
}

INT_PTR ConfigurePage::OnChoice() {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  const int row = SelectedOption();
  const int sel = env_.view.GetSel(kOptionChoice);
  if (opt == nullptr || row < 0 || sel == kNoItem) return 0;
  // Every choice as it was: a refused choice takes back its whole cascade.
  int32_t before[kMaxDevOptions];
  std::copy(std::begin(opt->Option), std::end(opt->Option), before);
  StoreDevOptionChoice(opt, OptionList(), row, static_cast<int>(env_.view.ItemData(kOptionChoice, sel)));
  const int answer = env_.services.RunDeviceOptionConstraints(kOptionChoice, OptionList()[row].head.value);
  if (PassUndoesChange(answer)) {
    std::copy(std::begin(before), std::end(before), opt->Option);
    env_.view.SetSel(kOptionChoice, state_.rememberedChoice);
  }
  env_.services.ShowHints();
  FillOptionList();
  state_.rememberedChoice = env_.view.GetSel(kOptionChoice);
  if (!std::equal(std::begin(before), std::end(before), opt->Option)) env_.view.SheetChanged();
  env_.view.Invalidate();
  return 0;
}

INT_PTR ConfigurePage::OnWebConnection() {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  const int sel = env_.view.GetSel(kWebConnection);
  if (opt == nullptr || sel == kNoItem) return 0;
  const uint8_t old = opt->Orbisline;
  opt->Orbisline = static_cast<uint8_t>(env_.view.ItemData(kWebConnection, sel));
  const int answer = env_.services.RunConstraints(kWebConnection);
  if (PassUndoesChange(answer)) {
    opt->Orbisline = old;
    FillWebConnection();
  }
  env_.services.ShowHints();
  if (opt->Orbisline != old) env_.view.SheetChanged();
  UpdateStates();
  return 0;
}

bool ConfigurePage::AgreesToAcquire() {
  return env_.view.ShowMessage(TooltipText(Row(kAcquireQuestionRow).c_str()), Row(kQuestionCaptionRow),
                               MB_YESNO | MB_ICONQUESTION) == IDYES;
}

INT_PTR ConfigurePage::OnAcquire() {
  if (!AgreesToAcquire()) return 0;
  FillDeviceHostAddr(env_.view.Window(), env_.context);
  Acquire(true);
  // Answered or not, the list shows the tray rows as they are now.
  env_.view.Invalidate();
  FillInTrays();
  return 0;
}

INT_PTR ConfigurePage::OnAcquisitionSetting() {
  if (env_.services.RunSubDialog(kAcquisitionSettingDialog) != IDOK) return 0;
  FillDeviceHostAddr(env_.view.Window(), env_.context);
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  // The page's settings are replaced by what the device reports only when
  // the user agrees, as Acquire asks; No keeps them, and the new address
  // is still checked. The sheet offers Apply for the dialog's settings once
  // the question is answered, not while it is on the screen.
  const bool read = opt != nullptr && opt->AutoAcquisition != 0 && AgreesToAcquire();
  env_.view.SheetChanged();
  if (read) {
    Acquire(false);
  } else {
    state_.key.fetched = false;
    WCHAR name[256] = {};
    QueryPrinterName(GetCurPrinter(env_.context), name, 256);
    CheckDeviceConnection(env_.view, DDProc(), GetCurPrinter(env_.context), name, opt, &state_.link, false, false);
    // The device now named has not been asked: nothing found is said of it.
    NoteDeviceRead(kDeviceReadNone);
  }
  env_.services.RunConstraints(kAcquireButton);
  FillOptionList();
  FillChoices();
  UpdateStates();
  env_.view.Invalidate();
  return 0;
}

void ConfigurePage::OpenWebPage(bool anyConnection) {
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  const SESSIONWORK* work = GetSessionWork(env_.context);
  if (work == nullptr || work->deviceHost[0] == '\0') return;
  if (!anyConnection && (opt == nullptr || opt->Orbisline != 0)) return;
  const std::wstring url = WebPageUrlOfHost(work->deviceHost, sizeof work->deviceHost);
  if (!url.empty()) OpenWebAddress(env_.view, url);
}

INT_PTR ConfigurePage::OnKeyCheck() {
  DEVOPTION* opt = GetCurDevOption(env_.context);
  if (opt == nullptr || !HasDeviceKey(env_.desc)) return 0;
  const int16_t before = opt->nKeyState;
  opt->nKeyState = env_.view.GetCheck(kDeviceKeyCheck) == BST_CHECKED ? 1 : 0;
  if (PassUndoesChange(env_.services.RunConstraints(kDeviceKeyCheck))) {
    opt->nKeyState = before;
    env_.view.SetCheck(kDeviceKeyCheck, before == 1 ? BST_CHECKED : BST_UNCHECKED);
  }
  env_.services.ShowHints();
  if (opt->nKeyState != before) env_.view.SheetChanged();
  UpdateStates();
  return 0;
}

INT_PTR ConfigurePage::OnKeyEdit() {
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  // A key typed by hand is no longer the one the device gave.
  if (opt == nullptr || opt->AutoAcquisition == 0) state_.key.fetched = false;
  const int filtered = ValidateIntEditField(env_.view, kDeviceKeyEdit, kDeviceKeyTextMax);
  if (filtered != 1) return filtered;
  if (KeyEditChanged(env_.view, state_.key)) env_.view.SheetChanged();
  return 0;
}

INT_PTR ConfigurePage::Command(WORD code, WORD id, bool*) {
  switch (id) {
    case kDeviceKeyCheck:
      return code == BN_CLICKED ? OnKeyCheck() : 0;
    case kDeviceKeyEdit:
      return code == EN_UPDATE ? OnKeyEdit() : 0;
    case kDeviceOptionList:
      if (code != LBN_SELCHANGE) return 0;
      {
        const int row = SelectedOption();
        env_.services.RunDeviceOptionConstraints(kDeviceOptionList, row >= 0 ? OptionList()[row].head.value : -1);
      }
      env_.services.ShowHints();
      FillChoices();
      state_.rememberedChoice = env_.view.GetSel(kOptionChoice);
      UpdateStates();
      return 0;
    case kOptionChoice:
      return code == CBN_SELENDOK ? OnChoice() : 0;
    case kWebConnection:
      return code == CBN_SELENDOK ? OnWebConnection() : 0;
    case kAcquireButton:
      return code == BN_CLICKED ? OnAcquire() : 0;
    case kAcquisitionSettingButton:
      return code == BN_CLICKED ? OnAcquisitionSetting() : 0;
    case kStartUpButton:
      if (code == BN_CLICKED) OpenWebPage(false);
      return 0;
    case kWebPageCommand:
      if (code == BN_CLICKED) OpenWebPage(true);
      return 0;
    case kMediaTypeSettingButton:
      // The device library's Media Type Setting dialog (opened through its
      // hook before this page sees the click) edited the tray rows.
      if (code == BN_CLICKED) FillInTrays();
      return 0;
    case kConsumablesCommand:
      if (code == BN_CLICKED) env_.services.RunSubDialog(kConsumablesDialog);
      return 0;
    default:
      return 0;
  }
}
