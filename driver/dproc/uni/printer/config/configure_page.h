// The Configure page of the printer sheet (template 102): the device
// options with more than one choice and the choice of the selected one, the
// web connection, the device's web page, and the acquisition of the
// installed options, tray media, authentication and key from the device,
// written against PAGEENV. Everything it edits is the session's DEVOPTION;
// the sheet's Apply stores it as the printer's "DevOption".
#pragma once

#include <memory>

#include <string>
#include <vector>

#include "common/resid/control_ids.h"
#include "dproc/uni/pages/protocol/doc_page.h"
#include "dproc/uni/printer/config/device_key_page.h"
#include "dproc/uni/printer/config/device_link.h"
#include "dproc/uni/sheet/dlgview/report_list.h"

inline constexpr int kConfigurePageId = 102;
inline constexpr int kAcquisitionSettingDialog = 154;
inline constexpr int kConsumablesDialog = 152;

enum : int {
  kDeviceOptionGroup = 1329,
  kDeviceOptionList = 1078,
  kOptionSettingLabel = IDC_CONFIG_OPTION_LABEL,
  kOptionChoice = IDC_CONFIG_OPTION,
  kAcquireButton = IDC_CONFIG_ACQUIRE,
  kAcquisitionSettingButton = IDC_CONFIG_ACQUISITION_SETTING,
  kWebConnectionLabel = IDC_CONFIG_WEB_LABEL,
  kWebConnection = IDC_CONFIG_WEB,
  kStartUpButton = IDC_CONFIG_START_UP,
  kPrinterViewButton = 1104,
  kPrinterViewFrame = 1200,
  kInTrayInfoGroup = 1845,
  kInTrayInfoList = 1844,
  kMediaTypeSettingButton = 1847,
  kConsumablesCommand = 1101,
  kWebPageCommand = 1103,
};

// What the page keeps between its messages, one for each open page: made
// with the page, gone with its window (the device link released then).
struct CONFIGURESTATE {
  int rememberedChoice = kNoItem;
  bool interveningAtActivation = false;
  bool applied = false;  // Apply ran: the next activation asks the device nothing
  bool trayMediaReported = false;  // the device named the paper of a tray
  DEVICELINK link;
  DEVICEKEYWORK key;
  std::vector<std::wstring> untaken;  // the last read's answers that no choice names ("Memory: 500 MB")
  bool readNotStored = false;  // a read of the device changed the options, and no Apply has stored them yet

  CONFIGURESTATE() = default;
  CONFIGURESTATE(const CONFIGURESTATE&) = delete;
  CONFIGURESTATE& operator=(const CONFIGURESTATE&) = delete;
  ~CONFIGURESTATE();
};

class ConfigurePage final : public DocPage {
 public:
  // The InTray Information list of the larger templates is the page
  // window's list view, or, for a page without a window, a recording one.
  // `kept`: the state the page's window keeps; without one the page keeps
  // its own for its life.
  explicit ConfigurePage(PAGEENV& env, CONFIGURESTATE* kept = nullptr);

  void Init() override;
  // PSN_SETACTIVE before the rules: the device host and, with automatic
  // acquisition (not right after Apply), what the device reports.
  void BeforeRules() override;
  // The value of the option selected in the list: the whole-page passes
  // judge the page by it.
  int WholePageOption() const override;
  void Refresh() override;
  int Validate() override;
  void Apply() override;
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  void UpdateStates();
  ReportList& InTrays() { return *trays_; }

 private:
  // Refills the InTray Information list from the session's tray rows (on a
  // template without it, nothing).
  void FillInTrays();
  void FillOptionList();
  void FillChoices();
  void FillWebConnection();
  int SelectedOption() const;
  // Asks the device; `interactive` for the Acquire button (its messages and
  // the question before another machine type is taken).
  void Acquire(bool interactive);
  // Keeps what a read of the device found in the session (kDeviceRead*),
  // with the answers it could not take, and shows the hint that says it.
  void NoteDeviceRead(int32_t read, std::vector<std::wstring> untaken = {});
  // The user's Yes to the question before the page's settings are replaced
  // by what the device reports.
  bool AgreesToAcquire();
  INT_PTR OnChoice();
  INT_PTR OnWebConnection();
  INT_PTR OnAcquire();
  INT_PTR OnAcquisitionSetting();
  // The device key's check box and edit (templates that have them).
  INT_PTR OnKeyCheck();
  INT_PTR OnKeyEdit();
  void OpenWebPage(bool anyConnection);

  PAGEENV& env_;
  std::unique_ptr<ReportList> trays_;
  std::unique_ptr<CONFIGURESTATE> own_;
  CONFIGURESTATE& state_;
};

// The page of `env`'s window, with the state that window keeps.
std::unique_ptr<DocPage> MakeConfigurePage(PAGEENV& env);
const DWORD* ConfigurePageHelpIds();

// Drops the state the page's window keeps (when the page goes).
void ForgetConfigurePage(HWND page);

// The paper of the trays comes from the device: automatic acquisition is on
// and the device at the page's address answered with the trays' paper, so
// Media Type Setting... is not offered.
bool TrayMediaFromDevice(HWND page, const DEVOPTION* opt);

// The answers of the page's last read of the device that name no choice,
// joined for its hint ("Memory: 500 MB"); empty when there were none.
std::wstring UntakenAnswers(HWND page);

// Whether a read of the device changed the options the page shows since
// they were last stored (its hint says that OK or Apply stores them).
bool ReadNotStored(HWND page);
