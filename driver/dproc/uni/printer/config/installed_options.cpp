#include "dproc/uni/printer/config/installed_options.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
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

int FindOptionIgnoringCase(const DEVOPTITEM* list, const char* keyword) {
  for (int i = 0; i < CountDevOptionRows(list); ++i) {
    if (_stricmp(list[i].head.keyword, keyword) == 0) return i;
  }
  return -1;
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

}  // namespace

OPTIONSANSWER AcquireInstalledOptions(DlgView& view, const DDPROCFUNCS& dd, HANDLE printer, const DEVICELINK& link,
                                      const DEVOPTITEM* list, const DEVOPTION& defaults, DEVOPTION* opt,
                                      bool interactive) {
  OPTIONSANSWER result;
  const int rows = std::min(CountDevOptionRows(list), kMaxDevOptions);
  if (rows <= 0 || opt == nullptr) return result;
  // The machine the printer is set for; a model without the option never resets.
  const int machineRow = FindOptionIgnoringCase(list, kMachineOption);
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
  for (OPTIONREQ_ITEM& item : items) item.value[sizeof item.value - 1] = '\0';
  if (!AnswersFromThisModel(list, items.data(), rows)) {
    // Another model's device: nothing is taken without the user's word, and
    // the question comes before anything changes. Taken, its answers start
    // from the model's defaults, as another machine's do.
    if (!interactive || !UserAgrees(view, kInstalledOptionsOtherModelRow, MB_ICONWARNING)) {
      result.declined = true;
      return result;
    }
    ResetToDefaults(defaults, opt);
    result.changed = true;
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
    if (reset) {
      ResetToDefaults(defaults, opt);
      result.changed = true;
    }
  }
  for (int i = 0; i < rows; ++i) {
    const int choice = FindDevOptAnswer(list[i].pChoices, items[i].value);
    if (choice < 0 && items[i].value[0] != '\0' && !(i == machineRow && IsModelAnswer(items[i].value))) {
      result.unknown.push_back(std::wstring(list[i].name, wcsnlen(list[i].name, kOptionNameChars)) + L": " +
                               AnswerText(items[i].value));
    }
  }
  if (TakeDeviceAnswers(list, items.data(), rows, opt)) result.changed = true;
  return result;
}
