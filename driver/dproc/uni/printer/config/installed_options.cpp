#include "dproc/uni/printer/config/installed_options.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

#include "common/contracts/ddproc_records.h"
#include "common/devoption/device_answers.h"
#include "common/devoption/devoption_list.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

constexpr char kMachineOption[] = "OpMachine";
constexpr int kInstalledOptionsCaptionRow = 8;
constexpr int kOtherMachineRow = 438;
constexpr int kInstalledOptionsOtherModelRow = 453;

// The tray rows, the device key and every choice, as the model's defaults have them.
void ResetToDefaults(const DEVOPTION& defaults, DEVOPTION* opt) {
  std::memcpy(opt->Tray, defaults.Tray, sizeof opt->Tray);
  opt->nKeyState = defaults.nKeyState;
  std::memcpy(opt->szDeviceKey, defaults.szDeviceKey, sizeof opt->szDeviceKey);
  opt->nKeyLength = defaults.nKeyLength;
  opt->OptionCount = defaults.OptionCount;
  std::memcpy(opt->Option, defaults.Option, sizeof opt->Option);
}

// Whether a read left what it may change (the fields ResetToDefaults and
// the answers set) as they were.
bool SameAcquiredFields(const DEVOPTION& a, const DEVOPTION& b) {
  return std::memcmp(a.Tray, b.Tray, sizeof a.Tray) == 0 && a.nKeyState == b.nKeyState &&
         std::memcmp(a.szDeviceKey, b.szDeviceKey, sizeof a.szDeviceKey) == 0 && a.nKeyLength == b.nKeyLength &&
         a.OptionCount == b.OptionCount && std::equal(std::begin(a.Option), std::end(a.Option), b.Option);
}

// The device library's answer for "a device of the model" without its
// machine type.
bool IsModelAnswer(const char* value) { return _strnicmp(value, kMachineOption, sizeof kMachineOption - 1) == 0; }

// The user's Yes to the question of message row `row`.
bool UserAgrees(DlgView& view, int row, UINT icon) {
  const std::wstring text = TooltipText(MessageRow(MsgBlock::Message, row).c_str());
  return view.ShowMessage(text, MessageRow(MsgBlock::Message, kInstalledOptionsCaptionRow), MB_YESNO | icon) == IDYES;
}

// A device's answer as shown to the user: its printable ASCII characters.
std::wstring AnswerText(const char* value) {
  std::wstring text;
  for (const char* p = value; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    text += c >= 0x20 && c < 0x7f ? static_cast<wchar_t>(c) : L'?';
  }
  return text;
}

// The digits a keyword starts with, and the rest behind them.
size_t LeadingDigits(const char* text) {
  size_t n = 0;
  while (text[n] >= '0' && text[n] <= '9') ++n;
  return n;
}

// An answer that is a number with a unit no choice offers ("500MB") is shown
// as the option's choices show such numbers ("1024 MB" for "1024MB"): the
// choice's display name with the answered number in place of its own.
// Other answers are shown as they came.
std::wstring ShownAnswer(const DEVOPTCHOICE* choices, const char* value) {
  const size_t digits = LeadingDigits(value);
  if (digits == 0) return AnswerText(value);
  for (int c = 0; choices != nullptr && choices[c].head.keyword[0] != '\0'; ++c) {
    const char* keyword = choices[c].head.keyword;
    const size_t own = LeadingDigits(keyword);
    if (own == 0 || _stricmp(keyword + own, value + digits) != 0) continue;
    const std::wstring name(choices[c].name, wcsnlen(choices[c].name, kOptionNameChars));
    const std::wstring number(keyword, keyword + own);
    const size_t at = name.find(number);
    if (at == std::wstring::npos) continue;
    return name.substr(0, at) + AnswerText(std::string(value, digits).c_str()) + name.substr(at + own);
  }
  return AnswerText(value);
}

}  // namespace

OPTIONSANSWER AcquireInstalledOptions(DlgView& view, const DDPROCFUNCS& dd, HANDLE printer, const DEVICELINK& link,
                                      const DEVOPTITEM* list, const DEVOPTION& defaults, DEVOPTION* opt,
                                      bool interactive) {
  OPTIONSANSWER result;
  const int rows = std::min(CountDevOptionRows(list), kMaxDevOptions);
  if (rows <= 0 || opt == nullptr) return result;
  // The machine the printer is set for; a model without the option never resets.
  const int machineRow = FindDevOptionIgnoringCase(list, kMachineOption);
  const DEVOPTCHOICE* machine = machineRow >= 0 ? GetChosenDevOptChoice(opt, list, machineRow) : nullptr;
  std::vector<OPTIONREQ_ITEM> items(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    std::memcpy(items[i].keyword, list[i].head.keyword, strnlen(list[i].head.keyword, sizeof items[i].keyword - 1));
  }
  BOOL answered = FALSE;
  if (link.usb) {
    answered = dd.DDProc_OptionRequest_USB != nullptr &&
               dd.DDProc_OptionRequest_USB(printer, link.usbTable, rows, items.data());
  } else {
    answered = dd.DDProc_OptionRequest != nullptr && dd.DDProc_OptionRequest(link.host, rows, items.data());
  }
  if (!answered) return result;
  result.answered = true;
  const DEVOPTION incoming = *opt;
  for (OPTIONREQ_ITEM& item : items) item.value[sizeof item.value - 1] = '\0';
  if (!AnswersFromThisModel(list, items.data(), rows)) {
    result.otherModel = true;
    // Another model's device: nothing is taken without the user's word, and
    // the question comes before anything changes. Taken, its answers start
    // from the model's defaults, as another machine's do.
    if (!interactive || !UserAgrees(view, kInstalledOptionsOtherModelRow, MB_ICONWARNING)) {
      result.declined = true;
      return result;
    }
    ResetToDefaults(defaults, opt);
  } else if (machine != nullptr && FindDevOptAnswer(list[machineRow].pChoices, items[machineRow].value) >= 0 &&
      _strnicmp(items[machineRow].value, machine->head.keyword, 31) != 0) {
    bool reset = opt->AutoAcquisition != 0;
    if (!reset && interactive) {
      if (!UserAgrees(view, kOtherMachineRow, MB_ICONQUESTION)) {
        result.declined = true;
        return result;
      }
      reset = true;
    }
    // Without anyone to ask, the settings stay and only the answers are taken.
    if (reset) ResetToDefaults(defaults, opt);
  }
  for (int i = 0; i < rows; ++i) {
    const int choice = FindDevOptAnswer(list[i].pChoices, items[i].value);
    if (choice < 0 && items[i].value[0] != '\0' && !(i == machineRow && IsModelAnswer(items[i].value))) {
      result.unknown.push_back(std::wstring(list[i].name, wcsnlen(list[i].name, kOptionNameChars)) + L": " +
                               ShownAnswer(list[i].pChoices, items[i].value));
    }
  }
  TakeDeviceAnswers(list, items.data(), rows, opt);
  result.changed = !SameAcquiredFields(incoming, *opt);
  return result;
}
