// The Settings page of the printer sheet (template 107): the printer-wide
// switches of DEVOPTION (EMF spooling, constraint messages, the print
// server's forms, the first sheet's settings for all sheets, the hardened
// security mode, the two attestation switches of the larger template) and
// the custom paper button, written against PAGEENV.
#pragma once

#include <memory>

#include "common/devoption/devoption.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/pages/protocol/doc_page.h"

inline constexpr int kSettingsPageId = 107;
inline constexpr int kCustomPaperDialog = 115;

enum : int {
  kEmfSpoolBox = IDC_SETTINGS_EMF_SPOOL,
  kConstraintMessageBox = IDC_SETTINGS_CONSTRAINT_MESSAGE,
  kServerFormBox = IDC_SETTINGS_SERVER_FORM,
  kFirstSheetAllBox = IDC_SETTINGS_FIRST_SHEET_ALL,
  kHardSecurityBox = IDC_SETTINGS_HARD_SECURITY,
  kVerifyAttestationBox = 2189,
  kAttestationPromptBox = 2190,
  kCustomPaperButton = 1232,
  kEmfSpoolStopIcon = IDC_SETTINGS_EMF_SPOOL_STOP,
};

// One switch: its box and its word of DEVOPTION.
struct SETTINGSWITCH {
  int box;
  int16_t DEVOPTION::*word;
};
extern const SETTINGSWITCH kSettingSwitches[7];

class SettingsPage final : public DocPage {
 public:
  explicit SettingsPage(PAGEENV& env) : env_(env) {}

  void Init() override;
  void Refresh() override;
  // Stores each shown box into its word; a box the template lacks or the
  // page hides leaves its word as it was.
  int Validate() override;
  void Apply() override {}
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  void UpdateStates();

 private:
  // Whether the box of `s` shows its word (it exists, is shown, and the
  // server-form box only on an unchanged session).
  bool ShowsWord(const SETTINGSWITCH& s) const;
  INT_PTR OnSwitch(const SETTINGSWITCH& s);

  PAGEENV& env_;
};

std::unique_ptr<DocPage> MakeSettingsPage(PAGEENV& env);
const DWORD* SettingsPageHelpIds();

// The session's kind byte (0 for a session of an outside caller's sheet).
int SessionKindByte(PAGECONTEXT* context);
